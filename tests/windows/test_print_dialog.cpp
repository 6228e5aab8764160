// Printing the worked answer from the solids window on Windows (under Wine, with the printers of
// a CUPS server of the test's own, wine_printers.sh): the system's print dialog comes up, and
// cancelling it returns to the window with nothing printed and nothing said, twice over. With no
// printer at all, the program says so at once and offers the PDF.
#include <windows.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "Fakes.h"
#include "UVolume.h"
#include "Widgets.h"

using calc::SolidKind;

namespace {

// The visible system dialog (window class "#32770") of this process, or null.
HWND OpenSystemDialog() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM result) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t className[16] = {};
            GetClassNameW(window, className, 16);
            if (process != GetCurrentProcessId() || !IsWindowVisible(window) ||
                std::wstring_view(className) != L"#32770")
                return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The names of the printer list's entries in the print dialog: the combo box "cmb4" of the
// system's print dialog template.
QStringList DialogPrinters(HWND dialog) {
    constexpr int printerList = 0x0473;
    const HWND list = GetDlgItem(dialog, printerList);
    QStringList names;
    const auto count = SendMessageW(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t name[256] = {};
        if (SendMessageW(list, CB_GETLBTEXTLEN, WPARAM(i), 0) < 256)
            SendMessageW(list, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(name));
        names << QString::fromWCharArray(name);
    }
    return names;
}

// What reached the CUPS server: the control files of the jobs it took (written as it takes
// one), the PDF files its printer wrote and its page log.
QStringList Printed() {
    const QDir server(qEnvironmentVariable("SOLIDOS_CUPS_DIR"));
    QStringList printed = QDir(server.filePath(QStringLiteral("spool")))
                              .entryList({QStringLiteral("c*")}, QDir::Files);
    printed << QDir(server.filePath(QStringLiteral("SolidosPDF"))).entryList(QDir::Files);
    QFile log(server.filePath(QStringLiteral("log/page_log")));
    if (log.open(QIODevice::ReadOnly)) printed << QString::fromUtf8(log.readAll()).trimmed();
    printed.removeAll(QString());
    return printed;
}

}  // namespace

class PrintDialogTest : public QObject {
    Q_OBJECT

    FakeServices fakes;
    forms::TFormVolume* window = nullptr;

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("SOLIDOS_PRINTER_SETUP"))
            QSKIP("Runs under wine_printers.sh, which gives Wine the printers of a CUPS server");
        window = new forms::TFormVolume(fakes.services);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(int(SolidKind::Cone));
        const forms::SolidPage& page = window->page(SolidKind::Cone);
        QTest::keyClicks(page.inputs()[0], QStringLiteral("4"));
        QTest::keyClicks(page.inputs()[1], QStringLiteral("3"));
        page.viewChoices()[1]->click();
        QTest::mouseClick(page.calcular(), Qt::LeftButton);
        QVERIFY(window->findChild<QAction*>(QStringLiteral("Imprimir"))->isEnabled());
    }
    void cleanupTestCase() { delete window; }

    // "Imprimir…" brings up the system's print dialog on the server's printers; Cancel returns to
    // the window with its focus, nothing printed and nothing said. The same a second time, by
    // Ctrl+P.
    void cancelsThePrintDialog() {
        if (qEnvironmentVariable("SOLIDOS_PRINTER_SETUP") != u"default")
            QSKIP("Needs a default printer");
        auto* announcer = window->findChild<forms::Announcer*>();
        QVERIFY(announcer);
        const QString announced = announcer->accessibleName();
        const QStringList printedBefore = Printed();
        for (int time = 1; time <= 2; ++time) {
            fakes.dialogs.questions.clear();
            fakes.dialogs.choice = 0;  // the worked answer
            QStringList printers;
            bool dialogShown = false;
            // The dialog runs its own message loop, in which the timer still fires.
            QTimer poll;
            connect(&poll, &QTimer::timeout, [&] {
                const HWND dialog = OpenSystemDialog();
                if (!dialog) return;
                poll.stop();
                printers = DialogPrinters(dialog);
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                dialogShown = true;
            });
            poll.start(50);
            QElapsedTimer clock;
            clock.start();
            if (time == 1)
                window->findChild<QAction*>(QStringLiteral("Imprimir"))->trigger();
            else
                QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
            poll.stop();
            QVERIFY2(dialogShown,
                     qPrintable(QStringLiteral("time %1: no print dialog came up after "
                                               "%2 ms; the program asked: %3")
                                    .arg(time)
                                    .arg(clock.elapsed())
                                    .arg(fakes.dialogs.questions.join(u" | "))));
            QVERIFY2(printers.contains(QStringLiteral("SolidosPDF")),
                     qPrintable(printers.join(u", ")));
            QVERIFY(!OpenSystemDialog());
            // Only the question of which sheet was asked; no error.
            QCOMPARE(fakes.dialogs.questions.size(), 1);
            QVERIFY2(fakes.dialogs.errors.isEmpty(), qPrintable(fakes.dialogs.errors.join(u' ')));
            QCOMPARE(announcer->accessibleName(), announced);
            QVERIFY(QTest::qWaitForWindowActive(window));
            QVERIFY(QApplication::focusWidget() &&
                    window->isAncestorOf(QApplication::focusWidget()));
            QCOMPARE(GetForegroundWindow(), reinterpret_cast<HWND>(window->winId()));
            QVERIFY(window->findChild<QAction*>(QStringLiteral("Imprimir"))->isEnabled());
        }
        // Wine hands a job to the server as the document ends; this leaves it time to be printed.
        QTest::qWait(1000);
        QCOMPARE(Printed(), printedBefore);
    }

    // With no printer at all, the program says so within 5 s, without a print dialog, and saves
    // the PDF instead.
    void noPrinterOffersThePdf() {
        if (qEnvironmentVariable("SOLIDOS_PRINTER_SETUP") != u"none")
            QSKIP("Needs Wine without printers");
        QTemporaryDir folder;
        fakes.dialogs.questions.clear();
        fakes.dialogs.choice = 0;  // the worked answer, then the PDF
        fakes.dialogs.savePath = folder.filePath(QStringLiteral("instead"));
        bool dialogShown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] { dialogShown = dialogShown || OpenSystemDialog(); });
        poll.start(50);
        QElapsedTimer clock;
        clock.start();
        window->findChild<QAction*>(QStringLiteral("Imprimir"))->trigger();
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!dialogShown);
        QCOMPARE(fakes.dialogs.questions.size(), 2);
        QVERIFY2(fakes.dialogs.questions[1].startsWith(
                     QStringLiteral("There is no default printer currently selected.")),
                 qPrintable(fakes.dialogs.questions[1]));
        QFile saved(fakes.dialogs.savePath + QStringLiteral(".pdf"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("%PDF-"));
    }
};

QTEST_MAIN(PrintDialogTest)
#include "test_print_dialog.moc"
