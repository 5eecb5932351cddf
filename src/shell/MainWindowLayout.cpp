#include "MainWindowLayout.h"

#include "MainWindow.h"

namespace {

using W = MainWindow;

constexpr FontLook HomeButtonFont{u"Times New Roman", 19, true, false, clBlack};
constexpr FontLook PartButtonFont{u"Times New Roman", 16, true, false, clBlack};
constexpr FontLook BackButtonFont{u"Tahoma", 16, true, false, clBlack};
constexpr FontLook PageTitleFont{u"Tahoma", 16, true, false, clBlack};
constexpr FontLook TextFont{u"Tahoma", 12, true, false, clBlue};

constexpr GradientLook PrayerTimeLook{HomeButtonFont, clWhite, clActiveCaption, blGlyphTop, 1, true, false, true};
constexpr GradientLook AblutionLook{HomeButtonFont, clSkyBlue, clWhite, blGlyphTop, 1, true, false, true};
constexpr GradientLook HeadingBandLook{{u"Tahoma", 12}, clWhite, clSkyBlue, blGlyphTop, 10, false, true};
constexpr GradientLook PageTitleLook{PageTitleFont, clWhite, clSkyBlue, blGlyphRight, 10, false, true};
constexpr GradientLook BackLook{BackButtonFont, clWhite, clSkyBlue, blGlyphTop, 1, false, false, true};
constexpr GradientLook PartLook{PartButtonFont, clWhite, clSkyBlue, blGlyphRight, 8, false, false, true};

constexpr OutlinedLook HeadingLook{{u"Tahoma", 27, false, false, clSkyBlue}, clBlack, 2, clBtnShadow, 2};
constexpr OutlinedLook SchoolLook{{u"Tahoma", 19, false, false, clSkyBlue}, clBlack, 2, clBlack, 2, true};
constexpr OutlinedLook OptionLook{{u"Tahoma", 12, true, false, clWhite}, clBlack, 1, clBlack, 1};
constexpr OutlinedLook PageLabelLook{{u"Tahoma", 19, false, false, clWhite}, clSkyBlue, 1, clBtnShadow, 1};

constexpr TextLook ParagraphLook{TextFont, true};
constexpr TextLook SummaryLook{TextFont};
constexpr TextLook GridHeaderLook{{u"Tahoma", 12, true, false, clWhite}, true, Qt::AlignHCenter | Qt::AlignTop};

} // namespace

// The tables whose rows fill the window's own controls.
struct MainWindowRows {
    // The window's chrome: the strip "VELOR " by which it is dragged, then "?", "_" and "X".
    static constexpr TitleBarRow<MainWindow> titleBar{u"dBaslik", 662, 25, 19, true, &W::TitleStrip, &W::AboutButton,
                                                      &W::MinimizeButton, &W::CloseButton, &W::OpenAbout,
                                                      &W::MinimizeProgram, &W::CloseWindow};

    static constexpr ShapeRow<MainWindow> shapes[] = {
        {u"Shape11", u"", {0, 25, 741, 512}, Shape::Rectangle, clSkyBlue, 4, clWhite, Qt::NoBrush},
        // The man/woman marker around the chosen thumbnail.
        {u"shEK", u"ts0", {24, 336, 61, 54}, Shape::Rectangle, clSkyBlue, 2, clWhite, Qt::NoBrush, &W::ChoiceMarker},
        // The rak'ah table: header band, row bands, column frames and the two circles.
        {u"shHeader", u"Panel1", {72, 8, 217, 41}, Shape::Rectangle, clSilver, 1, GridHeaderColor, Qt::SolidPattern},
        {u"shRow1", u"Panel1", {8, 48, 281, 25}, Shape::Rectangle, clSilver, 1, clSkyBlue, Qt::SolidPattern},
        {u"shRow2", u"Panel1", {8, 72, 281, 25}, Shape::Rectangle, clSilver, 1, clWhite, Qt::SolidPattern},
        {u"shRow3", u"Panel1", {8, 96, 281, 25}, Shape::Rectangle, clSilver, 1, clSkyBlue, Qt::SolidPattern},
        {u"shRow4", u"Panel1", {8, 120, 281, 25}, Shape::Rectangle, clSilver, 1, clWhite, Qt::SolidPattern},
        {u"shRow5", u"Panel1", {8, 144, 281, 25}, Shape::Rectangle, clSilver, 1, clSkyBlue, Qt::SolidPattern},
        {u"shFarzColumn", u"Panel1", {179, 8, 55, 161}, Shape::Rectangle, clSilver, 1, clWhite, Qt::NoBrush},
        {u"shFirstColumn", u"Panel1", {72, 8, 55, 161}, Shape::Rectangle, clSilver, 1, clWhite, Qt::NoBrush},
        {u"shCircleBack", u"Panel1", {15, 5, 36, 39}, Shape::Ellipse, clSkyBlue, 1, clSilver, Qt::SolidPattern},
        {u"shCircleFront", u"Panel1", {11, 8, 45, 32}, Shape::Ellipse, clWhite, 1, clSkyBlue, Qt::SolidPattern},
    };

    // The title bands and back buttons of the prayer-time pages.
    static constexpr GradientButtonRow<MainWindow> pageButtons[] = {
        {u"KavrelGradientButton1", u"ts1", {0, 0, 622, 33}, u"SABAH NAMAZI", nullptr, &PageTitleLook},
        {u"KavrelGradientButton2", u"ts2", {0, 0, 622, 33}, u"ÖĞLE NAMAZI", nullptr, &PageTitleLook},
        {u"KavrelGradientButton3", u"ts3", {0, 0, 622, 33}, u"İKİNDİ NAMAZI", nullptr, &PageTitleLook},
        {u"KavrelGradientButton4", u"ts4", {0, 0, 622, 33}, u"AKŞAM NAMAZI", nullptr, &PageTitleLook},
        {u"KavrelGradientButton5", u"ts5", {0, 0, 622, 33}, u"YATSI NAMAZI", nullptr, &PageTitleLook},
        {u"dGeri1", u"ts1", {627, 0, 88, 33}, u"«", u"Geri (ESC)", &BackLook},
        {u"dGeri2", u"ts2", {627, 0, 88, 33}, u"«", u"Geri (ESC)", &BackLook},
        {u"dGeri3", u"ts3", {627, 0, 88, 33}, u"«", u"Geri (ESC)", &BackLook},
        {u"dGeri4", u"ts4", {627, 0, 88, 33}, u"«", u"Geri (ESC)", &BackLook},
        {u"dGeri5", u"ts5", {627, 0, 88, 33}, u"«", u"Geri (ESC)", &BackLook},
    };

    static constexpr OutlinedLabelRow<MainWindow> outlinedLabels[] = {
        {u"lSesli", u"ts0", {25, 403, 45, 20}, u" Ses&li", &OptionLook, &W::SoundLabel, &W::ToggleSound,
         u"Ses Özellikleri Açık/Kapalı (Alt+L)"},
        {u"lFSure", u"ts0", {25, 420, 106, 18}, u" Sû&releri Değiştir", &OptionLook, &W::SurasLabel, &W::ToggleVarySuras,
         u"Her Namazda Zamm-ı Sûreleri Değiştir (Alt+R)"},
        // The way to the recordings window, in the free space under the two options.
        {u"lSesler", u"ts0", {25, 440}, u" Sesler", &OptionLook, &W::RecordingsLabel, &W::OpenRecordings, u"Sesler (M)"},
        {u"KavrelLabel4", u"ts1", {5, 40}, u" Vakti", &PageLabelLook},
        {u"KavrelLabel3", u"ts1", {8, 168, 73, 25}, u"Kılınışı", &PageLabelLook},
        {u"KavrelLabel6", u"ts2", {5, 40}, u" Vakti", &PageLabelLook},
        {u"KavrelLabel5", u"ts2", {8, 168, 65, 25}, u"Kılınışı", &PageLabelLook},
        {u"KavrelLabel8", u"ts3", {5, 40}, u" Vakti", &PageLabelLook},
        {u"KavrelLabel7", u"ts3", {8, 168, 73, 25}, u"Kılınışı", &PageLabelLook},
        {u"KavrelLabel10", u"ts4", {-3, 40}, u" Vakti", &PageLabelLook},
        {u"KavrelLabel9", u"ts4", {8, 168, 73, 25}, u"Kılınışı", &PageLabelLook},
        {u"KavrelLabel12", u"ts5", {5, 40}, u" Vakti", &PageLabelLook},
        {u"KavrelLabel11", u"ts5", {8, 168, 65, 25}, u"Kılınışı", &PageLabelLook},
    };
};

namespace MainWindowLayout {
namespace {


constexpr GradientButtonRow<MainWindow> headingBand{u"KavrelGradientButton6", u"Panel3", {-1, -8, 716, 41}, u"",
                                                    nullptr, &HeadingBandLook};

using T = PrayerTime;
using A = AblutionGuide;
using P = PrayerPart;

constexpr HomeButtonRow homeButtons[] = {
    {{u"dSabah", u"ts0", {627, 48, 88, 33}, u"   &SABAH", u"Sabah namazı (S)", &PrayerTimeLook}, T::Sabah},
    {{u"dOgle", u"ts0", {627, 88, 88, 33}, u"  &ÖĞLE", u"Öğle namazı (Ö)", &PrayerTimeLook}, T::Ogle},
    {{u"dIkindi", u"ts0", {627, 128, 88, 33}, u"  &İKİNDİ", u"İkindi namazı (I)", &PrayerTimeLook}, T::Ikindi},
    {{u"dAksam", u"ts0", {627, 168, 88, 33}, u"   &AKŞAM", u"Akşam namazı  (A)", &PrayerTimeLook}, T::Aksam},
    {{u"dYatsi", u"ts0", {627, 208, 88, 33}, u"   &YATSI", u"Yatsı namazı (Y)", &PrayerTimeLook}, T::Yatsi},
    {{u"dGusl", u"ts0", {8, 137, 89, 33}, u"   &Gusül", u"Gusül Abdesti (G)", &AblutionLook}, A::FullAblution},
    {{u"dAbdest", u"ts0", {8, 217, 89, 34}, u"   A&bdest", u"Namaz Abdesti (B)", &AblutionLook}, A::Ablution},
};

constexpr PartButtonRow partButtons[] = {
    {{u"dv1", u"ts1", {627, 48, 89, 33}, u"[&Tümü]", u"Tümünü Göster (T)", &PartLook}, T::Sabah},
    {{u"dv1s", u"ts1", {627, 88, 89, 33}, u"&Sünnet", u"Sünnet (S)", &PartLook}, P::SabahSunnah},
    {{u"dv1f", u"ts1", {627, 128, 89, 33}, u"&Farz", u"Farz (F)", &PartLook}, P::SabahFard},
    {{u"dv2", u"ts2", {627, 48, 89, 33}, u"[&Tümü]", u"Tümünü Göster (T)", &PartLook}, T::Ogle},
    {{u"dv2s1", u"ts2", {627, 88, 89, 33}, u"&İlk Sünnet", u"İlk Sünnet (I)", &PartLook}, P::OgleFirstSunnah},
    {{u"dv2f", u"ts2", {627, 128, 89, 33}, u"&Farz", u"Farz (F)", &PartLook}, P::OgleFard},
    {{u"dv2s2", u"ts2", {627, 168, 89, 33}, u"&Son Sünnet", u"Son Sünnet (S)", &PartLook}, P::OgleLastSunnah},
    {{u"dv3", u"ts3", {627, 48, 89, 33}, u"[&Tümü]", u"Tümünü Göster (T)", &PartLook}, T::Ikindi},
    {{u"dv3s", u"ts3", {627, 88, 89, 33}, u"&Sünnet", u"Sünnet (S)", &PartLook}, P::IkindiSunnah},
    {{u"dv3f", u"ts3", {627, 128, 89, 33}, u"&Farz", u"Farz (F)", &PartLook}, P::IkindiFard},
    // On the Akşam page the farz comes before the sünnet.
    {{u"dv4", u"ts4", {627, 48, 89, 33}, u"[&Tümü]", u"Tümünü Göster (T)", &PartLook}, T::Aksam},
    {{u"dv4f", u"ts4", {627, 88, 89, 33}, u"&Farz", u"Farz (F)", &PartLook}, P::AksamFard},
    {{u"dv4s", u"ts4", {627, 128, 89, 33}, u"&Sünnet", u"Sünnet (S)", &PartLook}, P::AksamSunnah},
    {{u"dv5", u"ts5", {627, 41, 89, 32}, u"[&Tümü]", u"Tümünü Göster (T)", &PartLook}, T::Yatsi},
    {{u"dv5s1", u"ts5", {627, 81, 89, 32}, u"&İlk Sünnet", u"İlk Sünnet (I)", &PartLook}, P::YatsiFirstSunnah},
    {{u"dv5f", u"ts5", {627, 121, 89, 32}, u"&Farz", u"Farz (F)", &PartLook}, P::YatsiFard},
    {{u"dv5s2", u"ts5", {627, 161, 89, 32}, u"&Son Sünnet", u"Son Sünnet (S)", &PartLook}, P::YatsiLastSunnah},
    {{u"dv5v", u"ts5", {627, 201, 89, 33}, u"&Vitr", u"Vitr (V)", &PartLook}, P::YatsiWitr},
};

constexpr OutlinedLabelRow<MainWindow> headingLabels[] = {
    {u"KavrelLabel1", u"Panel3", {12, -3, 321, 35}, u"Beş Vakit Namazın Kılınışı", &HeadingLook},
    {u"KavrelLabel2", u"Panel3", {499, 8, 215, 25}, u" Hanefi Mezhebine göre ", &SchoolLook},
};

// A label with a content name shows that content text.
constexpr ContentLabelRow textLabels[] = {
    {{u"Label14", u"ts0", {8, 49, 610, 101}, u"", &ParagraphLook}, u"home-prayer"},
    {{u"Label15", u"ts0", {120, 132, 498, 107}, u"", &ParagraphLook}, u"home-obligations"},
    {{u"Label18", u"ts0", {119, 218, 499, 80}, u"", &ParagraphLook}, u"home-ablution"},
    {{u"lHeader1", u"Panel1", {77, 15, 46, 29}, u"İLK SÜNNET", &GridHeaderLook}},
    {{u"lHeader2", u"Panel1", {130, 24, 45, 20}, u"FARZ", &GridHeaderLook}},
    {{u"lHeader3", u"Panel1", {184, 15, 46, 29}, u"SON SÜNNET", &GridHeaderLook}},
    {{u"lHeader4", u"Panel1", {238, 24, 45, 20}, u"VACİB", &GridHeaderLook}},
    {{u"Label30", u"ts1", {8, 72, 610, 85}, u"", &ParagraphLook}, u"time-sabah"},
    {{u"Label8", u"ts1", {80, 176}, u"", &SummaryLook}, u"rakats-sabah"},
    {{u"Label31", u"ts2", {8, 80, 610, 84}, u"", &ParagraphLook}, u"time-ogle"},
    {{u"Label9", u"ts2", {80, 176}, u"", &SummaryLook}, u"rakats-ogle"},
    {{u"Label32", u"ts3", {8, 80, 610, 84}, u"", &ParagraphLook}, u"time-ikindi"},
    {{u"Label10", u"ts3", {80, 176}, u"", &SummaryLook}, u"rakats-ikindi"},
    {{u"Label33", u"ts4", {8, 72, 610, 92}, u"", &ParagraphLook}, u"time-aksam"},
    {{u"Label11", u"ts4", {80, 176}, u"", &SummaryLook}, u"rakats-aksam"},
    {{u"Label34", u"ts5", {8, 64, 610, 100}, u"", &ParagraphLook}, u"time-yatsi"},
    {{u"Label7", u"ts5", {80, 176}, u"", &SummaryLook}, u"rakats-yatsi"},
};

constexpr RichEditRow richEdits[] = {
    {u"re1", u"ts1", {8, 207, 706, 285}, false, u"performance-sabah", u"Sabah namazının kılınışı"},
    {u"re2", u"ts2", {8, 207, 706, 285}, false, u"performance-ogle", u"Öğle namazının kılınışı"},
    {u"re3", u"ts3", {8, 207, 706, 285}, false, u"performance-ikindi", u"İkindi namazının kılınışı"},
    {u"re4", u"ts4", {8, 207, 706, 285}, false, u"performance-aksam", u"Akşam namazının kılınışı"},
    {u"RichEdit1", u"ts5", {8, 241, 706, 249}, true, u"performance-yatsi", u"Yatsı namazının kılınışı"},
};

} // namespace

const TitleBarRow<MainWindow> &TitleBar() { return MainWindowRows::titleBar; }
std::span<const ShapeRow<MainWindow>> Shapes() { return MainWindowRows::shapes; }
const GradientButtonRow<MainWindow> &HeadingBand() { return headingBand; }
std::span<const HomeButtonRow> HomeButtons() { return homeButtons; }
std::span<const GradientButtonRow<MainWindow>> PageButtons() { return MainWindowRows::pageButtons; }
std::span<const PartButtonRow> PartButtons() { return partButtons; }
std::span<const OutlinedLabelRow<MainWindow>> HeadingLabels() { return headingLabels; }
std::span<const OutlinedLabelRow<MainWindow>> OutlinedLabels() { return MainWindowRows::outlinedLabels; }
std::span<const ContentLabelRow> TextLabels() { return textLabels; }
std::span<const RichEditRow> RichEdits() { return richEdits; }

} // namespace MainWindowLayout
