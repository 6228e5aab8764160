// Printing the worked answer and the net to cut out from the solids window on a real CUPS
// server with cups-pdf printers (with-cups.sh), on an X server of its own (at-dpi.sh) where the
// print dialog takes real keys from xdotool. with-cups.sh runs it with a default printer, then
// with none.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "Fakes.h"
#include "ProgramOutput.h"
#include "UVolume.h"

using calc::SolidKind;
using forms::SolidPage;
using forms::TFormVolume;

namespace {

QStringList Pdfs(const QString& printer) {
    const QDir folder(qEnvironmentVariable("SOLIDOS_CUPS_DIR") + u'/' + printer);
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        files << folder.filePath(name);
    return files;
}

QString Squeezed(const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return QString(text).replace(space, QStringLiteral(" ")).trimmed();
}

QPrintDialog* OpenPrintDialog() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QPrintDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

}  // namespace

class SheetPrintingTest : public QObject {
    Q_OBJECT

    FakeServices* fakes = nullptr;
    TFormVolume* window = nullptr;
    QTemporaryDir folder;

    const SolidPage& fillCone() {
        const SolidPage& page = window->page(SolidKind::Cone);
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(int(SolidKind::Cone));
        QTest::keyClicks(page.inputs()[0], QStringLiteral("4"));
        QTest::keyClicks(page.inputs()[1], QStringLiteral("3"));
        page.viewChoices()[1]->click();
        QTest::mouseClick(page.calcular(), Qt::LeftButton);
        return page;
    }

    // `keys`, then Enter in the print dialog, both real keys: the text of the job printed.
    QString printByKeys(const QString& keys) {
        const QString printer = QStringLiteral("SolidosPDF");
        const QStringList before = Pdfs(printer);
        bool dialogShown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            QPrintDialog* dialog = OpenPrintDialog();
            if (!dialog || !dialog->isActiveWindow()) return;
            poll.stop();
            dialogShown = true;
            // Enter presses the dialog's default button, Print.
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("key"), QStringLiteral("Return")});
        });
        poll.start(50);
        QTimer::singleShot(0, [keys] {
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
        });
        if (!QTest::qWaitFor([&] { return dialogShown; }, 20000))
            return QStringLiteral("no dialog");
        if (!QTest::qWaitFor([] { return !OpenPrintDialog(); }, 10000))
            return QStringLiteral("dialog left open");
        if (!fakes->dialogs.errors.isEmpty()) return fakes->dialogs.errors.join(u' ');

        // The job has ended once the server lists no job and the printer's PDF has appeared.
        QStringList added;
        const bool ended = QTest::qWaitFor(
            [&] {
                added = Pdfs(printer);
                return added.size() == before.size() + 1 &&
                       ProgramOutput(QStringLiteral("lpstat"), {QStringLiteral("-o")})
                           .trimmed()
                           .isEmpty();
            },
            60000);
        if (!ended) return QStringLiteral("the job did not end");
        for (const QString& old : before) added.removeAll(old);
        return Squeezed(
            ProgramOutput(QStringLiteral("pdftotext"), {added.first(), QStringLiteral("-")}));
    }

    // The sheet's text as the net's sheet writes it.
    static QString NetText(const char* text) {
        return QCoreApplication::translate("forms::CutoutSheet", text);
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("SOLIDOS_PRINTER_SETUP"))
            QSKIP("Runs under with-cups.sh, which starts a CUPS server with PDF printers");
        QVERIFY(folder.isValid());
    }
    void init() {
        fakes = new FakeServices;
        window = new TFormVolume(fakes->services);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void cleanup() {
        delete window;
        delete fakes;
    }

    // Ctrl+P, then Enter in the print dialog, both real keys: the job's text holds the page.
    void printsThePageByKeys() {
        if (qEnvironmentVariable("SOLIDOS_PRINTER_SETUP") != u"default")
            QSKIP("Needs a default printer");
        const SolidPage& page = fillCone();
        const QString printed = printByKeys(QStringLiteral("ctrl+p"));
        for (const QLineEdit* field :
             {page.inputs()[0], page.inputs()[1], page.volume(), page.surface()})
            QVERIFY2(printed.contains(field->accessibleName() + u' ' + field->text()),
                     qPrintable(printed));
    }

    // The net by Ctrl+Shift+P, printed: its title and its scale on the job's page.
    void printsTheNetByKeys() {
        if (qEnvironmentVariable("SOLIDOS_PRINTER_SETUP") != u"default")
            QSKIP("Needs a default printer");
        fillCone();
        fakes->dialogs.choice = 0;
        const QString printed = printByKeys(QStringLiteral("ctrl+shift+p"));
        QVERIFY2(printed.contains(
                     NetText("Planificação para recortar: %1").arg(QStringLiteral("Cone"))) &&
                     printed.contains(NetText("Sem escala: a planificação ocupa a página.")),
                 qPrintable(printed));
    }

    // Without a default printer the program says so and offers the PDF, which it then saves:
    // the worked answer's and the net's alike.
    void noPrinterOffersThePdf_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("net");
        QTest::newRow("worked answer") << QStringLiteral("Imprimir") << false;
        QTest::newRow("net to cut out") << QStringLiteral("PlanificacaoRecortar") << true;
    }
    void noPrinterOffersThePdf() {
        QFETCH(QString, action);
        QFETCH(bool, net);
        if (qEnvironmentVariable("SOLIDOS_PRINTER_SETUP") != u"none")
            QSKIP("Needs a CUPS server without a default printer");
        const SolidPage& page = fillCone();
        fakes->dialogs.choice = 0;
        fakes->dialogs.savePath = folder.filePath(action + QStringLiteral(".pdf"));
        window->findChild<QAction*>(action)->trigger();
        QVERIFY(!OpenPrintDialog());
        QCOMPARE(fakes->dialogs.questions.size(), 2);
        QVERIFY2(fakes->dialogs.questions[1].startsWith(
                     QStringLiteral("There is no default printer currently selected.")),
                 qPrintable(fakes->dialogs.questions[1]));
        const QString saved = Squeezed(ProgramOutput(
            QStringLiteral("pdftotext"), {fakes->dialogs.savePath, QStringLiteral("-")}));
        const QString expected =
            net ? NetText("Sem escala: a planificação ocupa a página.") : page.volume()->text();
        QVERIFY2(saved.contains(expected), qPrintable(saved));
    }
};

QTEST_MAIN(SheetPrintingTest)
#include "test_sheet_printing.moc"
