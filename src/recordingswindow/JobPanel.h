#pragma once

#include "recordings/jobs/BackgroundJob.h"

#include <QElapsedTimer>
#include <QWidget>

class UnderlinedButton;
class QLabel;
class QProgressBar;
class QPushButton;

// The progress of the window's background work: a bar, a line with the stage, the file, "n / m"
// and the time left where it can be told, and "Vazgeç" to cancel. A screen reader hears the
// line whenever the work moves on to another file. The panel shows only while work runs.
class JobPanel : public QWidget {
    Q_OBJECT

public:
    explicit JobPanel(QWidget *parent = nullptr);

    void Begin(const QString &stage);
    void Show(const JobProgress &progress);
    // Hides the panel; the bar is left full when the work reached its end, empty when it did not.
    void End(bool reachedEnd);

    // "Vazgeç", whose V the window's Alt+V presses.
    QPushButton *CancelButton() const;

signals:
    void CancelRequested();

private:
    void SetLine(const QString &line, bool announce);

    QLabel *ProgressLine = nullptr;
    QProgressBar *ProgressBar = nullptr;
    UnderlinedButton *Cancel = nullptr;
    QElapsedTimer Clock;
    QString ShownStage;
    QString ShownName;
};

// How long is left, in words: "yaklaşık 40 sn kaldı", "yaklaşık 3 dk kaldı"; empty when unknown.
QString RemainingText(int seconds);
