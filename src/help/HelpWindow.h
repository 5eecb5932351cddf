#pragma once

#include <QDialog>

class QTextBrowser;

// "Yardım": how to learn a prayer with the guide, in short Turkish, with the pictures of the
// buttons it speaks of. The same text is installed as the Turkish user guide. Esc closes.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent);

    // The guide's text (Markdown; its pictures are named "resimler/NAME.bmp").
    static QString GuideText();

private:
    QTextBrowser *Text;
};
