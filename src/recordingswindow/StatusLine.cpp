#include "StatusLine.h"

#include "components/Accessibility.h"

namespace {

QString ReadyText() { return QStringLiteral("Hazır."); }

} // namespace

StatusLine::StatusLine(QWidget *parent) : QLabel(ReadyText(), parent)
{
    setObjectName(QStringLiteral("lDurum"));
    // No accessible name: the name read is the message itself; what the line is, is its description.
    setAccessibleDescription(QStringLiteral("Durum"));
    setWordWrap(true);
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void StatusLine::Tell(const QString &message)
{
    if (message == text())
        return;
    setText(message);
    AnnounceChange(this);
}

void StatusLine::Withdraw(const QString &message)
{
    if (message == text())
        Tell(ReadyText());
}
