/*
 * Turns a solid's inputs into the two things a picture needs: the faces of its net with their
 * measures, and a closed mesh in space with marks for the input letters. The functions in the
 * geometry namespace share two signatures, so that a SolidGeometry row can point at them. Measures
 * stay in Extended and use the pi passed in, while coordinates are doubles that only a drawing
 * reads. Outlines mostly come from a cross-section given to Extrusion or a profile given to
 * Revolution, both of which rely on counter-clockwise input to get outward faces. ForPicture works
 * apart from these, reducing inputs to drawable proportions, and NetTotal sums a finished net.
 */
#include "geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "arithmetic_state.h"
#include "solids.h"

namespace calc {

// The sum starts from the first face's term and goes on in face order, since a floating-point sum
// can change in its last bits when its terms are regrouped. An empty net returns 0 before faces[0]
// is read.
Extended NetTotal(const Net& net) {
    if (net.faces.empty()) return 0;
    return InEngineArithmetic([&] {
        Extended total = net.faces[0].area * net.faces[0].count;
        for (std::size_t i = 1; i < net.faces.size(); ++i)
            total = total + net.faces[i].area * net.faces[i].count;
        return total;
    });
}

// The inputs go on as they are, neither scaled nor checked; the row's function indexes them
// directly, so `in` must hold as many values as that solid has inputs.
Outline SolidOutline(const SolidGeometry& geometry, Dimensions in) {
    return geometry.outline(in);
}

// Divides each input by the largest and raises small ratios to 1/12. For {24, 1, 6} the ratios are
// 1, 0.042 and 0.25; the second becomes 0.083 and `capped` is set. A zero or negative input beside
// a positive largest one is raised the same way. Entries past in.size() keep the values of
// `drawn`.
ShownDimensions ForPicture(const SolidGeometry& geometry, Dimensions in) {
    const auto usable = [](Extended value) { return std::isfinite(value) && value > 0; };
    ShownDimensions shown{geometry.drawn, false};
    if (in.empty() || in.size() > shown.values.size()) return shown;
    // A NaN in first place stays the maximum, because comparisons with it are false, and fails
    // `usable`; a NaN further on is passed over here and caught in the loop.
    const Extended largest = *std::ranges::max_element(in);
    if (!usable(largest)) return shown;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Builds a fresh result, since earlier rounds may already have overwritten shown.values
        // and set `capped`.
        if (!std::isfinite(in[i])) return {geometry.drawn, false};
        // Scaled to the largest, which any picture is drawn to fit.
        Extended value = in[i] / largest;
        if (!(value >= 1 / kMostStretch)) {
            value = 1 / kMostStretch;
            shown.capped = true;
        }
        shown.values[i] = value;
    }
    return shown;
}

namespace geometry {
namespace {

// For coordinates only: the measures take the PiValue they are given, so the two must not be
// mixed.
constexpr double kPiD = std::numbers::pi;
// Segments of a full turn around an axis, and of a half turn along a sphere's or a tube's
// profile: few enough to paint quickly, enough for a smooth outline whose volume is within a
// few thousandths of the solid's.
constexpr int kRingSegments = 64;
// Half of kRingSegments, so a sphere's profile steps by the same 180/32 = 5.625 degrees as its
// rings.
constexpr int kHalfTurnSegments = 32;
// Counts the tube's whole circle; AddArc takes segments per half turn, so TorusOutline passes half
// of it.
constexpr int kTubeSegments = 48;
constexpr int kCircleSides = 64;
// A short arc, as a flat cap's, still needs a few segments to hold its volume.
constexpr int kLeastArcSegments = 16;

double D(Extended value) {
    return static_cast<double>(value);
}

// The corners run counter-clockwise only when left < right and bottom < top.
Polygon2 Rectangle(double left, double bottom, double right, double top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// The corners lie on the circle, so the polygon's area is slightly smaller, about 0.998 of the
// disc's. The first corner is not repeated at the end.
Polygon2 Disc(double x, double y, double radius) {
    Polygon2 disc;
    for (int i = 0; i < kCircleSides; ++i) {
        const double angle = 2 * kPiD * i / kCircleSides;
        disc.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
    }
    return disc;
}

// The part of the ring between `inner` and `outer` around the origin, its angle in degrees
// centred on the downward direction; a plain sector when `inner` is 0.
Polygon2 RingSector(double outer, double inner, double degrees) {
    // Half the angle in radians, hence 360 and not 180: 90 degrees gives π/4, and the arc runs
    // from -135 to -45 degrees.
    const double middle = -kPiD / 2, half = degrees * kPiD / 360;
    // One step for every 5 degrees, at least 8: 216 degrees takes 44 steps, 20 degrees takes 8.
    const int steps = std::max(8, static_cast<int>(std::ceil(degrees / 5)));
    Polygon2 piece;
    for (int i = 0; i <= steps; ++i) {
        const double angle = middle - half + 2 * half * i / steps;
        piece.push_back({outer * std::cos(angle), outer * std::sin(angle)});
    }
    // One apex point stands in for the inner arc, whose points would all coincide at the origin.
    if (inner == 0) {
        piece.push_back({0, 0});
        return piece;
    }
    // The inner arc is walked backwards, so that both arcs form a single counter-clockwise loop.
    for (int i = steps; i >= 0; --i) {
        const double angle = middle - half + 2 * half * i / steps;
        piece.push_back({inner * std::cos(angle), inner * std::sin(angle)});
    }
    return piece;
}

// A prism whose cross-section, counter-clockwise in the (x, z) plane, runs along y from 0 to
// `length`.
Outline Extrusion(const std::vector<Point2>& section, double length) {
    Outline outline;
    // Vertices 0 to n-1 lie at y = 0 and n to 2n-1 at y = `length`, so i and n + i are the two
    // ends of one long edge.
    const int n = static_cast<int>(section.size());
    for (const double y : {0.0, length})
        for (const Point2& p : section) outline.vertices.push_back({p.x, y, p.y});
    std::vector<int> front, back;
    for (int i = 0; i < n; ++i) {
        front.push_back(i);
        // The far end is seen from the other side, so its order is reversed: 5, 4, 3 for a
        // triangle.
        back.push_back(2 * n - 1 - i);
        const int next = (i + 1) % n;
        outline.faces.push_back({i, n + i, n + next, next});
    }
    outline.faces.push_back(front);
    outline.faces.push_back(back);
    return outline;
}

// The surface swept by a profile of (radius, height) points turning around the z axis; the
// profile runs counter-clockwise in the (radius, height) plane, from the axis to the axis, or
// round a closed loop.
Outline Revolution(const std::vector<Point2>& profile, bool closed) {
    Outline outline;
    std::vector<std::vector<int>> rings;
    for (const Point2& p : profile) {
        std::vector<int> ring;
        // The test is exact, so callers must set a point on the axis to 0 themselves. Its ring
        // repeats one index kRingSegments times, which lets the band loop treat it like any other
        // ring.
        if (p.x == 0) {
            ring.assign(kRingSegments, static_cast<int>(outline.vertices.size()));
            outline.vertices.push_back({0, 0, p.y});
        } else {
            for (int j = 0; j < kRingSegments; ++j) {
                const double angle = 2 * kPiD * j / kRingSegments;
                ring.push_back(static_cast<int>(outline.vertices.size()));
                outline.vertices.push_back({p.x * std::cos(angle), p.x * std::sin(angle), p.y});
            }
        }
        rings.push_back(std::move(ring));
    }
    // A closed profile has one more band, from its last ring back to its first. An open profile
    // must not be empty, as the subtraction is unsigned.
    const std::size_t bands = closed ? rings.size() : rings.size() - 1;
    for (std::size_t i = 0; i < bands; ++i) {
        const auto& low = rings[i];
        const auto& high = rings[(i + 1) % rings.size()];
        for (int j = 0; j < kRingSegments; ++j) {
            const int next = (j + 1) % kRingSegments;
            std::vector<int> face{low[j], low[next], high[next], high[j]};
            // A corner on the axis is one vertex: the face is a triangle.
            face.erase(std::unique(face.begin(), face.end()), face.end());
            if (face.size() > 1 && face.front() == face.back()) face.pop_back();
            // Between two rings on the axis only two corners are left, and the band yields no
            // face.
            if (face.size() >= 3) outline.faces.push_back(std::move(face));
        }
    }
    return outline;
}

// Points of a circular arc in the (radius, height) plane, from angle `from` to `to`.
void AddArc(std::vector<Point2>& profile, Point2 centre, double radius, double from, double to,
            int halfTurnSegments) {
    // The steps grow with the angle: a half turn at 32 takes 32, while anything up to a quarter
    // turn takes the least, 16. Both ends are added, so there is one point more than steps.
    const int steps =
        std::max(kLeastArcSegments,
                 static_cast<int>(std::ceil(std::abs(to - from) / kPiD * halfTurnSegments)));
    for (int i = 0; i <= steps; ++i) {
        const double angle = from + (to - from) * i / steps;
        profile.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
}

// The net is a cross around the base at the origin: fronts below and above it, sides to its left
// and right, and the second base beyond the upper front. A cube's six squares are merged into one
// face kind, because its surface has a single term.
NetLayout BoxLike(Extended A, Extended B, Extended C, bool cube) {
    const double a = D(A), b = D(B), c = D(C);
    std::vector<Polygon2> bases{Rectangle(0, 0, a, b), Rectangle(0, b + c, a, 2 * b + c)};
    std::vector<Polygon2> fronts{Rectangle(0, -c, a, 0), Rectangle(0, b, a, b + c)};
    std::vector<Polygon2> sides{Rectangle(-c, 0, 0, b), Rectangle(a, 0, a + c, b)};
    if (cube) {
        std::vector<Polygon2> all = bases;
        all.insert(all.end(), fronts.begin(), fronts.end());
        all.insert(all.end(), sides.begin(), sides.end());
        return {true, {{FaceShape::Square, {A, 0, 0}, all}}};
    }
    return {true,
            {{FaceShape::Rectangle, {A, B, 0}, bases},
             {FaceShape::Rectangle, {A, C, 0}, fronts},
             {FaceShape::Rectangle, {B, C, 0}, sides}}};
}

Outline BoxOutlineOf(double a, double b, double c) {
    return Extrusion({{0, 0}, {a, 0}, {a, c}, {0, c}}, b);
}

}  // namespace

NetLayout CapNet(Dimensions in, PiValue) {
    const Extended Dm = in[0], H = in[1];
    // By Pythagoras the base radius squared is H·(D - H): for D = 10 and H = 2 it is 16, so the
    // diameter is 8. This needs H <= D. Root is the unguarded one, so the caller must already have
    // set the floating-point state.
    const Extended baseDiameter = 2 * unguarded::Root(H * (Dm - H));
    const double curved = std::sqrt(D(Dm) * D(H)), base = D(baseDiameter) / 2;
    // The curved part is drawn as the circle of the same area, of radius √(D·H).
    return {false,
            {{FaceShape::Circle, {baseDiameter, 0, 0}, {Disc(curved * 2 + base * 1.2, 0, base)}},
             {FaceShape::SphereCap, {Dm, H, 0}, {Disc(0, 0, curved)}}},
            kNoNetOfCap};
}

Outline CapOutline(Dimensions in) {
    const double radius = D(in[0]) / 2, height = D(in[1]);
    // The base lies at z = 0, so the sphere's centre is below it for a cap lower than half the
    // sphere: at -3 for D = 10 and H = 2.
    const double centre = height - radius;
    std::vector<Point2> profile{{0, 0}};
    // The arc starts where the sphere meets z = 0: with the centre at -3 and radius 5, asin(0.6)
    // gives a start at radius 4. The clamp keeps a rounded quotient just past ±1 from making asin
    // return NaN.
    AddArc(profile, {0, centre}, radius, std::asin(std::clamp(-centre / radius, -1.0, 1.0)),
           kPiD / 2, kHalfTurnSegments);
    // The cosine of π/2 as a double is tiny but not 0, and Revolution would make a ring of
    // near-coincident vertices instead of one pole.
    profile.back().x = 0;
    Outline outline = Revolution(profile, false);
    outline.marks = {{'D', {-radius, 0, centre}, {radius, 0, centre}},
                     {'H', {0, 0, 0}, {0, 0, height}}};
    return outline;
}

// The rectangle is as long as the circles' circumference, and the circles touch its lower and
// upper edges at the middle.
NetLayout CylinderNet(Dimensions in, PiValue pi) {
    const Extended Dm = in[0], H = in[1];
    const double d = D(Dm), h = D(H), around = kPiD * d;
    return {true,
            {{FaceShape::Circle,
              {Dm, 0, 0},
              {Disc(around / 2, -d / 2, d / 2), Disc(around / 2, h + d / 2, d / 2)}},
             {FaceShape::Rectangle, {pi * Dm, H, 0}, {Rectangle(0, 0, around, h)}}}};
}

Outline CylinderOutline(Dimensions in) {
    const double r = D(in[0]) / 2, h = D(in[1]);
    // Starting and ending on the axis makes the first and last bands the two flat discs that close
    // the surface.
    Outline outline = Revolution({{0, 0}, {r, 0}, {r, h}, {0, h}}, false);
    outline.marks = {{'D', {-r, 0, 0}, {r, 0, 0}}, {'H', {0, -r, 0}, {0, -r, h}}};
    return outline;
}

NetLayout ConeNet(Dimensions in, PiValue) {
    const Extended Dm = in[0], H = in[1];
    const Extended s = Hypotenuse(Dm / 2, H);
    // The sector's arc must equal the base's circumference, so the angle is 360·r/s: for D = 6 and
    // H = 4, s is 5 and the angle 216 degrees. The test avoids 0/0 when both inputs are 0.
    const Extended angle = s == 0 ? 0 : 360 * (Dm / 2) / s;
    const double slant = D(s), r = D(Dm) / 2;
    // The sector is centred on the downward direction, so its lowest point is at -slant and the
    // base circle touches it there.
    return {true,
            {{FaceShape::Circle, {Dm, 0, 0}, {Disc(0, -slant - r, r)}},
             {FaceShape::Sector, {s, angle, 0}, {RingSector(slant, 0, D(angle))}}}};
}

Outline ConeOutline(Dimensions in) {
    const double r = D(in[0]) / 2, h = D(in[1]);
    Outline outline = Revolution({{0, 0}, {r, 0}, {0, h}}, false);
    outline.marks = {{'D', {-r, 0, 0}, {r, 0, 0}}, {'H', {0, 0, 0}, {0, 0, h}}};
    return outline;
}

NetLayout FrustumNet(Dimensions in, PiValue pi) {
    const Extended Dm = in[0], dm = in[1], H = in[2];
    const Extended s = Hypotenuse(H, (Dm - dm) / 2);
    const double R = D(Dm) / 2, r = D(dm) / 2;
    FaceLayout larger{FaceShape::Circle, {Dm, 0, 0}, {}};
    FaceLayout smaller{FaceShape::Circle, {dm, 0, 0}, {}};
    FaceLayout lateral{FaceShape::Rectangle, {pi * Dm, s, 0}, {}};
    // Equal diameters have no apex, and the formulas of the other branch would divide by zero.
    if (Dm == dm) {
        // Straight sides: the lateral surface unrolls to a rectangle, as a cylinder's.
        const double around = kPiD * D(Dm), slant = D(s);
        lateral.pieces = {Rectangle(0, 0, around, slant)};
        larger.pieces = {Disc(around / 2, -R, R)};
        smaller.pieces = {Disc(around / 2, slant + r, r)};
    } else {
        // A sector of the ring between the slant lengths of the whole cone and of the cone
        // cut away, both measured from the apex.
        const Extended outer = s * Dm / (Dm - dm), inner = s * dm / (Dm - dm);
        // The outer arc equals the larger base's circumference, which gives 180·D/outer, here
        // simplified. For D = 8, d = 2 and H = 4, s is 5, the radii are 6.67 and 1.67, which
        // differ by s, and the angle is 216 degrees.
        const Extended angle = 180 * (Dm - dm) / s;
        lateral.shape = FaceShape::AnnulusSector;
        lateral.measures = {outer, inner, angle};
        lateral.pieces = {RingSector(D(outer), D(inner), D(angle))};
        larger.pieces = {Disc(0, -D(outer) - R, R)};
        // Placed inside the ring's hole, touching the inner arc from within, while the larger
        // circle touches the outer arc from outside.
        smaller.pieces = {Disc(0, -D(inner) + r, r)};
    }
    return {true, {larger, lateral, smaller}};
}

Outline FrustumOutline(Dimensions in) {
    const double R = D(in[0]) / 2, r = D(in[1]) / 2, h = D(in[2]);
    // With d = 0 the last two points are both on the axis: their band yields no face and the side
    // closes in triangles, as a cone's.
    Outline outline = Revolution({{0, 0}, {R, 0}, {r, h}, {0, h}}, false);
    outline.marks = {
        {'D', {-R, 0, 0}, {R, 0, 0}}, {'d', {-r, 0, h}, {r, 0, h}}, {'H', {0, 0, 0}, {0, 0, h}}};
    return outline;
}

NetLayout CubeNet(Dimensions in, PiValue) {
    return BoxLike(in[0], in[0], in[0], true);
}

Outline CubeOutline(Dimensions in) {
    const double a = D(in[0]);
    Outline outline = BoxOutlineOf(a, a, a);
    outline.marks = {{'A', {0, 0, 0}, {a, 0, 0}}};
    return outline;
}

// The upright face C × B joins the base at x = a and the sloping one at x = 0, so both triangles
// have their right angle at x = a, as the section in WedgeOutline does.
NetLayout WedgeNet(Dimensions in, PiValue) {
    const Extended A = in[0], B = in[1], C = in[2];
    const Extended s = Hypotenuse(C, A);
    const double a = D(A), b = D(B), c = D(C), slope = D(s);
    return {true,
            {{FaceShape::Triangle,
              {A, C, 0},
              {{{0, 0}, {a, -c}, {a, 0}}, {{0, b}, {a, b}, {a, b + c}}}},
             {FaceShape::Rectangle, {C, B, 0}, {Rectangle(a, 0, a + c, b)}},
             {FaceShape::Rectangle, {s, B, 0}, {Rectangle(-slope, 0, 0, b)}},
             {FaceShape::Rectangle, {A, B, 0}, {Rectangle(0, 0, a, b)}}}};
}

Outline WedgeOutline(Dimensions in) {
    const double a = D(in[0]), b = D(in[1]), c = D(in[2]);
    Outline outline = Extrusion({{0, 0}, {a, 0}, {a, c}}, b);
    outline.marks = {
        {'A', {0, 0, 0}, {a, 0, 0}}, {'B', {a, 0, 0}, {a, b, 0}}, {'C', {a, 0, 0}, {a, 0, c}}};
    return outline;
}

// Four discs in a two by two grid, a tenth of the diameter apart; together they have the sphere's
// area, 4·π·D²/4 = π·D².
NetLayout SphereNet(Dimensions in, PiValue) {
    const Extended Dm = in[0];
    const double d = D(Dm), r = d / 2, step = d * 1.1;
    return {false,
            {{FaceShape::Circle,
              {Dm, 0, 0},
              {Disc(r, r, r), Disc(r + step, r, r), Disc(r, r + step, r),
               Disc(r + step, r + step, r)}}},
            kNoNetOfSphere};
}

Outline SphereOutline(Dimensions in) {
    const double r = D(in[0]) / 2;
    std::vector<Point2> profile;
    AddArc(profile, {0, 0}, r, -kPiD / 2, kPiD / 2, kHalfTurnSegments);
    // Both poles must be exactly on the axis for Revolution to make each a single vertex.
    profile.front().x = profile.back().x = 0;
    Outline outline = Revolution(profile, false);
    outline.marks = {{'D', {-r, 0, 0}, {r, 0, 0}}};
    return outline;
}

NetLayout BoxNet(Dimensions in, PiValue) {
    return BoxLike(in[0], in[1], in[2], false);
}

Outline BoxOutline(Dimensions in) {
    const double a = D(in[0]), b = D(in[1]), c = D(in[2]);
    Outline outline = BoxOutlineOf(a, b, c);
    outline.marks = {
        {'A', {0, 0, 0}, {a, 0, 0}}, {'B', {a, 0, 0}, {a, b, 0}}, {'C', {a, 0, 0}, {a, 0, c}}};
    return outline;
}

NetLayout PyramidNet(Dimensions in, PiValue) {
    const Extended A = in[0], B = in[1], C = in[2];
    // The slant heights of the faces over the sides B and A.
    const Extended u = Hypotenuse(C, A / 2), w = Hypotenuse(C, B / 2);
    const double a = D(A), b = D(B), su = D(u), sw = D(w);
    return {true,
            {{FaceShape::Triangle,
              {B, u, 0},
              {{{0, 0}, {0, b}, {-su, b / 2}}, {{a, 0}, {a + su, b / 2}, {a, b}}}},
             {FaceShape::Triangle,
              {A, w, 0},
              {{{0, 0}, {a / 2, -sw}, {a, 0}}, {{0, b}, {a, b}, {a / 2, b + sw}}}},
             {FaceShape::Rectangle, {A, B, 0}, {Rectangle(0, 0, a, b)}}}};
}

Outline PyramidOutline(Dimensions in) {
    const double a = D(in[0]), b = D(in[1]), c = D(in[2]);
    Outline outline;
    outline.vertices = {{0, 0, 0}, {a, 0, 0}, {a, b, 0}, {0, b, 0}, {a / 2, b / 2, c}};
    // The base is listed 0, 3, 2, 1 because it is seen from below; each side takes two
    // neighbouring base corners and then the apex, vertex 4.
    outline.faces = {{0, 3, 2, 1}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    outline.marks = {{'A', {0, 0, 0}, {a, 0, 0}},
                     {'B', {a, 0, 0}, {a, b, 0}},
                     {'C', {a / 2, b / 2, 0}, {a / 2, b / 2, c}}};
    return outline;
}

NetLayout RoofNet(Dimensions in, PiValue) {
    const Extended A = in[0], B = in[1], C = in[2];
    // Each slope spans half of A: for A = 6 and C = 4 it is 5 wide. Both slopes are B long and
    // join the base along its sides of length B.
    const Extended s = Hypotenuse(C, A / 2);
    const double a = D(A), b = D(B), c = D(C), slope = D(s);
    return {true,
            {{FaceShape::Rectangle, {A, B, 0}, {Rectangle(0, 0, a, b)}},
             {FaceShape::Triangle,
              {A, C, 0},
              {{{0, 0}, {a / 2, -c}, {a, 0}}, {{0, b}, {a, b}, {a / 2, b + c}}}},
             {FaceShape::Rectangle,
              {s, B, 0},
              {Rectangle(-slope, 0, 0, b), Rectangle(a, 0, a + slope, b)}}}};
}

Outline RoofOutline(Dimensions in) {
    const double a = D(in[0]), b = D(in[1]), c = D(in[2]);
    // The triangle is the section at right angles to the ridge, which therefore runs along y above
    // the middle of A.
    Outline outline = Extrusion({{0, 0}, {a, 0}, {a / 2, c}}, b);
    outline.marks = {{'A', {0, 0, 0}, {a, 0, 0}},
                     {'B', {a, 0, 0}, {a, b, 0}},
                     {'C', {a / 2, 0, 0}, {a / 2, 0, c}}};
    return outline;
}

// The tube cut open is as long as the circle through its centre, π·D, and as wide as its own
// circumference, π·d, so the area is their product.
NetLayout TorusNet(Dimensions in, PiValue pi) {
    const Extended Dm = in[0], dm = in[1];
    return {false,
            {{FaceShape::Rectangle,
              {pi * Dm, pi * dm, 0},
              {Rectangle(0, 0, kPiD * D(Dm), kPiD * D(dm))}}},
            kNoNetOfTorus};
}

Outline TorusOutline(Dimensions in) {
    const double centre = D(in[0]) / 2, r = D(in[1]) / 2;
    std::vector<Point2> profile;
    // A full turn from the tube's innermost point, counter-clockwise; 24 segments per half turn
    // give 48 steps and 49 points.
    AddArc(profile, {centre, 0}, r, -kPiD, kPiD, kTubeSegments / 2);
    // Left in, the repeated point would add a band of no width, since a closed Revolution already
    // joins the last ring to the first.
    profile.pop_back();  // the loop closes on its first point
    Outline outline = Revolution(profile, true);
    // The near side of the ring can hide parts of the far side that also face the viewer, so the
    // default of true would not hold.
    outline.convex = false;
    outline.marks = {{'D', {-centre, 0, 0}, {centre, 0, 0}},
                     {'d', {centre, 0, -r}, {centre, 0, r}}};
    return outline;
}

}  // namespace geometry
}  // namespace calc
