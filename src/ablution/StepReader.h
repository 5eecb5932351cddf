#pragma once

#include <QWidget>

// What a step shows, in words, for a screen reader: two readers lie unseen over the step and
// take the keyboard focus in turn each time the walk shows a step, since a screen reader reads
// the object the focus moves to, and not a change to the object that has it. They paint
// nothing, let the mouse through and are out of the Tab order.
class StepReader : public QObject {
    Q_OBJECT

public:
    // The readers lie over `place` within `parent`.
    StepReader(QWidget *parent, const QRect &place);

    // Shows the other reader with `words` as its name and gives it the focus; the one that had
    // it goes out of sight.
    void Read(const QString &words);
    // Both out of sight, where no step is shown.
    void Hide();

private:
    QWidget *Readers[2] = {};
    int Turn = 1;
};
