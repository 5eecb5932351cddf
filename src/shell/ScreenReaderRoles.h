#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>
#include <QStackedWidget>

// The rak'ah table's raised panel. A screen reader hears it as the named group of the table's
// counts: as a plain frame it would be taken for a window of its own, inactive, and the focus
// moving inside it would go unspoken.
class RakatPanel : public QFrame {
    Q_OBJECT

public:
    explicit RakatPanel(QWidget *parent);
};

// The main window's page control. One page shows at a time, and a screen reader passes over the
// control itself as over any holder of controls, instead of naming it "layered pane" whenever
// the focus enters a page.
class PageStack : public QStackedWidget {
    Q_OBJECT

public:
    explicit PageStack(QWidget *parent);
};

// The radio mark over a thumbnail: it shows the choice to the eye, and the thumbnail beside it,
// which a screen reader hears as the radio button, is the choice itself. Kept from a screen
// reader, so that the choice is not heard twice. Its caption shows underlined the letter of the
// window's key that chooses, which the window's key table holds: the mark registers no shortcut.
class ChoiceMark : public QRadioButton {
    Q_OBJECT

public:
    ChoiceMark(const QString &caption, QWidget *parent);

    // The index in the caption of the letter drawn underlined, -1 for none. -1.
    qsizetype Underlined() const { return UnderlinedLetter; }
    void SetUnderlined(qsizetype letter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qsizetype UnderlinedLetter = -1;
};

// The box of an option whose label beside it says its name and state to a screen reader and
// takes the keyboard: kept from a screen reader, so that the option is not heard twice. Its
// caption underlines a letter as ChoiceMark's does.
class OptionBox : public QCheckBox {
    Q_OBJECT

public:
    OptionBox(const QString &caption, QWidget *parent);

    qsizetype Underlined() const { return UnderlinedLetter; }
    void SetUnderlined(qsizetype letter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qsizetype UnderlinedLetter = -1;
};
