// The shape of each solid: the faces of its net, with their areas as the total surface counts
// them, and its outline in space for a picture that can be turned.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "extended.h"
#include "pi.h"
#include "translatable.h"

namespace calc {

// The inputs in field order, converted.
using Dimensions = std::span<const Extended>;

// What a face of a net is, and what its measures are, in order.
enum class FaceShape {
    Square,         // side
    Rectangle,      // width, height
    Triangle,       // base, height
    Circle,         // diameter
    Sector,         // radius, angle in degrees
    AnnulusSector,  // outer radius, inner radius, angle in degrees
    SphereCap,      // the curved part of a cap: the sphere's diameter, the cap's height
};

struct Point2 {
    double x;
    double y;
};
using Polygon2 = std::vector<Point2>;

// One kind of face of a net, `count` times alike: its name, area and count are a term of the
// solid's surface formula.
struct NetFace {
    std::string_view name;  // translatable, scope "calc"
    FaceShape shape;
    std::array<Extended, 3> measures;
    Extended area;  // of one face
    int count;
    // Each face laid out in the net's plane, counter-clockwise, `count` of them; a curved edge
    // as a polygon of many sides.
    std::vector<Polygon2> pieces;
};

struct Net {
    // False for the sphere, the cap and the torus, whose faces show where their area comes
    // from but do not fold into the solid.
    bool flat;
    std::vector<NetFace> faces;
    // For a solid without a flat net: one line that says so and how its area comes about.
    std::string_view explanation = {};
};

// The faces' areas, each times its count, added in order: the sum that gives the solid's
// surface, so the same value to the last bit.
Extended NetTotal(const Net& net);

// How a kind of face of a net is drawn, in the order of the surface formula's terms.
struct FaceLayout {
    FaceShape shape;
    std::array<Extended, 3> measures;
    std::vector<Polygon2> pieces;  // as in NetFace
};

struct NetLayout {
    bool flat;  // as in Net
    std::vector<FaceLayout> faces;
    std::string_view explanation = {};
};

struct Point3 {
    double x;
    double y;
    double z;  // up
};

// A closed surface of flat faces, each a list of vertex indices counter-clockwise as seen from
// outside. A curved surface is many small faces.
struct Outline {
    std::vector<Point3> vertices;
    std::vector<std::vector<int>> faces;
    // Where each input's letter goes: a measured segment, in field order.
    struct Mark {
        char letter;
        Point3 from;
        Point3 to;
    };
    std::vector<Mark> marks;
    // Every straight line between two of its points stays inside: one face hides another only
    // where it faces away.
    bool convex = true;
};

// A solid's shape, in its catalogue row: the layout of its net's faces, whose measures are
// formed in the engine's arithmetic, the outline in space, and the proportions of the drawing,
// for a page with nothing computed.
struct SolidGeometry {
    NetLayout (*net)(Dimensions in, PiValue pi);
    Outline (*outline)(Dimensions in);
    std::array<Extended, 3> drawn;
};

// The outline for the inputs. The net comes with the solid's formulas: SolidNet (solids.h).
Outline SolidOutline(const SolidGeometry& geometry, Dimensions in);

// Dimensions fit for a picture: each at least 1/kMostStretch of the largest, so that a solid
// stays recognisable. `capped` says a dimension was raised and the picture is not to scale.
// Nonpositive or non-finite inputs give the drawing's proportions.
inline constexpr double kMostStretch = 12;
struct ShownDimensions {
    std::array<Extended, 3> values;
    bool capped;
};
ShownDimensions ForPicture(const SolidGeometry& geometry, Dimensions in);

// The catalogue rows' geometry, one per solid.
namespace geometry {
NetLayout CapNet(Dimensions in, PiValue pi);
Outline CapOutline(Dimensions in);
NetLayout CylinderNet(Dimensions in, PiValue pi);
Outline CylinderOutline(Dimensions in);
NetLayout ConeNet(Dimensions in, PiValue pi);
Outline ConeOutline(Dimensions in);
NetLayout FrustumNet(Dimensions in, PiValue pi);
Outline FrustumOutline(Dimensions in);
NetLayout CubeNet(Dimensions in, PiValue pi);
Outline CubeOutline(Dimensions in);
NetLayout WedgeNet(Dimensions in, PiValue pi);
Outline WedgeOutline(Dimensions in);
NetLayout SphereNet(Dimensions in, PiValue pi);
Outline SphereOutline(Dimensions in);
NetLayout BoxNet(Dimensions in, PiValue pi);
Outline BoxOutline(Dimensions in);
NetLayout PyramidNet(Dimensions in, PiValue pi);
Outline PyramidOutline(Dimensions in);
NetLayout RoofNet(Dimensions in, PiValue pi);
Outline RoofOutline(Dimensions in);
NetLayout TorusNet(Dimensions in, PiValue pi);
Outline TorusOutline(Dimensions in);
}  // namespace geometry

// The faces' names.
inline constexpr std::string_view kFaceBase = QT_TRANSLATE_NOOP("calc", "Base");
inline constexpr std::string_view kFaceLargerBase = QT_TRANSLATE_NOOP("calc", "Base maior");
inline constexpr std::string_view kFaceSmallerBase = QT_TRANSLATE_NOOP("calc", "Base menor");
inline constexpr std::string_view kFaceSide = QT_TRANSLATE_NOOP("calc", "Face lateral");
inline constexpr std::string_view kFaceFace = QT_TRANSLATE_NOOP("calc", "Face");
inline constexpr std::string_view kFaceTriangle = QT_TRANSLATE_NOOP("calc", "Face triangular");
inline constexpr std::string_view kFaceRectangle = QT_TRANSLATE_NOOP("calc", "Face retangular");
inline constexpr std::string_view kFaceLateral = QT_TRANSLATE_NOOP("calc", "Superfície lateral");
inline constexpr std::string_view kFaceCurved = QT_TRANSLATE_NOOP("calc", "Superfície curva");
inline constexpr std::string_view kFaceGreatCircle = QT_TRANSLATE_NOOP("calc", "Círculo máximo");
inline constexpr std::string_view kFaceTube = QT_TRANSLATE_NOOP("calc", "Tubo desenrolado");

inline constexpr std::string_view kNoNetOfSphere = QT_TRANSLATE_NOOP(
    "calc", "A esfera não tem planificação: sua área é a de quatro círculos do seu diâmetro.");
inline constexpr std::string_view kNoNetOfCap = QT_TRANSLATE_NOOP(
    "calc",
    "A calota não tem planificação: sua área é a da parte curva, a de um círculo de raio √(D·H), "
    "mais a da base.");
inline constexpr std::string_view kNoNetOfTorus = QT_TRANSLATE_NOOP(
    "calc",
    "O toro não tem planificação: seu tubo, de comprimento π·D e diâmetro d, desenrolado é um "
    "retângulo π·D × π·d.");

}  // namespace calc
