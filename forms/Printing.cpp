#include "Printing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <memory>

namespace forms {

namespace {
// The CUPS library waits about a second beyond it: the user hears of a silent server within 5 s.
constexpr std::chrono::seconds PrintServerDeadline{3};
}  // namespace

platform::DefaultPrinter AskPrintServer() {
    // Without the event loop (the program ending meanwhile), the question's own deadline
    // bounds the wait.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto answer = platform::DefaultPrinter::NoAnswer;
    const std::unique_ptr<QThread> asking(QThread::create(
        [&answer] { answer = platform::AskForDefaultPrinter(PrintServerDeadline); }));
    QEventLoop waiting;
    QObject::connect(asking.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    asking->start();
    waiting.exec();
    asking->wait();
    QApplication::restoreOverrideCursor();
    return answer;
}

const char* PrintServerProblem(platform::DefaultPrinter answer) {
    switch (answer) {
        case platform::DefaultPrinter::Set:
            return nullptr;
        case platform::DefaultPrinter::NoAnswer:
            return QT_TRANSLATE_NOOP(
                "forms::Messages",
                "O serviço de impressão não respondeu. Verifique a impressora e tente de novo.");
        case platform::DefaultPrinter::None:
            break;
    }
    return QT_TRANSLATE_NOOP("forms::Messages", "There is no default printer currently selected");
}

// Qt's Unix print dialog enables the page-range and page-set choices of CUPS printers whatever
// the dialog's options say, when it is shown and again on every change of printer, so they are
// disabled after it each time.
void KeepWholeRange(QPrintDialog& dialog) {
    const auto disableRangeChoices = [&dialog] {
        for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                                 "printCurrentPage", "printSelection", "pageSetCombo"}) {
            if (auto* choice = dialog.findChild<QWidget*>(QLatin1String(name)))
                choice->setEnabled(false);
        }
    };
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
        QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog, disableRangeChoices);
    QTimer::singleShot(0, &dialog, disableRangeChoices);
}

QString WritePdf(const QString& path, const QString& title, const QPageSize& paper,
                 const std::function<bool(QPdfWriter&)>& paint) {
    QSaveFile file(path);
    const auto failure = [&](const QString& reason) {
        const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        //: %1 is the file's whole path, %2 the system's reason
        return QCoreApplication::translate("forms::Printing",
                                           "Não foi possível gravar o arquivo %1.\n%2")
            .arg(shown, reason);
    };
    if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Sólidos " SOLIDOS_VERSION));
        writer.setPageSize(paper);
        painted = paint(writer);
    }
    if (!painted) {
        file.cancelWriting();
        return failure(QCoreApplication::translate("forms::Printing",
                                                   "As páginas não puderam ser desenhadas."));
    }
    if (!file.commit()) return failure(file.errorString());
    return {};
}

}  // namespace forms
