#include "ULicenca.h"

#include <memory>
#include <stdexcept>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QTextDocument>

#include "ErrorGuard.h"
#include "Printing.h"

namespace forms {

namespace {

constexpr int ToolBarHeight = 29;

// Lays the whole document out over each page's full printable area, with no margins of its
// own, and prints it page after page in one job. (QTextDocument::print would add margins of
// 2 cm.) The text is laid out in the screen's units, in which its font sizes are given, and
// the pages are scaled to the printer's resolution.
void PrintDocument(const QTextDocument& source, QSizeF sourceDpi, const QColor& textColour,
                   QPrinter& printer) {
    const std::unique_ptr<QTextDocument> document(source.clone());
    document->setDocumentMargin(0);

    // The printable area is all the printer reaches: the page less only its unprintable edges.
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());

    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(
            QT_TRANSLATE_NOOP("forms::Messages", "Printer selected is not valid"));
    const qreal scaleX = printer.logicalDpiX() / sourceDpi.width();
    const qreal scaleY = printer.logicalDpiY() / sourceDpi.height();
    // The painter's origin is the printable area's top-left corner.
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const QSizeF page(printable.width() / scaleX, printable.height() / scaleY);
    document->setPageSize(page);
    painter.scale(scaleX, scaleY);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, textColour);
    const int pages = document->pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !printer.newPage())
            throw std::runtime_error(QT_TRANSLATE_NOOP("forms::Messages", "Printing failed"));
        const QRectF view(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        context.clip = view;
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end())
        throw std::runtime_error(QT_TRANSLATE_NOOP("forms::Messages", "Printing failed"));
}

}  // namespace

QString LicenceAgreement() {
    QFile file(LocalFile(QStringLiteral(":/forms/licenca.txt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n')) text.chop(1);
    return text;
}

PrinterChoice::PrinterChoice() = default;
PrinterChoice::~PrinterChoice() = default;

QPrinter& PrinterChoice::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

TFormLicenca::TFormLicenca(Dialogs& dialogs, PrinterChoice& printers)
    : ModalWindow(tr("Licença de Uso"), {722, 435}),
      dialogs_(dialogs),
      printers_(printers),
      ToolBar1(new QToolBar(this)),
      ToolButton2(new QToolButton(ToolBar1)),
      Editor(new QTextEdit(this)) {
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize({16, 16});
    ToolBar1->setGeometry(0, 0, width(), ToolBarHeight);
    ToolBar1->addSeparator();
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    ToolButton2->setIcon(QIcon(Artwork("icons/printer")));
    ToolButton2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolButton2->setToolTip(tr("Clique aqui para imprimir"));
    ToolButton2->setAutoRaise(true);
    ToolButton2->setFocusPolicy(Qt::NoFocus);
    ToolBar1->addWidget(ToolButton2);
    ConnectGuarded(dialogs_, ToolButton2, &QToolButton::clicked, this,
                   &TFormLicenca::ToolButton2Click);

    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setGeometry(0, ToolBarHeight + 5, 711, 399);
    Editor->setFont(Arial(11));
    QPalette colours = Editor->palette();
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    Editor->setPalette(colours);
    Editor->setReadOnly(true);
    Editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Editor->setLineWrapMode(QTextEdit::WidgetWidth);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Editor->setPlainText(LicenceAgreement());
    Editor->setFocus();
}

void TFormLicenca::resizeEvent(QResizeEvent* event) {
    ModalWindow::resizeEvent(event);
    ToolBar1->resize(event->size().width(), ToolBarHeight);
}

void TFormLicenca::ToolButton2Click() {
    // While the server is asked, the button does not ask again; a window closed meanwhile
    // prints nothing.
    ToolButton2->setEnabled(false);
    const platform::DefaultPrinter defaultPrinter = AskPrintServer();
    ToolButton2->setEnabled(true);
    if (!isVisible()) return;
    if (const char* problem = PrintServerProblem(defaultPrinter)) throw std::runtime_error(problem);
    QPrinter& printer = printers_.printer();
    QPrintDialog PrintDialog1(&printer, this);
    PrintDialog1.setObjectName(QStringLiteral("PrintDialog1"));
    PrintDialog1.setOptions(QAbstractPrintDialog::PrintCollateCopies |
                            QAbstractPrintDialog::PrintShowPageSize);
    PrintDialog1.setPrintRange(QAbstractPrintDialog::AllPages);
    KeepWholeRange(PrintDialog1);
    // The dialog switches the printer as soon as another one is chosen in it; a cancelled
    // dialog leaves the current printer as it was.
    const QString printerName = printer.printerName();
    const QPageLayout pageLayout = printer.pageLayout();
    if (PrintDialog1.exec() != QDialog::Accepted) {
        if (printer.printerName() != printerName) printer.setPrinterName(printerName);
        printer.setPageLayout(pageLayout);
        return;
    }

    printer.setDocName(QString());
    // Paper is white: a dark theme's light text colour would not show on it.
    QColor ink = Editor->palette().color(QPalette::Text);
    if (ContrastRatio(ink, Qt::white) < kReadableContrast) ink = Qt::black;
    PrintDocument(*Editor->document(), QSizeF(Editor->logicalDpiX(), Editor->logicalDpiY()), ink,
                  printer);
}

}  // namespace forms
