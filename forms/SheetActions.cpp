/*
 * Turns the results of the page shown into paper, a PDF, clipboard content or a net to cut out,
 * each started by an action of the window. Every command first reads the page through the callback
 * and stops quietly if it has no results; then come the questions, and any negative answer ends
 * the command. Both printing commands go through one printer query, which can divert to saving a
 * PDF when the print server reports a problem. Both PDF paths share one save routine that reports
 * a failure or announces the file. The printer is kept between commands, so settings made for one
 * print are still there for the next.
 */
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
#include <QStandardPaths>
#include <QWidget>

#include "CutoutSheet.h"
#include "ErrorGuard.h"
#include "Printing.h"
#include "Texts.h"
#include "Widgets.h"

namespace forms {
namespace {

// Adding the action to the window is what makes its shortcut work without a menu or button showing
// it; the window is also its parent and so deletes it.
QAction* Action(QWidget* window, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// Decides whether makeCutout asks into how many gores to cut the curved surface; other solids skip
// that question.
bool HasGores(calc::SolidKind kind) {
    return kind == calc::SolidKind::Esfera || kind == calc::SolidKind::CEsfera;
}

}  // namespace

// The actions are initialised before window_, in the header's order, so they are made from the
// parameter. The callback must be callable already, because the closing refresh() calls it.
SheetActions::SheetActions(QWidget* window, Dialogs& dialogs, Announcer& announcer,
                           std::function<std::optional<PageState>()> page)
    : QObject(window),
      print(Action(window, tr("Imprimir…"), QKeySequence::Print)),
      savePdf(Action(window, tr("Salvar em PDF…"), QKeySequence(tr("Ctrl+Shift+S")))),
      copy(Action(window, tr("Copiar resolução"), QKeySequence(tr("Ctrl+Shift+C")))),
      cutout(Action(window, tr("Planificação para recortar…"), QKeySequence(tr("Ctrl+Shift+P")))),
      window_(window),
      dialogs_(dialogs),
      announcer_(announcer),
      page_(std::move(page)) {
    print->setObjectName(QStringLiteral("Imprimir"));
    savePdf->setObjectName(QStringLiteral("SalvarPDF"));
    copy->setObjectName(QStringLiteral("CopiarResolucao"));
    cutout->setObjectName(QStringLiteral("PlanificacaoRecortar"));
    print->setIcon(QIcon(Artwork("icons/printer")));
    savePdf->setIcon(QIcon(Artwork("icons/pdf")));
    copy->setIcon(QIcon(Artwork("icons/copy")));
    cutout->setIcon(QIcon(Artwork("icons/cutout")));
    ConnectGuarded(dialogs_, print, &QAction::triggered, this, &SheetActions::printSheet);
    // saveSheet is overloaded; the empty qOverload picks the one without arguments, which asks for
    // the form itself.
    ConnectGuarded(dialogs_, savePdf, &QAction::triggered, this,
                   qOverload<>(&SheetActions::saveSheet));
    ConnectGuarded(dialogs_, copy, &QAction::triggered, this, &SheetActions::copySheet);
    ConnectGuarded(dialogs_, cutout, &QAction::triggered, this, &SheetActions::makeCutout);
    refresh();
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
SheetActions::~SheetActions() = default;

// Reads the whole page state just to learn whether there is one. With results a tooltip gives text
// and shortcut, as in "Copiar resolução (Ctrl+Shift+C)"; without them it says to calculate first.
void SheetActions::refresh() {
    const bool ready = page_().has_value();
    for (QAction* action : {print, savePdf, copy, cutout}) {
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
    // The answer is the index of the option in the list above: 0 is the worked answer, 1 the
    // exercise, and a negative number means none was chosen.
    if (choice < 0) return std::nullopt;
    return choice == 0 ? SheetForm::Worked : SheetForm::Exercise;
}

// The sheet is built before the printer is asked for, so the PDF offered instead uses the same
// sheet and form without asking again. A null printer means there is nothing left to do here.
void SheetActions::printSheet() {
    const std::optional<PageState> page = page_();
    if (!page) return;
    const std::optional<SheetForm> form = chooseForm();
    if (!form) return;
    const Sheet sheet = MakeSheet(*page);
    QPrinter* printer = askPrinter(print, [&] { saveSheet(sheet, *form); });
    if (!printer) return;
    printer->setDocName(sheet.title);
    if (!PaintSheet(sheet, *form, *printer))
        throw std::runtime_error(QT_TRANSLATE_NOOP("forms::Messages", "Printing failed"));
}

QPrinter* SheetActions::askPrinter(QAction* action, const std::function<void()>& saveInstead) {
    // The action stays off while the server is asked, so it cannot be triggered again during the
    // wait.
    action->setEnabled(false);
    const platform::DefaultPrinter server = AskPrintServer();
    action->setEnabled(true);
    // A window closed meanwhile prints nothing.
    if (!window_->isVisible()) return nullptr;
    // A null problem means printing can go on. Otherwise the single option, index 0, runs the PDF
    // save, and null is returned either way so that the caller does not print as well.
    if (const char* problem = PrintServerProblem(server)) {
        if (dialogs_.choose(WithFullStop(ShownMessage(problem)) + u'\n' +
                                tr("Salvar a folha em PDF em vez de imprimir?"),
                            {tr("&Salvar em PDF…")}) == 0)
            saveInstead();
        return nullptr;
    }
    // The territory's paper is set only when the printer is made; setting it on each call would
    // undo a paper chosen in an earlier dialog.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(RegionalPaper(QLocale())));
    }
    QPrintDialog dialog(printer_.get(), window_);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    KeepWholeRange(dialog);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    // SheetActions still owns the printer; callers must not delete it.
    return printer_.get();
}

void SheetActions::saveSheet() {
    const std::optional<PageState> page = page_();
    if (!page) return;
    const std::optional<SheetForm> form = chooseForm();
    if (!form) return;
    saveSheet(MakeSheet(*page), *form);
}

// Takes a sheet and form already settled, so both the save action and the fallback from printing
// end here.
void SheetActions::saveSheet(const Sheet& sheet, SheetForm form) {
    savePdfAs(
        sheet.fileStem,
        [&](const QString& path) {
            return WritePdf(path, sheet.title, QPageSize(RegionalPaper(QLocale())),
                            [&](QPdfWriter& writer) { return PaintSheet(sheet, form, writer); });
        },
        tr("Folha salva em %1."));
}

// The text in `saved` must still hold its %1, which is filled with the path only after a
// successful write.
void SheetActions::savePdfAs(const QString& stem,
                             const std::function<QString(const QString&)>& write,
                             const QString& saved) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = dialogs_.askSaveFile(tr("Salvar em PDF"),
                                        QDir(folder).filePath(stem + QStringLiteral(".pdf")),
                                        tr("Documentos PDF (*.pdf)"));
    if (path.isEmpty()) return;
    // Only a name without a suffix gets one: "cone" becomes "cone.pdf", while "cone.txt" is kept
    // as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    const QString failure = write(path);
    if (!failure.isEmpty()) {
        dialogs_.showError(failure);
        return;
    }
    announcer_.announce(saved.arg(QDir::toNativeSeparators(path)));
}

void SheetActions::copySheet() {
    const std::optional<PageState> page = page_();
    if (!page) return;
    const Sheet sheet = MakeSheet(*page);
    // The clipboard takes ownership of the data. The figure has twice the window's pixel density:
    // at a ratio of 1.5, it gets 3 image pixels per pixel.
    QApplication::clipboard()->setMimeData(SheetMimeData(sheet, 2 * window_->devicePixelRatioF()));
    announcer_.announce(tr("Resolução copiada."));
}

// Lays the net out once with default options, to learn which questions apply, gathers the answers
// in the request, then saves or prints from that request.
void SheetActions::makeCutout() {
    const std::optional<PageState> page = page_();
    if (!page) return;
    CutoutRequest request{page->solid->kind,
                          page->dimensions,
                          calc::MillimetresPer(page->unit),
                          QString::fromUtf8(calc::UnitInfo(page->unit).length.symbol),
                          QPageSize(RegionalPaper(QLocale())),
                          {}};
    const calc::Cutout plain = CutoutFor(request);
    if (!plain.noNet.empty()) {
        dialogs_.showError(WithFullStop(Shown(plain.noNet)));
        return;
    }
    const int output = dialogs_.choose(tr("Imprimir a planificação ou salvá-la em PDF?"),
                                       {tr("&Imprimir…"), tr("Salvar em &PDF…")});
    if (output < 0) return;
    if (HasGores(request.kind)) {
        const int gores = dialogs_.choose(
            tr("Em quantos fusos cortar a superfície curva? Com mais fusos, o papel se aproxima "
               "mais dela."),
            {tr("&8 fusos"), tr("&12 fusos")});
        if (gores < 0) return;
        request.options.gores = gores == 0 ? 8 : 12;
    }
    // A factor below 1, such as 0.5, means the default layout had to shrink the net. The user then
    // picks between that scale on one sheet and real size over several.
    if (plain.scale && plain.scale->Factor() < 1) {
        const int overflow =
            dialogs_.choose(tr("Em tamanho real, a planificação não cabe numa folha."),
                            {tr("Em &escala reduzida, %1, numa folha").arg(ScaleText(*plain.scale)),
                             tr("Em &tamanho real, em várias folhas para colar")});
        if (overflow < 0) return;
        request.options.overflow = overflow == 0 ? calc::Overflow::Reduce : calc::Overflow::Tile;
    }
    // Asked only when the layout has both found faces too small and worked out an enlarged scale
    // to offer.
    if (plain.tooSmallToCut && plain.enlarged) {
        const int enlarge =
            dialogs_.choose(tr("Há faces com menos de 1 cm, difíceis de recortar com tesoura."),
                            {tr("&Ampliar para a escala %1").arg(ScaleText(*plain.enlarged)),
                             tr("&Manter o tamanho")});
        if (enlarge < 0) return;
        request.options.enlargeSmall = enlarge == 0;
    }
    const QString stem = tr("%1-planificacao").arg(MakeSheet(*page).fileStem);
    // Captures the request by reference, so it must run after the answers are in. It saves on the
    // territory's paper, as the printer's paper is put in the request only once askPrinter has
    // returned a printer.
    const auto save = [&] {
        savePdfAs(
            stem, [&](const QString& path) { return WriteCutoutPdf(path, request); },
            tr("Planificação salva em %1."));
    };
    if (output == 1) {
        save();
        return;
    }
    QPrinter* printer = askPrinter(cutout, save);
    if (!printer) return;
    // The net is laid out for the paper chosen in the dialog, from its very edge.
    request.paper = printer->pageLayout().pageSize();
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer->setDocName(Shown(calc::Solid(request.kind).caption));
    // The layout is computed anew, since `plain` knows neither the options chosen nor the
    // printer's paper.
    if (!PaintCutout(*printer, request, CutoutFor(request)))
        throw std::runtime_error(QT_TRANSLATE_NOOP("forms::Messages", "Printing failed"));
    announcer_.announce(tr("Planificação enviada para a impressora."));
}

}  // namespace forms
