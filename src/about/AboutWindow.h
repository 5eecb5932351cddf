#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;
class QWidget;
class GradientButton;
class PictureBox;
class TextLabel;

// The about window: the program's name, version, icon and about text, and two links to the
// maker (mail and web). One instance lives for the whole run; every window's "?" shows it
// modally, and it closes with OK by its button, the button's accelerator or Esc.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);

    QWidget *Panel1 = nullptr;
    PictureBox *ProgramIcon = nullptr;
    TextLabel *ProductName = nullptr;
    TextLabel *Version = nullptr;
    QWidget *Panel2 = nullptr;
    QTextEdit *Memo1 = nullptr;
    // The sources of the Qur'anic text and of the meanings of the recited texts.
    TextLabel *lKaynak = nullptr;
    TextLabel *Label1 = nullptr;
    TextLabel *lWeb = nullptr;
    TextLabel *lbEmail = nullptr;
    GradientButton *dtamam = nullptr;

    // Key preview: sees every key before the control that has the focus; answers whether it
    // was handled (Esc closes the window with OK).
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void dtamamClick();
    void lbEmailClick();
    void lWebClick();
    // Shared by both link labels: pressing shows the link red, releasing blue again; entering
    // underlines it, leaving or moving over the bare panel removes the underline.
    void lbEmailMouseDown(QLabel *sender);
    void lbEmailMouseUp(QLabel *sender);
    void lWebMouseEnter(QLabel *sender);
    void lWebMouseLeave(QLabel *sender);
    void Panel1MouseMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildControls();
    void FormCreate();
};
