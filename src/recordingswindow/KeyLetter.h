#pragma once

#include <QKeySequence>
#include <QList>
#include <QPushButton>

// The keys of Alt with `letter`, as the keyboards deliver them: the letter's key, and for i also the
// dotted İ and the dotless ı, which Turkish layouts name as keys of their own.
QList<QKeySequence> AltLetterKeys(QChar letter);

// A push button that shows the letter of its Alt key underlined, drawn as Qt draws a mnemonic but
// without registering one: the window's key table handles the key, as a key event a screen
// reader hears. Its size is that of the same caption with a mnemonic. The push button beside
// UnderlinedLabel.
class UnderlinedButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // The index in the caption of the letter drawn underlined, -1 for none. -1.
    void SetUnderlined(qsizetype letter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qsizetype Underlined = -1;
};
