// The licence window's print button when the print server is silent or absent: the question
// goes to the socket named by CUPS_SERVER, one the test listens on and never answers, or one
// nobody listens on.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "Fakes.h"
#include "ULicenca.h"
#include "UVolume.h"

using forms::TFormLicenca;

class PrintServerTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    RecordingDialogs dialogs;

    QString SocketPath() const { return folder.filePath(QStringLiteral("cups.sock")); }

    // Clicks the print button of a licence window and returns whether a print dialog came up.
    // While the click is handled, a timer looks at the program every 100 ms: the number of
    // times it fired and the cursor it saw the first time land in `ticks` and `cursor`.
    bool ClickPrint(int& ticks, Qt::CursorShape& cursor) {
        forms::PrinterChoice printers;
        TFormLicenca form(dialogs, printers);
        form.show();
        if (!QTest::qWaitForWindowActive(&form)) return false;
        bool printDialog = false;
        QTimer looking;
        QObject::connect(&looking, &QTimer::timeout, [&] {
            if (ticks++ == 0 && QApplication::overrideCursor())
                cursor = QApplication::overrideCursor()->shape();
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QPrintDialog*>(window);
                    dialog && dialog->isVisible()) {
                    printDialog = true;
                    dialog->reject();
                }
            }
        });
        looking.start(100);
        QTest::mouseClick(form.findChild<QToolButton*>(QStringLiteral("ToolButton2")),
                          Qt::LeftButton);
        looking.stop();
        [&] { QVERIFY(form.isVisible()); }();
        return printDialog;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        // No settings of this machine's user may name a printer.
        qputenv("HOME", folder.path().toUtf8());
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        qputenv("CUPS_SERVER", SocketPath().toUtf8());
    }
    void init() {
        dialogs.errors.clear();
        QLocalServer::removeServer(SocketPath());
    }

    void silentServerIsReportedWhileTheWindowsAnswer() {
        QLocalServer silent;
        QVERIFY(silent.listen(SocketPath()));
        int connections = 0;
        // Connections are taken and never answered.
        QObject::connect(&silent, &QLocalServer::newConnection, [&] {
            while (silent.nextPendingConnection()) ++connections;
        });
        int ticks = 0;
        auto cursor = Qt::ArrowCursor;
        QVERIFY(!ClickPrint(ticks, cursor));
        QCOMPARE(dialogs.errors,
                 QStringList{QStringLiteral("O serviço de impressão não respondeu. Verifique a "
                                            "impressora e tente de novo.")});
        QVERIFY(connections >= 1);
        QVERIFY2(ticks >= 10, "the event loop ran while the server was asked");
        QCOMPARE(cursor, Qt::WaitCursor);
        QVERIFY(!QApplication::overrideCursor());
    }

    // The solids window's print action meets a print server stopped in its tracks: it says so
    // and offers the PDF in place of the print dialog, declined here.
    void silentServerOffersThePdf() {
        QLocalServer silent;
        QVERIFY(silent.listen(SocketPath()));
        QObject::connect(&silent, &QLocalServer::newConnection, [&] {
            while (silent.nextPendingConnection()) {
            }
        });
        FakeServices fakes;
        forms::TFormVolume window(fakes.services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QTabWidget*>()->setCurrentIndex(int(calc::SolidKind::Cubo));
        const forms::SolidPage& page = window.page(calc::SolidKind::Cubo);
        QTest::keyClicks(page.inputs()[0], QStringLiteral("2"));
        QTest::mouseClick(page.calcular(), Qt::LeftButton);
        bool printDialog = false;
        QTimer looking;
        QObject::connect(&looking, &QTimer::timeout, [&] {
            for (QWidget* shown : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QPrintDialog*>(shown);
                    dialog && dialog->isVisible())
                    printDialog = true;
        });
        looking.start(100);
        fakes.dialogs.choice = 0;
        fakes.dialogs.savePath.clear();
        QElapsedTimer clock;
        clock.start();
        // The first question is which sheet; the second the message and the offer.
        window.findChild<QAction*>(QStringLiteral("Imprimir"))->trigger();
        const qint64 waited = clock.elapsed();
        qInfo("The silent print server was reported after %lld ms.",
              static_cast<long long>(waited));
        // The user is never left waiting on a dead service past this.
        QVERIFY(waited < 5000);
        QVERIFY(!printDialog);
        QCOMPARE(fakes.dialogs.questions.size(), 2);
        QVERIFY2(
            fakes.dialogs.questions[1].startsWith(QStringLiteral(
                "O serviço de impressão não respondeu. Verifique a impressora e tente de novo.")),
            qPrintable(fakes.dialogs.questions[1]));
        QCOMPARE(fakes.dialogs.suggestedPaths.size(), 1);
        QVERIFY(fakes.dialogs.errors.isEmpty());
    }

    void absentServerMeansNoDefaultPrinter() {
        int ticks = 0;
        auto cursor = Qt::ArrowCursor;
        QVERIFY(!ClickPrint(ticks, cursor));
        QCOMPARE(dialogs.errors,
                 QStringList{QStringLiteral("There is no default printer currently selected.")});
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(PrintServerTest)
#include "test_print_server.moc"
