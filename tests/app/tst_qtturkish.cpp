#include "platform/QtTurkish.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// What Qt itself writes is Turkish once its translations are in, even for a user whose locale is
// not Turkish: the test runs under LANG=C.
class TestQtTurkish : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QLocale::system().language(), QLocale::C);
        QVERIFY(InstallQtTurkishTranslations(*QCoreApplication::instance()));
    }

    void messageBoxButtons_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("yes") << QMessageBox::Yes << u"&Evet"_s;
        QTest::newRow("no") << QMessageBox::No << u"&Hayır"_s;
        QTest::newRow("cancel") << QMessageBox::Cancel << u"İptal"_s;
    }

    void messageBoxButtons()
    {
        QFETCH(QMessageBox::StandardButton, button);
        QFETCH(QString, text);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(button)->text(), text);
    }

    void fileDialogLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("look in") << u"lookInLabel"_s << u"Arama konumu:"_s;
        QTest::newRow("file name") << u"fileNameLabel"_s << u"Dosya a&dı:"_s;
    }

    void fileDialogLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto *shown = dialog.findChild<QLabel *>(label);
        QVERIFY(shown);
        QCOMPARE(shown->text(), text);
    }

    // A question with the three buttons, to look at: VELOR_SHOT_DIR names the folder.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("VELOR_SHOT_DIR names the folder for the screenshot");
        QMessageBox box(QMessageBox::Question, u"VELOR"_s, u"Kaydınız silinsin mi?"_s,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.grab().save(folder + u"/qt-turkish-message-box.png"_s));
    }
};

QTEST_MAIN(TestQtTurkish)
#include "tst_qtturkish.moc"
