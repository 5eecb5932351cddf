#pragma once

#include "MainKeys.h"
#include "Navigation.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <future>
#include <vector>

class GuideOpener;
struct RakatCell;
class QAction;
class QCheckBox;
class QRadioButton;
class QStackedWidget;
class QTimer;
class PictureBox;
class GradientButton;
class OutlinedLabel;
class Shape;
class TextLabel;
class DragOutline;
class TimesDisplay;
class TodayTimes;

// The main window: the home page with the prayer times, the ablution guides, the rak'ah table,
// the man/woman choice and the two options, and one page for each prayer time with a button for
// each of its parts. Every guide is opened from here, modally, through `guides`.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // The prayer times follow the system clock and the place kept in the user's settings.
    explicit MainWindow(GuideOpener &guides, QWidget *parent = nullptr);
    // The prayer times come from `times`.
    MainWindow(GuideOpener &guides, TodayTimes &times, QWidget *parent = nullptr);
    ~MainWindow() override;

    MainPage ShownPage() const;
    void ShowPage(MainPage page);
    // Makes the prayer-time pages' texts, once: the start calls it as soon as the window has
    // painted, ShowPage when a prayer-time page is shown before that.
    void MakePageTexts();
    QAction *Action(MainKey key) const;

    // The title-strip drag, as far as it shows on the screen.
    bool IsDragActive() const { return DragActive; }
    bool IsDragOutlineShown() const;
    QRect DragOutlineFrame() const { return DragFrame; }

    // Handlers. Those that serve several controls act on their sender.
    void FormCreate();
    void dSabahClick();
    void dOgleClick();
    void aOgleExecute();
    void dIkindiClick();
    void dAksamClick();
    void dYatsiClick();
    void dGeri1Click();
    void KapatExecute();
    // Walks through the prayer part `part` (a whole time or one part of it).
    void dv1sClick(const QString &part);
    void lv1sClick(const RakatCell &cell);
    void aTExecute();
    void aFExecute();
    void aSonSExecute();
    void ailkSExecute();
    void aVExecute();
    // Opens the ablution guide `guide`: "dAbdest" (ablution) or "dGusl" (full ablution).
    void dAbdestClick(const QString &guide);
    void aAbdestExecute();
    void aGusulExecute();
    void rbEClick();
    void iEClick();
    void iKClick();
    void cbSesliClick();
    void cbFSureClick();
    void lSesliClick();
    void lFSureClick();
    // Opens the recordings window; afterwards the sound option follows what is there now.
    void lSeslerClick();
    // Opens the choice of the place for the prayer times.
    void lVakitlerClick();
    void lSbhMouseEnter(TextLabel *Sender);
    void lSbhMouseLeave(TextLabel *Sender);
    void dSabahMouseEnter(GradientButton *Sender);
    void dSabahMouseLeave(GradientButton *Sender);
    void dBaslikMouseDown(Qt::MouseButton Button, QPoint At);
    void dBaslikMouseMove(QPoint At);
    void dBaslikMouseUp(Qt::MouseButton Button, QPoint At);
    void tmrAcilisTimer();
    void dHakkindaClick();
    void dKucultClick();
    void dKapatClick();

signals:
    // The window was closed: the program ends.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The layout's rows fill the controls below.
    friend struct MainWindowRows;

    MainWindow(GuideOpener &guides, TodayTimes *times, QWidget *parent);
    void CreateControls();
    std::vector<QWidget *> CreateRakatTable(QWidget *panel);
    void CreateActions();
    void ConnectHandlers();
    void DecodeThumbnails();
    void DrawThumbnails();
    void OfferSoundOption();
    void Run(NavHandler handler);
    bool HandleKey(QEvent *event);

    GuideOpener &Guides;
    TodayTimes *Times;
    TimesDisplay *TimesLines = nullptr;

    // The man's and the woman's thumbnails, drawn on a second thread while the controls are made.
    std::future<std::array<QImage, 2>> Thumbnails;
    QStackedWidget *pc = nullptr;
    std::array<QWidget *, MainPageCount> ts{};
    // The control each page's text follows when Tab goes through the page.
    std::array<QWidget *, MainPageCount> LastPageControl{};
    bool PageTextsMade = false;
    GradientButton *dBaslik = nullptr;
    GradientButton *dHakkinda = nullptr;
    GradientButton *dKucult = nullptr;
    GradientButton *dKapat = nullptr;
    QRadioButton *rbE = nullptr;
    QRadioButton *rbK = nullptr;
    PictureBox *iE = nullptr;
    PictureBox *iK = nullptr;
    Shape *shEK = nullptr;
    QCheckBox *cbSesli = nullptr;
    OutlinedLabel *lSesli = nullptr;
    QCheckBox *cbFSure = nullptr;
    OutlinedLabel *lFSure = nullptr;
    OutlinedLabel *lSesler = nullptr;
    // The outlined labels, which only show text.
    std::vector<OutlinedLabel *> OutlinedLabels;
    QPointer<QTimer> tmrAcilis;
    std::array<QAction *, 20> Actions{};

    bool DragActive = false;
    int DragGrabX = 0;
    int DragGrabY = 0;
    QRect DragFrame;
    DragOutline *Outline = nullptr;
};
