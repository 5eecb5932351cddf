// A bare Qt Widgets window of the main window's size (742 x 538): it shows itself, paints a white
// ground, writes "painted <ms since the epoch>" to standard error in the form of the program's
// start-up log, and quits. The benchmark starts it beside the program to have a yardstick taken
// on the same machine at the same moment.
#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        if (Painted)
            return;
        Painted = true;
        // Told once the paint has reached the screen, as the program tells its own.
        QMetaObject::invokeMethod(
            this,
            [] {
                std::fprintf(stderr, "bench.startup: painted %lld\n",
                             static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }

private:
    bool Painted = false;
};

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(742, 538);
    window.show();
    return QApplication::exec();
}
