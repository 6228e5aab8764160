#include "cutout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <utility>

namespace calc {
namespace {

constexpr double kPiD = std::numbers::pi;
constexpr double kTabHeight = 6;      // mm, a straight tab's width off its edge
constexpr double kRingTabHeight = 5;  // mm, at most, for the small tabs round a circle
constexpr double kGoreGap = 4;        // mm between a gore's tab and the next gore
constexpr double kCurveError = 0.02;  // mm a curve's chords may stray from it
constexpr double kTolerance = 1e-6;   // mm: points closer are the same
// More chords than any circle on the most pages needs: a bound on the work for any size.
constexpr int kMostCurveSteps = 4096;
constexpr int kMostRingTabs = 72;

Point2 operator+(Point2 a, Point2 b) {
    return {a.x + b.x, a.y + b.y};
}
Point2 operator-(Point2 a, Point2 b) {
    return {a.x - b.x, a.y - b.y};
}
Point2 operator*(double k, Point2 a) {
    return {k * a.x, k * a.y};
}
double Cross(Point2 a, Point2 b) {
    return a.x * b.y - a.y * b.x;
}
double Dot(Point2 a, Point2 b) {
    return a.x * b.x + a.y * b.y;
}
double Length(Point2 a) {
    return std::hypot(a.x, a.y);
}
bool Same(Point2 a, Point2 b, double tolerance) {
    return Length(a - b) <= tolerance;
}
Point2 Direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

struct Box {
    double left = std::numeric_limits<double>::infinity();
    double bottom = left;
    double right = -left;
    double top = -left;
    void Add(Point2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    void Add(const Polygon2& polygon) {
        for (Point2 p : polygon) Add(p);
    }
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    bool Meets(const Box& other, double margin) const {
        return left <= other.right + margin && other.left <= right + margin &&
               bottom <= other.top + margin && other.bottom <= top + margin;
    }
};

Box BoxOf(const Polygon2& polygon) {
    Box box;
    box.Add(polygon);
    return box;
}

double DistanceToSegment(Point2 p, Point2 a, Point2 b) {
    const Point2 ab = b - a;
    const double length2 = Dot(ab, ab);
    const double t = length2 == 0 ? 0 : std::clamp(Dot(p - a, ab) / length2, 0.0, 1.0);
    return Length(p - (a + t * ab));
}

double DistanceToOutline(Point2 p, const Polygon2& polygon) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < polygon.size(); ++i)
        nearest =
            std::min(nearest, DistanceToSegment(p, polygon[i], polygon[(i + 1) % polygon.size()]));
    return nearest;
}

bool Inside(Point2 p, const Polygon2& polygon) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether the segments cross each other, each leaving the other's line by more than
// `tolerance` on both sides: touching, and running along each other, are not crossing.
bool Cross(Point2 p1, Point2 p2, Point2 q1, Point2 q2, double tolerance) {
    const double lq = Length(q2 - q1), lp = Length(p2 - p1);
    if (lq == 0 || lp == 0) return false;
    const double d1 = Cross(q2 - q1, p1 - q1) / lq, d2 = Cross(q2 - q1, p2 - q1) / lq;
    const double d3 = Cross(p2 - p1, q1 - p1) / lp, d4 = Cross(p2 - p1, q2 - p1) / lp;
    return ((d1 > tolerance && d2 < -tolerance) || (d1 < -tolerance && d2 > tolerance)) &&
           ((d3 > tolerance && d4 < -tolerance) || (d3 < -tolerance && d4 > tolerance));
}

// A point just inside the polygon beside the middle of each edge.
std::vector<Point2> PointsJustInside(const Polygon2& polygon, double depth) {
    std::vector<Point2> points;
    const double orientation = SignedArea(polygon) >= 0 ? 1 : -1;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double length = Length(b - a);
        if (length <= depth) continue;
        const Point2 inward = (orientation / length) * Point2{a.y - b.y, b.x - a.x};
        points.push_back(0.5 * (a + b) + std::min(depth, length / 8) * inward);
    }
    return points;
}

// Whether the insides of two polygons overlap by more than `tolerance`; sharing an edge or a
// point is no overlap.
bool Overlap(const Polygon2& a, const Polygon2& b, double tolerance) {
    if (!BoxOf(a).Meets(BoxOf(b), -tolerance)) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (Cross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()], tolerance))
                return true;
    const auto within = [&](const Polygon2& inner, const Polygon2& outer) {
        for (Point2 p : PointsJustInside(inner, 4 * tolerance))
            if (Inside(p, outer) && DistanceToOutline(p, outer) > tolerance) return true;
        return false;
    };
    return within(a, b) || within(b, a);
}

// A point well inside the polygon: of a grid over it, the one farthest from its outline.
Point2 LabelPoint(const Polygon2& polygon) {
    const Box box = BoxOf(polygon);
    constexpr int kSteps = 24;
    Point2 best{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
    double bestDistance = -1;
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j) {
            const Point2 p{box.left + box.Width() * i / kSteps,
                           box.bottom + box.Height() * j / kSteps};
            if (!Inside(p, polygon)) continue;
            const double distance = DistanceToOutline(p, polygon);
            if (distance > bestDistance) {
                bestDistance = distance;
                best = p;
            }
        }
    return best;
}

// Steps of a turn of `radius` mm so that chords stray from the arc by at most kCurveError.
int StepsFor(double angle, double radius) {
    const double step = std::min(kPiD / 36, std::sqrt(8 * kCurveError / std::max(radius, 1e-9)));
    // A multiple of four: a circle then has a point at its top, bottom and sides, where it
    // touches its lateral face.
    const int steps = static_cast<int>(std::ceil(std::abs(angle) / step));
    return std::clamp((steps + 3) / 4 * 4, 8, kMostCurveSteps);
}

Polygon2 Circle(Point2 centre, double radius, int sides) {
    Polygon2 circle;
    for (int i = 0; i < sides; ++i)
        circle.push_back(centre + radius * Direction(2 * kPiD * i / sides - kPiD / 2));
    return circle;
}

// The part of the ring round `centre` between the radii, `degrees` wide about the direction
// `middle`: the outer arc counter-clockwise, then the inner arc back, or the centre when
// `inner` is 0. A sector with `steps` chords has its apex at index steps + 1.
Polygon2 RingSector(Point2 centre, double outer, double inner, double degrees, double middle) {
    const double half = degrees * kPiD / 360;
    const int steps = StepsFor(2 * half, outer);
    Polygon2 piece;
    for (int i = 0; i <= steps; ++i)
        piece.push_back(centre + outer * Direction(middle - half + 2 * half * i / steps));
    if (inner == 0) {
        piece.push_back(centre);
        return piece;
    }
    for (int i = steps; i >= 0; --i)
        piece.push_back(centre + inner * Direction(middle - half + 2 * half * i / steps));
    return piece;
}

// The run of a face's outline from `first` to `last`, wrapping round; the whole loop when
// they are equal.
Polyline2 Run(const Polygon2& polygon, int first, int last) {
    const int n = static_cast<int>(polygon.size());
    Polyline2 run{polygon[first]};
    for (int i = (first + 1) % n;; i = (i + 1) % n) {
        run.push_back(polygon[i]);
        if (i == last) break;
    }
    return run;
}

// A tab glued on by `base`, a run of a counter-clockwise outline (the outside on its right):
// the base's points offset outward by `height`, pulled in by `inset` at both ends. Returns
// the tab's outline, counter-clockwise, and its cut line (all but the base).
std::pair<Polygon2, Polyline2> TabOn(const Polyline2& base, double height, double inset) {
    std::vector<double> along{0};
    for (std::size_t i = 1; i < base.size(); ++i)
        along.push_back(along.back() + Length(base[i] - base[i - 1]));
    const double total = along.back();
    const auto outward = [&](std::size_t segment) {
        const Point2 d = base[segment + 1] - base[segment];
        return (1 / Length(d)) * Point2{d.y, -d.x};
    };
    const auto offsetAt = [&](double t) {
        std::size_t segment = 0;
        while (segment + 2 < base.size() && along[segment + 1] < t) ++segment;
        const double length = along[segment + 1] - along[segment];
        const double k = length == 0 ? 0 : (t - along[segment]) / length;
        const Point2 on = base[segment] + k * (base[segment + 1] - base[segment]);
        return on + height * outward(segment);
    };
    Polyline2 cut{base.front(), offsetAt(inset)};
    for (std::size_t i = 1; i + 1 < base.size(); ++i) {
        if (along[i] <= inset || along[i] >= total - inset) continue;
        // At a corner of the base, along the mean of its two sides' normals.
        Point2 normal = outward(i - 1) + outward(i);
        normal = (1 / Length(normal)) * normal;
        cut.push_back(base[i] + height * normal);
    }
    cut.push_back(offsetAt(total - inset));
    cut.push_back(base.back());
    Polygon2 outline = cut;
    for (std::size_t i = base.size() - 2; i >= 1; --i) outline.push_back(base[i]);
    return {outline, cut};
}

// The 1, 2, 5, 10, 20, ... series of usual scales.
double SeriesAtLeast(double x) {
    const double decade = std::pow(10.0, std::floor(std::log10(x)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * decade >= x * (1 - 1e-12)) return m * decade;
    return 10 * decade;
}
double SeriesAtMost(double x) {
    const double decade = std::pow(10.0, std::floor(std::log10(x)));
    for (const double m : {10.0, 5.0, 2.0, 1.0})
        if (m * decade <= x * (1 + 1e-12)) return m * decade;
    return decade;
}

// A face laid out in the net's plane: its place in the solid's units, and for a curved
// one what it is drawn from again at the paper's size.
enum class Curve { None, Disc, Sector, RingSector };
struct Piece {
    std::string_view name;
    Polygon2 outline;
    Curve curve = Curve::None;
    Point2 centre{};     // of the disc, or the sector's apex
    double radius = 0;   // the disc's, or the sector's outer radius
    double inner = 0;    // the ring sector's inner radius
    double degrees = 0;  // the sector's angle
    double middle = 0;   // the direction the sector opens towards
};

Point2 Mean(const Polygon2& polygon) {
    Point2 sum{0, 0};
    for (Point2 p : polygon) sum = sum + p;
    return (1.0 / static_cast<double>(polygon.size())) * sum;
}

std::optional<Point2> Circumcentre(Point2 a, Point2 b, Point2 c) {
    const double d = 2 * Cross(b - a, c - a);
    if (d == 0) return std::nullopt;
    const Point2 ab = b - a, ac = c - a;
    const double ab2 = Dot(ab, ab), ac2 = Dot(ac, ac);
    return a + (1 / d) * Point2{ac.y * ab2 - ab.y * ac2, ab.x * ac2 - ac.x * ab2};
}

// The net's faces as pieces, in the solid's units; a curved one remembers its circle.
std::vector<Piece> PiecesOf(const Net& net) {
    std::vector<Piece> pieces;
    for (const NetFace& face : net.faces) {
        const double m0 = static_cast<double>(face.measures[0]);
        const double m1 = static_cast<double>(face.measures[1]);
        const double m2 = static_cast<double>(face.measures[2]);
        for (const Polygon2& outline : face.pieces) {
            Piece piece{face.name, outline};
            const double sure = 1e-6 * std::max(m0, 1e-300);
            if (face.shape == FaceShape::Circle) {
                piece.curve = Curve::Disc;
                piece.centre = Mean(outline);
                piece.radius = m0 / 2;
            } else if (face.shape == FaceShape::Sector) {
                // The apex: the point the others lie at the radius from.
                for (Point2 candidate : outline) {
                    const auto far = std::count_if(outline.begin(), outline.end(), [&](Point2 p) {
                        return std::abs(Length(p - candidate) - m0) <= sure;
                    });
                    if (far + 1 == static_cast<long>(outline.size())) {
                        piece.curve = Curve::Sector;
                        piece.centre = candidate;
                    }
                }
                piece.radius = m0;
                piece.degrees = m1;
            } else if (face.shape == FaceShape::AnnulusSector && outline.size() >= 3) {
                const auto centre = Circumcentre(outline[0], outline[1], outline[2]);
                if (centre && std::abs(Length(outline[0] - *centre) - m0) <= sure) {
                    piece.curve = Curve::RingSector;
                    piece.centre = *centre;
                }
                piece.radius = m0;
                piece.inner = m1;
                piece.degrees = m2;
            }
            if (piece.curve == Curve::Sector || piece.curve == Curve::RingSector) {
                // The outer arc starts after the apex, or at the first point, counter-clockwise.
                const auto apex = std::find_if(outline.begin(), outline.end(), [&](Point2 p) {
                    return Same(p, piece.centre, sure);
                });
                const Point2 start =
                    apex == outline.end() || apex + 1 == outline.end() ? outline[0] : apex[1];
                piece.middle = std::atan2(start.y - piece.centre.y, start.x - piece.centre.x) +
                               piece.degrees * kPiD / 360;
            }
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

// The faces on paper at `factor` mm per unit, a curved edge drawn anew at that size.
std::vector<CutFace> FacesAt(const std::vector<Piece>& pieces, double factor) {
    std::vector<CutFace> faces;
    for (const Piece& piece : pieces) {
        CutFace face{piece.name, {}, {}};
        const Point2 centre = factor * piece.centre;
        switch (piece.curve) {
            case Curve::Disc: {
                const double radius = piece.radius * factor;
                face.outline = Circle(centre, radius, StepsFor(2 * kPiD, radius));
                break;
            }
            case Curve::Sector:
            case Curve::RingSector:
                face.outline = RingSector(centre, piece.radius * factor, piece.inner * factor,
                                          piece.degrees, piece.middle);
                break;
            case Curve::None:
                for (Point2 p : piece.outline) face.outline.push_back(factor * p);
                break;
        }
        faces.push_back(std::move(face));
    }
    return faces;
}

// The sphere's gores, or the cap's up to its height and its base circle, at `factor` mm
// per unit, laid side by side with room for one tab between neighbours.
struct Gores {
    std::vector<CutFace> faces;
    int count;
    int sideSteps;  // a gore's side has sideSteps + 1 points, pole included
    bool base;      // the cap's base circle follows the gores
};

Gores GoresAt(double diameter, std::optional<double> capHeight, int count, int perRow,
              double factor) {
    const double d = diameter * factor, radius = d / 2;
    const double from =
        capHeight ? std::asin(std::clamp(1 - 2 * *capHeight / diameter, -1.0, 1.0)) : -kPiD / 2;
    const double widest = kPiD * d * std::cos(std::max(from, 0.0)) / count;
    const double length = radius * (kPiD / 2 - from);
    const int steps = std::clamp(static_cast<int>(std::ceil(length / 2)), 32, 400);
    const double pitch = widest + kTabHeight + kGoreGap, rowPitch = length + kGoreGap;
    Gores gores{{}, count, steps, false};
    for (int g = 0; g < count; ++g) {
        const double middle = (g % perRow) * pitch + widest / 2;
        const double bottom = -(g / perRow) * rowPitch;
        const auto at = [&](int j, double side) {
            const double latitude = from + (kPiD / 2 - from) * j / steps;
            const double half = kPiD * d * std::cos(latitude) / (2 * count);
            return Point2{middle + side * half, bottom + radius * (latitude - from)};
        };
        Polygon2 gore;
        for (int j = 0; j <= steps; ++j) gore.push_back(at(j, 1));
        gore.back().x = middle;              // the pole
        const int last = capHeight ? 0 : 1;  // the sphere's gore ends in a pole at both ends
        for (int j = steps - 1; j >= last; --j) gore.push_back(at(j, -1));
        gores.faces.push_back({kFaceGore, std::move(gore), {}});
    }
    if (capHeight) {
        // Below the rows of gores.
        const double baseRadius = std::sqrt(*capHeight * (diameter - *capHeight)) * factor;
        if (baseRadius > 0) {
            const int rows = (count + perRow - 1) / perRow;
            const Point2 centre{kRingTabHeight + baseRadius,
                                -(rows - 1) * rowPitch - kGoreGap - kRingTabHeight - baseRadius};
            gores.faces.push_back(
                {kFaceBase, Circle(centre, baseRadius, StepsFor(2 * kPiD, baseRadius)), {}});
            gores.base = true;
        }
    }
    return gores;
}

// Joins of a net of flat faces, found by folding it onto the solid's outline: each face is
// matched to the outline's face it becomes, starting from the first and crossing the fold
// lines; two edges that land on the same edge of the solid meet.
struct Fold {
    int face, edge, other, otherEdge;
};

std::vector<Fold> FoldsBetween(const std::vector<CutFace>& faces, double tolerance) {
    std::vector<Fold> folds;
    for (int i = 0; i < static_cast<int>(faces.size()); ++i)
        for (int j = i + 1; j < static_cast<int>(faces.size()); ++j) {
            const Polygon2 &a = faces[i].outline, &b = faces[j].outline;
            if (!BoxOf(a).Meets(BoxOf(b), tolerance)) continue;
            for (int e = 0; e < static_cast<int>(a.size()); ++e)
                for (int f = 0; f < static_cast<int>(b.size()); ++f)
                    if (Same(a[e], b[(f + 1) % b.size()], tolerance) &&
                        Same(a[(e + 1) % a.size()], b[f], tolerance))
                        folds.push_back({i, e, j, f});
        }
    return folds;
}

std::vector<Join> PolyhedronJoins(const std::vector<CutFace>& faces, const Outline& solid,
                                  double factor, const std::vector<Fold>& folds) {
    const int count = static_cast<int>(faces.size());
    struct Placed {
        int face = -1, offset = 0;
    };
    const auto size = [&](int i) { return static_cast<int>(faces[i].outline.size()); };
    double longest = 0;
    for (const auto& face : faces)
        for (std::size_t e = 0; e < face.outline.size(); ++e)
            longest = std::max(
                longest, Length(face.outline[(e + 1) % face.outline.size()] - face.outline[e]));
    const double sure = 1e-6 * longest + 1e-12;
    for (const int direction : {1, -1}) {
        const auto vertexOf = [&](const std::vector<Placed>& placed, int i, int a) {
            const int n = size(i);
            const auto& ring = solid.faces[static_cast<std::size_t>(placed[i].face)];
            return ring[static_cast<std::size_t>(((placed[i].offset + direction * a) % n + n) % n)];
        };
        const auto lengthsMatch = [&](const std::vector<Placed>& placed, int i) {
            const Polygon2& outline = faces[i].outline;
            for (int a = 0; a < size(i); ++a) {
                const Point3 p = solid.vertices[std::size_t(vertexOf(placed, i, a))];
                const Point3 q = solid.vertices[std::size_t(vertexOf(placed, i, a + 1))];
                const double onSolid = std::hypot(p.x - q.x, p.y - q.y, p.z - q.z) * factor;
                if (std::abs(onSolid - Length(outline[(a + 1) % size(i)] - outline[a])) > sure)
                    return false;
            }
            return true;
        };
        for (int start = 0; start < static_cast<int>(solid.faces.size()); ++start)
            for (int offset = 0; offset < size(0); ++offset) {
                if (static_cast<int>(solid.faces[std::size_t(start)].size()) != size(0)) break;
                std::vector<Placed> placed(static_cast<std::size_t>(count));
                placed[0] = {start, offset};
                if (!lengthsMatch(placed, 0)) continue;
                bool progress = true, failed = false;
                while (progress && !failed) {
                    progress = false;
                    for (const Fold& fold : folds) {
                        for (const bool forward : {true, false}) {
                            const int i = forward ? fold.face : fold.other;
                            const int a = forward ? fold.edge : fold.otherEdge;
                            const int j = forward ? fold.other : fold.face;
                            const int b = forward ? fold.otherEdge : fold.edge;
                            if (placed[i].face < 0 || placed[j].face >= 0) continue;
                            const int u = vertexOf(placed, i, a), v = vertexOf(placed, i, a + 1);
                            // Face j runs from v to u along its edge b.
                            for (int g = 0; g < static_cast<int>(solid.faces.size()); ++g) {
                                const auto& ring = solid.faces[std::size_t(g)];
                                const int n = static_cast<int>(ring.size());
                                if (n != size(j)) continue;
                                for (int p = 0; p < n; ++p)
                                    if (ring[std::size_t(p)] == v &&
                                        ring[std::size_t(((p + direction) % n + n) % n)] == u) {
                                        placed[j] = {g, ((p - direction * b) % n + n) % n};
                                    }
                                if (placed[j].face >= 0) break;
                            }
                            if (placed[j].face < 0 || !lengthsMatch(placed, j)) failed = true;
                            progress = true;
                        }
                    }
                }
                std::set<int> used;
                for (const Placed& p : placed) used.insert(p.face);
                if (failed || used.count(-1) || static_cast<int>(used.size()) != count) continue;
                // Every edge that folds nowhere meets the other edge on its edge of the solid.
                std::set<std::pair<int, int>> folded;
                for (const Fold& fold : folds) {
                    folded.insert({fold.face, fold.edge});
                    folded.insert({fold.other, fold.otherEdge});
                }
                std::map<std::pair<int, int>, std::vector<NetEdge>> byEdge;
                for (int i = 0; i < count; ++i)
                    for (int a = 0; a < size(i); ++a) {
                        if (folded.count({i, a})) continue;
                        const int u = vertexOf(placed, i, a), v = vertexOf(placed, i, a + 1);
                        byEdge[{std::min(u, v), std::max(u, v)}].push_back(
                            {i, a, (a + 1) % size(i)});
                    }
                std::vector<Join> joins;
                bool paired = true;
                for (const auto& [edge, sides] : byEdge) {
                    if (sides.size() != 2)
                        paired = false;
                    else
                        joins.push_back({sides[0], sides[1], false, {}});
                }
                if (paired) return joins;
            }
    }
    return {};
}

// The seam and the circles of a cylinder, cone or frustum: the lateral face's two straight
// edges meet, and each circle meets the edge or arc of the lateral face it touches.
std::vector<Join> CurvedJoins(const std::vector<CutFace>& faces, const std::vector<Piece>& pieces,
                              double tolerance) {
    int lateral = -1;
    std::vector<int> discs;
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        if (pieces[std::size_t(i)].curve == Curve::Disc)
            discs.push_back(i);
        else
            lateral = i;
    }
    if (lateral < 0) return {};
    const Polygon2& side = faces[std::size_t(lateral)].outline;
    const int n = static_cast<int>(side.size());
    // For each edge of the lateral face, the circle that touches it, if any: a circle and the
    // chords of an arc touch within the chords' error, on either side.
    std::vector<int> touchedBy(std::size_t(n), -1);
    for (const int disc : discs) {
        const Polygon2& circle = faces[std::size_t(disc)].outline;
        const Point2 centre = Mean(circle);
        const double radius = Length(circle[0] - centre);
        for (int e = 0; e < n; ++e) {
            const double apart =
                DistanceToSegment(centre, side[std::size_t(e)], side[std::size_t((e + 1) % n)]) -
                radius;
            if (std::abs(apart) <= 2 * kCurveError + tolerance) touchedBy[std::size_t(e)] = disc;
        }
    }
    std::vector<Join> joins;
    const Piece& piece = pieces[std::size_t(lateral)];
    std::vector<NetEdge> seam;
    std::vector<std::pair<int, int>> arcs;  // first and last point of each arc
    if (piece.curve == Curve::Sector) {
        const int steps = n - 2;
        seam = {{lateral, steps, steps + 1}, {lateral, steps + 1, 0}};
        arcs = {{0, steps}};
    } else if (piece.curve == Curve::RingSector) {
        const int steps = n / 2 - 1;
        seam = {{lateral, steps, steps + 1}, {lateral, n - 1, 0}};
        arcs = {{0, steps}, {steps + 1, n - 1}};
    } else {
        // A rectangle: the circles touch two opposite edges, the other two make the seam.
        for (int e = 0; e < n; ++e) {
            if (touchedBy[std::size_t(e)] < 0)
                seam.push_back({lateral, e, (e + 1) % n});
            else
                arcs.push_back({e, (e + 1) % n});
        }
    }
    if (seam.size() == 2) joins.push_back({seam[0], seam[1], false, {}});
    for (const auto& [first, last] : arcs) {
        int disc = -1;
        for (int e = first; e != last; e = (e + 1) % n)
            if (touchedBy[std::size_t(e)] >= 0) disc = touchedBy[std::size_t(e)];
        if (disc >= 0) joins.push_back({{disc, 0, 0}, {lateral, first, last}, true, {}});
    }
    return joins;
}

struct Layout {
    std::vector<Piece> pieces;  // flat nets
    std::optional<double> sphere, capHeight;
    int gores = 8;
    int goresPerRow = 8;
};

std::vector<CutFace> Lay(const Layout& layout, double factor, Gores* gores = nullptr) {
    if (!layout.sphere) return FacesAt(layout.pieces, factor);
    Gores laid =
        GoresAt(*layout.sphere, layout.capHeight, layout.gores, layout.goresPerRow, factor);
    if (gores) *gores = laid;
    return laid.faces;
}

// The room a layout takes at a factor: each side grows linearly with it.
struct Extent {
    double widthPerUnit, width, heightPerUnit, height;
    double At(double factor, bool across) const {
        return across ? heightPerUnit * factor + height : widthPerUnit * factor + width;
    }
};

Extent ExtentOf(const Layout& layout) {
    const auto box = [&](double factor) {
        Box b;
        for (const CutFace& face : Lay(layout, factor)) b.Add(face.outline);
        return b;
    };
    const Box one = box(1), two = box(2);
    // Tabs may stand out on every side.
    const double allowance = 2 * kTabHeight;
    return {two.Width() - one.Width(), 2 * one.Width() - two.Width() + allowance,
            two.Height() - one.Height(), 2 * one.Height() - two.Height() + allowance};
}

// The most mm per unit at which the layout fits the paper, and whether turned a quarter.
std::pair<double, bool> MostFactor(const Extent& extent, PaperArea paper) {
    const auto most = [&](double widthPerUnit, double width, double heightPerUnit, double height,
                          double room, double roomUp) {
        return std::min((room - width) / widthPerUnit, (roomUp - height) / heightPerUnit);
    };
    const double upright = most(extent.widthPerUnit, extent.width, extent.heightPerUnit,
                                extent.height, paper.width, paper.height);
    const double turned = most(extent.widthPerUnit, extent.width, extent.heightPerUnit,
                               extent.height, paper.height, paper.width);
    return turned > upright ? std::pair{turned, true} : std::pair{upright, false};
}

double Narrowest(const std::vector<CutFace>& faces) {
    double narrowest = std::numeric_limits<double>::infinity();
    for (const CutFace& face : faces) {
        const Box box = BoxOf(face.outline);
        narrowest = std::min(narrowest, std::min(box.Width(), box.Height()));
    }
    return narrowest;
}

void Turn(std::vector<CutFace>& faces) {
    for (CutFace& face : faces)
        for (Point2& p : face.outline) p = {-p.y, p.x};
}

// A tab for each join, on whichever of its two edges it fits off every face and tab, as
// high as it fits; a ring of small tabs round a circle, leaving out those that do not fit.
void PlaceTabs(Cutout& cutout, std::vector<std::vector<bool>>& foldEdges) {
    const double tolerance = kTolerance * 10;
    const auto fits = [&](const Polygon2& tab) {
        for (const CutFace& face : cutout.faces)
            if (Overlap(tab, face.outline, tolerance)) return false;
        for (const Tab& other : cutout.tabs)
            if (Overlap(tab, other.outline, tolerance)) return false;
        return true;
    };
    const auto addTab = [&](int join, const NetEdge& edge, std::pair<Polygon2, Polyline2> tab) {
        cutout.joins[std::size_t(join)].tabs.push_back(static_cast<int>(cutout.tabs.size()));
        cutout.tabs.push_back({std::move(tab.first), join});
        cutout.cuts.push_back(std::move(tab.second));
        const int n = static_cast<int>(foldEdges[std::size_t(edge.face)].size());
        for (int e = edge.first; e != edge.last; e = (e + 1) % n)
            foldEdges[std::size_t(edge.face)][std::size_t(e)] = true;
    };
    for (int j = 0; j < static_cast<int>(cutout.joins.size()); ++j) {
        const Join join = cutout.joins[std::size_t(j)];
        if (join.ring) {
            const Polygon2& circle = cutout.faces[std::size_t(join.a.face)].outline;
            const int n = static_cast<int>(circle.size());
            const double radius = Length(circle[0] - Mean(circle));
            const double height = std::clamp(0.25 * radius, 1.0, kRingTabHeight);
            // About 12 mm each; a large circle takes longer ones rather than thousands.
            const int count = std::clamp(static_cast<int>(std::round(2 * kPiD * radius / 12)), 6,
                                         std::clamp(n / 3, 6, kMostRingTabs));
            for (int t = 0; t < count; ++t) {
                // Each tab leaves a notch of one chord before the next.
                const int first = t * n / count, last = (t + 1) * n / count - 1;
                if (last - first < 1) continue;
                const Polyline2 base = Run(circle, first, last);
                double length = 0;
                for (std::size_t i = 1; i < base.size(); ++i)
                    length += Length(base[i] - base[i - 1]);
                auto tab = TabOn(base, height, std::min(height, length / 4));
                if (fits(tab.first)) addTab(j, {join.a.face, first, last}, std::move(tab));
            }
            continue;
        }
        // Lower and steeper-sided in turn, down to a sliver that fits the narrow gap between
        // the seam's edges of a sector of almost a whole turn.
        bool placed = false;
        for (const double share : {1.0, 0.5, 0.25, 0.1}) {
            for (const double slope : {1.0, 2.0, 4.0, 16.0}) {
                for (const NetEdge& edge : {join.a, join.b}) {
                    const Polyline2 base =
                        Run(cutout.faces[std::size_t(edge.face)].outline, edge.first, edge.last);
                    double length = 0;
                    for (std::size_t i = 1; i < base.size(); ++i)
                        length += Length(base[i] - base[i - 1]);
                    const double height = share * std::min(kTabHeight, 0.3 * length);
                    auto tab = TabOn(base, height, std::min(height * slope, 0.45 * length));
                    if (fits(tab.first)) {
                        addTab(j, edge, std::move(tab));
                        placed = true;
                        break;
                    }
                }
                if (placed) break;
            }
            if (placed) break;
        }
    }
}

// The faces' edges as lines to draw: runs of cut edges and of fold edges, a fold between two
// faces once.
void DrawFaces(Cutout& cutout, const std::vector<std::vector<bool>>& foldEdges,
               const std::vector<Fold>& shared) {
    std::set<std::pair<int, int>> second;  // the later face's copy of a shared edge
    for (const Fold& fold : shared) second.insert({fold.other, fold.otherEdge});
    for (int f = 0; f < static_cast<int>(cutout.faces.size()); ++f) {
        const Polygon2& outline = cutout.faces[std::size_t(f)].outline;
        const int n = static_cast<int>(outline.size());
        const auto kind = [&](int e) {
            if (second.count({f, e})) return 0;  // drawn with the other face
            return foldEdges[std::size_t(f)][std::size_t(e)] ? 2 : 1;
        };
        // Start where the kind changes, so that a run does not break at index 0.
        int start = 0;
        for (int e = 0; e < n; ++e)
            if (kind(e) != kind((e + n - 1) % n)) {
                start = e;
                break;
            }
        Polyline2 run;
        int runKind = 0;
        for (int k = 0; k <= n; ++k) {
            const int e = (start + k) % n;
            const int now = k == n ? -1 : kind(e);
            if (now != runKind && !run.empty()) {
                if (runKind == 1) cutout.cuts.push_back(run);
                if (runKind == 2) cutout.folds.push_back(run);
                run.clear();
            }
            if (k == n) break;
            if (now != 0) {
                if (run.empty()) run.push_back(outline[std::size_t(e)]);
                run.push_back(outline[std::size_t((e + 1) % n)]);
            }
            runKind = now;
        }
    }
}

bool MeetsRectangle(const Polygon2& polygon, const Box& page) {
    if (!BoxOf(polygon).Meets(page, 0)) return false;
    for (Point2 p : polygon)
        if (p.x >= page.left && p.x <= page.right && p.y >= page.bottom && p.y <= page.top)
            return true;
    const Polygon2 rectangle{{page.left, page.bottom},
                             {page.right, page.bottom},
                             {page.right, page.top},
                             {page.left, page.top}};
    if (Inside(rectangle[0], polygon)) return true;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        for (std::size_t j = 0; j < 4; ++j)
            if (Cross(polygon[i], polygon[(i + 1) % polygon.size()], rectangle[j],
                      rectangle[(j + 1) % 4], 0))
                return true;
    return false;
}

Box NetBox(const Cutout& cutout) {
    Box box;
    for (const CutFace& face : cutout.faces) box.Add(face.outline);
    for (const Tab& tab : cutout.tabs) box.Add(tab.outline);
    return box;
}

// The pages' rectangles over the net, each overlapping the next by the margin, those with
// nothing of the net left out. Empty when there would be more than kMostCutoutPages.
std::vector<CutoutPage> Tile(const Box& net, PaperArea paper, double overlap,
                             const std::vector<const Polygon2*>& polygons) {
    const double stepX = paper.width - overlap, stepY = paper.height - overlap;
    const double columns = std::max(1.0, std::ceil((net.Width() - overlap) / stepX));
    const double rows = std::max(1.0, std::ceil((net.Height() - overlap) / stepY));
    if (!(columns * rows <= kMostCutoutPages)) return {};
    const double left = net.left - (columns * stepX + overlap - net.Width()) / 2;
    const double top = net.top + (rows * stepY + overlap - net.Height()) / 2;
    const int width = static_cast<int>(columns), height = static_cast<int>(rows);
    const auto pageAt = [&](int row, int column) {
        return Box{left + column * stepX, top - row * stepY - paper.height,
                   left + column * stepX + paper.width, top - row * stepY};
    };
    const auto shows = [&](const Box& part) {
        return std::any_of(polygons.begin(), polygons.end(),
                           [&](const auto* p) { return MeetsRectangle(*p, part); });
    };
    std::vector<bool> kept(std::size_t(width * height));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            kept[std::size_t(row * width + column)] = shows(pageAt(row, column));
    // A page whose part of the net all lies on the strips it shares with pages kept beside it
    // adds nothing to tape.
    const auto isKept = [&](int row, int column) {
        return row >= 0 && row < height && column >= 0 && column < width &&
               kept[std::size_t(row * width + column)];
    };
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            if (!isKept(row, column)) continue;
            Box own = pageAt(row, column);
            if (isKept(row, column - 1)) own.left += overlap;
            if (isKept(row, column + 1)) own.right -= overlap;
            if (isKept(row - 1, column)) own.top -= overlap;
            if (isKept(row + 1, column)) own.bottom += overlap;
            if (!shows(own)) kept[std::size_t(row * width + column)] = false;
        }
    std::vector<CutoutPage> pages;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (isKept(row, column)) {
                const Box page = pageAt(row, column);
                pages.push_back({page.left, page.bottom, page.right, page.top, row + 1, column + 1,
                                 static_cast<int>(pages.size()) + 1});
            }
    return pages;
}

}  // namespace

double SignedArea(const Polygon2& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

Cutout BuildCutout(SolidKind kind, Dimensions in, std::optional<double> millimetresPerUnit,
                   PaperArea paper, const CutoutOptions& options) {
    Cutout cutout;
    if (kind == SolidKind::To) {
        cutout.noNet = kNoNetOfTorusOnPaper;
        return cutout;
    }
    const SolidInfo& solid = Solid(kind);
    const bool usable =
        in.size() == solid.letters.size() &&
        std::all_of(in.begin(), in.end(), [](Extended v) { return std::isfinite(v) && v > 0; }) &&
        (!solid.constraint ||
         in[std::size_t(solid.constraint->larger)] / solid.constraint->divisor >=
             in[std::size_t(solid.constraint->smaller)]) &&
        (!millimetresPerUnit || (std::isfinite(*millimetresPerUnit) && *millimetresPerUnit > 0)) &&
        paper.width > 4 * kTabHeight && paper.height > 4 * kTabHeight;
    if (!usable) {
        cutout.noNet = kNoNetOfInvalid;
        return cutout;
    }

    Layout layout;
    const Net net = SolidNet(solid, in);
    if (kind == SolidKind::Esfera || kind == SolidKind::CEsfera) {
        layout.sphere = static_cast<double>(in[0]);
        if (kind == SolidKind::CEsfera) layout.capHeight = static_cast<double>(in[1]);
        layout.gores = options.gores == 12 ? 12 : 8;
        layout.goresPerRow = layout.gores;
    } else {
        layout.pieces = PiecesOf(net);
    }

    // The scale: true size with a unit, else filling the page; reduced or tiled when too big,
    // enlarged when a speck.
    if (layout.sphere) {
        // As many gores to a row as lets them be drawn largest.
        double best = -1;
        for (int perRow = 1; perRow <= layout.gores; ++perRow) {
            Layout tried = layout;
            tried.goresPerRow = perRow;
            const double most = MostFactor(ExtentOf(tried), paper).first;
            if (most > best) {
                best = most;
                layout.goresPerRow = perRow;
            }
        }
    }
    const Extent extent = ExtentOf(layout);
    const auto fit = MostFactor(extent, paper);
    const double most = fit.first;
    const bool turnedToFit = fit.second;
    if (!(most > 0) || !std::isfinite(most)) {
        cutout.noNet = kNoNetOfInvalid;
        return cutout;
    }
    const double narrowestPerUnit = Narrowest(Lay(layout, 1));
    double factor = most;
    bool turned = turnedToFit;
    if (millimetresPerUnit) {
        const double trueSize = *millimetresPerUnit;
        cutout.scale = Scale{};
        factor = trueSize;
        turned =
            extent.At(trueSize, false) > paper.width || extent.At(trueSize, true) > paper.height;
        const bool fits = trueSize <= most;
        // Pages, each but the first adding its width less the overlap, without the tabs.
        const auto pagesAcross = [&](double room, double extentAt) {
            return std::max(1.0, std::ceil((extentAt - kCutoutOverlap) / (room - kCutoutOverlap)));
        };
        const double pages = pagesAcross(paper.width, extent.At(trueSize, false)) *
                             pagesAcross(paper.height, extent.At(trueSize, true));
        cutout.tooManyPages =
            !fits && options.overflow == Overflow::Tile && !(pages <= kMostCutoutPages);
        if (!fits && options.overflow == Overflow::Tile && !cutout.tooManyPages) {
            cutout.tiled = true;
            turned = false;
        } else if (!fits) {
            const double reduction = SeriesAtLeast(trueSize / most);
            cutout.scale = Scale{1, reduction};
            factor = trueSize / reduction;
            turned = turnedToFit;
        }
        const double largest =
            std::max(extent.At(factor, false), extent.At(factor, true)) - 2 * kTabHeight;
        // Enlarged from true size only, and no more than the paper holds.
        const auto enlargement = [&](double wanted) -> std::optional<double> {
            if (cutout.tiled || cutout.scale->solid != 1) return std::nullopt;
            const double room = SeriesAtMost(most / factor);
            if (!(room >= 2)) return std::nullopt;
            return std::min(std::max(2.0, SeriesAtLeast(wanted)), room);
        };
        if (largest < kSmallestNet) {
            if (const auto k = enlargement(std::max(kSmallestNet / largest,
                                                    kNarrowestCut / (narrowestPerUnit * factor)))) {
                cutout.scale = Scale{*k, 1};
                factor = trueSize * *k;
                turned = turnedToFit;
            }
        }
        if (narrowestPerUnit * factor < kNarrowestCut) {
            if (const auto k = enlargement(kNarrowestCut / (narrowestPerUnit * factor)))
                cutout.enlarged = Scale{*k * cutout.scale->paper, 1};
            if (options.enlargeSmall && cutout.enlarged) {
                cutout.scale = cutout.enlarged;
                factor = trueSize * cutout.scale->Factor();
                turned = turnedToFit;
                cutout.enlarged.reset();
            }
        }
    }
    cutout.tooSmallToCut = narrowestPerUnit * factor < kNarrowestCut;

    Gores gores{};
    cutout.faces = Lay(layout, factor, &gores);
    if (turned) Turn(cutout.faces);
    for (CutFace& face : cutout.faces) face.label = LabelPoint(face.outline);

    // Joins, tabs and lines.
    Box laid;
    for (const CutFace& face : cutout.faces) laid.Add(face.outline);
    const double tolerance = std::max(kTolerance, 1e-9 * std::max(laid.Width(), laid.Height()));
    std::vector<Fold> shared;
    if (layout.sphere) {
        const int steps = gores.sideSteps;
        for (int g = 0; g < gores.count; ++g) {
            const int next = (g + 1) % gores.count;
            const int size = static_cast<int>(cutout.faces[std::size_t(next)].outline.size());
            cutout.joins.push_back(
                {{g, 0, steps}, {next, steps, layout.capHeight ? size - 1 : 0}, false, {}});
        }
        if (gores.base) {
            // The cap's base circle meets all the gores' bases.
            const int size = static_cast<int>(cutout.faces[0].outline.size());
            cutout.joins.push_back({{gores.count, 0, 0}, {-1, size - 1, 0}, true, {}});
        }
    } else {
        shared = FoldsBetween(cutout.faces, tolerance * 100);
        const bool curved = std::any_of(layout.pieces.begin(), layout.pieces.end(),
                                        [](const Piece& p) { return p.curve != Curve::None; });
        cutout.joins = curved ? CurvedJoins(cutout.faces, layout.pieces, tolerance * 100)
                              : PolyhedronJoins(cutout.faces, SolidOutline(solid.geometry, in),
                                                factor, shared);
        for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
            // Between the apex, or the inner arc, and the middle of the outer arc.
            const Polygon2& outline = cutout.faces[i].outline;
            const int n = static_cast<int>(outline.size());
            if (layout.pieces[i].curve == Curve::Sector) {
                const Point2 apex = outline.back(), outer = outline[std::size_t((n - 2) / 2)];
                cutout.sectorMark =
                    apex + std::min(0.3, 15 / Length(outer - apex)) * (outer - apex);
            } else if (layout.pieces[i].curve == Curve::RingSector) {
                const int steps = n / 2 - 1;
                const Point2 outer = outline[std::size_t(steps / 2)];
                const Point2 inner = outline[std::size_t(steps + 1 + steps / 2)];
                cutout.sectorMark =
                    inner + std::min(0.3, 15 / Length(outer - inner)) * (outer - inner);
            }
        }
        for (const NetFace& face : net.faces)
            if (face.shape == FaceShape::Sector)
                cutout.sectorDegrees = double(face.measures[1]);
            else if (face.shape == FaceShape::AnnulusSector)
                cutout.sectorDegrees = double(face.measures[2]);
    }
    std::vector<std::vector<bool>> foldEdges;
    for (const CutFace& face : cutout.faces) foldEdges.emplace_back(face.outline.size(), false);
    for (const Fold& fold : shared) {
        foldEdges[std::size_t(fold.face)][std::size_t(fold.edge)] = true;
        foldEdges[std::size_t(fold.other)][std::size_t(fold.otherEdge)] = true;
    }
    PlaceTabs(cutout, foldEdges);
    DrawFaces(cutout, foldEdges, shared);

    if (layout.sphere) {
        double area = 0;
        for (int g = 0; g < gores.count; ++g)
            area += SignedArea(cutout.faces[std::size_t(g)].outline);
        const double d = *layout.sphere;
        cutout.gores = GoreFigures{gores.count, area / (factor * factor),
                                   layout.capHeight ? kPiD * d * *layout.capHeight : kPiD * d * d};
    }

    // Pages: one, the net in its middle; or tiles over it.
    const Box bounds = NetBox(cutout);
    if (cutout.tiled) {
        std::vector<const Polygon2*> polygons;
        for (const CutFace& face : cutout.faces) polygons.push_back(&face.outline);
        for (const Tab& tab : cutout.tabs) polygons.push_back(&tab.outline);
        cutout.overlap = kCutoutOverlap;
        cutout.pages = Tile(bounds, paper, kCutoutOverlap, polygons);
        if (cutout.pages.empty()) {
            CutoutOptions reduced = options;
            reduced.overflow = Overflow::Reduce;
            Cutout smaller = BuildCutout(kind, in, millimetresPerUnit, paper, reduced);
            smaller.tooManyPages = true;
            return smaller;
        }
    } else {
        const double x = (bounds.left + bounds.right) / 2, y = (bounds.bottom + bounds.top) / 2;
        cutout.pages = {{x - paper.width / 2, y - paper.height / 2, x + paper.width / 2,
                         y + paper.height / 2, 1, 1, 1}};
    }
    return cutout;
}

}  // namespace calc
