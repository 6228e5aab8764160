/*
 * Draws one solid either turned in space, with shaded faces and dimension lines, or unfolded as a
 * net with labelled faces. New dimensions make the built outline, net and edges stale; they are
 * built again at once if the widget is visible, otherwise when it is shown or painted. Turning
 * changes two angles and repaints without building. Painting goes through paintFigure, which takes
 * a painter and a target rectangle and records where texts, lines and pieces landed, so that later
 * texts avoid earlier ones. The same content is put in words for assistive technology after a
 * change of mode, angle, language or built data.
 */
#include "SolidView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>

#include "FaceTexts.h"
#include "Texts.h"
#include "Widgets.h"

namespace forms {
namespace {

// Degrees. At the first turn and tilt the solid is seen from the front and above: Side() calls a
// turn of 30 the front and a tilt over 15 from above.
constexpr double kFirstTurn = 30;
constexpr double kFirstTilt = 20;
// Degrees for one arrow key: 24 presses to the side make a full turn.
constexpr double kKeyStep = 15;
// Dragging 100 pixels turns the solid by 50 degrees.
constexpr double kDegreesPerPixel = 0.5;
// Faces meeting at more than this many degrees show their common edge; a curved surface's
// small faces meet at a few degrees.
constexpr double kSharpDegrees = 25;
constexpr int kTextPixels = 11;
constexpr double kMargin = 6;

// A point or direction in space: x to the right, y away from the viewer, z up.
struct Vec {
    double x, y, z;
};
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Unit(Vec v) {
    const double length = std::sqrt(Dot(v, v));
    // A vector without length stays zero instead of becoming NaN. As the normal of a face without
    // area it then fails the test for facing the viewer, and the face is not painted.
    return length > 0 ? Vec{v.x / length, v.y / length, v.z / length} : Vec{0, 0, 0};
}

// A face's normal by Newell's method, which holds for any flat polygon.
Vec Normal(const calc::Outline& outline, const std::vector<int>& face) {
    // The sum's length is twice the polygon's area and its direction follows the corners' order:
    // counter-clockwise seen from outside points outwards. The square (0,0), (1,0), (1,1), (0,1)
    // at z = 0 gives (0, 0, 2), so straight up. Reversing a face's corners would make paintSpace
    // take its front for its back.
    Vec sum{0, 0, 0};
    for (std::size_t i = 0; i < face.size(); ++i) {
        const calc::Point3& a = outline.vertices[std::size_t(face[i])];
        const calc::Point3& b = outline.vertices[std::size_t(face[(i + 1) % face.size()])];
        sum.x += (a.y - b.y) * (a.z + b.z);
        sum.y += (a.z - b.z) * (a.x + b.x);
        sum.z += (a.x - b.x) * (a.y + b.y);
    }
    return Unit(sum);
}

// Turned around the vertical axis, then tilted towards the viewer, who looks along +y.
struct Turn {
    // The sines and cosines are worked out once, as one Turn is applied to all the vertices,
    // normals and marks of a frame.
    double cosTurn, sinTurn, cosTilt, sinTilt;
    Turn(double turn, double tilt) {
        const double a = turn * std::numbers::pi / 180, b = tilt * std::numbers::pi / 180;
        cosTurn = std::cos(a);
        sinTurn = std::sin(a);
        cosTilt = std::cos(b);
        sinTilt = std::sin(b);
    }
    Vec operator()(Vec p) const {
        const double x = p.x * cosTurn - p.y * sinTurn;
        const double y = p.x * sinTurn + p.y * cosTurn;
        // A positive tilt brings the top nearer, to a smaller y, and lifts what lies behind, which
        // shows the solid from above.
        return {x, y * cosTilt - p.z * sinTilt, y * sinTilt + p.z * cosTilt};
    }
};

bool DarkGround(const QPalette& palette) {
    // A window colour under half lightness counts as dark; the marks and fills are then chosen to
    // stand out against it.
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QColor Mix(const QColor& a, const QColor& b, double share) {
    // A share of 0 gives a, 1 gives b. The results stay within 0 to 1 as long as the share does.
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

QColor MarkColour(const QPalette& palette) {
    return DarkGround(palette) ? QColor(255, 120, 120) : QColor(200, 0, 0);
}

// The middle of a polygon's area; of its corners where it has none.
QPointF Centroid(const QPolygonF& polygon) {
    // The shoelace sum. Its sign depends on the corners' direction, but the weighted sum carries
    // the same sign, so the quotient is right for both.
    double twiceArea = 0;
    QPointF sum(0, 0);
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % polygon.size()];
        const double cross = a.x() * b.y() - b.x() * a.y();
        twiceArea += cross;
        sum += (a + b) * cross;
    }
    // Corners on one line, or none at all, would lead to a division by zero. The mean of the
    // corners stands in, and an empty polygon gives the origin.
    if (std::abs(twiceArea) < 1e-9) {
        QPointF corners(0, 0);
        for (const QPointF& p : polygon) corners += p;
        return polygon.isEmpty() ? corners : corners / double(polygon.size());
    }
    return sum / (3 * twiceArea);
}

// The point of a rectangle's edge nearest to a point outside it.
QPointF NearestOnRect(const QRectF& rect, const QPointF& point) {
    return {std::clamp(point.x(), rect.left(), rect.right()),
            std::clamp(point.y(), rect.top(), rect.bottom())};
}

// The side it is seen from, in words.
QString Side(double turn, double tilt) {
    // The inner fmod may be negative, so 360 is added before the second one. The 45 centres each
    // side on its quarter: a turn of 30 gives 75 and the front, 45 gives 90 and the left, -46
    // gives 359 and the right.
    const double around = std::fmod(std::fmod(turn, 360) + 360 + 45, 360);
    const QString sides[] = {SolidView::tr("de frente"), SolidView::tr("da esquerda"),
                             SolidView::tr("de trás"), SolidView::tr("da direita")};
    QString side = sides[int(around / 90) % 4];
    if (tilt > 15) return SolidView::tr("%1 e de cima").arg(side);
    if (tilt < -15) return SolidView::tr("%1 e de baixo").arg(side);
    return side;
}

}  // namespace

SolidView::SolidView(const calc::SolidInfo& solid, QWidget* parent)
    : QWidget(parent), solid_(solid), turn_(kFirstTurn), tilt_(kFirstTilt) {
    setFocusPolicy(Qt::StrongFocus);
    SetAccessibleRole(this, QAccessible::Graphic);
    setFont(Arial(kTextPixels));
    // The widget is not visible yet, so this leaves the building for later.
    rebuild();
}

void SolidView::setMode(Mode mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    describe();
    update();
}

// An empty vector means there are no results: the solid is then drawn in the picture's own
// proportions and described without numbers. The separators count as a change too, since the
// measures in the texts are written with them.
void SolidView::setDimensions(const std::vector<calc::Extended>& computed,
                              const calc::Separators& separators) {
    if (computed == computed_ && separators.decimal == separators_.decimal &&
        separators.thousands == separators_.thousands)
        return;
    computed_ = computed;
    separators_ = separators;
    rebuild();
}

void SolidView::resetTurn() {
    turn_ = kFirstTurn;
    tilt_ = kFirstTilt;
    describe();
    update();
}

QString SolidView::seenFrom() const {
    return tr("Visto %1.").arg(Side(turn_, tilt_));
}

void SolidView::turnBy(double turn, double tilt) {
    // fmod keeps the sign, so the turn lies between -360 and 360 and does not grow with long use;
    // Side() takes care of negative ones.
    turn_ = std::fmod(turn_ + turn, 360);
    // Stopping short of 90 keeps the solid from tipping over. From 20 degrees the fifth press of
    // the down key would reach 95 and is held at 89.
    tilt_ = std::clamp(tilt_ + tilt, -89.0, 89.0);
    describe();
    update();
}

void SolidView::rebuild() {
    // A view that is not shown is laid out when it is painted or comes up: the pages' views,
    // made at start-up, are mostly never looked at.
    built_ = false;
    // showEvent and paintFigure look at built_ and build then.
    if (!isVisible()) return;
    build();
    update();
}

void SolidView::build() {
    built_ = true;
    // The picture's dimensions may be capped and so differ from the computed ones. The outline and
    // net_ are drawn from them, while measured_ holds the net at the true dimensions, from which
    // areas are written. Both nets must list their faces in the same order, as a label takes its
    // name from one and its area from the other by one index.
    shown_ = calc::ForPicture(solid_.geometry, computed_);
    const calc::Dimensions shown(shown_.values.data(), solid_.letters.size());
    outline_ = calc::SolidOutline(solid_.geometry, shown);
    net_ = calc::SolidNet(solid_, shown);
    measured_ = computed_.empty() ? calc::Net{} : calc::SolidNet(solid_, computed_);

    // Each edge once, with the faces on its two sides.
    edges_.clear();
    sharp_.clear();
    // Keyed by an edge's direction. Two neighbouring faces with the same sense of corners run
    // along their common edge in opposite directions, so (3, 7) belongs to one and (7, 3) to the
    // other.
    std::map<std::pair<int, int>, int> leftOf;
    for (std::size_t f = 0; f < outline_.faces.size(); ++f) {
        const auto& face = outline_.faces[f];
        for (std::size_t i = 0; i < face.size(); ++i)
            leftOf[{face[i], face[(i + 1) % face.size()]}] = int(f);
    }
    // Kept in the solid's own axes, before any turn, so a new angle needs them turned but not
    // computed again.
    normals_.clear();
    std::vector<Vec> normals;
    for (const auto& face : outline_.faces) {
        normals.push_back(Normal(outline_, face));
        normals_.push_back({normals.back().x, normals.back().y, normals.back().z});
    }
    // Unit normals have the cosine of the angle between them as their product, which falls as the
    // angle grows: below about 0.906 the faces meet at more than 25 degrees.
    const double sharpCosine = std::cos(kSharpDegrees * std::numbers::pi / 180);
    for (const auto& [edge, left] : leftOf) {
        // Of the two directions the one with the smaller index first is kept, so an edge is not
        // drawn twice. One that has no face on its other side is left out.
        if (edge.first > edge.second) continue;
        const auto other = leftOf.find({edge.second, edge.first});
        if (other == leftOf.end()) continue;
        // edges_ and sharp_ grow together and are read by the same index in paintSpace.
        edges_.push_back({edge.first, edge.second, left, other->second});
        sharp_.push_back(Dot(normals[std::size_t(left)], normals[std::size_t(other->second)]) <
                         sharpCosine);
    }
    describe();
}

// Writes lengths as well as areas: describe() uses it for the dimensions too. The value is
// narrowed to double only here, for the text.
QString SolidView::area(calc::Extended value) const {
    return QString::fromStdString(calc::FormatMeasure(static_cast<double>(value), separators_));
}

void SolidView::describe() {
    const QString caption = Shown(solid_.caption);
    if (mode_ == Mode::Space) {
        setAccessibleName(tr("%1 em 3D").arg(caption));
        QStringList measures;
        // The letters and the computed values go in the same order, one letter to a value.
        for (std::size_t i = 0; i < computed_.size(); ++i)
            measures << QStringLiteral("%1 %2").arg(QString(QLatin1Char(solid_.letters[i])),
                                                    area(computed_[i]));
        QString description =
            computed_.empty()
                ? tr("%1 nas proporções do desenho, visto %2.").arg(caption, Side(turn_, tilt_))
                : tr("%1 de %2, visto %3.")
                      .arg(caption, measures.join(QStringLiteral(", ")), Side(turn_, tilt_));
        if (shown_.capped) description += QLatin1Char(' ') + tr("Fora de escala.");
        setAccessibleDescription(description);
        return;
    }
    setAccessibleName(tr("Planificação: %1").arg(caption));
    QStringList parts;
    if (!net_.flat) parts << Shown(net_.explanation);
    // With results, the faces at the true dimensions are described, even where the picture is
    // capped; without them, the names of the shapes must do.
    const auto& faces = computed_.empty() ? net_.faces : measured_.faces;
    const auto at = [this](calc::Extended value) { return area(value); };
    for (const calc::NetFace& face : faces) {
        const QString name = Shown(face.name);
        const QString shape =
            computed_.empty() ? FaceShapeName(face.shape) : FaceDescription(face, at);
        QString part = face.count > 1
                           ? tr("%1 (%2 iguais): %3").arg(name).arg(face.count).arg(shape)
                           : tr("%1: %2").arg(name, shape);
        if (!computed_.empty())
            part += face.count > 1 ? tr(", área %1 cada").arg(area(face.area))
                                   : tr(", área %1").arg(area(face.area));
        parts << part + QLatin1Char('.');
    }
    if (!computed_.empty()) parts << tr("Soma das áreas: %1.").arg(area(calc::NetTotal(measured_)));
    setAccessibleDescription(parts.join(QLatin1Char(' ')));
}

void SolidView::showEvent(QShowEvent* event) {
    // Built before the widget is painted, so that its accessible texts are in place when it comes
    // up.
    if (!built_) build();
    QWidget::showEvent(event);
}

void SolidView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    paintFigure(painter, rect());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Moved in by half a pixel, the line of one pixel falls on whole pixels and inside the
        // widget instead of being smeared over two rows.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void SolidView::paintFigure(QPainter& painter, const QRectF& target, bool areas) {
    // A target may be painted for a widget that has not been shown, so the build cannot be left to
    // showEvent.
    if (!built_) build();
    // Laid out at the widget's own size, where its texts fit, and scaled whole into the target.
    const double scale = std::min(target.width() / width(), target.height() / height());
    // Centred in the target. A widget of 200 by 100 in a target of 400 by 300 gets the scale 2,
    // fills 400 by 200 and leaves 50 above and below. The painter's state is restored at the end
    // for the caller.
    painter.save();
    painter.translate(target.center() - QPointF(width(), height()) * scale / 2);
    painter.scale(scale, scale);
    painter.setFont(font());
    // Filled afresh by each painting, in the widget's coordinates before scaling. Texts left from
    // the last frame would otherwise push the new letters and labels away.
    textAreas_.clear();
    markLines_.clear();
    netLabels_.clear();
    netPieces_.clear();
    QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (shown_.capped) {
        const QString note = tr("Fora de escala");
        const QRectF where = painter.boundingRect(area, Qt::AlignLeft | Qt::AlignBottom, note);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(where, Qt::AlignLeft | Qt::AlignBottom, note);
        textAreas_.push_back(where);
        // The figure is laid out above the note, so the two cannot meet.
        area.setBottom(where.top() - 2);
    }
    if (mode_ == Mode::Space)
        paintSpace(painter, area);
    else
        paintNet(painter, area, areas);
    painter.restore();
}

void SolidView::paintSpace(QPainter& painter, QRectF area) {
    const Turn turned(turn_, tilt_);
    // Centred on the middle of its box and sized by its farthest point, the dimension lines'
    // ends counted, so that turning it neither moves nor resizes it.
    std::vector<Vec> drawn;
    for (const calc::Point3& p : outline_.vertices) drawn.push_back({p.x, p.y, p.z});
    for (const calc::Outline::Mark& m : outline_.marks) {
        drawn.push_back({m.from.x, m.from.y, m.from.z});
        drawn.push_back({m.to.x, m.to.y, m.to.z});
    }
    Vec low{HUGE_VAL, HUGE_VAL, HUGE_VAL}, high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const Vec& p : drawn) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const Vec centre{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
    double reach = 0;
    for (const Vec& p : drawn) reach = std::max(reach, std::sqrt(Dot(p - centre, p - centre)));
    // Leaves before the division by reach: with no points, or all in one place, there is nothing
    // to size.
    if (reach <= 0) return;
    // A letter stands beside the middle of its line, which lies within the reach, its box's
    // centre 0.6 of its height away: room for that at each side, and for the lines' pens.
    QFont letters = font();
    letters.setBold(true);
    letters.setPixelSize(kTextPixels + 2);
    painter.setFont(letters);
    QSizeF letterBox;
    for (const char letter : solid_.letters)
        letterBox = letterBox.expandedTo(
            painter.boundingRect(QRectF(), Qt::AlignCenter, QString(QLatin1Char(letter))).size());
    const double pens = 1.5;
    const double lift = letterBox.height() * 0.6;
    // Half the area less the letter's room, over the reach. With a letter box of 10 by 16 the lift
    // is 9.6; an area of 188 by 188 leaves 77.9 across and 74.9 down, so a reach of 5 gives 14.98
    // pixels a unit.
    const double scale = std::min(area.width() / 2 - lift - letterBox.width() / 2 - pens,
                                  area.height() / 2 - lift - letterBox.height() / 2 - pens) /
                         reach;
    // The letters alone take up the area; a negative scale would draw the solid mirrored.
    if (scale <= 0) return;
    const QPointF middle = area.center();
    std::vector<Vec> view;
    std::vector<QPointF> screen;
    for (const calc::Point3& p : outline_.vertices) {
        const Vec v = turned(Vec{p.x, p.y, p.z} - centre);
        view.push_back(v);
        // Height is taken away because pixels count downwards. Depth does not move a point, so
        // parallel edges stay parallel.
        screen.emplace_back(middle.x() + scale * v.x, middle.y() - scale * v.z);
    }

    // Light from the upper left, in front of the solid.
    const Vec light = Unit({-0.5, -0.6, 0.65});
    const QColor ground = palette().color(QPalette::Base);
    const QColor body = Mix(QColor(70, 130, 200), ground, DarkGround(palette()) ? 0.25 : 0.15);
    // Inside this function the name hides the Shown() that gives the texts to display.
    struct Shown {
        double depth;
        std::size_t face;
        QColor colour;
    };
    std::vector<Shown> shown;
    std::vector<bool> facing(outline_.faces.size());
    for (std::size_t f = 0; f < outline_.faces.size(); ++f) {
        const auto& face = outline_.faces[f];
        const calc::Point3& normal = normals_[f];
        const Vec n = turned({normal.x, normal.y, normal.z});
        // The viewer looks along +y, so a normal with a negative y points back at him. A face seen
        // exactly edge-on counts as turned away.
        facing[f] = n.y < 0;
        if (!facing[f]) continue;
        double depth = 0;
        for (const int i : face) depth += view[std::size_t(i)].y;
        // The normal is already turned, so the light stays with the viewer while the solid moves.
        // Brightness runs from 0.45 for a face turned from the light to 1 for one square to it.
        const double lit = 0.45 + 0.55 * std::max(0.0, Dot(n, light));
        // A face's depth is the mean y of its corners; a larger one is farther away.
        shown.push_back({depth / double(face.size()), f,
                         QColor::fromRgbF(float(std::min(1.0, body.redF() * lit)),
                                          float(std::min(1.0, body.greenF() * lit)),
                                          float(std::min(1.0, body.blueF() * lit)))});
    }
    // Farthest first, so that a nearer face covers it.
    std::sort(shown.begin(), shown.end(),
              [](const Shown& a, const Shown& b) { return a.depth > b.depth; });
    // Filled without smoothing, which tiles neighbours without a seam and keeps a frame of
    // the torus quick; the outline's edges, drawn smooth over them, give the smooth contour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    QPolygonF polygon;
    for (const Shown& face : shown) {
        polygon.clear();
        for (const int i : outline_.faces[face.face]) polygon << screen[std::size_t(i)];
        painter.setBrush(face.colour);
        painter.drawPolygon(polygon);
    }
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor line = palette().color(QPalette::Text);
    // Where a solid is not convex, a nearer part can cover an edge whose faces look at the viewer,
    // so this test would not tell hidden edges, and none are drawn.
    if (outline_.convex) {
        // A convex solid hides exactly the edges between two faces turned away.
        for (std::size_t e = 0; e < edges_.size(); ++e) {
            const Edge& edge = edges_[e];
            const bool front = facing[std::size_t(edge.left)] || facing[std::size_t(edge.right)];
            // One face seen and the other not: the edge lies on the contour. On a curved surface
            // it is drawn for that alone, and which edges these are changes with the turn; the
            // other smooth edges would cover the surface with stripes.
            const bool outlineEdge =
                facing[std::size_t(edge.left)] != facing[std::size_t(edge.right)];
            if (!sharp_[e] && !outlineEdge) continue;
            if (front) {
                painter.setPen(QPen(line, 1.3));
            } else {
                painter.setPen(QPen(Mix(line, ground, 0.35), 1, Qt::DashLine));
            }
            painter.drawLine(screen[std::size_t(edge.from)], screen[std::size_t(edge.to)]);
        }
    }

    // The dimension lines and their letters, over the solid.
    const QColor mark = MarkColour(palette());
    for (const calc::Outline::Mark& m : outline_.marks) {
        const Vec from = turned(Vec{m.from.x, m.from.y, m.from.z} - centre);
        const Vec to = turned(Vec{m.to.x, m.to.y, m.to.z} - centre);
        const QPointF a(middle.x() + scale * from.x, middle.y() - scale * from.z);
        const QPointF b(middle.x() + scale * to.x, middle.y() - scale * to.z);
        painter.setPen(QPen(mark, 1.2));
        painter.drawLine(a, b);
        markLines_.emplace_back(a, b);
        // The letter beside its line, away from it: at the middle, or nearer an end where
        // another letter stands there. Beside any point of the line it stays in the room the
        // scale left.
        const QPointF along = b - a;
        const double length = std::hypot(along.x(), along.y());
        // At right angles to the line: (30, 40) gives (-0.8, 0.6). A line seen end-on has no
        // direction of its own, so its letter goes to the right.
        QPointF away =
            length > 1 ? QPointF(-along.y() / length, along.x() / length) : QPointF(1, 0);
        // Turned round where it points at the middle, so the letter stands on the outer side of
        // its line.
        if (QPointF::dotProduct(away, (a + b) / 2 - middle) < 0) away = -away;
        const QString letter(QLatin1Char(m.letter));
        QRectF box = painter.boundingRect(QRectF(), Qt::AlignCenter, letter);
        // The middle first, then nearer one end or the other. If all five places are taken, the
        // letter stays at the last one.
        for (const double share : {0.5, 0.35, 0.65, 0.2, 0.8}) {
            box.moveCenter(a + along * share + away * lift);
            if (std::none_of(textAreas_.begin(), textAreas_.end(),
                             [&](const QRectF& other) { return other.intersects(box); }))
                break;
        }
        painter.drawText(box, Qt::AlignCenter, letter);
        textAreas_.push_back(box);
    }
}

void SolidView::paintNet(QPainter& painter, QRectF area, bool areas) {
    const QColor text = palette().color(QPalette::Text);
    painter.setPen(text);
    if (!net_.flat) {
        const QString note = Shown(net_.explanation);
        const QRectF where = painter.boundingRect(area, Qt::AlignLeft | Qt::TextWordWrap, note);
        painter.drawText(where, Qt::AlignLeft | Qt::TextWordWrap, note);
        textAreas_.push_back(where);
        // The net gets the room under the explanation.
        area.setTop(where.bottom() + 4);
    }
    double left = HUGE_VAL, right = -HUGE_VAL, bottom = HUGE_VAL, top = -HUGE_VAL;
    for (const calc::NetFace& face : net_.faces)
        for (const calc::Polygon2& piece : face.pieces)
            for (const calc::Point2& p : piece) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                bottom = std::min(bottom, p.y);
                top = std::max(top, p.y);
            }
    // Written as a negation so that it also holds for a net without points, whose limits are still
    // infinite. Past it, neither division below is by zero.
    if (!(right > left && top > bottom)) return;
    // As large as the room allows, smaller where a label finds no room beside its face.
    const double fill = std::min(area.width() / (right - left), area.height() / (top - bottom));
    const std::vector<QRectF> notes = textAreas_;
    std::function<QPointF(const calc::Point2&)> at;
    // Eight sizes at most, from 1 down to about 0.32. If the last fails as well, the net is drawn
    // at that size with the labels placed so far.
    for (double share = 1; share > 0.3; share *= 0.85) {
        const double scale = fill * share;
        // Chosen so that the middle of the net's bounds lands on the middle of the area; the signs
        // differ because the net's y goes up and the screen's down.
        const QPointF origin(area.center().x() - scale * (left + right) / 2,
                             area.center().y() + scale * (bottom + top) / 2);
        at = [origin, scale](const calc::Point2& p) {
            return QPointF(origin.x() + scale * p.x, origin.y() - scale * p.y);
        };
        // Labels from a failed try are dropped, while the notes written before the net stay in the
        // way of the new ones.
        textAreas_ = notes;
        if (placeNetLabels(painter, area, at, areas)) break;
    }
    const QColor ground = palette().color(QPalette::Base);
    const QColor fillColour = Mix(QColor(70, 130, 200), ground, DarkGround(palette()) ? 0.45 : 0.7);
    painter.setBrush(fillColour);
    painter.setPen(QPen(text, 1));
    for (const QPainterPath& piece : netPieces_) painter.drawPath(piece);
    for (const NetLabel& label : netLabels_) {
        // A label inside its piece has a null line and needs no leader.
        if (!label.leader.isNull()) {
            painter.setPen(QPen(text, 1));
            painter.drawLine(label.leader);
            painter.setBrush(text);
            painter.drawEllipse(label.leader.p1(), 1.5, 1.5);
        }
    }
    // Texts come last, over the fills and leaders.
    painter.setPen(text);
    for (std::size_t i = 0; i < netLabels_.size(); ++i)
        painter.drawText(netLabels_[i].box, Qt::AlignCenter, labelTexts_[i]);
}

// Places a label for the pieces at one scale, or returns false when a face's first piece finds no
// room, and the caller tries a smaller scale. Nothing is drawn here: the painter only measures the
// texts.
bool SolidView::placeNetLabels(QPainter& painter, const QRectF& area,
                               const std::function<QPointF(const calc::Point2&)>& at, bool areas) {
    netPieces_.clear();
    netLabels_.clear();
    labelTexts_.clear();
    struct Piece {
        std::size_t face;
        bool first;  // the face's first piece, which must carry its label
        QPolygonF outline;
    };
    // Runs in step with netPieces_. All pieces are laid out before the first label, since a label
    // must keep clear of those that come later too.
    std::vector<Piece> pieces;
    for (std::size_t f = 0; f < net_.faces.size(); ++f) {
        bool first = true;
        for (const calc::Polygon2& piece : net_.faces[f].pieces) {
            QPolygonF outline;
            for (const calc::Point2& p : piece) outline << at(p);
            QPainterPath path;
            path.addPolygon(outline);
            path.closeSubpath();
            netPieces_.push_back(path);
            pieces.push_back({f, first, outline});
            first = false;
        }
    }
    const auto overFace = [&](const QRectF& box) {
        return std::any_of(netPieces_.begin(), netPieces_.end(),
                           [&](const QPainterPath& path) { return path.intersects(box); });
    };
    const auto overText = [&](const QRectF& box) {
        return std::any_of(textAreas_.begin(), textAreas_.end(),
                           [&](const QRectF& other) { return other.intersects(box); });
    };
    constexpr double kPad = 2;
    constexpr int kGrid = 8;
    constexpr int kDirections = 24;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const QPainterPath& path = netPieces_[i];
        QString label = Shown(net_.faces[piece.face].name);
        if (areas && !computed_.empty())
            label += QLatin1Char('\n') + this->area(measured_.faces[piece.face].area);
        // The padding is part of the box that is tested, which keeps two pixels between the text
        // and any edge or other text.
        const QSizeF size = painter.boundingRect(QRectF(), Qt::AlignCenter, label)
                                .size()
                                .grownBy(QMarginsF(kPad, kPad, kPad, kPad));
        const QPointF centre = Centroid(piece.outline);
        QRectF box(QPointF(), size);
        // Inside the piece, as near its middle as it fits.
        const QRectF bounds = path.boundingRect();
        std::optional<QRectF> inside;
        double nearest = HUGE_VAL;
        for (int gx = 0; gx <= kGrid; ++gx)
            for (int gy = 0; gy <= kGrid; ++gy) {
                // The grid's first spot is a corner of the bounds, where a box could not fit
                // inside, so that turn tries the centroid instead. It comes first, and if the box
                // fits there its distance of 0 rules out the rest.
                const QPointF spot = gx == 0 && gy == 0
                                         ? centre
                                         : bounds.topLeft() + QPointF(bounds.width() * gx / kGrid,
                                                                      bounds.height() * gy / kGrid);
                box.moveCenter(spot);
                const double distance = QLineF(spot, centre).length();
                // The distance is compared first because it costs least; the path tests run only
                // for spots that would be an improvement.
                if (distance >= nearest || !path.contains(box) || overText(box)) continue;
                const bool alone = std::none_of(netPieces_.begin(), netPieces_.end(),
                                                [&](const QPainterPath& other) {
                                                    // Compares addresses: path refers to an element of
                                                    // netPieces_, which must not change during this
                                                    // search.
                                                    return &other != &path && other.intersects(box);
                                                });
                if (!alone) continue;
                nearest = distance;
                inside = box;
            }
        if (inside) {
            netLabels_.push_back({piece.face, *inside, path, QLineF()});
            // labelTexts_ and netLabels_ must grow together, as paintNet pairs them by index.
            labelTexts_.push_back(label);
            textAreas_.push_back(*inside);
            continue;
        }
        // A piece that repeats a face already labelled may stay bare.
        if (!piece.first) continue;
        // Beside the piece, clear of every face, with a leader line that crosses no other piece.
        std::optional<NetLabel> beside;
        const double step = 3;
        const double farthest = std::hypot(area.width(), area.height());
        // Rings 3 pixels apart, each tried in 24 directions 15 degrees apart, starting to the
        // right. The first free place ends the search, so the leader stays short.
        for (double reach = step; reach < farthest && !beside; reach += step) {
            for (int d = 0; d < kDirections && !beside; ++d) {
                const double angle = 2 * std::numbers::pi * d / kDirections;
                box.moveCenter(centre + reach * QPointF(std::cos(angle), std::sin(angle)));
                if (!area.contains(box) || overFace(box) || overText(box)) continue;
                const QLineF leader(centre, NearestOnRect(box, centre));
                bool crosses = false;
                for (std::size_t j = 0; j < netPieces_.size() && !crosses; ++j) {
                    if (j == i) continue;
                    // Looks at 15 points along the leader, without its ends; the piece's own path
                    // was passed over above, since the leader starts in it.
                    for (int k = 1; k < 16 && !crosses; ++k)
                        crosses = netPieces_[j].contains(leader.pointAt(k / 16.0));
                }
                if (!crosses) beside = NetLabel{piece.face, box, path, leader};
            }
        }
        if (!beside) return false;
        netLabels_.push_back(*beside);
        labelTexts_.push_back(label);
        textAreas_.push_back(beside->box);
    }
    return true;
}

void SolidView::mousePressEvent(QMouseEvent* event) {
    // Where the next move is measured from; mouseMoveEvent sets it again, so each move adds just
    // its own step.
    dragFrom_ = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
}

void SolidView::mouseMoveEvent(QMouseEvent* event) {
    // A net has no turn, so dragging does nothing there.
    if (mode_ != Mode::Space || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint now = event->position().toPoint();
    const QPoint moved = now - dragFrom_;
    dragFrom_ = now;
    // The near side follows the mouse: to the right turns it right, and downwards shows more of
    // the top.
    turnBy(moved.x() * kDegreesPerPixel, moved.y() * kDegreesPerPixel);
}

void SolidView::keyPressEvent(QKeyEvent* event) {
    if (mode_ == Mode::Space) {
        // Each arrow turns it as dragging the mouse that way does.
        switch (event->key()) {
            case Qt::Key_Left:
                turnBy(-kKeyStep, 0);
                break;
            case Qt::Key_Right:
                turnBy(kKeyStep, 0);
                break;
            case Qt::Key_Up:
                turnBy(0, -kKeyStep);
                break;
            case Qt::Key_Down:
                turnBy(0, kKeyStep);
                break;
            case Qt::Key_Home:
                resetTurn();
                break;
            default:
                // Other keys, and the arrows while the net is shown, go to the base class, which
                // leaves them for the parent widget.
                QWidget::keyPressEvent(event);
                return;
        }
        // Sent for keys but not for dragging, after the angles have changed, so a receiver that
        // asks seenFrom() gets the new side.
        emit turnedByKey();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SolidView::changeEvent(QEvent* event) {
    // The accessible texts are stored in translated form and must be made again, while the painted
    // ones are looked up at each painting.
    if (event->type() == QEvent::LanguageChange) describe();
    QWidget::changeEvent(event);
}

}  // namespace forms
