/*
 * Checks the paper nets BuildCutout makes: the faces, the tabs and joins that glue them, the scale
 * and the pages. The CutoutNets tests put each solid in Cases() through three general checks
 * (joins, overlap, page cover), using geometry helpers that work on the outlines alone. The plain
 * tests after them compare scales, gores and sizes with values worked out from geometry, and see
 * that a torus or bad input gives a reason in noNet instead of faces. Outlines are polygons in
 * millimetres of paper whose last point joins back to the first.
 */
#include "cutout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace calc {
namespace {

constexpr double kPiD = std::numbers::pi;
constexpr PaperArea kA4{190, 250};  // what an A4 sheet leaves for the net
constexpr double kCm = 10;          // mm per unit
// Paper where gores lie at true size as laid out, in a row across.
constexpr PaperArea kLargePaper{2000, 2000};

// `in` holds the solid's measures in its own unit and `unit` the millimetres in one of them, so
// {2} with kCm is a 20 mm cube. Without a unit there is no true size, and the net carries no
// scale.
struct NetCase {
    std::string name;
    SolidKind kind;
    std::vector<Extended> in;
    std::optional<double> unit;
    Overflow overflow = Overflow::Reduce;
    int gores = 8;
};

void PrintTo(const NetCase& net, std::ostream* out) {
    *out << net.name;
}

Cutout Build(const NetCase& net) {
    return BuildCutout(net.kind, net.in, net.unit, kA4, {net.overflow, net.gores, false});
}

// Each solid that has a net, small, at its drawing's size and tall or flat; true size, not
// to scale, and one too big for the page tiled.
std::vector<NetCase> Cases() {
    return {
        {"CubeSmall", SolidKind::Cubo, {2}, kCm},
        {"CubeNoUnit", SolidKind::Cubo, {1}, std::nullopt},
        {"CubeTiled", SolidKind::Cubo, {60}, kCm, Overflow::Tile},
        {"BoxFlat", SolidKind::Par, {8, 5, 0.8L}, kCm},
        {"BoxTall", SolidKind::Par, {2, 3, 9}, std::nullopt},
        {"Wedge", SolidKind::Cunha, {4, 3, 2.5L}, kCm},
        {"WedgeSteep", SolidKind::Cunha, {1, 3, 6}, kCm},
        {"Pyramid", SolidKind::PiR, {4, 3, 4}, kCm},
        {"PyramidFlat", SolidKind::PiR, {6, 5, 0.5L}, kCm},
        {"Roof", SolidKind::PiT, {4, 5, 2.5L}, kCm},
        {"Cylinder", SolidKind::Cilindro, {4, 5}, kCm},
        {"CylinderWide", SolidKind::Cilindro, {8, 1}, std::nullopt},
        {"CylinderSpeck", SolidKind::Cilindro, {1e-9L, 1e-9L}, kCm},
        {"Cone", SolidKind::Cone, {6, 4}, kCm},
        {"ConeFlat", SolidKind::Cone, {6, 0.5L}, kCm},
        {"ConeTall", SolidKind::Cone, {2, 12}, kCm},
        {"Frustum", SolidKind::TCone, {6, 3, 4}, kCm},
        {"FrustumStraight", SolidKind::TCone, {4, 4, 3}, kCm},
        {"FrustumSpeck", SolidKind::TCone, {3e-9L, 2e-9L, 1e-9L}, std::nullopt},
        {"FrustumTiled", SolidKind::TCone, {60, 30, 40}, kCm, Overflow::Tile},
        {"Sphere8", SolidKind::Esfera, {8}, kCm},
        {"Sphere12", SolidKind::Esfera, {5}, std::nullopt, Overflow::Reduce, 12},
        {"Cap", SolidKind::CEsfera, {10, 3}, kCm},
        {"Hemisphere", SolidKind::CEsfera, {8, 4}, kCm, Overflow::Reduce, 12},
    };
}

// The joins each net must have: a polyhedron's edges less the folds that hold its faces
// together; the seam and one ring per circle; a gore's side to the next, and the cap's base.
int JoinsOf(const NetCase& net) {
    switch (net.kind) {
        case SolidKind::Cubo:
        case SolidKind::Par:
            // Six faces hang together by five folds, one fewer than the faces, so 12 edges leave 7
            // to glue.
            return 12 - 5;
        case SolidKind::Cunha:
        case SolidKind::PiT:
            return 9 - 4;
        case SolidKind::PiR:
            return 8 - 4;
        case SolidKind::Cilindro:
        case SolidKind::TCone:
            return 3;
        case SolidKind::Cone:
            return 2;
        case SolidKind::Esfera:
            return net.gores;
        case SolidKind::CEsfera:
            return net.gores + 1;
        case SolidKind::To:
            break;
    }
    return 0;
}

double Distance(Point2 a, Point2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Takes the nearest point of each side in turn: t is how far along the side p projects, held to
// 0..1 so that a point past an end is measured to the corner. For the side (0,0)-(10,0) and p
// (13,4), t is 1.3, held to 1, and the distance is 5. A side of no length uses t = 0, which avoids
// dividing by zero.
double DistanceToOutline(Point2 p, const Polygon2& polygon) {
    double nearest = INFINITY;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
        const double t =
            length2 == 0 ? 0
                         : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
        nearest = std::min(nearest, Distance(p, {a.x + t * dx, a.y + t * dy}));
    }
    return nearest;
}

// Winding number: nonzero inside.
bool Inside(Point2 p, const Polygon2& polygon) {
    // Counts the sides that cross the level of p to its right, +1 going up and -1 going down, so
    // the outline may run either way round. A side's lower end counts as on the level and its
    // upper end does not, so a corner at p's own height is not counted twice. In the square (0,0),
    // (4,0), (4,4), (0,4) the point (1,1) meets just the right side, and the sum is 1.
    int winding = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        if (a.y <= p.y && b.y > p.y && side > 0) ++winding;
        if (a.y > p.y && b.y <= p.y && side < 0) --winding;
    }
    return winding != 0;
}

struct Bounds {
    // Starts inside out, so the first point sets all four values; a box with left past right is an
    // empty one, which the overlap test relies on.
    double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
};
Bounds BoundsOf(const Polygon2& polygon) {
    Bounds b;
    for (Point2 p : polygon) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

std::vector<Polygon2> AllPolygons(const Cutout& cutout) {
    std::vector<Polygon2> all;
    for (const CutFace& face : cutout.faces) all.push_back(face.outline);
    for (const Tab& tab : cutout.tabs) all.push_back(tab.outline);
    return all;
}

// Walks the outline from point `first` to point `last`, wrapping past the end, since a glued edge
// may be made of many short sides. With 8 points, 6 to 1 adds the sides 6-7, 7-0 and 0-1. Equal
// ends mean the whole outline; `last` has to be a valid index or the walk would not end.
double RunLength(const Polygon2& outline, const NetEdge& edge) {
    const int n = static_cast<int>(outline.size());
    double length = 0;
    for (int i = edge.first;; i = (i + 1) % n) {
        length += Distance(outline[std::size_t(i)], outline[std::size_t((i + 1) % n)]);
        if ((i + 1) % n == edge.last) break;
    }
    return length;
}

class CutoutNets : public testing::TestWithParam<NetCase> {};

TEST_P(CutoutNets, HaveOneTabPerJoinOnEdgesThatMeet) {
    const Cutout cutout = Build(GetParam());
    ASSERT_TRUE(cutout.noNet.empty());
    ASSERT_EQ(static_cast<int>(cutout.joins.size()), JoinsOf(GetParam()));
    std::vector<int> tabsOfJoin(cutout.joins.size(), 0);
    for (const Tab& tab : cutout.tabs) ++tabsOfJoin[std::size_t(tab.join)];
    for (std::size_t j = 0; j < cutout.joins.size(); ++j) {
        const Join& join = cutout.joins[j];
        SCOPED_TRACE("join " + std::to_string(j));
        if (join.ring) {
            // Small tabs round most of the circle; none where it touches its face.
            EXPECT_GE(tabsOfJoin[j], 4);
            continue;
        }
        EXPECT_EQ(tabsOfJoin[j], 1);
        // The two edges glued together are as long as each other.
        const double a = RunLength(cutout.faces[std::size_t(join.a.face)].outline, join.a);
        const double b = RunLength(cutout.faces[std::size_t(join.b.face)].outline, join.b);
        EXPECT_NEAR(a, b, 1e-6 * std::max(a, b));
    }
    // A polyhedron's joins take every edge that folds onto no other face, once.
    if (JoinsOf(GetParam()) > 3 && GetParam().kind != SolidKind::Esfera &&
        GetParam().kind != SolidKind::CEsfera) {
        // Seven, five or four joins mark the polyhedra; cylinders and frustums have 3 and cones 2,
        // and the solids made of gores are shut out by kind because their counts are above 3 too.
        int edges = 0, folds = 0;
        for (const CutFace& face : cutout.faces) edges += static_cast<int>(face.outline.size());
        for (std::size_t i = 0; i < cutout.faces.size(); ++i)
            for (std::size_t k = i + 1; k < cutout.faces.size(); ++k)
                for (std::size_t e = 0; e < cutout.faces[i].outline.size(); ++e)
                    for (std::size_t f = 0; f < cutout.faces[k].outline.size(); ++f) {
                        // Two faces that fold on each other share an edge that their outlines run
                        // along in opposite directions, so the start of one side is matched with
                        // the end of the other. The 1e-6 mm allows for rounding.
                        const Polygon2 &p = cutout.faces[i].outline, &q = cutout.faces[k].outline;
                        if (Distance(p[e], q[(f + 1) % q.size()]) < 1e-6 &&
                            Distance(p[(e + 1) % p.size()], q[f]) < 1e-6)
                            ++folds;
                    }
        // A fold uses up one side of each of two faces, and a join glues two sides. For a cube, 6
        // * 4 = 24 sides less 2 * 5 folded ones leaves 14, which is 2 * 7 joins.
        EXPECT_EQ(edges - 2 * folds, 2 * static_cast<int>(cutout.joins.size()));
    }
}

TEST_P(CutoutNets, OverlapNowhere) {
    const Cutout cutout = Build(GetParam());
    const std::vector<Polygon2> all = AllPolygons(cutout);
    const double margin = 0.02;  // mm: touching along an edge or at a point is no overlap
    constexpr int kGrid = 48;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t k = i + 1; k < all.size(); ++k) {
            const Bounds a = BoundsOf(all[i]), b = BoundsOf(all[k]);
            const Bounds both{std::max(a.left, b.left), std::max(a.bottom, b.bottom),
                              std::min(a.right, b.right), std::min(a.top, b.top)};
            if (both.left >= both.right || both.bottom >= both.top) continue;
            for (int x = 0; x <= kGrid; ++x)
                for (int y = 0; y <= kGrid; ++y) {
                    const Point2 p{both.left + (both.right - both.left) * x / kGrid,
                                   both.bottom + (both.top - both.bottom) * y / kGrid};
                    // A point counts when it lies deeper than the margin within both polygons.
                    // Right on an outline rounding decides the winding number, so points near
                    // either outline are left out.
                    const bool inBoth = Inside(p, all[i]) && Inside(p, all[k]) &&
                                        DistanceToOutline(p, all[i]) > margin &&
                                        DistanceToOutline(p, all[k]) > margin;
                    ASSERT_FALSE(inBoth)
                        << "polygons " << i << " and " << k << " at " << p.x << ", " << p.y;
                }
        }
}

TEST_P(CutoutNets, PagesCoverTheNetAndOverlapByTheMargin) {
    const Cutout cutout = Build(GetParam());
    ASSERT_FALSE(cutout.pages.empty());
    EXPECT_EQ(cutout.tiled, cutout.pages.size() > 1);
    for (const Polygon2& polygon : AllPolygons(cutout))
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            // The start and the middle of each side; its end is the next side's start. The middle
            // catches a side whose two corners are on pages but which crosses a gap between them.
            for (const double t : {0.0, 0.5}) {
                const Point2 p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
                const bool onAPage =
                    std::any_of(cutout.pages.begin(), cutout.pages.end(), [&](const auto& page) {
                        return p.x >= page.left && p.x <= page.right && p.y >= page.bottom &&
                               p.y <= page.top;
                    });
                ASSERT_TRUE(onAPage) << p.x << ", " << p.y;
            }
        }
    for (std::size_t i = 0; i < cutout.pages.size(); ++i) {
        const CutoutPage& page = cutout.pages[i];
        EXPECT_EQ(page.number, static_cast<int>(i) + 1);
        EXPECT_NEAR(page.right - page.left, kA4.width, 1e-9);
        EXPECT_NEAR(page.top - page.bottom, kA4.height, 1e-9);
        for (const CutoutPage& next : cutout.pages) {
            if (next.row == page.row && next.column == page.column + 1) {
                EXPECT_NEAR(page.right - next.left, kCutoutOverlap, 1e-9);
            }
            if (next.column == page.column && next.row == page.row + 1) {
                // Rows count downward while y grows upward, so the page of the next row has its
                // top kCutoutOverlap above this one's bottom.
                EXPECT_NEAR(next.top - page.bottom, kCutoutOverlap, 1e-9);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Solids, CutoutNets, testing::ValuesIn(Cases()),
                         [](const auto& test) { return test.param.name; });

// A scale other than true size exactly when true size does not fit or is a speck.
TEST(CutoutScale, IsChosenExactlyWhenNeeded) {
    // `scale` is the one expected to be used, absent without a unit; `offered` is an enlargement
    // that BuildCutout suggests but leaves to the caller, who takes it by setting `enlarge`.
    // Scales read paper to solid, so {1, 10} is a tenth.
    struct Row {
        std::string name;
        Extended side;
        std::optional<double> unit;
        bool enlarge;
        std::optional<Scale> scale;
        std::optional<Scale> offered;
    };
    // The cube's net is four sides by three, and the page leaves 190 mm by 250 mm.
    const std::vector<Row> rows{
        {"fits", 5, kCm, false, Scale{1, 1}, std::nullopt},
        {"fits just", 5.9L, kCm, false, Scale{1, 1}, std::nullopt},
        {"a tenth fits", 50, kCm, false, Scale{1, 10}, std::nullopt},
        {"a fifth fits", 2.5L, 100, false, Scale{1, 5}, std::nullopt},
        {"no unit", 1, std::nullopt, false, std::nullopt, std::nullopt},
        {"no unit, huge", 1e12L, std::nullopt, false, std::nullopt, std::nullopt},
        {"thin faces", 0.6L, kCm, false, Scale{1, 1}, Scale{2, 1}},
        {"thin faces taken", 0.6L, kCm, true, Scale{2, 1}, std::nullopt},
        {"speck", 0.2L, kCm, false, Scale{5, 1}, std::nullopt},
        {"speck of a micrometre", 1e-3L, 1, false, Scale{10000, 1}, std::nullopt},
    };
    // Four sides by three settle the rows: 5.9 cm needs 236 mm by 177 mm, within 250 by 190, while
    // a 50 cm cube at 1:10 has sides of 50 mm and a net of 200 mm by 150 mm.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Extended in[] = {row.side};
        const Cutout cutout =
            BuildCutout(SolidKind::Cubo, in, row.unit, kA4, {Overflow::Reduce, 8, row.enlarge});
        ASSERT_TRUE(cutout.noNet.empty());
        ASSERT_EQ(cutout.scale.has_value(), row.scale.has_value());
        if (row.scale) {
            EXPECT_EQ(cutout.scale->paper, row.scale->paper);
            EXPECT_EQ(cutout.scale->solid, row.scale->solid);
            // The squares are the side at that scale.
            const double side =
                static_cast<double>(row.side) * *row.unit * row.scale->paper / row.scale->solid;
            EXPECT_NEAR(Distance(cutout.faces[0].outline[0], cutout.faces[0].outline[1]), side,
                        1e-9 * side);
        }
        ASSERT_EQ(cutout.enlarged.has_value(), row.offered.has_value());
        if (row.offered) {
            EXPECT_EQ(cutout.enlarged->paper, row.offered->paper);
        }
        // The warning goes with the offer: faces of 6 mm raise it, but once drawn at 2:1 they do
        // not, nor does a speck that is enlarged without being asked.
        EXPECT_EQ(cutout.tooSmallToCut, row.offered.has_value());
        EXPECT_EQ(cutout.pages.size(), 1u);
    }
}

TEST(CutoutScale, TilesTrueSizeWhenAskedAndReducesPastTheMostPages) {
    const Extended metre[] = {100};
    const Cutout tiled = BuildCutout(SolidKind::Cubo, metre, kCm, kA4, {Overflow::Tile});
    ASSERT_TRUE(tiled.tiled);
    EXPECT_GT(tiled.pages.size(), 100u);
    EXPECT_EQ(tiled.scale->solid, 1);
    EXPECT_NEAR(Distance(tiled.faces[0].outline[0], tiled.faces[0].outline[1]), 1000, 1e-9);
    // A kilometre's cube would take hundreds of thousands of pages.
    const Extended kilometre[] = {1000};
    const Cutout reduced = BuildCutout(SolidKind::Cubo, kilometre, 1000, kA4, {Overflow::Tile});
    EXPECT_TRUE(reduced.tooManyPages);
    EXPECT_FALSE(reduced.tiled);
    // A side of 1000 units of 1000 mm is 1,000,000 mm, or 50 mm at 1:20000, and the net of 200 mm
    // by 150 mm fits one page.
    EXPECT_EQ(reduced.scale->solid, 20000);
    // So would a kilometre's cylinder, whose circles' many tabs are not to be built for them.
    const Extended cylinder[] = {1e5L, 1e5L};
    const Cutout cylinderNet =
        BuildCutout(SolidKind::Cilindro, cylinder, kCm, kA4, {Overflow::Tile});
    EXPECT_TRUE(cylinderNet.tooManyPages);
    EXPECT_EQ(cylinderNet.pages.size(), 1u);
}

// Finds where the sides cross the height y and takes the distance between the outermost crossings.
// A side with both ends above or both below is passed over, and so is a level one, which would
// divide by zero. If nothing crosses, the result is minus infinity, which fails the comparison.
double WidthAt(const Polygon2& polygon, double y) {
    double left = INFINITY, right = -INFINITY;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
        const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return right - left;
}

TEST(CutoutGores, AreAsWideAsTheSphereAtEachLatitude) {
    for (const int count : {8, 12}) {
        for (const double diameter : {0.5, 8.0, 40.0}) {
            SCOPED_TRACE(std::to_string(count) + " gores of " + std::to_string(diameter));
            const Extended in[] = {diameter};
            const Cutout cutout =
                BuildCutout(SolidKind::Esfera, in, kCm, kLargePaper, {Overflow::Reduce, count});
            ASSERT_EQ(static_cast<int>(cutout.faces.size()), count);
            const double d = diameter * kCm * cutout.scale->Factor();
            double area = 0;
            for (const CutFace& gore : cutout.faces) {
                const Bounds b = BoundsOf(gore.outline);
                ASSERT_NEAR(b.top - b.bottom, kPiD * d / 2, 1e-9 * d);
                for (const double latitude : {0.0, 0.3, -0.7, 1.2, 1.5}) {
                    // Latitude is in radians, so latitude times the radius is the arc from the
                    // equator, which on the flat gore is the height above its middle: 0.3 is 12 mm
                    // for d = 80. The width there is the circle of latitude shared among the
                    // gores.
                    const double y = (b.top + b.bottom) / 2 + latitude * d / 2;
                    EXPECT_NEAR(WidthAt(gore.outline, y), kPiD * d * std::cos(latitude) / count,
                                0.05 + 1e-3 * d);
                }
                area += SignedArea(gore.outline);
            }
            ASSERT_TRUE(cutout.gores);
            const double factor = kCm * cutout.scale->Factor();
            // paperArea is in the solid's own square units, so the measured area is divided by the
            // square of the paper millimetres per unit, 100 for centimetres at true size.
            EXPECT_NEAR(cutout.gores->paperArea, area / (factor * factor), 1e-9 * area);
            EXPECT_NEAR(cutout.gores->surfaceArea, 4 * kPiD * (diameter / 2) * (diameter / 2),
                        1e-9 * diameter * diameter);
            // Paper falls short of the sphere only by the chords along the gores' sides.
            EXPECT_NEAR(cutout.gores->paperArea / cutout.gores->surfaceArea, 1, 2e-3);
            EXPECT_LT(cutout.gores->paperArea, cutout.gores->surfaceArea);
        }
    }
}

TEST(CutoutGores, OfACapReachItsHeightAndItsBaseCircle) {
    const Extended in[] = {10, 3};
    const Cutout cutout =
        BuildCutout(SolidKind::CEsfera, in, kCm, kLargePaper, {Overflow::Reduce, 8});
    ASSERT_EQ(cutout.faces.size(), 9u);
    // The cap's base lies 5 - 3 = 2 above the centre of a sphere of radius 5, so the sine of its
    // latitude is 2/5, as 1 - 2 * 3 / 10 gives.
    const double latitude = std::asin(1 - 2 * 3.0 / 10);
    for (int g = 0; g < 8; ++g) {
        const Bounds b = BoundsOf(cutout.faces[std::size_t(g)].outline);
        EXPECT_NEAR(b.top - b.bottom, 50 * (kPiD / 2 - latitude), 1e-6);
        EXPECT_NEAR(b.right - b.left, kPiD * 100 * std::cos(latitude) / 8, 1e-6);
    }
    const Bounds base = BoundsOf(cutout.faces[8].outline);
    EXPECT_NEAR(base.right - base.left, 2 * std::sqrt(3.0 * 7) * kCm, 1e-6);
    EXPECT_NEAR(cutout.gores->surfaceArea, kPiD * 10 * 3, 1e-9);
    EXPECT_NEAR(cutout.gores->paperArea / cutout.gores->surfaceArea, 1, 2e-3);
}

TEST(CutoutSizes, AreTheSolidsOwn) {
    const Extended cone[] = {6, 4};
    const Cutout coneNet = BuildCutout(SolidKind::Cone, cone, kCm, kA4);
    ASSERT_TRUE(coneNet.sectorDegrees);
    // Radius 3 and height 4 make a slant of 5, and the base circle's length laid along a circle of
    // radius 5 takes 3/5 of it, 216 degrees.
    EXPECT_NEAR(*coneNet.sectorDegrees, 360 * 3 / 5.0, 1e-9);
    // The sector's points lie 5 cm from its apex, and span its angle.
    const Polygon2& sector = coneNet.faces[1].outline;
    const Point2 apex = sector.back();
    for (std::size_t i = 0; i + 1 < sector.size(); ++i)
        ASSERT_NEAR(Distance(sector[i], apex), 50, 1e-9);
    const double span =
        std::acos(((sector.front().x - apex.x) * (sector[sector.size() - 2].x - apex.x) +
                   (sector.front().y - apex.y) * (sector[sector.size() - 2].y - apex.y)) /
                  2500);
    // acos gives at most 180 degrees, so `span` is the gap of 144 degrees that the sector leaves,
    // and 360 less that is the sector. The 2500 above is the 50 mm radius squared.
    EXPECT_NEAR(360 - span * 180 / kPiD, 216, 1e-6);
    const Bounds base = BoundsOf(coneNet.faces[0].outline);
    EXPECT_NEAR(base.right - base.left, 60, 1e-9);

    const Extended cylinder[] = {4, 5};
    const Cutout cylinderNet = BuildCutout(SolidKind::Cilindro, cylinder, kCm, kA4);
    const Bounds side = BoundsOf(cylinderNet.faces[2].outline);
    EXPECT_NEAR(std::max(side.right - side.left, side.top - side.bottom), kPiD * 40, 1e-9);
    EXPECT_NEAR(std::min(side.right - side.left, side.top - side.bottom), 50, 1e-9);
}

TEST(CutoutTorus, HasNoNetAndSaysWhy) {
    const Extended in[] = {5, 1.5L};
    const Cutout cutout = BuildCutout(SolidKind::To, in, kCm, kA4);
    EXPECT_EQ(cutout.noNet, kNoNetOfTorusOnPaper);
    EXPECT_TRUE(cutout.faces.empty());
}

TEST(CutoutInput, ThatMakesNoSolidGivesAReasonAndNoNet) {
    const std::vector<std::vector<Extended>> inputs{{0}, {-1}, {NAN}, {INFINITY}, {}, {1, 2}};
    for (const auto& in : inputs) {
        const Cutout cutout = BuildCutout(SolidKind::Cubo, in, kCm, kA4);
        EXPECT_EQ(cutout.noNet, kNoNetOfInvalid);
        EXPECT_TRUE(cutout.faces.empty());
    }
    // Height 3 goes past the half of a sphere of diameter 4; exactly half, 4 of 8, has its net in
    // Cases().
    const Extended capTooHigh[] = {4, 3};
    EXPECT_EQ(BuildCutout(SolidKind::CEsfera, capTooHigh, kCm, kA4).noNet, kNoNetOfInvalid);
    const Extended cube[] = {1};
    EXPECT_EQ(BuildCutout(SolidKind::Cubo, cube, 0.0, kA4).noNet, kNoNetOfInvalid);
}

}  // namespace
}  // namespace calc
