#pragma once

#include <QObject>
#include <QPointer>

#include <array>

class NextPrayerClock;
class PlaceChooser;
class TextLabel;
class TodayTimes;
class QWidget;

// The prayer times on the main window: at the foot of the home page a line of today's six
// times with the place's name, which opens the place chooser, and above it the time left to the
// next time ("Öğle'ye 1 sa 12 dk"), renewed as each minute turns and spoken on request; on each
// prayer-time page, beside "Vakti", today's time of that prayer and the qibla. Nothing is shown
// until a place is chosen; until then, and until the user declines, the home line offers the
// choice.
class TimesDisplay : public QObject {
    Q_OBJECT

public:
    // `pages` are the home page and the five prayer-time pages, in order.
    TimesDisplay(TodayTimes &times, const std::array<QWidget *, 6> &pages, QWidget *window);

    // The home page's line, which Tab reaches.
    TextLabel *HomeLine() const { return PlaceLine; }
    // Opens the place chooser, unless it is open.
    void ChoosePlace();
    // Has a screen reader say the time left to the next time, which it is not told every minute.
    void SayNextPrayer();

private:
    void ShowTimes();
    void ShowNextPrayer();
    void PlaceChooserFinished(int result);
    bool eventFilter(QObject *watched, QEvent *event) override;

    TodayTimes &Times;
    QWidget *Window;
    NextPrayerClock *Next = nullptr;
    TextLabel *PlaceLine = nullptr;
    TextLabel *NextLine = nullptr;
    std::array<TextLabel *, 5> PageLines{};
    QPointer<PlaceChooser> Chooser;
};
