/*
 * Paints a solid's paper net onto a paged device, with a title, notes and, for a net spread over
 * several pages, aids for taping them together. CutoutFor lays a request out, and PaintCutout then
 * makes one pass per page: title and notes, the net and its marks clipped to their room, then the
 * footer. The net and the marks go through the same PageMap, from net millimetres to device units,
 * so they stay aligned. NetArea sizes both the layout and the clip, so a cutout must be painted
 * with the paper it was laid out for.
 */
#include "CutoutSheet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "Printing.h"
#include "Texts.h"

namespace forms {
namespace {

// The sheet's own texts, each marked QT_TRANSLATE_NOOP("forms::CutoutSheet", ...).
QString Text(const char* text) {
    // The context has to match the one in the QT_TRANSLATE_NOOP marks; otherwise no translation is
    // found and the Portuguese source text comes back.
    return QCoreApplication::translate("forms::CutoutSheet", text);
}

constexpr double kCutWidth = 0.25;   // mm
constexpr double kFoldDash = 3;      // mm of dash, then half as much gap
constexpr double kMarkSpacing = 40;  // mm between alignment marks along an overlap
constexpr double kMarkSize = 3;      // mm each arm of a mark's cross
constexpr double kTrimInset = 0.1;   // mm inside the edge of the net's room, to be seen whole

}  // namespace

QString ScaleText(const calc::Scale& scale) {
    const QLocale locale;
    // Fifteen significant digits hide the binary noise of a double, so that 0.1 + 0.2 reads as
    // 0.3, while whole numbers stay short.
    return locale.toString(scale.paper, 'g', 15) + u':' + locale.toString(scale.solid, 'g', 15);
}

namespace {

// "201,06 cm²", or the bare number with no unit.
QString AreaText(double area, const QString& unit) {
    const QString number = QLocale().toString(area, 'f', 2);
    return unit.isEmpty() ? number : number + u' ' + unit + u'²';
}

QStringList Notes(const CutoutRequest& request, const calc::Cutout& cutout) {
    QStringList notes;
    // The reason for having no net replaces all other notes, so the code below may take it that
    // there is a net to describe.
    if (!cutout.noNet.empty()) return {Shown(cutout.noNet)};
    if (!cutout.scale) {
        notes << Text(
            QT_TRANSLATE_NOOP("forms::CutoutSheet", "Sem escala: a planificação ocupa a página."));
    } else if (cutout.scale->paper == cutout.scale->solid) {
        notes << Text(
            QT_TRANSLATE_NOOP("forms::CutoutSheet",
                              "Escala 1:1 (tamanho real). Imprima a 100 %, sem ajustar à página."));
    } else {
        notes << Text(QT_TRANSLATE_NOOP("forms::CutoutSheet",
                                        "Escala %1. Imprima a 100 %, sem ajustar à página."))
                     .arg(ScaleText(*cutout.scale));
    }
    if (cutout.tooManyPages)
        notes << Text(QT_TRANSLATE_NOOP(
            "forms::CutoutSheet",
            "Em tamanho real, seriam páginas demais: a planificação foi reduzida."));
    if (cutout.tooSmallToCut) {
        notes << (cutout.enlarged ? Text(QT_TRANSLATE_NOOP(
                                             "forms::CutoutSheet",
                                             "Há faces com menos de 1 cm, difíceis de recortar com "
                                             "tesoura: amplie para a escala %1."))
                                        .arg(ScaleText(*cutout.enlarged))
                                  : Text(QT_TRANSLATE_NOOP(
                                        "forms::CutoutSheet",
                                        "Há faces com menos de 1 cm, difíceis de recortar com "
                                        "tesoura.")));
    }
    if (cutout.sectorDegrees)
        notes << Text(QT_TRANSLATE_NOOP("forms::CutoutSheet",
                                        "Ângulo do setor da superfície lateral: %1°."))
                     .arg(QLocale().toString(*cutout.sectorDegrees, 'f', 1));
    if (cutout.gores) {
        const QString paper = AreaText(cutout.gores->paperArea, request.unitSymbol);
        const QString surface = AreaText(cutout.gores->surfaceArea, request.unitSymbol);
        // arg() fills the lowest-numbered marks left: the count takes %1, then paper and surface
        // take %2 and %3 in a single pass. With gores, a kind other than Esfera gets the text
        // about the cap.
        notes << (request.kind == calc::SolidKind::Esfera
                      ? Text(QT_TRANSLATE_NOOP(
                            "forms::CutoutSheet",
                            "A superfície da esfera é curva: o papel dos %1 fusos só se aproxima "
                            "dela. Área dos fusos: %2; área da esfera, 4π(D/2)²: %3."))
                      : Text(QT_TRANSLATE_NOOP(
                            "forms::CutoutSheet",
                            "A superfície da calota é curva: o papel dos %1 fusos só se aproxima "
                            "dela. Área dos fusos: %2; área da parte curva, π·D·H: %3.")))
                     .arg(cutout.gores->count)
                     .arg(paper, surface);
    }
    if (cutout.tiled) {
        // Rows and columns are taken to count from 1, so the largest of each gives the grid: pages
        // in rows 1 to 2 and columns 1 to 3 are reported as 2 by 3.
        int rows = 0, columns = 0;
        for (const calc::CutoutPage& page : cutout.pages) {
            rows = std::max(rows, page.row);
            columns = std::max(columns, page.column);
        }
        notes << Text(QT_TRANSLATE_NOOP(
                          "forms::CutoutSheet",
                          "Em %1 páginas, %2 linhas por %3 colunas: apare cada página nas linhas "
                          "cinza da esquerda e de cima e cole-a sobre as vizinhas, fazendo "
                          "coincidir as cruzes da faixa de %4 mm que elas repetem."))
                     .arg(cutout.pages.size())
                     .arg(rows)
                     .arg(columns)
                     .arg(QLocale().toString(cutout.overlap, 'f', 0));
    }
    notes << Text(QT_TRANSLATE_NOOP(
        "forms::CutoutSheet",
        "Recorte nas linhas contínuas, dobre nas tracejadas e cole as abas em cinza."));
    return notes;
}

// The page's number among its neighbours, or a dash where there is none.
QString Neighbour(const calc::Cutout& cutout, int row, int column) {
    for (const calc::CutoutPage& other : cutout.pages)
        if (other.row == row && other.column == column) return QString::number(other.number);
    // PaintMarks compares with this same dash to learn that a side has no neighbour, so the two
    // must change together.
    return QStringLiteral("—");
}

QString PageText(const calc::Cutout& cutout, const calc::CutoutPage& page) {
    return Text(QT_TRANSLATE_NOOP("forms::CutoutSheet",
                                  "Página %1 de %2 (linha %3, coluna %4). Vizinhas: à esquerda %5, "
                                  "acima %6, à direita %7, abaixo %8."))
        .arg(page.number)
        .arg(cutout.pages.size())
        .arg(page.row)
        .arg(page.column)
        .arg(Neighbour(cutout, page.row, page.column - 1),
             Neighbour(cutout, page.row - 1, page.column),
             Neighbour(cutout, page.row, page.column + 1),
             Neighbour(cutout, page.row + 1, page.column));
}

// Where a point of the net goes on a page, in device units.
class PageMap {
public:
    PageMap(const calc::CutoutPage& page, double unitsPerMm) : page_(page), scale_(unitsPerMm) {}
    QPointF operator()(calc::Point2 p) const {
        // The net's y grows upwards and the device's downwards, hence p.x - left but top - p.y.
        // The page's top left corner lands 10 mm from the paper's left edge and 10 + 36 = 46 mm
        // from its top; a point 5 mm lower in the net lands at 51 mm.
        return {(kSheetMargin + p.x - page_.left) * scale_,
                (kSheetMargin + kSheetNotes + page_.top - p.y) * scale_};
    }
    QPolygonF operator()(const std::vector<calc::Point2>& points) const {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(points.size()));
        for (calc::Point2 p : points) polygon << (*this)(p);
        return polygon;
    }
    bool Shows(const std::vector<calc::Point2>& points) const {
        // Compares bounding boxes, edges included, so a shape may be accepted though no part of it
        // is on the page; the clip set in PaintCutout hides what falls outside. A list of one
        // point tests that point, and an empty list keeps the infinities and is not shown.
        double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        for (calc::Point2 p : points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        return left <= page_.right && right >= page_.left && bottom <= page_.top &&
               top >= page_.bottom;
    }
    double Mm(double mm) const { return mm * scale_; }

private:
    calc::CutoutPage page_;
    double scale_;
};

void PaintNet(QPainter& painter, const calc::Cutout& cutout, const PageMap& map) {
    // Tabs shaded lightly, under the lines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe6, 0xe6, 0xe6));
    for (const calc::Tab& tab : cutout.tabs)
        if (map.Shows(tab.outline)) painter.drawPolygon(map(tab.outline));
    painter.setBrush(Qt::NoBrush);

    QPen cut(Qt::black, map.Mm(kCutWidth), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(cut);
    for (const calc::Polyline2& line : cutout.cuts)
        if (map.Shows(line)) painter.drawPolyline(map(line));
    QPen fold = cut;
    // Qt counts dashes in pen widths, not millimetres: 3 / 0.25 gives dashes of 12 widths, and 1.5
    // / 0.25 gaps of 6. The flat caps copied from the cut pen keep the dashes from growing into
    // the gaps.
    fold.setDashPattern({kFoldDash / kCutWidth, kFoldDash / 2 / kCutWidth});
    painter.setPen(fold);
    for (const calc::Polyline2& line : cutout.folds)
        if (map.Shows(line)) painter.drawPolyline(map(line));

    // The faces' names lightly, so as not to be taken for lines to cut; smaller in a narrow
    // face, and left out of one too narrow for them.
    painter.setPen(QColor(0x99, 0x99, 0x99));
    const QSizeF box(map.Mm(60), map.Mm(10));
    for (const calc::CutFace& face : cutout.faces) {
        // The label point alone decides, so a face split between pages goes unnamed on a page that
        // shows part of it but not that point.
        if (!map.Shows({face.label})) continue;
        const QPointF at = map(face.label);
        const QPolygonF outline = map(face.outline);
        const QString name = Shown(face.name);
        // Tries 8 points, then 6, and stops at the first size whose four text corners all lie
        // inside the face. The font must be set before boundingRect, which measures with the
        // painter's current one.
        for (const double points : {8.0, 6.0}) {
            QFont font(QStringLiteral("Arial"));
            font.setPointSizeF(points);
            painter.setFont(font);
            QRectF bounds = painter.boundingRect(QRectF(), Qt::AlignCenter, name);
            bounds.moveCenter(at);
            const QPointF corners[] = {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(),
                                       bounds.bottomRight()};
            const bool fits = std::all_of(std::begin(corners), std::end(corners), [&](QPointF c) {
                return outline.containsPoint(c, Qt::OddEvenFill);
            });
            if (!fits) continue;
            painter.drawText(QRectF(at - QPointF(box.width() / 2, box.height() / 2), box),
                             Qt::AlignCenter, name);
            break;
        }
    }
    // The loop above may leave the 6-point font set, so the sector's angle sets its own size.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    painter.setFont(font);
    if (cutout.sectorDegrees && cutout.sectorMark && map.Shows({*cutout.sectorMark})) {
        painter.setPen(QColor(0x70, 0x70, 0x70));
        const QPointF at = map(*cutout.sectorMark);
        painter.drawText(QRectF(at - QPointF(box.width() / 2, box.height() / 2), box),
                         Qt::AlignCenter, QLocale().toString(*cutout.sectorDegrees, 'f', 1) + u'°');
    }
}

// Crosses along the strips a page shares with its neighbours, at the same places of the net
// on both pages, so that they can be laid one on the other; and the edges along which the
// page is trimmed to lie on its neighbours to the left and above.
void PaintMarks(QPainter& painter, const calc::Cutout& cutout, const calc::CutoutPage& page,
                const PageMap& map) {
    // The trim lines lie 0.1 mm inside the page's edge, more than half their 0.15 mm width, so the
    // clip does not shave them.
    painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), map.Mm(0.15)));
    if (Neighbour(cutout, page.row, page.column - 1) != u"—")
        painter.drawLine(map({page.left + kTrimInset, page.bottom}),
                         map({page.left + kTrimInset, page.top}));
    if (Neighbour(cutout, page.row - 1, page.column) != u"—")
        painter.drawLine(map({page.left, page.top - kTrimInset}),
                         map({page.right, page.top - kTrimInset}));
    painter.setPen(QPen(Qt::black, map.Mm(0.15)));
    const auto cross = [&](double x, double y) {
        painter.drawLine(map({x - kMarkSize, y}), map({x + kMarkSize, y}));
        painter.drawLine(map({x, y - kMarkSize}), map({x, y + kMarkSize}));
    };
    // Puts the crosses on the middle of the shared strip. With pages that overlap by 10 mm, this
    // page's left + 5 and its left neighbour's right - 5 are the same place in the net.
    const double half = cutout.overlap / 2;
    // Crosses sit at multiples of 40 mm in the net's own coordinates, not at distances from the
    // page's edge, so neighbouring pages pick the same places. A bottom of 50 gives ceil(1.25) *
    // 40 = 80, and one of -50 gives -40.
    const double firstY = std::ceil(page.bottom / kMarkSpacing) * kMarkSpacing;
    for (double y = firstY; y <= page.top; y += kMarkSpacing) {
        cross(page.left + half, y);
        cross(page.right - half, y);
    }
    const double firstX = std::ceil(page.left / kMarkSpacing) * kMarkSpacing;
    for (double x = firstX; x <= page.right; x += kMarkSpacing) {
        cross(x, page.top - half);
        cross(x, page.bottom + half);
    }
}

}  // namespace

calc::PaperArea NetArea(const QPageSize& paper) {
    const QSizeF size = paper.size(QPageSize::Millimeter);
    // A4, 210 by 297 mm, leaves 190 by 233 mm: two margins of 10 off both sides, then 36 for the
    // notes and 8 for the footer off the height.
    return {size.width() - 2 * kSheetMargin,
            size.height() - 2 * kSheetMargin - kSheetNotes - kSheetFooter};
}

calc::Cutout CutoutFor(const CutoutRequest& request) {
    return calc::BuildCutout(request.kind, request.dimensions, request.millimetresPerUnit,
                             NetArea(request.paper), request.options);
}

bool PaintCutout(QPagedPaintDevice& device, const CutoutRequest& request,
                 const calc::Cutout& cutout) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // At 254 dots per inch a millimetre is 10 units. The horizontal resolution serves both axes.
    const double unitsPerMm = device.logicalDpiX() / 25.4;
    const QSizeF paper = request.paper.size(QPageSize::Millimeter);
    const QString title =
        Text(QT_TRANSLATE_NOOP("forms::CutoutSheet", "Planificação para recortar: %1"))
            .arg(Shown(calc::Solid(request.kind).caption));
    const QString notes = Notes(request, cutout).join(u'\n');
    // A cutout without pages still gets one placeholder page, so that the loop runs once and
    // prints the title and the notes, among them the reason there is no net.
    const std::vector<calc::CutoutPage> pages =
        cutout.pages.empty() ? std::vector<calc::CutoutPage>{{0, 0, 1, 1, 1, 1, 1}} : cutout.pages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The first pass uses the device's current page; asking for a new one there would leave a
        // blank sheet in front.
        if (i > 0 && !device.newPage()) return false;
        const PageMap map(pages[i], unitsPerMm);
        const double width = (paper.width() - 2 * kSheetMargin) * unitsPerMm;
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(11);
        font.setBold(true);
        // Set again for each page, since the pass before leaves the smaller font of the notes on
        // the painter.
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QRectF titleBox(kSheetMargin * unitsPerMm, kSheetMargin * unitsPerMm, width,
                              7 * unitsPerMm);
        painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignTop, title);
        font.setBold(false);
        font.setPointSizeF(8);
        painter.setFont(font);
        QTextOption wrap(Qt::AlignLeft | Qt::AlignTop);
        wrap.setWrapMode(QTextOption::WordWrap);
        // The notes start below the 7 mm title and are 36 - 8 = 28 mm high, so their box ends 45
        // mm down the paper, 1 mm above the net's room.
        painter.drawText(QRectF(kSheetMargin * unitsPerMm, (kSheetMargin + 7) * unitsPerMm, width,
                                (kSheetNotes - 8) * unitsPerMm),
                         notes, wrap);
        if (cutout.noNet.empty()) {
            // The clip, pens and fonts of the net last until restore(). Without it the clip would
            // hide the footer, which lies outside the net's room and relies on the notes' font.
            painter.save();
            const calc::PaperArea area = NetArea(request.paper);
            // Lines are drawn whole on each page they may touch, so this clip is what keeps them
            // out of the notes, the margins and the footer.
            painter.setClipRect(QRectF(kSheetMargin * unitsPerMm,
                                       (kSheetMargin + kSheetNotes) * unitsPerMm,
                                       area.width * unitsPerMm, area.height * unitsPerMm));
            PaintNet(painter, cutout, map);
            if (cutout.tiled) PaintMarks(painter, cutout, pages[i], map);
            painter.restore();
        }
        if (cutout.tiled) {
            painter.setPen(Qt::black);
            // On A4 this box runs from 281 to 287 mm down the paper, 2 mm below the net's room,
            // which ends at 46 + 233 = 279 mm.
            painter.drawText(QRectF(kSheetMargin * unitsPerMm,
                                    (paper.height() - kSheetMargin - kSheetFooter + 2) * unitsPerMm,
                                    width, (kSheetFooter - 2) * unitsPerMm),
                             Qt::AlignLeft | Qt::AlignBottom, PageText(cutout, pages[i]));
        }
    }
    return painter.end();
}

QString WriteCutoutPdf(const QString& path, const CutoutRequest& request) {
    const QString title =
        Text(QT_TRANSLATE_NOOP("forms::CutoutSheet", "Planificação para recortar: %1"))
            .arg(Shown(calc::Solid(request.kind).caption));
    return WritePdf(path, title, request.paper, [&](QPdfWriter& writer) {
        // The painting measures from the paper's edge and adds kSheetMargin itself; a margin left
        // on the writer would shift the whole sheet by that much again.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        return PaintCutout(writer, request, CutoutFor(request));
    });
}

}  // namespace forms
