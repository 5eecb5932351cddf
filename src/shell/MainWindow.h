#pragma once

#include "MainKeys.h"
#include "Navigation.h"

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>

class GuideOpener;
class QAction;
class QCheckBox;
class QRadioButton;
class QStackedWidget;
class QTimer;
class PictureBox;
class GradientButton;
class OutlinedLabel;
class Shape;
class DragOutline;

// The main window: the home page with the prayer times, the ablution guides, the rak'ah table,
// the man/woman choice and the two options, and one page for each prayer time with a button for
// each of its parts. Every guide is opened from here, modally, through `guides`.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(GuideOpener &guides, QWidget *parent = nullptr);
    ~MainWindow() override;

    MainPage ShownPage() const;
    void ShowPage(MainPage page);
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
    void dv1sClick(QObject *Sender);
    void lv1sClick(QObject *Sender);
    void aTExecute();
    void aFExecute();
    void aSonSExecute();
    void ailkSExecute();
    void aVExecute();
    void dAbdestClick(QObject *Sender);
    void aAbdestExecute();
    void aGusulExecute();
    void rbEClick();
    void iEClick();
    void iKClick();
    void cbSesliClick();
    void cbFSureClick();
    void lSesliClick();
    void lFSureClick();
    void lSbhMouseEnter(QObject *Sender);
    void lSbhMouseLeave(QObject *Sender);
    void dSabahMouseEnter(QObject *Sender);
    void dSabahMouseLeave(QObject *Sender);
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
    void CreateControls();
    void CreateActions();
    void ConnectHandlers();
    void DrawThumbnails();
    void Run(NavHandler handler);
    void WalkPart(const QString &part);
    bool HandleKey(QEvent *event);

    GuideOpener &Guides;

    QStackedWidget *pc = nullptr;
    std::array<QWidget *, MainPageCount> ts{};
    GradientButton *dBaslik = nullptr;
    QRadioButton *rbE = nullptr;
    QRadioButton *rbK = nullptr;
    PictureBox *iE = nullptr;
    PictureBox *iK = nullptr;
    Shape *shEK = nullptr;
    QCheckBox *cbSesli = nullptr;
    OutlinedLabel *lSesli = nullptr;
    QCheckBox *cbFSure = nullptr;
    OutlinedLabel *lFSure = nullptr;
    QPointer<QTimer> tmrAcilis;
    std::array<QAction *, 18> Actions{};

    bool DragActive = false;
    int DragGrabX = 0;
    int DragGrabY = 0;
    QRect DragFrame;
    DragOutline *Outline = nullptr;
};
