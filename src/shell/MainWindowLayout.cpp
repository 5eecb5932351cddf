/*
 * Describes the main window's controls as constant tables: each row gives a control's name,
 * parent, bounds, caption and look, and where needed the member that keeps the control or the
 * handler it runs. The looks come first, because the rows store their addresses. The tables sit in
 * MainWindowRows, a friend of MainWindow, since they name its private members; it has to stay at
 * global scope, as the same name in the unnamed namespace would be another type without that
 * access. The functions at the end hand the tables out read-only, so a builder can walk them
 * without knowing the struct.
 */
#include "MainWindowLayout.h"

#include "MainWindow.h"

namespace {

using W = MainWindow;
using T = PrayerTime;
using A = AblutionGuide;
using P = PrayerPart;

// Shared by PrayerTimeLook and AblutionLook, so a new size here changes the prayer-time, ablution
// and help buttons of the home page together.
constexpr FontLook HomeButtonFont{u"Times New Roman", 19, true, false, clBlack};
constexpr FontLook PartButtonFont{u"Times New Roman", 16, true, false, clBlack};
// Holds the same values as PageTitleFont but stays separate, so the "«" button can change without
// the title band beside it.
constexpr FontLook BackButtonFont{u"Tahoma", 16, true, false, clBlack};
constexpr FontLook PageTitleFont{u"Tahoma", 16, true, false, clBlack};
// The font of both the paragraphs and the rak'ah summaries; the grid headers spell out their own,
// since they differ from it in colour.
constexpr FontLook TextFont{u"Tahoma", 12, true, false, clBlue};

// The looks must keep static storage, which constexpr at namespace scope gives them: the rows are
// constant expressions that hold pointers such as &PrayerTimeLook, and the address of a local
// object would not compile there.
constexpr GradientLook PrayerTimeLook{HomeButtonFont, clWhite, clActiveCaption, blGlyphTop, 1, true, false, true};
// Differs from PrayerTimeLook only in its two colours, which sets the ablution buttons apart from
// the prayer times. The help button uses it too, so a change made for the ablution guides also
// shows there.
constexpr GradientLook AblutionLook{HomeButtonFont, clSkyBlue, clWhite, blGlyphTop, 1, true, false, true};
// The font is given only as far as family and size, with the rest left to FontLook's defaults; the
// one row with this look has an empty caption. This look and PageTitleLook, the two for bands,
// also leave out the last flag, which the looks of the home, back and part buttons set to true.
constexpr GradientLook HeadingBandLook{{u"Tahoma", 12}, clWhite, clSkyBlue, blGlyphTop, 10, false, true};
constexpr GradientLook PageTitleLook{PageTitleFont, clWhite, clSkyBlue, blGlyphRight, 10, false, true};
constexpr GradientLook BackLook{BackButtonFont, clWhite, clSkyBlue, blGlyphTop, 1, false, false, true};
constexpr GradientLook PartLook{PartButtonFont, clWhite, clSkyBlue, blGlyphRight, 8, false, false, true};

constexpr OutlinedLook HeadingLook{{u"Tahoma", 27, false, false, clSkyBlue}, clBlack, 2, clBtnShadow, 2};
constexpr OutlinedLook SchoolLook{{u"Tahoma", 19, false, false, clSkyBlue}, clBlack, 2, clBlack, 2, true};
// Shared by the four labels at the lower left of the home page: the two options and the ways to
// the recordings and to the practice by heart.
constexpr OutlinedLook OptionLook{{u"Tahoma", 12, true, false, clWhite}, clBlack, 1, clBlack, 1};
constexpr OutlinedLook PageLabelLook{{u"Tahoma", 19, false, false, clWhite}, clSkyBlue, 1, clBtnShadow, 1};

// The rows with this look give a full rectangle, while those with SummaryLook give only a
// position. A label moved from one look to the other needs its bounds changed to match.
constexpr TextLook ParagraphLook{TextFont, true};
constexpr TextLook SummaryLook{TextFont};
// Top alignment lets the row's y set where the text starts. The two-word headers start at 14 and
// are 30 high, the one-word headers start at 24 and are 20 high, so both kinds end at 44, inside
// the header band that runs from 8 to 49.
constexpr TextLook GridHeaderLook{{u"Tahoma", 12, true, false, clWhite}, true, Qt::AlignHCenter | Qt::AlignTop};

} // namespace

// The tables of the window's controls, which name the window's members: the parents, the
// controls kept and the handlers.
struct MainWindowRows {
    // The window's chrome: the strip "VELOR " by which it is dragged, then "?", "_" and "X".
    static constexpr TitleBarRow<MainWindow> TitleBar{u"dBaslik", 662, 25, 19, true, &W::TitleStrip, &W::AboutButton,
                                                      &W::MinimizeButton, &W::CloseButton, &W::OpenAbout,
                                                      &W::MinimizeProgram, &W::EndProgram};

    // Bounds are x, y, width and height within the parent. Neighbours in the rak'ah table overlap
    // by one pixel so that their borders fall on one line: shRow1 covers 48 to 73 and shRow2
    // starts at 72. Two frames are enough for four columns: they span 72 to 127 and 179 to 234,
    // and the gap between them and the rest up to 289 make the other two. The frames have no
    // brush, so the bands stay visible through them. Only the marker names a member, because the
    // window needs to reach it after it is built.
    static constexpr ShapeRow<MainWindow> Shapes[] = {
        {u"Shape11", nullptr, {0, 25, 741, 512}, Shape::Rectangle, clSkyBlue, 4, clWhite, Qt::NoBrush},
        // The man/woman marker around the chosen thumbnail.
        {u"shEK", &W::HomePage, {24, 336, 61, 54}, Shape::Rectangle, clSkyBlue, 2, clWhite, Qt::NoBrush, &W::ChoiceMarker},
        // The rak'ah table: header band, row bands, column frames and the two circles.
        {u"shHeader", &W::RakatTablePanel, {72, 8, 217, 41}, Shape::Rectangle, clSilver, 1, GridHeaderColor, Qt::SolidPattern},
        {u"shRow1", &W::RakatTablePanel, {8, 48, 281, 25}, Shape::Rectangle, clSilver, 1, clSkyBlue, Qt::SolidPattern},
        {u"shRow2", &W::RakatTablePanel, {8, 72, 281, 25}, Shape::Rectangle, clSilver, 1, clWhite, Qt::SolidPattern},
        {u"shRow3", &W::RakatTablePanel, {8, 96, 281, 25}, Shape::Rectangle, clSilver, 1, clSkyBlue, Qt::SolidPattern},
        {u"shRow4", &W::RakatTablePanel, {8, 120, 281, 25}, Shape::Rectangle, clSilver, 1, clWhite, Qt::SolidPattern},
        {u"shRow5", &W::RakatTablePanel, {8, 144, 281, 25}, Shape::Rectangle, clSilver, 1, clSkyBlue, Qt::SolidPattern},
        {u"shFarzColumn", &W::RakatTablePanel, {179, 8, 55, 161}, Shape::Rectangle, clSilver, 1, clWhite, Qt::NoBrush},
        {u"shFirstColumn", &W::RakatTablePanel, {72, 8, 55, 161}, Shape::Rectangle, clSilver, 1, clWhite, Qt::NoBrush},
        {u"shCircleBack", &W::RakatTablePanel, {15, 5, 36, 39}, Shape::Ellipse, clSkyBlue, 1, clSilver, Qt::SolidPattern},
        {u"shCircleFront", &W::RakatTablePanel, {11, 8, 45, 32}, Shape::Ellipse, clWhite, 1, clSkyBlue, Qt::SolidPattern},
    };

    // The title bands and back buttons of the prayer-time pages.
    static constexpr GradientButtonRow<MainWindow> PageButtons[] = {
        {u"KavrelGradientButton1", &W::SabahPage, {0, 0, 622, 33}, u"SABAH NAMAZI", nullptr, &PageTitleLook},
        {u"KavrelGradientButton2", &W::OglePage, {0, 0, 622, 33}, u"ÖĞLE NAMAZI", nullptr, &PageTitleLook},
        {u"KavrelGradientButton3", &W::IkindiPage, {0, 0, 622, 33}, u"İKİNDİ NAMAZI", nullptr, &PageTitleLook},
        {u"KavrelGradientButton4", &W::AksamPage, {0, 0, 622, 33}, u"AKŞAM NAMAZI", nullptr, &PageTitleLook},
        {u"KavrelGradientButton5", &W::YatsiPage, {0, 0, 622, 33}, u"YATSI NAMAZI", nullptr, &PageTitleLook},
        {u"dGeri1", &W::SabahPage, {627, 0, 88, 33}, u"«", u"Geri (ESC)", &BackLook},
        {u"dGeri2", &W::OglePage, {627, 0, 88, 33}, u"«", u"Geri (ESC)", &BackLook},
        {u"dGeri3", &W::IkindiPage, {627, 0, 88, 33}, u"«", u"Geri (ESC)", &BackLook},
        {u"dGeri4", &W::AksamPage, {627, 0, 88, 33}, u"«", u"Geri (ESC)", &BackLook},
        {u"dGeri5", &W::YatsiPage, {627, 0, 88, 33}, u"«", u"Geri (ESC)", &BackLook},
    };

    // The first four rows name a member, a handler and a hint, as these labels can be clicked; the
    // page labels only show text and stop after the look. Some rows give just a position and leave
    // the size out. Shortcuts appear here only as words in the hint, so a key that is bound
    // differently needs its hint changed as well.
    static constexpr OutlinedLabelRow<MainWindow> OutlinedLabels[] = {
        {u"lSesli", &W::HomePage, {25, 403, 45, 20}, u" Sesli", &OptionLook, &W::SoundLabel, &W::ToggleSound,
         u"Ses Özellikleri Açık/Kapalı (Alt+L)"},
        {u"lFSure", &W::HomePage, {25, 420, 106, 18}, u" Sûreleri Değiştir", &OptionLook, &W::SurasLabel, &W::ToggleVarySuras,
         u"Her Namazda Zamm-ı Sûreleri Değiştir (Alt+R)"},
        // The way to the recordings window, in the free space under the two options.
        {u"lSesler", &W::HomePage, {25, 440}, u" Sesler", &OptionLook, &W::RecordingsLabel, &W::OpenRecordings, u"Sesler (M)"},
        // The way to the practice of the texts by heart, under "Sesler".
        {u"lEzber", &W::HomePage, {25, 458}, u" Ezber", &OptionLook, &W::MemorizeLabel, &W::OpenMemorize,
         u"Namazın metinlerini ezberleme (Z)"},
        {u"KavrelLabel4", &W::SabahPage, {5, 40}, u" Vakti", &PageLabelLook},
        {u"KavrelLabel3", &W::SabahPage, {8, 168, 73, 25}, u"Kılınışı", &PageLabelLook},
        {u"KavrelLabel6", &W::OglePage, {5, 40}, u" Vakti", &PageLabelLook},
        {u"KavrelLabel5", &W::OglePage, {8, 168, 65, 25}, u"Kılınışı", &PageLabelLook},
        {u"KavrelLabel8", &W::IkindiPage, {5, 40}, u" Vakti", &PageLabelLook},
        {u"KavrelLabel7", &W::IkindiPage, {8, 168, 73, 25}, u"Kılınışı", &PageLabelLook},
        {u"KavrelLabel10", &W::AksamPage, {-3, 40}, u" Vakti", &PageLabelLook},
        {u"KavrelLabel9", &W::AksamPage, {8, 168, 73, 25}, u"Kılınışı", &PageLabelLook},
        {u"KavrelLabel12", &W::YatsiPage, {5, 40}, u" Vakti", &PageLabelLook},
        {u"KavrelLabel11", &W::YatsiPage, {8, 168, 65, 25}, u"Kılınışı", &PageLabelLook},
    };

    // The band starts above and to the left of its strip, and Qt clips a child to its parent, so
    // its top eight pixels and its left column stay hidden. What remains ends at -8 + 41 = 33, the
    // height of the title bands on the prayer-time pages, and at -1 + 716 = 715, the right edge of
    // their back buttons (627 + 88). The caption is empty because HeadingLabels supplies the
    // words.
    static constexpr GradientButtonRow<MainWindow> HeadingBand{u"KavrelGradientButton6", &W::HeadingStrip,
                                                               {-1, -8, 716, 41}, u"", nullptr, &HeadingBandLook};

    // The ablution buttons are named by their guides' keys.
    static constexpr MainWindowLayout::HomeButtonRow HomeButtons[] = {
        {{u"dSabah", &W::HomePage, {627, 48, 88, 33}, u"   SABAH", u"Sabah namazı (S)", &PrayerTimeLook}, T::Sabah},
        {{u"dOgle", &W::HomePage, {627, 88, 88, 33}, u"  ÖĞLE", u"Öğle namazı (Ö)", &PrayerTimeLook}, T::Ogle},
        {{u"dIkindi", &W::HomePage, {627, 128, 88, 33}, u"  İKİNDİ", u"İkindi namazı (I)", &PrayerTimeLook}, T::Ikindi},
        {{u"dAksam", &W::HomePage, {627, 168, 88, 33}, u"   AKŞAM", u"Akşam namazı  (A)", &PrayerTimeLook}, T::Aksam},
        {{u"dYatsi", &W::HomePage, {627, 208, 88, 33}, u"   YATSI", u"Yatsı namazı (Y)", &PrayerTimeLook}, T::Yatsi},
        {{nullptr, &W::HomePage, {8, 137, 89, 33}, u"   Gusül", u"Gusül Abdesti (G)", &AblutionLook}, A::FullAblution},
        {{nullptr, &W::HomePage, {8, 217, 89, 34}, u"   Abdest", u"Namaz Abdesti (B)", &AblutionLook}, A::Ablution},
    };

    // Named by the keys of what they walk.
    static constexpr MainWindowLayout::PartButtonRow PartButtons[] = {
        {{nullptr, &W::SabahPage, {627, 48, 89, 33}, u"[Tümü]", u"Tümünü Göster (T)", &PartLook}, T::Sabah},
        {{nullptr, &W::SabahPage, {627, 88, 89, 33}, u"Sünnet", u"Sünnet (S)", &PartLook}, P::SabahSunnah},
        {{nullptr, &W::SabahPage, {627, 128, 89, 33}, u"Farz", u"Farz (F)", &PartLook}, P::SabahFard},
        {{nullptr, &W::OglePage, {627, 48, 89, 33}, u"[Tümü]", u"Tümünü Göster (T)", &PartLook}, T::Ogle},
        {{nullptr, &W::OglePage, {627, 88, 89, 33}, u"İlk Sünnet", u"İlk Sünnet (I)", &PartLook}, P::OgleFirstSunnah},
        {{nullptr, &W::OglePage, {627, 128, 89, 33}, u"Farz", u"Farz (F)", &PartLook}, P::OgleFard},
        {{nullptr, &W::OglePage, {627, 168, 89, 33}, u"Son Sünnet", u"Son Sünnet (S)", &PartLook}, P::OgleLastSunnah},
        {{nullptr, &W::IkindiPage, {627, 48, 89, 33}, u"[Tümü]", u"Tümünü Göster (T)", &PartLook}, T::Ikindi},
        {{nullptr, &W::IkindiPage, {627, 88, 89, 33}, u"Sünnet", u"Sünnet (S)", &PartLook}, P::IkindiSunnah},
        {{nullptr, &W::IkindiPage, {627, 128, 89, 33}, u"Farz", u"Farz (F)", &PartLook}, P::IkindiFard},
        // On the Akşam page the farz comes before the sünnet.
        {{nullptr, &W::AksamPage, {627, 48, 89, 33}, u"[Tümü]", u"Tümünü Göster (T)", &PartLook}, T::Aksam},
        {{nullptr, &W::AksamPage, {627, 88, 89, 33}, u"Farz", u"Farz (F)", &PartLook}, P::AksamFard},
        {{nullptr, &W::AksamPage, {627, 128, 89, 33}, u"Sünnet", u"Sünnet (S)", &PartLook}, P::AksamSunnah},
        {{nullptr, &W::YatsiPage, {627, 41, 89, 32}, u"[Tümü]", u"Tümünü Göster (T)", &PartLook}, T::Yatsi},
        {{nullptr, &W::YatsiPage, {627, 81, 89, 32}, u"İlk Sünnet", u"İlk Sünnet (I)", &PartLook}, P::YatsiFirstSunnah},
        {{nullptr, &W::YatsiPage, {627, 121, 89, 32}, u"Farz", u"Farz (F)", &PartLook}, P::YatsiFard},
        {{nullptr, &W::YatsiPage, {627, 161, 89, 32}, u"Son Sünnet", u"Son Sünnet (S)", &PartLook}, P::YatsiLastSunnah},
        {{nullptr, &W::YatsiPage, {627, 201, 89, 33}, u"Vitr", u"Vitr (V)", &PartLook}, P::YatsiWitr},
    };

    // The way to the help, under the prayer times in the ablution buttons' look, where a newcomer
    // looks first.
    static constexpr GradientButtonRow<MainWindow> HelpButton{u"dYardim", &W::HomePage, {627, 262, 88, 33}, u"  Yardım",
                                                              u"Yardım (H)", &AblutionLook, &W::HelpButton, &W::OpenHelp};

    // These labels lie over HeadingBand on the same parent. Qt stacks later siblings on top, so
    // they have to be created after the band or raised above it to be seen. Both are kept in
    // members, and they leave each other room: the title ends at 12 + 321 = 333 and the school
    // starts at 499.
    static constexpr OutlinedLabelRow<MainWindow> HeadingLabels[] = {
        {u"KavrelLabel1", &W::HeadingStrip, {12, -3, 321, 35}, u"Beş Vakit Namazın Kılınışı", &HeadingLook, &W::TitleLabel},
        {u"KavrelLabel2", &W::HeadingStrip, {499, 8, 215, 25}, u" Hanefi Mezhebine göre ", &SchoolLook, &W::SchoolLabel},
    };

    // A label with a content name shows that content text.
    static constexpr MainWindowLayout::ContentLabelRow TextLabels[] = {
        {{u"Label14", &W::HomePage, {8, 49, 610, 101}, u"", &ParagraphLook}, u"home-prayer"},
        {{u"Label15", &W::HomePage, {120, 132, 498, 107}, u"", &ParagraphLook}, u"home-obligations"},
        {{u"Label18", &W::HomePage, {119, 218, 499, 80}, u"", &ParagraphLook}, u"home-ablution"},
        // The two-word headers take their column's whole width inside its frame, so that
        // "SÜNNET" is never cut at its edges.
        {{u"lHeader1", &W::RakatTablePanel, {73, 14, 53, 30}, u"İLK SÜNNET", &GridHeaderLook}},
        {{u"lHeader2", &W::RakatTablePanel, {130, 24, 45, 20}, u"FARZ", &GridHeaderLook}},
        {{u"lHeader3", &W::RakatTablePanel, {180, 14, 53, 30}, u"SON SÜNNET", &GridHeaderLook}},
        {{u"lHeader4", &W::RakatTablePanel, {238, 24, 45, 20}, u"VACİB", &GridHeaderLook}},
        {{u"Label30", &W::SabahPage, {8, 72, 610, 85}, u"", &ParagraphLook}, u"time-sabah"},
        {{u"Label8", &W::SabahPage, {80, 176}, u"", &SummaryLook}, u"rakats-sabah"},
        {{u"Label31", &W::OglePage, {8, 80, 610, 84}, u"", &ParagraphLook}, u"time-ogle"},
        {{u"Label9", &W::OglePage, {80, 176}, u"", &SummaryLook}, u"rakats-ogle"},
        {{u"Label32", &W::IkindiPage, {8, 80, 610, 84}, u"", &ParagraphLook}, u"time-ikindi"},
        {{u"Label10", &W::IkindiPage, {80, 176}, u"", &SummaryLook}, u"rakats-ikindi"},
        {{u"Label33", &W::AksamPage, {8, 72, 610, 92}, u"", &ParagraphLook}, u"time-aksam"},
        {{u"Label11", &W::AksamPage, {80, 176}, u"", &SummaryLook}, u"rakats-aksam"},
        {{u"Label34", &W::YatsiPage, {8, 64, 610, 100}, u"", &ParagraphLook}, u"time-yatsi"},
        {{u"Label7", &W::YatsiPage, {80, 176}, u"", &SummaryLook}, u"rakats-yatsi"},
    };

    // The texts reach under the column of part buttons, which starts at x 627, since they run from
    // 8 to 714; each must therefore start below its page's last button. On the Öğle page that
    // button ends at 168 + 33 = 201 and the text starts at 207. The Yatsı page has a fifth button
    // ending at 201 + 33 = 234, so its text starts at 241 and is less high. Another part button on
    // a page means moving its text down too.
    static constexpr MainWindowLayout::RichEditRow RichEdits[] = {
        {u"re1", &W::SabahPage, {8, 207, 706, 285}, false, u"performance-sabah", u"Sabah namazının kılınışı"},
        {u"re2", &W::OglePage, {8, 207, 706, 285}, false, u"performance-ogle", u"Öğle namazının kılınışı"},
        {u"re3", &W::IkindiPage, {8, 207, 706, 285}, false, u"performance-ikindi", u"İkindi namazının kılınışı"},
        {u"re4", &W::AksamPage, {8, 207, 706, 285}, false, u"performance-aksam", u"Akşam namazının kılınışı"},
        {u"RichEdit1", &W::YatsiPage, {8, 241, 706, 249}, true, u"performance-yatsi", u"Yatsı namazının kılınışı"},
    };
};

namespace MainWindowLayout {

// The tables are static constexpr members, so the references and spans returned here and below
// stay valid for the whole run, and they are ready before any dynamic initialization.
const TitleBarRow<MainWindow> &TitleBar() { return MainWindowRows::TitleBar; }
std::span<const ShapeRow<MainWindow>> Shapes() { return MainWindowRows::Shapes; }
const GradientButtonRow<MainWindow> &HeadingBand() { return MainWindowRows::HeadingBand; }
// A row's second value is either a prayer time or an ablution guide, so the caller has to tell the
// two apart before it connects the button.
std::span<const HomeButtonRow> HomeButtons() { return MainWindowRows::HomeButtons; }
// The rows carry no handler, neither for the bands nor for the back buttons; whoever builds them
// has to connect what should react.
std::span<const GradientButtonRow<MainWindow>> PageButtons() { return MainWindowRows::PageButtons; }
// The first row of each page carries the prayer time itself, for all its parts, and the following
// rows carry a single part each.
std::span<const PartButtonRow> PartButtons() { return MainWindowRows::PartButtons; }
const GradientButtonRow<MainWindow> &HelpButton() { return MainWindowRows::HelpButton; }
std::span<const OutlinedLabelRow<MainWindow>> HeadingLabels() { return MainWindowRows::HeadingLabels; }
std::span<const OutlinedLabelRow<MainWindow>> OutlinedLabels() { return MainWindowRows::OutlinedLabels; }
// The four grid headers have a caption and no content name; the other rows have a content name and
// an empty caption, so a caller must handle both kinds.
std::span<const ContentLabelRow> TextLabels() { return MainWindowRows::TextLabels; }
std::span<const RichEditRow> RichEdits() { return MainWindowRows::RichEdits; }

} // namespace MainWindowLayout
