// The formulas of a page as a screen reader reads them: a real AT-SPI client reads the window
// on a real X server, over the session's accessibility bus.
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include "Fakes.h"
#include "UVolume.h"

using calc::SolidKind;

class FormulasOverAtSpiTest : public QObject {
    Q_OBJECT

private slots:
    void screenReaderReadsNameAndNumbers() {
        FakeServices fakes;
        forms::TFormVolume window(fakes.services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const forms::SolidPage& cone = window.page(SolidKind::Cone);
        window.findChild<QTabWidget*>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(int(SolidKind::Cone));
        QTest::keyClicks(cone.inputs[0], QStringLiteral("6"));
        QTest::keyClicks(cone.inputs[1], QStringLiteral("4"));
        QTest::mouseClick(cone.calcular, Qt::LeftButton);
        QCOMPARE(cone.volume->text(), QStringLiteral("37,699"));

        // The reader asks this program over D-Bus, which is answered from the event loop.
        QProcess reader;
        reader.start(QStringLiteral(READ_OVER_ATSPI),
                     {QCoreApplication::applicationName(), QStringLiteral("Fórmulas")});
        QVERIFY(reader.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(reader.state() == QProcess::NotRunning, 60000);
        const QString errors = QString::fromUtf8(reader.readAllStandardError());
        QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0,
                 qPrintable(errors));
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()),
                 QStringLiteral("Fórmulas\nread-only\n"
                                "V = π · 6² · 4 / 12 = 37,699\n"
                                "S = π · 6² / 4 + π · 6 · s / 2 = 75,398\n"
                                "s = √(4² + (6/2)²)\n"));
    }
};

QTEST_MAIN(FormulasOverAtSpiTest)
#include "test_formulas_atspi.moc"
