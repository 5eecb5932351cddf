#include "JobPanel.h"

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
    lIlerleme = new QLabel(this);
    lIlerleme->setObjectName(QStringLiteral("lIlerleme"));
    lIlerleme->setAccessibleName(QStringLiteral("İlerleme"));
    lIlerleme->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pbAktarma = new QProgressBar(this);
    pbAktarma->setObjectName(QStringLiteral("pbAktarma"));
    pbAktarma->setAccessibleName(QStringLiteral("İlerleme çubuğu"));
    pbAktarma->setRange(0, 1);
    pbAktarma->setValue(0);
    pbAktarma->setTextVisible(false);
    dIptal = new QPushButton(QStringLiteral("&Vazgeç"), this);
    dIptal->setObjectName(QStringLiteral("dIptal"));
    dIptal->setAccessibleName(QStringLiteral("Vazgeç"));
    dIptal->setAccessibleDescription(QStringLiteral("Süren işi durdurur (Esc); yarım dosya bırakmaz"));
    dIptal->setToolTip(dIptal->accessibleDescription());
    dIptal->setAutoDefault(false);
    dIptal->setEnabled(false);
    connect(dIptal, &QPushButton::clicked, this, &JobPanel::CancelRequested);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(pbAktarma, 1);
    bar->addWidget(dIptal);
    auto *panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(2);
    panel->addWidget(lIlerleme);
    panel->addLayout(bar);
    // Shown only while work runs: an idle bar says nothing. Its room stays, so that the controls
    // around it never move when work begins or ends.
    QSizePolicy keepRoom = sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    setSizePolicy(keepRoom);
    hide();
}

void JobPanel::Begin(const QString &stage)
{
    Clock.start();
    ShownStage.clear();
    ShownName.clear();
    pbAktarma->setRange(0, 0);
    dIptal->setEnabled(true);
    show();
    SetLine(stage + QStringLiteral("..."), true);
}

void JobPanel::Show(const JobProgress &progress)
{
    if (progress.Stage != ShownStage)
        Clock.start();
    const bool moved = progress.Stage != ShownStage || progress.Name != ShownName;
    ShownStage = progress.Stage;
    ShownName = progress.Name;
    if (progress.Total > 0) {
        // The bar counts in thousandths: a long file's seconds or frames overflow nothing.
        pbAktarma->setRange(0, 1000);
        pbAktarma->setValue(int(std::min<qint64>(1000, progress.Done * 1000 / progress.Total)));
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
    pbAktarma->setRange(0, 1);
    pbAktarma->setValue(reachedEnd ? 1 : 0);
    dIptal->setEnabled(false);
    SetLine({}, false);
    hide();
}

void JobPanel::SetLine(const QString &line, bool announce)
{
    lIlerleme->setText(line);
    if (!announce)
        return;
    lIlerleme->setAccessibleName(line.isEmpty() ? QStringLiteral("İlerleme") : line);
    AnnounceChange(lIlerleme);
}

QString RemainingText(int seconds)
{
    if (seconds < 0)
        return {};
    if (seconds < 60)
        return QStringLiteral("yaklaşık %1 sn kaldı").arg(std::max(1, seconds));
    return QStringLiteral("yaklaşık %1 dk kaldı").arg((seconds + 30) / 60);
}
