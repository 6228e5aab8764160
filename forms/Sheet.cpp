/*
 * Gathers one solid's calculation into a Sheet of ready-made strings and gives it out as plain
 * text, HTML, painted pages and clipboard data. MakeSheet does the formatting of numbers once,
 * from the state of the page, so the outputs show the same values and differ in layout alone. The
 * figure stays a painting function, called for the printed page and for the image that
 * SheetMimeData embeds in the HTML. Painted pages come in two forms: the worked sheet, or an
 * exercise with blanks followed by the worked sheet as its key.
 */
#include "Sheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <algorithm>

#include "FaceTexts.h"
#include "Texts.h"
#include "Widgets.h"

#ifdef SOLIDOS_SVG_ARTWORK
#include <QSvgRenderer>
#endif

namespace forms {
namespace {

// Formatting comes last: callers multiply and total the unformatted values and pass the result
// here.
QString Measure(calc::Extended value, const calc::Separators& separators) {
    return QString::fromStdString(calc::FormatMeasure(static_cast<double>(value), separators));
}

// The solid's name in lower case, with a hyphen for each run of other characters than letters
// and digits: a name every file system takes.
QString FileStem(const QString& name) {
    // "Prisma (reto) 2" gives "prisma-reto-2": the bracket after the space adds nothing, since the
    // stem already ends in a hyphen. Leading separators are dropped because the stem is still
    // empty, trailing ones by the loop below.
    QString stem;
    for (const QChar c : name.toLower()) {
        if (c.isLetterOrNumber())
            stem += c;
        else if (!stem.isEmpty() && !stem.endsWith(u'-'))
            stem += u'-';
    }
    while (stem.endsWith(u'-')) stem.chop(1);
    // A name without a single letter or digit would otherwise give an empty file name.
    return stem.isEmpty() ? QStringLiteral("solido") : stem;
}

// Takes a source text marked in the scope "forms::Sheet" and translates it at each call.
QString Heading(const char* text) {
    return QCoreApplication::translate("forms::Sheet", text);
}

// These constants are set before any translator can be installed, so they keep the source text and
// go through Heading() where they are written.
const char* const kGivensHeading = QT_TRANSLATE_NOOP("forms::Sheet", "Dados");
const char* const kFormulasHeading = QT_TRANSLATE_NOOP("forms::Sheet", "Fórmulas");
const char* const kResultsHeading = QT_TRANSLATE_NOOP("forms::Sheet", "Resultados");
const char* const kFacesHeading = QT_TRANSLATE_NOOP("forms::Sheet", "Faces da planificação");
const char* const kKeyHeading = QT_TRANSLATE_NOOP("forms::Sheet", "Gabarito");
const char* const kExerciseHeading = QT_TRANSLATE_NOOP("forms::Sheet", "Exercício");

constexpr QLatin1String kBlank("____________");

}  // namespace

// `page.solid` must not be null. Captions and the found sentence are translated here but the
// headings at output, so a sheet kept across a change of language would mix the two.
Sheet MakeSheet(const PageState& page) {
    const calc::SolidInfo& solid = *page.solid;
    Sheet sheet;
    sheet.title = Shown(solid.caption);
    sheet.program = QStringLiteral("Sólidos " SOLIDOS_VERSION);
    sheet.fileStem = FileStem(sheet.title);
    // Given both strings at once, arg() fills the places in one pass, so a "%1" or "%2" inside a
    // label is not taken for a placeholder.
    for (const SheetField& given : page.givens)
        sheet.givens << QStringLiteral("%1 %2").arg(given.label, given.text);
    // Answers and blanks keep the same labels in the same order, so the exercise can be compared
    // with its key line by line.
    for (const SheetField& answer : page.answers) {
        sheet.answers << QStringLiteral("%1 %2").arg(answer.label, answer.text);
        sheet.blanks << QStringLiteral("%1 %2").arg(answer.label, kBlank);
    }
    // A negative index means that no field was found from a result. Otherwise it picks the letter
    // that completes the label: with letters "ab", index 1 gives the label for b.
    if (page.foundField >= 0) {
        const QString label =
            Shown(calc::kInputLabel).arg(QLatin1Char(solid.letters[std::size_t(page.foundField)]));
        // The value is looked up by its whole label, so the page must word its answers with the
        // same kInputLabel. Without a match the sentence has no value in it.
        const auto found = std::ranges::find(page.answers, label, &SheetField::label);
        const QString text = found == page.answers.end() ? QString() : found->text;
        sheet.found =
            page.foundFromVolume
                ? QCoreApplication::translate("forms::Sheet",
                                              "%1 %2, encontrada a partir do volume.")
                      .arg(label, text)
                : QCoreApplication::translate(
                      "forms::Sheet", "%1 %2, encontrada a partir da área superficial total.")
                      .arg(label, text);
    }
    // The 3D view brings its own description as the caption, so the exercise gets a separate one
    // with just the solid's name. The other views leave exerciseCaption empty here.
    switch (page.view) {
        case SheetView::Drawing:
            sheet.figureCaption =
                QCoreApplication::translate("forms::Sheet", "Desenho: %1.").arg(sheet.title);
            break;
        case SheetView::Space:
            sheet.figureCaption = page.viewDescription;
            sheet.exerciseCaption =
                QCoreApplication::translate("forms::Sheet", "3D: %1.").arg(sheet.title);
            break;
        case SheetView::Net:
            sheet.figureCaption =
                QCoreApplication::translate("forms::Sheet", "Planificação: %1.").arg(sheet.title);
            break;
    }
    if (sheet.exerciseCaption.isEmpty()) sheet.exerciseCaption = sheet.figureCaption;
    sheet.legend = Shown(solid.pictureText);
    sheet.formulas = page.formulas;
    // These lines are made from the solid alone, so none of this page's values can appear in them;
    // the exercise prints them in place of `formulas`.
    for (const std::string& line : calc::FormulaLines(solid))
        sheet.plainFormulas << QString::fromStdString(line);
    // The net needs one dimension for each letter of the solid. When they don't match, or in
    // another view, `faces` stays empty, which every output takes as no table.
    if (page.view == SheetView::Net && page.dimensions.size() == solid.letters.size()) {
        const calc::Net net = calc::SolidNet(solid, page.dimensions);
        const auto measure = [&](calc::Extended value) { return Measure(value, page.separators); };
        for (const calc::NetFace& face : net.faces) {
            const QString area = Measure(face.area, page.separators);
            // Number format aside, a face of area 6 that occurs 4 times reads "(× 4)" after its
            // name and "4 × 6 = 24" as its area. The product comes from the area itself, not from
            // its text.
            sheet.faces.push_back(
                face.count > 1
                    ? SheetFace{QStringLiteral("%1 (× %2)").arg(Shown(face.name)).arg(face.count),
                                FaceMeasures(face, measure),
                                QStringLiteral("%1 × %2 = %3")
                                    .arg(face.count)
                                    .arg(area, Measure(face.area * face.count, page.separators))}
                    : SheetFace{Shown(face.name), FaceMeasures(face, measure), area});
        }
        // Taken from the net rather than from the texts above, so where those are rounded it can
        // differ from their sum in the last digit.
        sheet.facesTotal = Measure(calc::NetTotal(net), page.separators);
    }
    sheet.figureSize = page.figureSize;
    sheet.paintFigure = page.paintFigure;
    return sheet;
}

// The worked contents, one entry a line; the empty strings are the blank lines between sections.
// The figure is represented by its caption and legend.
QStringList Sheet::lines() const {
    QStringList all{title, program, {}, Heading(kGivensHeading)};
    all << givens;
    if (!found.isEmpty()) all << found;
    all << QString() << figureCaption << legend << QString() << Heading(kFormulasHeading);
    all << formulas;
    all << QString() << Heading(kResultsHeading);
    all << answers;
    if (!faces.empty()) {
        all << QString() << Heading(kFacesHeading);
        for (const SheetFace& face : faces)
            all << QStringLiteral("%1: %2; %3").arg(face.name, face.measures, face.area);
        all << QCoreApplication::translate("forms::Sheet", "Soma das áreas: %1").arg(facesTotal);
    }
    return all;
}

// `figure` is the image's source and goes into its attribute unescaped, while the sheet's own
// strings are escaped on the way in.
QString Sheet::html(const QString& figure) const {
    const auto paragraphs = [](const QStringList& texts, const char* style) {
        QString out;
        for (const QString& text : texts)
            out += QStringLiteral("<p style=\"margin:0;%1\">%2</p>\n")
                       .arg(QLatin1String(style), text.toHtmlEscaped());
        return out;
    };
    const auto heading = [](const char* text) {
        return QStringLiteral(
                   "<h2 style=\"font-size:13pt;font-weight:bold;margin:12pt 0 4pt 0\">%1</h2>\n")
            .arg(Heading(text).toHtmlEscaped());
    };
    // %1 occurs twice, so the one title fills both the document's title and the top heading.
    QString out = QStringLiteral(
                      "<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                      "<body style=\"font-family:Arial,'Liberation Sans',sans-serif;"
                      "font-size:11pt\">\n"
                      "<h1 style=\"font-size:18pt;font-weight:bold;margin:0\">%1</h1>\n"
                      "<p style=\"margin:0;color:#555555;font-size:9pt\">%2</p>\n")
                      .arg(title.toHtmlEscaped(), program.toHtmlEscaped());
    out += heading(kGivensHeading) + paragraphs(givens, "font-weight:normal");
    if (!found.isEmpty()) out += paragraphs({found}, "font-style:italic");
    // The source goes in first, so it must hold no percent sign followed by a digit, which the
    // later arg() calls would fill; base64 data has none. Width and height are the logical size: a
    // 320 by 240 figure drawn at ratio 2 has 640 by 480 pixels but is shown at 320 by 240.
    out += QStringLiteral(
               "<p style=\"margin:8pt 0 0 0\"><img src=\"%1\" width=\"%2\" "
               "height=\"%3\" alt=\"%4\"></p>\n")
               .arg(figure)
               .arg(qRound(figureSize.width()))
               .arg(qRound(figureSize.height()))
               .arg(figureCaption.toHtmlEscaped());
    out += paragraphs({figureCaption, legend}, "font-size:9pt");
    out += heading(kFormulasHeading) + paragraphs(formulas, "font-weight:normal");
    out += heading(kResultsHeading) + paragraphs(answers, "font-weight:bold");
    if (!faces.empty()) {
        out += heading(kFacesHeading);
        // A template for each cell, with the style as %1 and the content as %2; arg() returns a
        // filled copy and leaves it unchanged.
        const QString cell =
            QStringLiteral("<td style=\"border:1px solid #808080;padding:2pt 6pt;%1\">%2</td>");
        out += QStringLiteral("<table style=\"border-collapse:collapse\">\n");
        out += QStringLiteral("<tr>%1%2%3</tr>\n")
                   .arg(cell.arg(QStringLiteral("font-weight:bold"),
                                 QCoreApplication::translate("forms::Sheet", "Face")),
                        cell.arg(QStringLiteral("font-weight:bold"),
                                 QCoreApplication::translate("forms::Sheet", "Medidas")),
                        cell.arg(QStringLiteral("font-weight:bold;text-align:right"),
                                 QCoreApplication::translate("forms::Sheet", "Área")));
        for (const SheetFace& face : faces)
            out +=
                QStringLiteral("<tr>%1%2%3</tr>\n")
                    .arg(cell.arg(QString(), face.name.toHtmlEscaped()),
                         cell.arg(QString(), face.measures.toHtmlEscaped()),
                         cell.arg(QStringLiteral("text-align:right"), face.area.toHtmlEscaped()));
        // Two cells cover the three columns, the second spanning two. The replacement can touch
        // nothing but the cell's own tag, since the escaped total has no "<" left.
        out += QStringLiteral("<tr>%1%2</tr>\n</table>\n")
                   .arg(cell.arg(QStringLiteral("font-weight:bold"),
                                 QCoreApplication::translate("forms::Sheet", "Soma das áreas")
                                     .toHtmlEscaped()),
                        cell.arg(QStringLiteral("font-weight:bold;text-align:right"),
                                 facesTotal.toHtmlEscaped())
                            .replace(QStringLiteral("<td "), QStringLiteral("<td colspan=\"2\" ")));
    }
    return out + QStringLiteral("</body></html>\n");
}

// The territory alone decides, not the language: Spanish of Mexico gives Letter, Spanish of Spain
// A4.
QPageSize::PageSizeId RegionalPaper(const QLocale& locale) {
    // The territories of CLDR's paperSize "US-Letter".
    static constexpr QLocale::Territory kLetter[] = {
        QLocale::Belize,       QLocale::Canada,      QLocale::Chile,      QLocale::Colombia,
        QLocale::CostaRica,    QLocale::Guatemala,   QLocale::Mexico,     QLocale::Nicaragua,
        QLocale::Panama,       QLocale::Philippines, QLocale::PuertoRico, QLocale::ElSalvador,
        QLocale::UnitedStates, QLocale::Venezuela};
    return std::ranges::find(kLetter, locale.territory()) != std::end(kLetter) ? QPageSize::Letter
                                                                               : QPageSize::A4;
}

namespace {

// Writes the sheet down a page, in points from the printable area's top-left corner.
class SheetWriter {
public:
    SheetWriter(QPainter& painter, qreal width) : painter_(painter), width_(width) {}

    // line() and heading() move it down; text() and rule() leave it, so that texts can be set side
    // by side. PaintPage also sets it directly, to go back up for a second column.
    qreal y = 0;

    // Text wrapped to the room from `left`, `width` wide; the height it took.
    qreal text(const QString& line, const QFont& font, qreal left, qreal width,
               const QColor& colour = Qt::black, int flags = Qt::AlignLeft) {
        painter_.setFont(font);
        painter_.setPen(colour);
        QRectF used;
        // The height of 10000 points exceeds any page, so the width alone shapes the text; `used`
        // receives the box really taken.
        painter_.drawText(QRectF(left, y, width, 10000), flags | Qt::TextWordWrap, line, &used);
        return used.height();
    }
    void line(const QString& text, const QFont& font, qreal left = 0, qreal width = -1) {
        // A negative width means all the room to the right edge: 400 for a page 500 wide and a
        // left of 100. The parameter hides the method of the same name, hence `this->`.
        y += this->text(text, font, left, width < 0 ? width_ - left : width);
    }
    void heading(const char* text) {
        y += 10;
        line(Heading(text), Arial(13, true));
        y += 3;
    }
    void rule() {
        painter_.setPen(QPen(QColor(128, 128, 128), 0.5));
        painter_.drawLine(QPointF(0, y), QPointF(width_, y));
    }

private:
    QPainter& painter_;
    qreal width_;
};

// Without a painting function the figure's place stays blank. `answers` is false for the exercise,
// which lets the function leave results off the figure.
void PaintFigure(const Sheet& sheet, QPainter& painter, const QRectF& target, bool answers) {
    if (sheet.paintFigure) sheet.paintFigure(painter, target, answers);
}

// The heading, the givens beside the figure, the formulas and the results.
void PaintPage(const Sheet& sheet, SheetForm form, const QString& subtitle, QPainter& painter,
               qreal width) {
    // The right column is written first, then y returns to `top` for the left one, and the
    // full-width sections follow below both.
    SheetWriter page(painter, width);
    const QFont body = Arial(11);
    const QString program =
        subtitle.isEmpty() ? sheet.program : subtitle + QStringLiteral(" · ") + sheet.program;
    // text() does not move y, so this line at the right and the title at the left start at the
    // same height.
    page.text(program, Arial(9), 0, width, QColor(85, 85, 85), Qt::AlignRight);
    page.line(sheet.title, Arial(20, true));
    page.y += 4;
    page.rule();
    const qreal top = page.y;

    // The figure at the right, in the screen's proportions.
    const qreal figureWidth = width * 0.45;
    // The 4:3 fallback also keeps a zero width out of the division below.
    const QSizeF size = sheet.figureSize.isEmpty() ? QSizeF(4, 3) : sheet.figureSize;
    // A width of 510 gives a figure 229.5 wide and, at 4:3, about 172 high. A figure twice as high
    // as wide would need 459 and is held to 300, so the painting function must fit itself into a
    // box of other proportions.
    const qreal figureHeight = std::min(figureWidth * size.height() / size.width(), 300.0);
    const QRectF figure(width - figureWidth, top + 10, figureWidth, figureHeight);
    const bool exercise = form == SheetForm::Exercise;
    PaintFigure(sheet, painter, figure, !exercise);
    page.y = figure.bottom() + 4;
    page.line(exercise ? sheet.exerciseCaption : sheet.figureCaption, Arial(9), figure.left(),
              figureWidth);
    page.line(sheet.legend, Arial(9), figure.left(), figureWidth);
    const qreal figureBottom = page.y;

    page.y = top;
    // 18 points separate the columns: 510 - 229.5 - 18 leaves 262.5 for the givens.
    const qreal columnWidth = width - figureWidth - 18;
    // The same 10 points as above the figure, so both columns start level.
    page.y += 10;
    // heading() would wrap at the full page width and run into the figure, so the column's heading
    // is set by line().
    page.line(Heading(kGivensHeading), Arial(13, true), 0, columnWidth);
    page.y += 3;
    for (const QString& given : sheet.givens) page.line(given, body, 0, columnWidth);
    // The sentence takes its value from the answers, which the exercise leaves blank.
    if (!exercise && !sheet.found.isEmpty()) {
        QFont italic = body;
        italic.setItalic(true);
        page.y += 4;
        page.line(sheet.found, italic, 0, columnWidth);
    }
    // Whichever column is longer decides where the full-width part begins.
    page.y = std::max(page.y, figureBottom);

    page.heading(kFormulasHeading);
    for (const QString& line : exercise ? sheet.plainFormulas : sheet.formulas) {
        page.line(line, body);
        page.y += 2;
    }
    page.heading(kResultsHeading);
    for (const QString& line : exercise ? sheet.blanks : sheet.answers) {
        page.line(line, exercise ? body : Arial(11, true));
        // The wider step leaves room to write on the blanks.
        page.y += exercise ? 10 : 2;
    }
    // The table shows worked areas, so the exercise ends before it.
    if (exercise || sheet.faces.empty()) return;

    page.heading(kFacesHeading);
    // The edges of three columns, so a row takes at most three cells. At a width of 500 they are
    // 0, 170, 360 and 500, and with 3 points of padding on each side the first cell has 164 for
    // its text.
    const qreal columns[] = {0, width * 0.34, width * 0.72, width};
    const auto row = [&](const QStringList& cells, const QFont& font) {
        qreal height = 0;
        for (int i = 0; i < int(cells.size()); ++i) {
            const int flags = i == 2 ? Qt::AlignRight : Qt::AlignLeft;
            // All cells start at the same y, and the tallest one sets the row's height, so a
            // wrapped cell pushes the rule down for the whole row.
            height = std::max(height, page.text(cells[i], font, columns[i] + 3,
                                                columns[i + 1] - columns[i] - 6, Qt::black, flags));
        }
        page.y += height + 3;
        page.rule();
        page.y += 3;
    };
    page.rule();
    page.y += 3;
    row({QCoreApplication::translate("forms::Sheet", "Face"),
         QCoreApplication::translate("forms::Sheet", "Medidas"),
         QCoreApplication::translate("forms::Sheet", "Área")},
        Arial(11, true));
    for (const SheetFace& face : sheet.faces) row({face.name, face.measures, face.area}, body);
    // The empty middle cell keeps the total under the areas.
    row({QCoreApplication::translate("forms::Sheet", "Soma das áreas"), QString(),
         sheet.facesTotal},
        Arial(11, true));
}

}  // namespace

bool PaintSheet(const Sheet& sheet, SheetForm form, QPagedPaintDevice& device) {
    // Set before painting begins, so that the first page has the margins and the device's width
    // below is the room between them.
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // One unit is one point.
    const qreal scale = device.logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    // Back in points, whatever the resolution: A4 less its margins is 180 mm, about 510 points.
    const qreal width = device.width() / scale;
    if (form == SheetForm::Exercise) {
        PaintPage(sheet, SheetForm::Exercise, Heading(kExerciseHeading), painter, width);
        // The painter keeps its scale on the new page. On failure the painter's destructor ends
        // the painting.
        if (!device.newPage()) return false;
    }
    // This page is the whole document for the worked form and the key for the exercise; only the
    // key gets a subtitle.
    PaintPage(sheet, SheetForm::Worked,
              form == SheetForm::Exercise ? Heading(kKeyHeading) : QString(), painter, width);
    return painter.end();
}

QImage FigureImage(const Sheet& sheet, qreal ratio) {
    const QSizeF size = sheet.figureSize.isEmpty() ? QSizeF(320, 240) : sheet.figureSize;
    // Opaque, on white: written to PNG without an alpha channel, which is quicker.
    QImage image((size * ratio).toSize(), QImage::Format_RGB32);
    // From here on the painter works in logical units, so the figure is painted into `size` while
    // the image holds `ratio` times as many pixels each way.
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, so it is filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintFigure(sheet, painter, QRectF(QPointF(0, 0), size), true);
    return image;
}

// The caller owns the result. It offers the same sheet as HTML, as plain text and as the picture
// alone, and the program that pastes chooses among them.
QMimeData* SheetMimeData(const Sheet& sheet, qreal ratio) {
    const QImage image = FigureImage(sheet, ratio);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Light compression: the figure is on the clipboard at once, and pasted once.
    image.save(&buffer, "PNG", 80);
    auto* data = new QMimeData;
    // The picture travels inside the HTML as base64, so a paste depends on no file.
    data->setHtml(
        sheet.html(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())));
    data->setText(sheet.lines().join(u'\n') + u'\n');
    data->setData(QStringLiteral("image/png"), png);
    return data;
}

FigurePainter DrawingPainter(const calc::SolidInfo& solid) {
    // The path is worked out now and captured by value, so the returned function does not need
    // `solid` to live on. The file is read anew at each painting.
    const QString artwork =
        Artwork(QStringLiteral("solids/") +
                QString::fromLatin1(solid.suffix.data(), qsizetype(solid.suffix.size())));
    return [artwork](QPainter& painter, const QRectF& target, bool) {
#ifdef SOLIDOS_SVG_ARTWORK
        QSvgRenderer drawing(artwork);
        // By default the renderer would stretch the artwork to fill the target.
        drawing.setAspectRatioMode(Qt::KeepAspectRatio);
        drawing.render(&painter, target);
#else
        const QImage drawing(artwork);
        QSizeF size = drawing.size();
        // Fits the drawing inside the target: 400 by 300 in a target of 200 by 200 becomes 200 by
        // 150, and centring it leaves 25 above and below.
        size.scale(target.size(), Qt::KeepAspectRatio);
        QRectF where(QPointF(), size);
        where.moveCenter(target.center());
        painter.drawImage(where, drawing);
#endif
    };
}

}  // namespace forms
