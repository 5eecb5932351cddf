#include "components/StepAnnouncer.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class StepAnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    // Each step said is a new current item with the keyboard focus, which is what a screen
    // reader reads; said while another window is active (the about window closing over the
    // guide), it waits until the guide has the keyboard again.
    void stepsAreSaidWithTheFocus()
    {
        QWidget guide;
        guide.resize(300, 200);
        auto *said = new StepAnnouncer(&guide, QRect(10, 10, 200, 100));
        guide.show();
        QVERIFY(QTest::qWaitForWindowActive(&guide));

        said->Say(u"Birinci adım"_s);
        said->Say(QString());
        said->Say(u"İkinci adım"_s);
        QCOMPARE(said->count(), 2);
        QCOMPARE(said->currentItem()->text(), u"İkinci adım"_s);
        QCOMPARE(QApplication::focusWidget(), said);

        QWidget about;
        about.resize(100, 100);
        about.show();
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        said->Say(u"Yeniden birinci adım"_s);
        QCOMPARE(said->count(), 2);

        about.close();
        guide.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&guide));
        QTRY_COMPARE(said->count(), 3);
        QCOMPARE(said->currentItem()->text(), u"Yeniden birinci adım"_s);
        QCOMPARE(QApplication::focusWidget(), said);

        said->Forget();
        QCOMPARE(said->count(), 0);
    }
};

QTEST_MAIN(StepAnnouncerTest)
#include "tst_stepannouncer.moc"
