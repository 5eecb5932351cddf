#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <vector>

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

void FitToPrimaryScreen(int argc, char **argv)
{
    QSize available;
    qreal ratio = 1.0;
    {
        // The application object gets its own copy of the arguments: it may take some out.
        std::vector<char *> arguments(argv, argv + argc);
        arguments.push_back(nullptr);
        int count = argc;
        const QGuiApplication probe(count, arguments.data());
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            available = screen->availableGeometry().size();
            ratio = screen->devicePixelRatio();
        }
    }
    const QByteArray setting = ScaleFactorSetting(qgetenv("QT_SCALE_FACTOR"), FittingScale(available, LargestWindow), ratio);
    if (!setting.isEmpty())
        qputenv("QT_SCALE_FACTOR", setting);
}

} // namespace ScreenFit
