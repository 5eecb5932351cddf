/*
 * Turns progress reports into a bar, a line of text and an estimate of the time left. Begin shows
 * the panel with a busy bar, Show updates it for each report, and End resets and hides it. The
 * stage and name last shown decide when the clock restarts and when a screen reader is told.
 */
#include "JobPanel.h"

#include "KeyLetter.h"
#include "components/Accessibility.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

JobPanel::JobPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlIlerleme"));
    ProgressLine = new QLabel(this);
    ProgressLine->setObjectName(QStringLiteral("lIlerleme"));
    ProgressLine->setAccessibleName(QStringLiteral("İlerleme"));
    ProgressLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("pbAktarma"));
    ProgressBar->setAccessibleName(QStringLiteral("İlerleme çubuğu"));
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    Cancel = new UnderlinedButton(QStringLiteral("Vazgeç"), this);
    Cancel->SetUnderlined(0);
    Cancel->setObjectName(QStringLiteral("dIptal"));
    Cancel->setAccessibleName(QStringLiteral("Vazgeç"));
    Cancel->setAccessibleDescription(QStringLiteral("Süren işi durdurur (Alt+V, Esc); yarım dosya bırakmaz"));
    Cancel->setToolTip(Cancel->accessibleDescription());
    Cancel->setAutoDefault(false);
    Cancel->setEnabled(false);
    connect(Cancel, &QPushButton::clicked, this, &JobPanel::CancelRequested);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(ProgressBar, 1);
    bar->addWidget(Cancel);
    auto *panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(2);
    panel->addWidget(ProgressLine);
    panel->addLayout(bar);
    // Shown only while work runs: an idle bar says nothing. Its room stays, so that the controls
    // around it never move when work begins or ends.
    QSizePolicy keepRoom = sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    setSizePolicy(keepRoom);
    hide();
}

QPushButton *JobPanel::CancelButton() const { return Cancel; }

void JobPanel::Begin(const QString &stage)
{
    Clock.start();
    ShownStage.clear();
    ShownName.clear();
    // An empty range makes the bar show activity without an amount, until a report brings a total.
    ProgressBar->setRange(0, 0);
    Cancel->setEnabled(true);
    show();
    SetLine(stage + QStringLiteral("..."), true);
}

void JobPanel::Show(const JobProgress &progress)
{
    // The estimate sets the elapsed time against this stage's own count, so time spent in an
    // earlier stage must not enter it.
    if (progress.Stage != ShownStage)
        Clock.start();
    // Compared before the two fields below are overwritten; afterwards nothing would ever seem to
    // have moved.
    const bool moved = progress.Stage != ShownStage || progress.Name != ShownName;
    ShownStage = progress.Stage;
    ShownName = progress.Name;
    if (progress.Total > 0) {
        // The bar counts in thousandths: a long file's seconds or frames overflow nothing.
        ProgressBar->setRange(0, 1000);
        // 30 done of 120 gives 250 thousandths; a count beyond its total stops at 1000.
        ProgressBar->setValue(int(std::min<qint64>(1000, progress.Done * 1000 / progress.Total)));
    }
    QString line = QStringLiteral("%1: %2").arg(progress.Stage, progress.Name);
    if (progress.Total > 0)
        line += QStringLiteral(" (%1 / %2 %3)").arg(progress.Done).arg(progress.Total).arg(progress.Unit);
    const QString remaining = RemainingText(RemainingSeconds(Clock.elapsed(), progress.Done, progress.Total));
    if (!remaining.isEmpty())
        line += QStringLiteral(", ") + remaining;
    SetLine(line, moved);
}

void JobPanel::End(bool reachedEnd)
{
    // A real range again, which ends the busy animation if no total ever came.
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(reachedEnd ? 1 : 0);
    Cancel->setEnabled(false);
    SetLine({}, false);
    hide();
}

void JobPanel::SetLine(const QString &line, bool announce)
{
    ProgressLine->setText(line);
    // The visible text follows every report, but counts alone are not read out.
    if (!announce)
        return;
    ProgressLine->setAccessibleName(line.isEmpty() ? QStringLiteral("İlerleme") : line);
    AnnounceChange(ProgressLine);
}

// A negative number stands for unknown. Zero reads as 1 second, 59 stays in seconds, and from 60
// the minutes are rounded: 89 gives 1, 90 gives 2.
QString RemainingText(int seconds)
{
    if (seconds < 0)
        return {};
    if (seconds < 60)
        return QStringLiteral("yaklaşık %1 sn kaldı").arg(std::max(1, seconds));
    return QStringLiteral("yaklaşık %1 dk kaldı").arg((seconds + 30) / 60);
}
