#include "geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CalcTestSupport.h"
#include "solids.h"

namespace calc {
namespace {

struct ShapeCase {
    std::string name;
    SolidKind kind;
    std::vector<Extended> in;
};

void PrintTo(const ShapeCase& shape, std::ostream* out) {
    *out << shape.name;
}

// Each solid at the drawing's proportions, scaled down and up, and stretched both ways where
// its constraint allows.
std::vector<ShapeCase> Cases() {
    std::vector<ShapeCase> cases;
    for (const SolidInfo& solid : kSolids) {
        const std::size_t count = solid.letters.size();
        const std::vector<Extended> drawn(solid.geometry.drawn.begin(),
                                          solid.geometry.drawn.begin() + long(count));
        const auto scaled = [&](Extended factor) {
            std::vector<Extended> in = drawn;
            for (Extended& value : in) value *= factor;
            return in;
        };
        std::vector<std::pair<std::string, std::vector<Extended>>> shapes{
            {"Drawn", drawn}, {"Small", scaled(1e-3L)}, {"Large", scaled(1e5L)}};
        if (count > 1) {
            std::vector<Extended> wide(count, 1e-6L), tall(count, 1);
            wide[0] = 1e6L;
            tall[count - 1] = 1e9L;
            shapes.emplace_back("FirstLargest", wide);
            shapes.emplace_back("LastLargest", tall);
        }
        for (auto& [name, in] : shapes) {
            if (solid.constraint && !solid.constraint->Allows(in)) continue;
            cases.push_back({std::string(solid.suffix) + name, solid.kind, in});
        }
    }
    return cases;
}

class SolidShape : public ::testing::TestWithParam<ShapeCase> {
protected:
    const SolidInfo& solid() const { return Solid(GetParam().kind); }
    Dimensions in() const { return GetParam().in; }
};

// The faces' areas are the terms of the surface formula: added in the net's order they give
// the engine's total to the last bit, with each value of π.
TEST_P(SolidShape, NetAddsUpToTheSurface) {
    for (const PiChoice choice : {PiChoice::Exact, PiChoice::Hundredths, PiChoice::Three}) {
        const Net net = SolidNet(solid(), in(), PiValue(choice));
        EXPECT_EQ(NetTotal(net), solid().Values(in(), PiValue(choice)).surface)
            << "π choice " << int(choice);
    }
}

// The same over many inputs of any size, where another order of the additions would show in
// the last bit.
TEST(NetTotal, IsTheSurfaceForManyInputs) {
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> digits(1, 10);
    std::uniform_int_distribution<int> exponent(-3, 6);
    for (const SolidInfo& solid : kSolids) {
        int differ = 0;
        for (int trial = 0; trial < 2000; ++trial) {
            std::vector<Extended> in;
            for (std::size_t i = 0; i < solid.letters.size(); ++i)
                in.push_back(digits(random) * std::pow(10.0L, exponent(random)));
            // Diameters in the order the constraint asks.
            if (const auto& limit = solid.constraint; limit && !limit->Allows(in)) {
                std::swap(in[std::size_t(limit->larger)], in[std::size_t(limit->smaller)]);
                if (!limit->Allows(in)) continue;
            }
            if (NetTotal(SolidNet(solid, in)) != solid.Values(in).surface) ++differ;
        }
        EXPECT_EQ(differ, 0) << solid.suffix;
    }
}

// A face's area from its shape and measures by the school formula, apart from the catalogue's
// surface terms that give the faces their areas.
Extended AreaFromMeasures(FaceShape shape, const std::array<Extended, 3>& m) {
    const Extended pi = std::numbers::pi_v<Extended>;
    switch (shape) {
        case FaceShape::Square:
            return m[0] * m[0];
        case FaceShape::Rectangle:
            return m[0] * m[1];
        case FaceShape::Triangle:
            return m[0] * m[1] / 2;
        case FaceShape::Circle:
            return pi * m[0] * m[0] / 4;
        case FaceShape::Sector:
            return pi * m[0] * m[0] * m[1] / 360;
        case FaceShape::AnnulusSector:
            return pi * (m[0] * m[0] - m[1] * m[1]) * m[2] / 360;
        case FaceShape::SphereCap:
            return pi * m[0] * m[1];
    }
    return 0;
}

TEST_P(SolidShape, EachFaceAgreesWithItsMeasures) {
    for (const NetFace& face : SolidNet(solid(), in()).faces) {
        const Extended expected = AreaFromMeasures(face.shape, face.measures);
        EXPECT_NEAR(static_cast<double>(face.area / expected), 1.0, 1e-15) << face.name;
    }
}

double PolygonArea(const Polygon2& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2& a = polygon[i];
        const Point2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// The net is drawn to scale: each piece, counter-clockwise, has its face's area, a circle's
// polygon within its sides' shortfall.
TEST_P(SolidShape, NetPiecesHaveTheirFacesAreas) {
    for (const NetFace& face : SolidNet(solid(), in()).faces) {
        ASSERT_EQ(face.pieces.size(), std::size_t(face.count)) << face.name;
        for (const Polygon2& piece : face.pieces)
            EXPECT_NEAR(PolygonArea(piece) / static_cast<double>(face.area), 1.0, 2e-3)
                << face.name;
    }
}

struct Vector {
    double x, y, z;
};
Vector Minus(Point3 a, Point3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vector Cross(Vector a, Vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Closed: every edge is walked once each way, by two faces turning the same way.
TEST_P(SolidShape, OutlineIsClosed) {
    const Outline outline = SolidOutline(solid().geometry, in());
    std::map<std::pair<int, int>, int> walked;
    for (const auto& face : outline.faces) {
        ASSERT_GE(face.size(), 3u);
        for (std::size_t i = 0; i < face.size(); ++i)
            ++walked[{face[i], face[(i + 1) % face.size()]}];
    }
    for (const auto& [edge, times] : walked) {
        EXPECT_EQ(times, 1) << edge.first << "-" << edge.second;
        EXPECT_EQ(walked.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
    }
}

// By the divergence theorem, the volume is the sum over the faces of the cones from the origin;
// positive only if every normal points outward. Flat faces give the engine's volume, curved
// ones the volume of the tessellation drawn.
TEST_P(SolidShape, OutlineEnclosesTheVolume) {
    const Outline outline = SolidOutline(solid().geometry, in());
    double volume = 0;
    for (const auto& face : outline.faces) {
        const Point3 first = outline.vertices[std::size_t(face[0])];
        for (std::size_t i = 1; i + 1 < face.size(); ++i) {
            const Vector b = Minus(outline.vertices[std::size_t(face[i])], {0, 0, 0});
            const Vector c = Minus(outline.vertices[std::size_t(face[i + 1])], {0, 0, 0});
            volume += Dot(Minus(first, {0, 0, 0}), Cross(b, c)) / 6;
        }
    }
    const double expected = static_cast<double>(solid().Values(in()).volume);
    // The round solids are the ones measured by a diameter.
    const bool curved = solid().letters.find('D') != std::string_view::npos;
    EXPECT_NEAR(volume / expected, 1.0, curved ? 5e-3 : 1e-12);
}

INSTANTIATE_TEST_SUITE_P(EverySolid, SolidShape, ::testing::ValuesIn(Cases()),
                         test_support::NameOfCase);

// The faces as the page shows them, for worked examples.
struct FacesCase {
    std::string name;
    SolidKind kind;
    std::vector<Extended> in;
    std::vector<std::string> areas;  // one face of each kind, in the net's order
    std::string total;
};

class FacesOfExample : public ::testing::TestWithParam<FacesCase> {};

TEST_P(FacesOfExample, ShowTheirAreas) {
    const FacesCase& example = GetParam();
    const Net net = SolidNet(Solid(example.kind), example.in);
    std::vector<std::string> areas;
    for (const NetFace& face : net.faces)
        areas.push_back(FormatMeasure(static_cast<double>(face.area), test_support::kBrazilian));
    EXPECT_EQ(areas, example.areas);
    EXPECT_EQ(FormatMeasure(static_cast<double>(NetTotal(net)), test_support::kBrazilian),
              example.total);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FacesOfExample,
    ::testing::Values(
        // Base 9π, lateral π·3·5 = 15π.
        FacesCase{"Cone", SolidKind::Cone, {6, 4}, {"28,274", "47,124"}, "75,398"},
        // Bases 16π and 4π, lateral π·(8 + 4)/2·√20, the slant s = √(4² + 2²).
        FacesCase{
            "Frustum", SolidKind::TCone, {8, 4, 4}, {"50,265", "84,298", "12,566"}, "147,130"},
        FacesCase{"Box", SolidKind::Par, {1, 2, 3}, {"2,000", "3,000", "6,000"}, "22,000"},
        FacesCase{"Roof", SolidKind::PiT, {6, 10, 4}, {"60,000", "12,000", "50,000"}, "184,000"},
        // Base circle of radius² 16, curved part π·10·2.
        FacesCase{"Cap", SolidKind::CEsfera, {10, 2}, {"50,265", "62,832"}, "113,097"}),
    test_support::NameOfCase);

// A cone's lateral face unrolls to a sector of 360°·r/s: 216° for r 3, s 5; a frustum's to a
// ring's sector between the slant lengths of the whole cone and of the one cut away.
TEST(NetMeasures, SectorsOfConeAndFrustum) {
    const std::vector<Extended> cone{6, 4};
    const NetFace lateral = SolidNet(Solid(SolidKind::Cone), cone).faces[1];
    EXPECT_EQ(lateral.shape, FaceShape::Sector);
    EXPECT_NEAR(static_cast<double>(lateral.measures[0]), 5, 1e-15);
    EXPECT_NEAR(static_cast<double>(lateral.measures[1]), 216, 1e-12);

    // D 8, d 4, H 3: s = √(9 + 4); the whole cone's slant 2·s, the cut one's s.
    const std::vector<Extended> frustum{8, 4, 3};
    const NetFace ring = SolidNet(Solid(SolidKind::TCone), frustum).faces[1];
    EXPECT_EQ(ring.shape, FaceShape::AnnulusSector);
    EXPECT_NEAR(static_cast<double>(ring.measures[0]), 2 * std::sqrt(13.0), 1e-14);
    EXPECT_NEAR(static_cast<double>(ring.measures[1]), std::sqrt(13.0), 1e-14);
    EXPECT_NEAR(static_cast<double>(ring.measures[2]), 360 * 4 / (2 * std::sqrt(13.0)), 1e-12);

    // With π = 3 the cone's base is 3 · 6² / 4 and its side 3 · 6 · 5 / 2.
    const Net withThree = SolidNet(Solid(SolidKind::Cone), cone, PiValue(PiChoice::Three));
    EXPECT_EQ(withThree.faces[0].area, 27);
    EXPECT_EQ(withThree.faces[1].area, 45);

    // Equal diameters: the lateral face is a rectangle π·D × s; with π = 3,14, 9,42 wide.
    const std::vector<Extended> straight{3, 3, 5};
    EXPECT_EQ(SolidNet(Solid(SolidKind::TCone), straight).faces[1].shape, FaceShape::Rectangle);
    const Net withHundredths =
        SolidNet(Solid(SolidKind::TCone), straight, PiValue(PiChoice::Hundredths));
    EXPECT_NEAR(static_cast<double>(withHundredths.faces[1].measures[0]), 9.42, 1e-15);
}

struct PictureCase {
    std::string name;
    SolidKind kind;
    std::vector<Extended> in;
    bool capped;
};

class Picture : public ::testing::TestWithParam<PictureCase> {};

// Any computed dimensions give a picture with finite points, no side beyond the stretch the
// picture allows, and the note that it is not to scale exactly when a side was raised.
TEST_P(Picture, StaysRecognisable) {
    const PictureCase& example = GetParam();
    const SolidInfo& solid = Solid(example.kind);
    const ShownDimensions shown = ForPicture(solid.geometry, example.in);
    EXPECT_EQ(shown.capped, example.capped);
    const std::size_t count = solid.letters.size();
    double smallest = HUGE_VAL, largest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = static_cast<double>(shown.values[i]);
        ASSERT_TRUE(std::isfinite(value) && value > 0) << i;
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }
    EXPECT_LE(largest / smallest, kMostStretch * (1 + 1e-12));
    const Dimensions values(shown.values.data(), count);
    for (const Point3& point : SolidOutline(solid.geometry, values).vertices)
        ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
    for (const NetFace& face : SolidNet(solid, values).faces)
        for (const Polygon2& piece : face.pieces)
            for (const Point2& point : piece)
                ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, Picture,
    ::testing::Values(PictureCase{"TallCylinder", SolidKind::Cilindro, {1, 1e9L}, true},
                      PictureCase{"FlatBox", SolidKind::Par, {1e6L, 1e-6L, 1e6L}, true},
                      PictureCase{"ThinTorus", SolidKind::To, {1e6L, 1e-6L}, true},
                      PictureCase{"LowCap", SolidKind::CEsfera, {1e6L, 1e-6L}, true},
                      PictureCase{"ZeroHeightCone", SolidKind::Cone, {6, 0}, true},
                      PictureCase{"ComputedCone", SolidKind::Cone, {6, 4}, false},
                      PictureCase{"HugeCube", SolidKind::Cubo, {1e300L}, false},
                      PictureCase{"AllZeroGivesTheDrawing", SolidKind::TCone, {0, 0, 0}, false},
                      PictureCase{"NegativeGivesTheDrawing", SolidKind::Cubo, {-2}, false},
                      PictureCase{"NothingComputedGivesTheDrawing", SolidKind::PiR, {}, false}),
    test_support::NameOfCase);

}  // namespace
}  // namespace calc
