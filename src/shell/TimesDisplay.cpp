#include "TimesDisplay.h"

#include "components/Accessibility.h"
#include "components/TextLabel.h"
#include "platform/FontLook.h"
#include "times/NextPrayer.h"
#include "times/PlaceChooser.h"
#include "times/Qibla.h"
#include "times/TodayTimes.h"
#include "components/OpenOnce.h"

#include <QEvent>
#include <QRect>

namespace {

// The home line runs along the foot of the home page, under the rak'ah table and the options;
// the page lines stand beside the pages' "Vakti" labels, left of the part buttons.
constexpr QRect HomeLinePlace{8, 485, 706, 16};
// The next time's line stands beside "Sesler", left of the rak'ah table; the line of what is due
// for repetition stands beside "Ezber" under it.
constexpr QRect NextLinePlace{84, 441, 310, 17};
constexpr QRect PageLinePlace{84, 46, 534, 17};
constexpr FontLook LineFont{u"Tahoma", 12, true, false, clBlue};

// The prayer each time page is about, in page order.
constexpr std::array<Vakit, 5> PageVakit{Vakit::Imsak, Vakit::Ogle, Vakit::Ikindi, Vakit::Aksam, Vakit::Yatsi};

QString Clock(QTime time) { return time.toString(QStringLiteral("HH:mm")); }

TextLabel *MakeLine(QWidget *page, const QString &name, QRect place)
{
    auto *line = new TextLabel(page);
    line->setObjectName(name);
    line->setFont(MakeFont(LineFont));
    line->SetFontColor(clBlue);
    line->setGeometry(place);
    line->hide();
    return line;
}

void SetLine(TextLabel *line, const QString &text, const QString &spoken)
{
    if (line->text() == text)
        return;
    line->setText(text);
    line->setAccessibleName(spoken);
    line->setVisible(!text.isEmpty());
    AnnounceChange(line);
}

} // namespace

TimesDisplay::TimesDisplay(TodayTimes &times, const std::array<QWidget *, 6> &pages, QWidget *window)
    : QObject(window), Times(times), Window(window)
{
    PlaceLine = MakeLine(pages[0], QStringLiteral("lVakitler"), HomeLinePlace);
    PlaceLine->setToolTip(QStringLiteral("Namaz vakitlerinin yeri (N)"));
    PlaceLine->setCursor(Qt::PointingHandCursor);
    connect(PlaceLine, &TextLabel::Clicked, this, &TimesDisplay::ChoosePlace);
    for (std::size_t i = 0; i < PageLines.size(); ++i)
        PageLines[i] = MakeLine(pages[i + 1], QStringLiteral("lBugun%1").arg(i + 1), PageLinePlace);
    NextLine = MakeLine(pages[0], QStringLiteral("lSiradakiVakit"), NextLinePlace);
    NextLine->setToolTip(QStringLiteral("Sıradaki vakte kalan süre (D)"));
    Next = new NextPrayerClock([&times] { return times.ChosenPlace(); }, [&times] { return times.CurrentTime(); }, this);
    connect(Next, &NextPrayerClock::Changed, this, &TimesDisplay::ShowNextPrayer);
    connect(&Times, &TodayTimes::Changed, this, &TimesDisplay::ShowTimes);
    // A machine woken from sleep, or a clock set meanwhile, shows when the window is active again.
    Window->installEventFilter(this);
    ShowTimes();
    ShowNextPrayer();
}

void TimesDisplay::ShowTimes()
{
    const std::optional<PrayerDay> today = Times.Today();
    if (!today) {
        const QString offer = Times.ChoiceOffered() ? QStringLiteral("Namaz vakitleri için yerinizi seçin (N)") : QString();
        SetLine(PlaceLine, offer, offer);
        for (TextLabel *line : PageLines)
            SetLine(line, QString(), QString());
        return;
    }
    const QString place = Times.ChosenPlace()->Name;
    const Coordinates at = Times.ChosenPlace()->At;
    QStringList six;
    for (int i = 0; i < VakitCount; ++i)
        six << VakitName(static_cast<Vakit>(i)) + u' ' + Clock(today->Times[static_cast<std::size_t>(i)]);
    SetLine(PlaceLine, place + QStringLiteral(" — ") + six.join(QStringLiteral(" · ")),
            QStringLiteral("Bugünkü namaz vakitleri, %1: %2").arg(place, six.join(QStringLiteral(", "))));
    for (std::size_t i = 0; i < PageLines.size(); ++i) {
        const QString time = Clock(today->At(PageVakit[i]));
        SetLine(PageLines[i], QStringLiteral("%1, bugün: %2 · %3").arg(place, time, QiblaLine(at)),
                QStringLiteral("Bugün %1 için vakit %2. %3").arg(place, time, QiblaSpoken(at)));
    }
    Next->Tick();
}

// The minute's text only: a screen reader hears the line when the next time changes and on
// request, not every minute.
void TimesDisplay::ShowNextPrayer()
{
    const std::optional<NextPrayer> next = Next->Now();
    if (!next) {
        SetLine(NextLine, QString(), QString());
        return;
    }
    // The name first: a label with a name of its own tells no one of a new text.
    if (NextLine->accessibleName() != next->Name())
        NextLine->setAccessibleName(next->Name());
    NextLine->setText(next->Text());
    NextLine->setVisible(true);
}

void TimesDisplay::SayNextPrayer()
{
    const std::optional<NextPrayer> next = Next->Now();
    if (!next)
        return;
    NextLine->setAccessibleName(next->Spoken());
    AnnounceChange(NextLine);
}

void TimesDisplay::ChoosePlace()
{
    if (Chooser)
        return;
    Chooser = new PlaceChooser(Times.Provinces(), Window);
    OpenOnce(*Chooser, this, [this](int result) { PlaceChooserFinished(result); });
}

void TimesDisplay::PlaceChooserFinished(int result)
{
    if (result == QDialog::Accepted && Chooser->Chosen())
        Times.Choose(*Chooser->Chosen());
    else if (!Times.ChosenPlace())
        Times.DeclineOffer();
}

bool TimesDisplay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Window && event->type() == QEvent::WindowActivate) {
        Times.CheckDay();
        Next->Tick();
    }
    return QObject::eventFilter(watched, event);
}
