#pragma once

#include <QListWidget>

class QFocusEvent;
class QKeyEvent;
class QPaintEvent;

// What a screen reader says after each key of a guide's walk: the step just shown (in the prayer
// walk also the reading or the meaning put in place of the text picture, and the word that
// recitations are not heard). A screen
// reader speaks what takes the keyboard focus, not what changes under it; so each of these
// becomes a new item of this list, its current item, and that new object takes the focus. The
// list draws nothing, so the window looks as it always did; it lies under the step's text, and
// its keys are the window's. With the focus in it, a screen reader's review keys read what was
// said before.
class StepAnnouncer : public QListWidget {
    Q_OBJECT

public:
    // `name` is what a screen reader calls the list: the guides' "Adımlar".
    StepAnnouncer(QWidget *panel, const QRect &place, QString name = QStringLiteral("Adımlar"));

    // Says `text`: a new current item, which takes the focus unless a control the user moved
    // the focus to with the keyboard keeps it (then only the screen reader is pointed to it).
    void Say(const QString &text);
    // A new walk: what was said of the last one goes.
    void Forget();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const QString Name;
};
