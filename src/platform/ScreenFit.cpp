#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include <unistd.h>

namespace ScreenFit {

qreal FittingScale(QSize available, QSize window)
{
    if (available.isEmpty() || window.isEmpty())
        return 1.0;
    const qreal ratio = std::min(qreal(available.width()) / window.width(), qreal(available.height()) / window.height());
    if (ratio >= 1.0)
        return 1.0;
    // Rounded down, so that rounding in the toolkit never leaves the window a pixel too large.
    return std::floor(ratio * 1000.0) / 1000.0;
}

QByteArray ScaleFactorSetting(const QByteArray &current, qreal scale, qreal devicePixelRatio)
{
    const qreal floor = devicePixelRatio > 1.0 ? 1.0 / devicePixelRatio : 1.0;
    const qreal applied = std::max(scale, floor);
    if (applied >= 1.0)
        return {};
    bool ok = false;
    const qreal already = current.toDouble(&ok);
    const qreal base = ok && already > 0.0 ? already : 1.0;
    return QByteArray::number(base * applied, 'f', 3);
}

StartArguments::StartArguments(int argc, char **argv) : Arguments(argv, argv + argc)
{
    Arguments.push_back(nullptr);
}

void FitToPrimaryScreen(StartArguments &arguments)
{
    // Set on the second start: its screen is the same, and a second restart would never end.
    static const char Fitted[] = "VELOR_SCREEN_FITTED";
    if (qEnvironmentVariableIsSet(Fitted))
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QByteArray setting = ScaleFactorSetting(qgetenv("QT_SCALE_FACTOR"),
                                                  FittingScale(screen->availableGeometry().size(), LargestWindow),
                                                  screen->devicePixelRatio());
    if (setting.isEmpty())
        return;
    qputenv("QT_SCALE_FACTOR", setting);
    qputenv(Fitted, "1");
    execv("/proc/self/exe", arguments.Vector());
    // Not started again: this run goes on at the screen's scale.
    qunsetenv(Fitted);
}

} // namespace ScreenFit
