#include "SheetActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include "ErrorGuard.h"
#include "Printing.h"
#include "Widgets.h"

namespace forms {
namespace {

QAction* Action(QWidget* window, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

QString Path(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace

SheetActions::SheetActions(QWidget* window, Dialogs& dialogs, Announcer& announcer,
                           std::function<std::optional<PageState>()> page)
    : QObject(window),
      print(Action(window, tr("Imprimir…"), QKeySequence::Print)),
      savePdf(Action(window, tr("Salvar em PDF…"), QKeySequence(tr("Ctrl+Shift+S")))),
      copy(Action(window, tr("Copiar resolução"), QKeySequence(tr("Ctrl+Shift+C")))),
      window_(window),
      dialogs_(dialogs),
      announcer_(announcer),
      page_(std::move(page)) {
    print->setObjectName(QStringLiteral("Imprimir"));
    savePdf->setObjectName(QStringLiteral("SalvarPDF"));
    copy->setObjectName(QStringLiteral("CopiarResolucao"));
    print->setIcon(QIcon(Artwork("icons/printer")));
    savePdf->setIcon(QIcon(Artwork("icons/pdf")));
    copy->setIcon(QIcon(Artwork("icons/copy")));
    ConnectGuarded(dialogs_, print, &QAction::triggered, this, &SheetActions::printSheet);
    ConnectGuarded(dialogs_, savePdf, &QAction::triggered, this,
                   qOverload<>(&SheetActions::saveSheet));
    ConnectGuarded(dialogs_, copy, &QAction::triggered, this, &SheetActions::copySheet);
    refresh();
}

SheetActions::~SheetActions() = default;

void SheetActions::refresh() {
    const bool ready = page_().has_value();
    for (QAction* action : {print, savePdf, copy}) {
        action->setEnabled(ready);
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        action->setToolTip(ready ? QStringLiteral("%1 (%2)").arg(action->text(), keys)
                                 : tr("%1 Calcule primeiro: a página ainda não tem resultados.")
                                       .arg(action->text()));
    }
}

std::optional<SheetForm> SheetActions::chooseForm() {
    const int choice = dialogs_.choose(
        tr("Qual folha?\nA folha de exercício traz os dados e as fórmulas com espaços para os "
           "resultados, e a resolução numa segunda página, como gabarito."),
        {tr("&Resolução"), tr("Folha de &exercício")});
    if (choice < 0) return std::nullopt;
    return choice == 0 ? SheetForm::Worked : SheetForm::Exercise;
}

void SheetActions::printSheet() {
    const std::optional<PageState> page = page_();
    if (!page) return;
    const std::optional<SheetForm> form = chooseForm();
    if (!form) return;
    const Sheet sheet = MakeSheet(*page);
    print->setEnabled(false);
    const platform::DefaultPrinter server = AskPrintServer();
    print->setEnabled(true);
    // A window closed meanwhile prints nothing.
    if (!window_->isVisible()) return;
    if (const char* problem = PrintServerProblem(server)) {
        if (dialogs_.choose(WithFullStop(ShownMessage(problem)) + u'\n' +
                                tr("Salvar a folha em PDF em vez de imprimir?"),
                            {tr("&Salvar em PDF…")}) == 0)
            saveSheet(sheet, *form);
        return;
    }
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(RegionalPaper(QLocale())));
    }
    QPrintDialog dialog(printer_.get(), window_);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    KeepWholeRange(dialog);
    if (dialog.exec() != QDialog::Accepted) return;
    printer_->setDocName(sheet.title);
    if (!PaintSheet(sheet, *form, *printer_))
        throw std::runtime_error(QT_TRANSLATE_NOOP("forms::Messages", "Printing failed"));
}

void SheetActions::saveSheet() {
    const std::optional<PageState> page = page_();
    if (!page) return;
    const std::optional<SheetForm> form = chooseForm();
    if (!form) return;
    saveSheet(MakeSheet(*page), *form);
}

void SheetActions::saveSheet(const Sheet& sheet, SheetForm form) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = dialogs_.askSaveFile(
        tr("Salvar em PDF"), QDir(folder).filePath(sheet.fileStem + QStringLiteral(".pdf")),
        tr("Documentos PDF (*.pdf)"));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    const QString failure = WritePdf(sheet, form, path, RegionalPaper(QLocale()));
    if (!failure.isEmpty()) {
        dialogs_.showError(failure);
        return;
    }
    announcer_.announce(tr("Folha salva em %1.").arg(Path(path)));
}

QString SheetActions::WritePdf(const Sheet& sheet, SheetForm form, const QString& path,
                               QPageSize::PageSizeId paper) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("Não foi possível gravar o arquivo %1.\n%2").arg(Path(path), file.errorString());
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(sheet.title);
        writer.setCreator(sheet.program);
        writer.setPageSize(QPageSize(paper));
        painted = PaintSheet(sheet, form, writer);
    }
    if (!painted) {
        file.cancelWriting();
        return tr("Não foi possível gravar o arquivo %1.").arg(Path(path));
    }
    if (!file.commit())
        return tr("Não foi possível gravar o arquivo %1.\n%2").arg(Path(path), file.errorString());
    return {};
}

void SheetActions::copySheet() {
    const std::optional<PageState> page = page_();
    if (!page) return;
    const Sheet sheet = MakeSheet(*page);
    QApplication::clipboard()->setMimeData(SheetMimeData(sheet, 2 * window_->devicePixelRatioF()));
    announcer_.announce(tr("Resolução copiada."));
}

}  // namespace forms
