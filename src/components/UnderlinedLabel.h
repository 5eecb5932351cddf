#pragma once

#include <QLabel>

// A plain-text caption beside a field that shows underlined the letter of the window's key that
// goes to the field, as Qt draws a mnemonic, while the key stays with the window's key table: the
// caption has no '&' and registers no shortcut. Give it no buddy: QLabel would take a '&' in the
// caption for a shortcut's mark.
class UnderlinedLabel : public QLabel {
    Q_OBJECT

public:
    explicit UnderlinedLabel(const QString &caption, QWidget *parent = nullptr);

    // The index in the caption of the letter drawn underlined, -1 for none. -1.
    qsizetype Underlined() const { return UnderlinedLetter; }
    void SetUnderlined(qsizetype letter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qsizetype UnderlinedLetter = -1;
};
