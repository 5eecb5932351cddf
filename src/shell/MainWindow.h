#pragma once

#include "Navigation.h"
#include "knowledge/RecitationLibrary.h"
#include "platform/DataFolder.h"
#include "help/Glossary.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <array>
#include <future>
#include <vector>

class GuideOpener;
class ChoiceMark;
class OptionBox;
class QPlainTextEdit;
class QStackedWidget;
class QTimer;
class ReviewLine;
class PictureBox;
class GradientButton;
class OutlinedLabel;
class Shape;
class TextLabel;
class DragOutline;
class SettingsStore;
class TimesDisplay;
class TodayTimes;
template <typename Form>
class FormBuilder;

// The main window: the home page with the prayer times, the ablution guides, the rak'ah table,
// the man/woman choice and the two options, and one page for each prayer time with a button for
// each of its parts. Every guide is opened from here, modal to this window, through `guides`;
// a walk follows the choices the window shows when it opens.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // The thumbnails are read from the res folder of `dataFolder`; the sound option is offered while
    // `recitations` has something to play. The prayer times follow the system clock and the
    // place kept in `settings`.
    MainWindow(GuideOpener &guides, const DataFolder &dataFolder, RecitationLibrary recitations, SettingsStore &settings,
               QWidget *parent = nullptr);
    // The prayer times come from `times`.
    MainWindow(GuideOpener &guides, const DataFolder &dataFolder, RecitationLibrary recitations, TodayTimes &times,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    MainPage ShownPage() const;
    void ShowPage(MainPage page);
    // Makes the prayer-time pages' texts, once: the start calls it as soon as the window has
    // painted, ShowPage when a prayer-time page is shown before that.
    void BuildPageTexts();
    // The splash that stands over this window at the start; the opening timer hides it.
    void SetSplash(QWidget *splash);

    // The title-strip drag, as far as it shows on the screen.
    bool IsDragActive() const { return DragActive; }
    bool IsDragOutlineShown() const;
    QRect DragOutlineFrame() const { return DragFrame; }

signals:
    // The window was closed: the program ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The layout's rows fill the controls below and name the handlers.
    friend struct MainWindowRows;

    MainWindow(GuideOpener &guides, const DataFolder &dataFolder, RecitationLibrary recitations, TodayTimes *times,
               SettingsStore *settings, QWidget *parent);
    // Offers the help once, at the first start that has a settings file.
    void OfferHelpOnce(SettingsStore *settings);
    void BuildControls();
    void BuildPages();
    void BuildHeading(FormBuilder<MainWindow> &builder);
    void BuildChoice();
    void BuildOptions();
    void BuildRakatPanel();
    std::vector<QWidget *> BuildRakatTable();
    std::array<QStringList, MainPageCount> BuildLabels(FormBuilder<MainWindow> &builder);
    std::vector<QWidget *> BuildHomeButtons(FormBuilder<MainWindow> &builder);
    std::vector<QWidget *> BuildPageButtons(FormBuilder<MainWindow> &builder);
    void BindKeys();
    std::array<QWidget *, MainPageCount> PageWidgets() const;
    void ConnectHandlers();
    void DecodeThumbnails();
    void DrawThumbnails();
    void PlaceOnScreen();
    void OfferSoundOption();
    WalkOptions ChosenOptions() const;

    void RunPageKey(PageKey key);
    void OpenPage(MainPage page, Qt::FocusReason reason);
    void OpenPart(PrayerPart part);
    void OpenTime(PrayerTime time);
    void OpenWalk(const WalkRequest &request);
    void OpenAblution(AblutionGuide guide);
    void OpenAbout();
    void OpenRecordings();
    void OpenHelp();
    void OpenGlossary();
    void BuildHelpOffer();
    void DismissHelpOffer();

    void OpenMemorize();
    void ChooseMan();
    void ChooseWoman();
    void FocusChosenPicture();
    void ShowChosenPostures();
    void ToggleSound();
    void ToggleVarySuras();
    void ChoosePlace();
    void StartDrag(Qt::MouseButton button, QPoint at);
    void FollowDrag(QPoint at);
    void EndDrag(Qt::MouseButton button, QPoint at);
    void HideSplash();
    void MinimizeProgram();
    // Closes the window: its Closed ends the program, after the window's own closing.
    void EndProgram();

    GuideOpener &Guides;
    const DataFolder Data;
    const RecitationLibrary Recitations;
    TodayTimes *Times;
    TimesDisplay *TimesLines = nullptr;
    QPointer<QWidget> Splash;

    // The man's and the woman's thumbnails, drawn on a second thread while the controls are made.
    std::future<std::array<QImage, 2>> Thumbnails;
    QStackedWidget *Pages = nullptr;
    // The members that hold the pages, in the order of MainPage.
    static const std::array<QWidget *MainWindow::*, MainPageCount> PageMembers;
    // The pages, and the parents the layout's rows name on them.
    QWidget *HomePage = nullptr;
    QWidget *SabahPage = nullptr;
    QWidget *OglePage = nullptr;
    QWidget *IkindiPage = nullptr;
    QWidget *AksamPage = nullptr;
    QWidget *YatsiPage = nullptr;
    QWidget *HeadingStrip = nullptr;
    QWidget *RakatTablePanel = nullptr;
    OutlinedLabel *TitleLabel = nullptr;
    OutlinedLabel *SchoolLabel = nullptr;
    // The heading that takes the focus when its page opens: the home page's title, each prayer
    // time's title band.
    std::array<QWidget *, MainPageCount> PageHeadings{};
    // The control each page's text follows when Tab goes through the page.
    std::array<QWidget *, MainPageCount> LastPageControl{};
    bool PageTextsBuilt = false;
    // The performance text of each prayer-time page, once made; none for the home page.
    std::array<QPlainTextEdit *, MainPageCount> PageTexts{};
    // The texts of each page's labels, its rak'ah table's included: the terms a glossary opened
    // there puts first.
    std::array<QStringList, MainPageCount> LabelTexts{};
    GradientButton *TitleStrip = nullptr;
    GradientButton *AboutButton = nullptr;
    GradientButton *MinimizeButton = nullptr;
    GradientButton *CloseButton = nullptr;
    ChoiceMark *ManRadio = nullptr;
    ChoiceMark *WomanRadio = nullptr;
    PictureBox *ManPicture = nullptr;
    PictureBox *WomanPicture = nullptr;
    Shape *ChoiceMarker = nullptr;
    OptionBox *SoundCheck = nullptr;
    OutlinedLabel *SoundLabel = nullptr;
    OptionBox *SurasCheck = nullptr;
    OutlinedLabel *SurasLabel = nullptr;
    OutlinedLabel *RecordingsLabel = nullptr;
    GradientButton *HelpButton = nullptr;
    // The offer of the help at the first start, and the button that turns it down.
    TextLabel *HelpOfferLine = nullptr;
    GradientButton *HelpOfferClose = nullptr;
    const Glossary Terms = Glossary::Shipped();

    OutlinedLabel *MemorizeLabel = nullptr;
    // What is due for repetition today; only with the user's settings.
    ReviewLine *Review = nullptr;
    // The outlined labels, which only show text.
    std::vector<OutlinedLabel *> OutlinedLabels;
    QPointer<QTimer> OpeningTimer;

    bool DragActive = false;
    int DragGrabX = 0;
    int DragGrabY = 0;
    QRect DragFrame;
    DragOutline *Outline = nullptr;
};
