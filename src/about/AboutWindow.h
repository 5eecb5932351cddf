#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;
class GradientButton;
class PictureBox;
class TextLabel;

// The about window: the program's name, version, icon and about text, and two links to the
// maker (mail and web). One instance lives for the whole run and opens over whichever window
// asked; it closes by its button "kapat", by Alt+K or by Esc.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void BuildLabels();
    void BuildAboutText();
    void BindKeys();
    void WatchLinks();
    void FillAboutText();
    void Close();
    void OpenMailLink();
    void OpenWebLink();
    // Pressing a link shows it red, releasing blue again; entering underlines it, leaving or
    // moving over the bare panel removes the underline.
    static void PressLink(QLabel *link);
    static void ReleaseLink(QLabel *link);
    static void UnderlineLink(QLabel *link);
    static void PlainLink(QLabel *link);
    void PlainLinks();

    QWidget *Panel = nullptr;
    PictureBox *ProgramIcon = nullptr;
    TextLabel *WebLabel = nullptr;
    TextLabel *MailLabel = nullptr;
    QTextEdit *AboutText = nullptr;
    GradientButton *CloseButton = nullptr;
};
