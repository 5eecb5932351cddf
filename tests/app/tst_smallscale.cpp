#include "TestServices.h"
#include "components/GradientButton.h"
#include "components/TextLabel.h"
#include "platform/BundledFonts.h"
#include "NoGuides.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QLabel>
#include <QProcess>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Whether any pixel in `area` (device pixels, clipped to the image) differs from white.
bool DrawnIn(const QImage &image, QRect area)
{
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

QRect ToDevice(const QRectF &logical, qreal ratio)
{
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
}

// In a process of its own, started with QT_SCALE_FACTOR set: shows the walkthrough on its second
// step and checks the window's picture on the screen. Prints what is missing; the exit status
// tells whether anything is.
int CheckWalkthroughDrawnWhole()
{
    RegisterBundledFonts();
    QTemporaryDir work;
    NoGuides guides;
    TestServices services(work.path());
    WalkthroughWindow form(guides, services.Data, services.Recitations, services.Sound);
    form.Start({PrayerPart::SabahSunnah, {}});
    form.open();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    QTest::keyClick(&form, Qt::Key_PageDown);
    form.repaint();
    // Painted as for the screen, whose size does not limit the picture.
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR"); !shots.isEmpty())
        shot.save(QDir(shots).filePath(u"walkthrough-at-"_s + qEnvironmentVariable("QT_SCALE_FACTOR") + u".png"_s));
    const qreal ratio = form.devicePixelRatioF();
    QStringList missing;
    // The rightmost button of the title strip: dark, with a white letter.
    const auto *closeButton = form.findChild<QWidget *>(u"dKapat"_s);
    const QRect close(closeButton->mapTo(&form, QPoint()), closeButton->size());
    if (!DrawnIn(shot, ToDevice(close.adjusted(2, 2, -2, -2), ratio)))
        missing << u"the close button"_s;
    // The last line of the instruction: its text block measured as the label lays it out.
    const auto *label = form.findChild<QLabel *>(u"lTatbik"_s);
    const QRect block = label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap,
                                                          label->text());
    const int lineHeight = label->fontMetrics().height();
    const QRect lastLine(label->mapTo(&form, QPoint(block.left(), block.bottom() - lineHeight + 1)),
                         QSize(block.width(), lineHeight));
    if (label->text().isEmpty() || !DrawnIn(shot, ToDevice(lastLine, ratio)))
        missing << u"the instruction's last line"_s;
    // Its right end: the widest line reaches the block's right edge.
    const QRect rightEnd(label->mapTo(&form, QPoint(block.right() - 8, block.top())), QSize(8, block.height()));
    if (!DrawnIn(shot, ToDevice(rightEnd, ratio)))
        missing << u"the right end of the instruction"_s;
    std::fputs(qPrintable(missing.join(u", "_s)), stdout);
    return missing.isEmpty() ? 0 : 1;
}

} // namespace

// Every window is drawn whole at any scale factor the program may choose for a small screen.
class TestSmallScale : public QObject {
    Q_OBJECT

private slots:
    void walkthroughDrawnWhole_data()
    {
        QTest::addColumn<QByteArray>("scale");
        QTest::newRow("own size") << QByteArray("1");
        QTest::newRow("screen at 200 %, fitted") << QByteArray("1.862");
        QTest::newRow("below the own pixel size") << QByteArray("0.75");
    }

    // Below a device pixel ratio of 1 Qt 6.4's painter does not scale (its device transform stays
    // 1:1), so every widget is painted at its full logical size into a window of fewer pixels and
    // all that lies right of or below the window's scaled size is lost. Hence the program never
    // scales below its own pixel size.

    void walkthroughDrawnWhole()
    {
        QFETCH(QByteArray, scale);
        QProcess check;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_SCALE_FACTOR"_s, QString::fromLatin1(scale));
        check.setProcessEnvironment(environment);
        check.start(QCoreApplication::applicationFilePath(), {u"--check"_s});
        QVERIFY(check.waitForFinished(60000));
        const QString missing = QString::fromUtf8(check.readAllStandardOutput());
        if (scale.toDouble() < 1.0)
            QEXPECT_FAIL("", "Qt 6.4 does not paint below a device pixel ratio of 1", Continue);
        QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
                 qPrintable(u"not drawn: "_s + missing));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(u"--check"_s))
        return CheckWalkthroughDrawnWhole();
    TestSmallScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscale.moc"
