#pragma once

#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QPushButton>

class KeyTable;

// The keys of Alt with `letter`, as the keyboards deliver them: the letter's key, and for i also the
// dotted İ and the dotless ı, which Turkish layouts name as keys of their own.
QList<QKeySequence> AltLetterKeys(QChar letter);

// A caption with Qt's mnemonic mark before the letter at `position` ('&' doubled elsewhere), for
// drawing only: given to a control as its text, it would register a shortcut.
QString MarkedCaption(const QString &caption, int position);

// Sends the keys of `keys` on from `control`, which would take them as text (a line edit types
// Alt+N as "n", a combo box searches for it), to the window, whose table runs them: with a
// mnemonic, Qt would have taken them before the control saw them.
void PassTableKeysOn(QWidget &control, const KeyTable &keys);

// A push button that shows the letter of its key underlined, drawn as Qt draws a mnemonic but
// without registering one: the window's key table handles the key, as a key event a screen
// reader hears. Its size is that of the same caption with a mnemonic.
class KeyLetterButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // Underlines the letter at `position` of the caption; -1 underlines none.
    void SetKeyLetter(int position);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int Letter = -1;
};

// A label, the name of the control it is the buddy of, that shows the letter of the key that
// focuses that control underlined, as KeyLetterButton does. Plain text in one line, no frame.
class KeyLetterLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void SetKeyLetter(int position);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int Letter = -1;
};
