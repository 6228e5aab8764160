// The licence window's print button when the print server is silent or absent: the question
// goes to the socket named by CUPS_SERVER, one the test listens on and never answers, or one
// nobody listens on.
#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "Fakes.h"
#include "ULicenca.h"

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
