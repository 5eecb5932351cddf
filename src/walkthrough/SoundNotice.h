#pragma once

#include <QLabel>

// The line at the foot of the walkthrough that says the recitations are not heard (no sound
// device, or it went away), so that silence is never left unexplained. It asks nothing: the walk
// and the automatic run go on at their own pace. A screen reader is told when it appears.
class SoundNotice : public QLabel {
    Q_OBJECT

public:
    explicit SoundNotice(QWidget *panel);

    // Shows the line, or takes it away when the recitations are heard again.
    void Show(bool unheard);
};
