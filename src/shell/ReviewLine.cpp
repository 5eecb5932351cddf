/*
 * Mirrors the progress's due line into a label on the home page and into the heading's accessible
 * description. The constructor sets the label up hidden, then Refresh alone shows or hides it: at
 * construction, when the window is activated and on request.
 */
#include "ReviewLine.h"

#include "components/Accessibility.h"
#include "components/TextLabel.h"
#include "platform/FontLook.h"

#include <QEvent>

namespace {

// Right of "Ezber" under the options, above the line of prayer times.
constexpr QRect LinePlace{84, 460, 300, 16};
constexpr FontLook LineFont{u"Tahoma", 12, true, false, clBlue};

} // namespace

ReviewLine::ReviewLine(SettingsStore &settings, MemorizeProgress::Today today, QWidget *homePage, QWidget *heading,
                       QWidget *window)
    : QObject(window), Progress(Texts, settings, std::move(today)), Heading(heading), Window(window),
      HeadingSays(heading->accessibleDescription()), Label(new TextLabel(homePage))
{
    Label->setObjectName(QStringLiteral("lTekrar"));
    Label->setFont(MakeFont(LineFont));
    Label->SetFontColor(clBlue);
    Label->setGeometry(LinePlace);
    Label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label->hide();
    Window->installEventFilter(this);
    Refresh();
}

void ReviewLine::Refresh()
{
    const QString due = Progress.DueLine();
    // Activating the window again with the same line due announces nothing.
    if (Label->text() == due)
        return;
    Label->setText(due);
    Label->setAccessibleName(due);
    Label->setVisible(!due.isEmpty());
    // Built from the description saved at construction, so repeated refreshes don't pile up.
    Heading->setAccessibleDescription(due.isEmpty() ? HeadingSays : HeadingSays + QStringLiteral(". ") + due);
    AnnounceChange(Label);
}

bool ReviewLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Window && event->type() == QEvent::WindowActivate)
        Refresh();
    // The activation is only watched and still reaches the window.
    return QObject::eventFilter(watched, event);
}
