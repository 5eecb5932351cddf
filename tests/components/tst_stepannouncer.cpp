#include "components/StepAnnouncer.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class StepAnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    // Each step said is a new current item with the keyboard focus, which is what a screen
    // reader reads; said while another window is active (the about window closing over the
    // guide), it is also the list's name, which a screen reader reads when the guide is back.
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
        // Said while another window is active, the words name the list, which has the focus
        // when the guide is active again.
        said->Say(u"Yeniden birinci adım"_s);
        QCOMPARE(said->count(), 3);
        QCOMPARE(said->currentItem()->text(), u"Yeniden birinci adım"_s);
        QCOMPARE(said->accessibleName(), u"Yeniden birinci adım"_s);
        about.close();
        guide.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&guide));
        QCOMPARE(QApplication::focusWidget(), said);
        // Said in the active window, they are its new item again, and the list its own name.
        said->Say(u"İkinci adım"_s);
        QCOMPARE(said->accessibleName(), u"Adımlar"_s);
        QCOMPARE(said->currentItem()->text(), u"İkinci adım"_s);

        said->Forget();
        QCOMPARE(said->count(), 0);
    }
};

QTEST_MAIN(StepAnnouncerTest)
#include "tst_stepannouncer.moc"
