// The net to cut out and fold: the solid's net laid out on paper in millimetres, with its
// cut and fold lines, one glue tab per join, the curved solids' gores, a scale that fits the
// paper or pages to tape together.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "geometry.h"
#include "solids.h"
#include "translatable.h"

namespace calc {

// What to do with a net at true size that does not fit the paper.
enum class Overflow {
    Reduce,  // the largest usual scale that fits (1:2, 1:5, 1:10, ...)
    Tile,    // true size over several pages taped together
};

struct CutoutOptions {
    Overflow overflow = Overflow::Reduce;
    int gores = 8;              // the sphere's and the cap's, 8 or 12
    bool enlargeSmall = false;  // take the enlarged scale offered for faces too small to cut
};

// Paper to solid: 1:5 is {1, 5}, 2:1 is {2, 1}.
struct Scale {
    double paper = 1;
    double solid = 1;
    double Factor() const { return paper / solid; }
};

struct Segment2 {
    Point2 from;
    Point2 to;
};
using Polyline2 = std::vector<Point2>;

// A face as it goes on paper, counter-clockwise, in millimetres.
struct CutFace {
    std::string_view name;  // translatable, scope "calc"
    Polygon2 outline;
    Point2 label;  // well inside, for its name
};

// Two edges of the net that meet on the solid. The edge of a face is the run of outline
// points from `first` to `last` (indices, wrapping round), in the face's own order.
struct NetEdge {
    int face;
    int first;
    int last;
};
struct Join {
    NetEdge a;
    NetEdge b;
    // A circle glued to its lateral face, or a gore's base to the cap's base circle: a ring of
    // small notched tabs around the circle; otherwise one tab.
    bool ring = false;
    std::vector<int> tabs;  // indices into Cutout::tabs
};

struct Tab {
    Polygon2 outline;  // counter-clockwise; its base lies on the edge it is glued by
    int join;
};

// One sheet of a tiled net: the rectangle of the net it shows, in the net's millimetres.
struct CutoutPage {
    double left, bottom, right, top;
    int row, column;  // from 1, rows from the top
    int number;       // from 1, in reading order
};

struct GoreFigures {
    int count;
    double paperArea;    // of the gores' outlines, in the solid's units²
    double surfaceArea;  // of the curved surface they stand for: 4π(D/2)² for the sphere
};

struct Cutout {
    // Why there is nothing to cut (the torus, dimensions that make no solid); empty otherwise.
    std::string_view noNet;
    std::vector<CutFace> faces;
    std::vector<Tab> tabs;
    std::vector<Join> joins;
    // What the sheet draws: cut lines solid, fold lines dashed, each line once.
    std::vector<Polyline2> cuts;
    std::vector<Polyline2> folds;
    // Empty when the net fills the page with no unit: not to scale.
    std::optional<Scale> scale;
    // A face narrower than scissors can follow at the scale used, and the enlarged scale
    // offered for it, if one fits the paper.
    bool tooSmallToCut = false;
    std::optional<Scale> enlarged;
    // The reduced scale was taken because tiling at true size would take too many pages.
    bool tooManyPages = false;
    std::optional<double> sectorDegrees;  // the cone's and the frustum's lateral face
    std::optional<Point2> sectorMark;     // where its angle is written: inside, by its apex
    std::optional<GoreFigures> gores;
    // One page unless tiled; neighbouring pages share a strip `overlap` wide.
    std::vector<CutoutPage> pages;
    bool tiled = false;
    double overlap = 0;
};

// Room the net may use on one page, in millimetres.
struct PaperArea {
    double width;
    double height;
};

inline constexpr double kCutoutOverlap = 10;   // mm of each page under its neighbour
inline constexpr double kNarrowestCut = 10;    // mm: a face narrower is hard to cut out
inline constexpr double kSmallestNet = 20;     // mm: a net smaller is a speck, enlarged
inline constexpr int kMostCutoutPages = 2000;  // more is not a net anyone tapes together

// The printable net of the solid with dimensions `in`, one solid unit being
// `millimetresPerUnit` mm (none: no unit, the net fills the page).
Cutout BuildCutout(SolidKind kind, Dimensions in, std::optional<double> millimetresPerUnit,
                   PaperArea paper, const CutoutOptions& options = {});

// The area of a simple polygon, positive when counter-clockwise.
double SignedArea(const Polygon2& polygon);

inline constexpr std::string_view kNoNetOfTorusOnPaper = QT_TRANSLATE_NOOP(
    "calc",
    "O toro não se recorta em papel: sua superfície curva-se para fora no lado de fora e "
    "para dentro no lado do furo, e o papel só se dobra numa direção de cada vez, sem "
    "esticar nem encolher.");
inline constexpr std::string_view kNoNetOfInvalid =
    QT_TRANSLATE_NOOP("calc", "Estas dimensões não formam um sólido que se possa recortar.");
inline constexpr std::string_view kFaceGore = QT_TRANSLATE_NOOP("calc", "Fuso");

}  // namespace calc
