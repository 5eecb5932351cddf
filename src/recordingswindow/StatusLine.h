#pragma once

#include <QLabel>

// The line of messages of the recordings window ("Kaydediliyor…", the import summary): its text is
// what a screen reader reads of it, and each new message is announced.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    void Tell(const QString &message);
    // Takes back a message that no longer holds, unless another one has replaced it meanwhile.
    void Withdraw(const QString &message);
};
