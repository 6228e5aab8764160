// Printing the usage licence on a real CUPS server with cups-pdf printers. with-cups.sh starts
// the server and runs this test twice: with a default printer (on A5 paper, so that the
// agreement takes two pages) and a second printer beside it, then with no default printer.
// The tests run in their declared order: the printer chosen in an accepted dialog stays
// current for the rest of the run, so the one that changes it comes last.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "Fakes.h"
#include "ProgramOutput.h"
#include "ULicenca.h"

using namespace forms;

namespace {

const QString DefaultPrinter = QStringLiteral("SolidosPDF");
const QString OtherPrinter = QStringLiteral("SolidosPDF2");

QString CupsDir() {
    return qEnvironmentVariable("SOLIDOS_CUPS_DIR");
}

// The PDF files a cups-pdf printer of with-cups.sh has written, one per job.
QStringList Pdfs(const QString& printer) {
    const QDir folder(CupsDir() + u'/' + printer);
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        files << folder.filePath(name);
    return files;
}

// The server's page log has one "total" line per finished job:
// "<printer> <job id> total <pages> [<job name>]".
QStringList JobTotals(const QString& printer) {
    QFile log(CupsDir() + QStringLiteral("/log/page_log"));
    if (!log.open(QIODevice::ReadOnly)) return {};
    QStringList totals;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n'))
        if (line.startsWith(printer + u' ') && line.contains(QStringLiteral(" total ")))
            totals << line;
    return totals;
}

bool JobsPending() {
    return !ProgramOutput(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty();
}

// The words of a text, without hyphens: pdftotext joins a word like "utilizá-lo" into
// "utilizálo" when a line ends at its hyphen.
QStringList Words(QString text) {
    text.remove(u'-');
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Waits until exactly one new PDF has appeared for `printer` and no job is left on the server.
QString WaitForNewPdf(const QString& printer, const QStringList& before) {
    QStringList added;
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        added = Pdfs(printer);
        for (const QString& old : before) added.removeAll(old);
        if (!added.isEmpty() && !JobsPending()) break;
        QTest::qWait(100);
    }
    return added.size() == 1 ? added.first() : QString();
}

// Where the words of a PDF stand, in points from their page's top-left corner.
struct PageText {
    qreal width = 0;
    QList<QRectF> words;
};
QList<PageText> PagesOf(const QString& pdf) {
    const QString html = ProgramOutput(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression pageOrWord(
        QStringLiteral("<page width=\"([\\d.]+)\"|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    QList<PageText> pages;
    for (const auto& match : pageOrWord.globalMatch(html)) {
        if (!match.captured(1).isEmpty()) {
            pages.append(PageText{match.captured(1).toDouble(), {}});
        } else if (!pages.isEmpty()) {
            pages.last().words.append(
                QRectF(QPointF(match.captured(2).toDouble(), match.captured(3).toDouble()),
                       QPointF(match.captured(4).toDouble(), match.captured(5).toDouble())));
        }
    }
    return pages;
}

QPrintDialog* OpenPrintDialog() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QPrintDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Answers the print dialog that the next click opens: polls for it for `patience`
// milliseconds, runs `answer` on it, then cancels it if `answer` left it open.
class PrintDialogAnswer : public QObject {
public:
    PrintDialogAnswer(std::function<void(QPrintDialog&)> answer, int patience)
        : answer_(std::move(answer)), deadline_(patience) {
        connect(&poll_, &QTimer::timeout, this, &PrintDialogAnswer::look);
        poll_.start(20);
    }
    bool dialogShown = false;

private:
    void look() {
        if (deadline_.hasExpired()) return poll_.stop();
        QPrintDialog* dialog = OpenPrintDialog();
        if (!dialog) return;
        poll_.stop();
        dialogShown = true;
        const QPointer<QPrintDialog> alive(dialog);
        answer_(*dialog);
        if (alive && alive->isVisible()) alive->reject();
    }

    std::function<void(QPrintDialog&)> answer_;
    QTimer poll_;
    QDeadlineTimer deadline_;
};

void Accept(QPrintDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

QComboBox* Printers(QPrintDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("printers"));
}

void ChoosePrinter(QPrintDialog& dialog, const QString& printer) {
    QComboBox* printers = Printers(dialog);
    QVERIFY(printers);
    const int index = printers->findText(printer);
    QVERIFY(index >= 0);
    printers->setCurrentIndex(index);
}

QString ChosenPrinter(QPrintDialog& dialog) {
    QComboBox* printers = Printers(dialog);
    return printers ? printers->currentText() : QString();
}

// The choices of the live dialog that would print less than the whole text and can be taken.
// They are found by Qt's own object names; one that is no longer there is listed as missing,
// so that a Qt whose dialog renamed it fails here instead of passing unchecked.
QStringList EnabledRangeChoices(QPrintDialog& dialog) {
    QStringList enabled;
    for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                             "printCurrentPage", "printSelection", "pageSetCombo"}) {
        auto* choice = dialog.findChild<QWidget*>(QLatin1String(name));
        if (!choice)
            enabled << QLatin1String(name) + QLatin1String(" (missing)");
        else if (choice->isEnabled() && !choice->isHidden())
            enabled << QLatin1String(name);
    }
    return enabled;
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

    RecordingDialogs dialogs;
    PrinterChoice printers;  // kept from one test to the next, as in a run
    QString setup;

    bool HasDefaultPrinter() const { return setup == QLatin1String("default"); }

    // Opens a licence window, lets `prepare` act on it, clicks the print button, lets `answer`
    // act on the print dialog if one comes, and then `check` look at the window, which stays
    // open whatever came of printing. Returns whether the dialog came.
    bool ClickPrint(const std::function<void(QPrintDialog&)>& answer,
                    const std::function<void(TFormLicenca&)>& prepare = {},
                    const std::function<void(TFormLicenca&)>& check = {}) {
        TFormLicenca form(dialogs, printers);
        form.show();
        if (!QTest::qWaitForWindowActive(&form)) return false;
        if (prepare) prepare(form);
        PrintDialogAnswer answerer(answer, HasDefaultPrinter() ? 10000 : 1500);
        QTest::mouseClick(form.findChild<QToolButton*>(QStringLiteral("ToolButton2")),
                          Qt::LeftButton);
        [&] { QVERIFY(form.isVisible()); }();
        if (check) check(form);
        return answerer.dialogShown;
    }

private slots:
    void initTestCase() {
        setup = qEnvironmentVariable("SOLIDOS_PRINTER_SETUP");
        if (setup.isEmpty())
            QSKIP("Runs under with-cups.sh, which starts a CUPS server with PDF printers");
        QVERIFY(QPrinterInfo::availablePrinterNames().contains(OtherPrinter));
        QCOMPARE(QPrinterInfo::defaultPrinter().isNull(), !HasDefaultPrinter());
    }
    void init() { dialogs.errors.clear(); }

    void noDefaultPrinterShowsTheMessage() {
        if (HasDefaultPrinter()) QSKIP("Needs a CUPS server without a default printer");
        const QStringList before = Pdfs(OtherPrinter);
        QVERIFY(!ClickPrint([](QPrintDialog&) {}));
        QCOMPARE(dialogs.errors,
                 QStringList{QStringLiteral("There is no default printer currently selected.")});
        QVERIFY(!JobsPending());
        QCOMPARE(Pdfs(OtherPrinter), before);
    }

    void dialogOffersTheWholeTextOnly() {
        if (!HasDefaultPrinter()) QSKIP("Needs a default printer");
        QStringList enabledAtOpen, enabledAfterChange;
        QString openedOn;
        int entriesBesidePrinters = -1;
        QVERIFY(ClickPrint([&](QPrintDialog& dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("PrintDialog1"));
            QVERIFY(dynamic_cast<TFormLicenca*>(dialog.parentWidget()));
            openedOn = ChosenPrinter(dialog);
            enabledAtOpen = EnabledRangeChoices(dialog);
            // Qt enables the page ranges again whenever another printer is chosen.
            ChoosePrinter(dialog, OtherPrinter);
            ChoosePrinter(dialog, DefaultPrinter);
            enabledAfterChange = EnabledRangeChoices(dialog);
            // Printing to a file would be one more entry beside the printers.
            entriesBesidePrinters =
                Printers(dialog)->count() - int(QPrinterInfo::availablePrinterNames().size());
        }));
        QCOMPARE(openedOn, DefaultPrinter);
        QCOMPARE(enabledAtOpen, QStringList());
        QCOMPARE(enabledAfterChange, QStringList());
        QCOMPARE(entriesBesidePrinters, 0);
        QCOMPARE(dialogs.errors, QStringList());
    }

    void cancellingPrintsNothing() {
        if (!HasDefaultPrinter()) QSKIP("Needs a default printer");
        const QStringList before = Pdfs(DefaultPrinter) + Pdfs(OtherPrinter);
        QVERIFY(ClickPrint([](QPrintDialog& dialog) {
            ChoosePrinter(dialog, OtherPrinter);
            dialog.reject();
        }));
        QTest::qWait(1000);
        QVERIFY(!JobsPending());
        QCOMPARE(Pdfs(DefaultPrinter) + Pdfs(OtherPrinter), before);
        QCOMPARE(dialogs.errors, QStringList());
        // A cancelled choice of printer does not become current.
        QString openedOn;
        QVERIFY(ClickPrint([&](QPrintDialog& dialog) { openedOn = ChosenPrinter(dialog); }));
        QCOMPARE(openedOn, DefaultPrinter);
    }

    void printsTheWholeAgreementScrolledToItsEnd() {
        if (!HasDefaultPrinter()) QSKIP("Needs a default printer");
        const QStringList before = Pdfs(DefaultPrinter);
        const qsizetype jobsBefore = JobTotals(DefaultPrinter).size();
        int scrolledTo = -1;
        QString selected;
        QVERIFY(ClickPrint(
            [](QPrintDialog& dialog) {
                QCOMPARE(ChosenPrinter(dialog), DefaultPrinter);
                Accept(dialog);
            },
            [&](TFormLicenca& form) {
                auto* editor = form.findChild<QTextEdit*>(QStringLiteral("Editor"));
                QScrollBar* bar = editor->verticalScrollBar();
                bar->setValue(bar->maximum());
                scrolledTo = bar->value();
                // A selection at the end, which must not limit what is printed.
                QTextCursor cursor = editor->textCursor();
                cursor.movePosition(QTextCursor::End);
                cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor, 3);
                editor->setTextCursor(cursor);
                selected = cursor.selectedText();
            },
            [&](TFormLicenca& form) {
                // Printing leaves the window as it was.
                auto* editor = form.findChild<QTextEdit*>(QStringLiteral("Editor"));
                QCOMPARE(editor->verticalScrollBar()->value(), scrolledTo);
                QCOMPARE(editor->textCursor().selectedText(), selected);
            }));
        QVERIFY(scrolledTo > 0);
        QVERIFY(!selected.isEmpty());
        QCOMPARE(dialogs.errors, QStringList());

        const QString pdf = WaitForNewPdf(DefaultPrinter, before);
        QVERIFY2(!pdf.isEmpty(), "one new PDF");
        // One job, with an empty document name, of more than one page.
        const QStringList jobs = JobTotals(DefaultPrinter).mid(jobsBefore);
        QCOMPARE(jobs.size(), 1);
        const auto job =
            QRegularExpression(QStringLiteral(" total (\\d+) \\[(.*)\\]$")).match(jobs[0]);
        QVERIFY2(job.hasMatch(), qPrintable(jobs[0]));
        QCOMPARE(job.captured(2), QString());
        const int pages = job.captured(1).toInt();
        QVERIFY(pages >= 2);

        // The whole agreement, from its first line to its last, in its order.
        const QString printed = ProgramOutput(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QCOMPARE(printed.count(u'\f'), pages);
        QCOMPARE(Words(printed), Words(LicenceAgreement()));

        // Each page's text starts at the top-left corner of the printable area, with no margins
        // of its own (cups-pdf prints up to the paper's edges), and the lines fill its width.
        // The font is 11 pixels at 96 dpi: 8.25 points.
        const QList<PageText> pageTexts = PagesOf(pdf);
        QCOMPARE(pageTexts.size(), pages);
        QList<qreal> heights;
        for (const PageText& page : pageTexts) {
            QVERIFY(!page.words.isEmpty());
            qreal left = page.width, top = 1e9, right = 0;
            for (const QRectF& word : page.words) {
                left = std::min(left, word.left());
                top = std::min(top, word.top());
                right = std::max(right, word.right());
                heights << word.height();
            }
            // A later page may begin with the empty line between two paragraphs.
            const qreal topmost = &page == &pageTexts.first() ? 3.0 : 13.0;
            QVERIFY2(top < topmost, qPrintable(QString::number(top)));
            if (&page == &pageTexts.first()) {
                QVERIFY2(left < 2.0, qPrintable(QString::number(left)));
                QVERIFY2(right <= page.width && right > page.width - 40,
                         qPrintable(QString::number(right)));
            }
        }
        std::sort(heights.begin(), heights.end());
        const qreal medianHeight = heights[heights.size() / 2];
        QVERIFY2(medianHeight > 7.5 && medianHeight < 10.5,
                 qPrintable(QString::number(medianHeight)));
    }

    void chosenPrinterStaysCurrent() {
        if (!HasDefaultPrinter()) QSKIP("Needs a default printer");
        const QStringList before = Pdfs(OtherPrinter);
        const QStringList defaultBefore = Pdfs(DefaultPrinter);
        QVERIFY(ClickPrint([](QPrintDialog& dialog) {
            ChoosePrinter(dialog, OtherPrinter);
            Accept(dialog);
        }));
        const QString pdf = WaitForNewPdf(OtherPrinter, before);
        QVERIFY2(!pdf.isEmpty(), "one new PDF from the chosen printer");
        QCOMPARE(Pdfs(DefaultPrinter), defaultBefore);
        QCOMPARE(JobTotals(OtherPrinter).size(), 1);
        QCOMPARE(dialogs.errors, QStringList());
        // Another licence window's dialog opens on it, the system's default notwithstanding.
        QString openedOn;
        QVERIFY(ClickPrint([&](QPrintDialog& dialog) { openedOn = ChosenPrinter(dialog); }));
        QCOMPARE(openedOn, OtherPrinter);
    }
};

QTEST_MAIN(PrintingTest)
#include "test_printing.moc"
