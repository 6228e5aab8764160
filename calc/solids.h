// The eleven solids: their catalogue and the computation of volume and total surface.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arithmetic_state.h"
#include "exact.h"
#include "extended.h"
#include "geometry.h"
#include "measure.h"
#include "pi.h"
#include "translatable.h"
#include "units.h"

namespace calc {

// In page order.
enum class SolidKind { CEsfera, Cilindro, Cone, TCone, Cubo, Cunha, Esfera, Par, PiR, PiT, To };

// The texts the windows show, in Brazilian Portuguese; QT_TRANSLATE_NOOP marks them for the
// translations, whose scope is "calc".
inline constexpr std::string_view kVolumeLabel = QT_TRANSLATE_NOOP("calc", "Volume:");
inline constexpr std::string_view kSurfaceLabel =
    QT_TRANSLATE_NOOP("calc", "Área Superficial Total:");
// An input's label: "%1" stands for its letter.
inline constexpr std::string_view kInputLabel = QT_TRANSLATE_NOOP("calc", "Dimensão %1:");

inline constexpr std::string_view kRequiredMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rCampo de Preenchimento Obrigatório");
inline constexpr std::string_view kCapHeightMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rH <= D/2");
inline constexpr std::string_view kDiameterOrderMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rDimensão D >= Dimensão d");

// The square root the formulas use.
Extended Root(Extended x);
namespace unguarded {
// The same for the formulas, which run under the engine's arithmetic; and the exact root of a
// square of a fraction, which throws NotExact for any other number.
Extended Root(Extended x);
inline Exact Root(const Exact& x) {
    return ExactRoot(x);
}
}  // namespace unguarded

// √(a² + b²): the slant heights of the formulas, of the nets and of the solved forms.
template <class Number>
Number Hypotenuse(const Number& a, const Number& b) {
    return unguarded::Root(a * a + b * b);
}

using ExactDimensions = std::span<const Exact>;

// A term of the total surface: `count` faces alike, each of `area`. The net shows each term as
// one kind of face.
template <class Number>
struct Term {
    std::string_view name;  // translatable, scope "calc"
    Number area = 0;
    int count = 1;
};
template <class Number>
Term(std::string_view, Number, int) -> Term<Number>;

inline constexpr std::size_t kMostTerms = 4;

template <class Number>
struct SurfaceTerms {
    std::array<Term<Number>, kMostTerms> terms{};
    std::size_t size = 0;

    template <std::size_t Count>
    SurfaceTerms(const std::array<Term<Number>, Count>& listed) : size(Count) {
        static_assert(Count >= 1 && Count <= kMostTerms);
        std::ranges::copy(listed, terms.begin());
    }
    std::span<const Term<Number>> all() const { return {terms.data(), size}; }
    // Each term times its count, added in the order listed: every total of the surface, the
    // formula's and the net's, is this one sum.
    Number Total() const {
        Number total = terms[0].area * terms[0].count;
        for (std::size_t i = 1; i < size; ++i) total = total + terms[i].area * terms[i].count;
        return total;
    }
};

// A formula written once, as a generic lambda without captures over the inputs and π, formed
// both in the engine's arithmetic and as an exact value. Result<Number> is what it gives.
template <template <class> class Result>
class GenericFormula {
public:
    template <class Formula>
    constexpr GenericFormula(Formula)
        : extended_(&Form<Formula, Extended>), exact_(&Form<Formula, Exact>) {}
    // Under the engine's arithmetic.
    Result<Extended> operator()(Dimensions in, PiValue pi) const { return extended_(in, pi); }
    // Throws NotExact where the value has no exact form.
    Result<Exact> operator()(ExactDimensions in, PiValue pi) const { return exact_(in, pi); }

private:
    template <class Formula, class Number>
    static Result<Number> Form(std::span<const Number> in, PiValue pi) {
        return Result<Number>(Formula{}(in, pi));
    }
    Result<Extended> (*extended_)(Dimensions, PiValue);
    Result<Exact> (*exact_)(ExactDimensions, PiValue);
};

template <class Number>
using Plain = Number;
using VolumeFormula = GenericFormula<Plain>;
using SurfaceFormula = GenericFormula<SurfaceTerms>;

// Volume and total surface before they are rounded to doubles.
struct SolidValues {
    Extended volume;
    Extended surface;
};

// Which of the two results a computation starts from when it finds a dimension.
enum class Quantity { Volume, Surface };

// A dimension solved for directly: input `unknown` that gives `target` as the `quantity`, the
// other inputs being `in` (whose own entry at `unknown` is not read). Empty where the solid
// has no such formula for that pair; the dimension is then searched for. Runs under the
// engine's arithmetic.
using ClosedForm = std::optional<Extended> (*)(int unknown, Quantity quantity, Dimensions in,
                                               Extended target, PiValue pi);

// The values, as doubles, that the other inputs leave an input: [least, most].
struct Range {
    double least;
    double most;
};

// The inputs pass when dimension `larger` divided by `divisor` is at least dimension
// `smaller`; otherwise `message` is raised with the focus on input `larger`.
struct Constraint {
    int larger;
    int divisor;
    int smaller;
    std::string_view message;

    bool Allows(Dimensions in) const {
        return in[std::size_t(larger)] / divisor >= in[std::size_t(smaller)];
    }
    // Throws InputError where the inputs do not pass.
    void Check(Dimensions in) const;
    // The values of input `unknown` that pass with the others, which are not negative: from 0
    // up, narrowed where it is `larger` or `smaller`. Where it is neither, the others are
    // checked.
    Range RangeOf(int unknown, Dimensions in) const;
};

// One solid. Its volume and the terms of its surface are written once, each a generic lambda
// over its inputs and π: in the engine's arithmetic every term is formed in extended
// precision, the parentheses giving the order; as exact values they give the exact forms. The
// texts say the same in school notation with the page's letters.
struct SolidInfo {
    SolidKind kind;
    std::string_view suffix;   // names every control of the solid: Ed<suffix>1, Calcular<suffix>
    std::string_view caption;  // the page's caption
    std::string_view letters;  // the inputs in field order, one letter each ("DdH")
    int sheet;                 // the page's number: TabSheet<sheet>
    VolumeFormula volume;
    SurfaceFormula surface;  // its terms, the kinds of face of the net, in the order they add
    ClosedForm closedForm;
    std::optional<Constraint> constraint = std::nullopt;  // none: every input passes
    std::string_view volumeText;
    std::string_view surfaceText;
    std::string_view termsText = {};  // the terms the surface names, one line each
    std::string_view pictureText;     // what each letter of the drawing measures
    SolidGeometry geometry;           // the layout of its net and its outline in space

    // Both results in the engine's arithmetic.
    SolidValues Values(Dimensions in, PiValue pi = PiValue()) const;
};

inline constexpr std::array kSolids{
    SolidInfo{
        .kind = SolidKind::CEsfera,
        .suffix = "CEsfera",
        .caption = QT_TRANSLATE_NOOP("calc", "Calota Esférica"),
        .letters = "DH",
        .sheet = 1,
        .volume =
            [](const auto& in, PiValue pi) {
                const auto D = in[0], H = in[1];
                return ((H * H) * pi) * (D / 2 - H / 3);
            },
        // The flat face is the cap's own base circle, of radius² H·(D − H).
        .surface =
            [](const auto& in, PiValue pi) {
                const auto D = in[0], H = in[1];
                return std::array{Term{kFaceBase, (H * (D - H)) * pi, 1},
                                  Term{kFaceCurved, (pi * D) * H, 1}};
            },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in, Extended target,
                         PiValue pi) -> std::optional<Extended> {
            const Extended H = in[1];
            if (unknown != 0) return std::nullopt;
            // Both results grow linearly with the sphere's diameter.
            if (quantity == Quantity::Volume) return 2 * (target / ((H * H) * pi) + H / 3);
            return (target / (pi * H) + H) / 2;
        },
        .constraint = Constraint{0, 2, 1, kCapHeightMessage},
        .volumeText = "V = π · H² · (D/2 − H/3)",
        .surfaceText = "S = π · H · (D − H) + π · D · H",
        .pictureText = QT_TRANSLATE_NOOP("calc", "D: diâmetro da esfera; H: altura da calota"),
        .geometry = {geometry::CapNet, geometry::CapOutline, {10, 3, 0}},
    },
    SolidInfo{
        .kind = SolidKind::Cilindro,
        .suffix = "Cilindro",
        .caption = QT_TRANSLATE_NOOP("calc", "Cilindro"),
        .letters = "DH",
        .sheet = 2,
        .volume =
            [](const auto& in, PiValue pi) {
                const auto D = in[0], H = in[1];
                return ((D * D) * (pi / 4)) * H;
            },
        .surface =
            [](const auto& in, PiValue pi) {
                const auto D = in[0], H = in[1];
                return std::array{Term{kFaceBase, (D * D) * (pi / 4), 2},
                                  Term{kFaceLateral, (pi * D) * H, 1}};
            },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in, Extended target,
                         PiValue pi) -> std::optional<Extended> {
            if (quantity != Quantity::Volume) return std::nullopt;
            if (unknown == 1) return target / ((in[0] * in[0]) * (pi / 4));
            return unguarded::Root(target / (in[1] * (pi / 4)));
        },
        .volumeText = "V = π · D² · H / 4",
        .surfaceText = "S = π · D² / 2 + π · D · H",
        .pictureText = QT_TRANSLATE_NOOP("calc", "D: diâmetro da base; H: altura"),
        .geometry = {geometry::CylinderNet, geometry::CylinderOutline, {4, 5, 0}},
    },
    SolidInfo{
        .kind = SolidKind::Cone,
        .suffix = "Cone",
        .caption = QT_TRANSLATE_NOOP("calc", "Cone"),
        .letters = "DH",
        .sheet = 4,
        .volume =
            [](const auto& in, PiValue pi) {
                const auto D = in[0], H = in[1];
                return (((D * D) * (pi / 4)) * H) / 3;
            },
        // The lateral area is π·r·s, with the radius.
        .surface =
            [](const auto& in, PiValue pi) {
                const auto D = in[0], H = in[1];
                const auto s = Hypotenuse(D / 2, H);
                return std::array{Term{kFaceBase, (D * D) * (pi / 4), 1},
                                  Term{kFaceLateral, s * ((pi * D) / 2), 1}};
            },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in, Extended target,
                         PiValue pi) -> std::optional<Extended> {
            if (quantity != Quantity::Volume) return std::nullopt;
            if (unknown == 1) return (3 * target) / ((in[0] * in[0]) * (pi / 4));
            return unguarded::Root((3 * target) / (in[1] * (pi / 4)));
        },
        .volumeText = "V = π · D² · H / 12",
        .surfaceText = "S = π · D² / 4 + π · D · s / 2",
        .termsText = "s = √(H² + (D/2)²)",
        .pictureText = QT_TRANSLATE_NOOP("calc", "D: diâmetro da base; H: altura"),
        .geometry = {geometry::ConeNet, geometry::ConeOutline, {6, 4, 0}},
    },
    SolidInfo{
        .kind = SolidKind::TCone,
        .suffix = "TCone",
        .caption = QT_TRANSLATE_NOOP("calc", "Tronco de Cone"),
        .letters = "DdH",
        .sheet = 5,
        .volume =
            [](const auto& in, PiValue pi) {
                const auto D = in[0], d = in[1], H = in[2];
                return ((((D * D) + D * d) + d * d) * H) * (pi / 12);
            },
        .surface =
            [](const auto& in, PiValue pi) {
                const auto D = in[0], d = in[1], H = in[2];
                const auto s = Hypotenuse(H, (D - d) / 2);
                return std::array{Term{kFaceLargerBase, (D * D) * (pi / 4), 1},
                                  Term{kFaceLateral, s * ((D + d) * (pi / 2)), 1},
                                  Term{kFaceSmallerBase, (d * d) * (pi / 4), 1}};
            },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in, Extended target,
                         PiValue pi) -> std::optional<Extended> {
            const Extended D = in[0], d = in[1];
            if (unknown != 2 || quantity != Quantity::Volume) return std::nullopt;
            return target / (((D * D) + D * d + d * d) * (pi / 12));
        },
        .constraint = Constraint{0, 1, 1, kDiameterOrderMessage},
        .volumeText = "V = π · H · (D² + D · d + d²) / 12",
        .surfaceText = "S = π · d² / 4 + π · D² / 4 + π · (D + d) · s / 2",
        .termsText = "s = √(H² + ((D − d)/2)²)",
        .pictureText = QT_TRANSLATE_NOOP(
            "calc", "D: diâmetro da base maior; d: diâmetro da base menor; H: altura"),
        .geometry = {geometry::FrustumNet, geometry::FrustumOutline, {6, 3, 4}},
    },
    SolidInfo{
        .kind = SolidKind::Cubo,
        .suffix = "Cubo",
        .caption = QT_TRANSLATE_NOOP("calc", "Cubo"),
        .letters = "A",
        .sheet = 6,
        .volume =
            [](const auto& in, PiValue) {
                const auto A = in[0];
                return A * (A * A);
            },
        .surface =
            [](const auto& in, PiValue) {
                const auto A = in[0];
                return std::array{Term{kFaceFace, A * A, 6}};
            },
        .closedForm = [](int, Quantity quantity, Dimensions, Extended target,
                         PiValue) -> std::optional<Extended> {
            if (quantity == Quantity::Surface) return unguarded::Root(target / 6);
            return target == 0 ? 0 : unguarded::Exp(unguarded::Ln(target) / 3);
        },
        .volumeText = "V = A³",
        .surfaceText = "S = 6 · A²",
        .pictureText = QT_TRANSLATE_NOOP("calc", "A: aresta"),
        .geometry = {geometry::CubeNet, geometry::CubeOutline, {1, 0, 0}},
    },
    SolidInfo{
        .kind = SolidKind::Cunha,
        .suffix = "Cunha",
        .caption = QT_TRANSLATE_NOOP("calc", "Cunha"),
        .letters = "ABC",
        .sheet = 7,
        .volume =
            [](const auto& in, PiValue) {
                const auto A = in[0], B = in[1], C = in[2];
                return ((A * B) * C) / 2;
            },
        .surface =
            [](const auto& in, PiValue) {
                const auto A = in[0], B = in[1], C = in[2];
                return std::array{
                    Term{kFaceTriangle, (A * C) / 2, 2}, Term{kFaceRectangle, C * B, 1},
                    Term{kFaceRectangle, Hypotenuse(C, A) * B, 1}, Term{kFaceBase, A * B, 1}};
            },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in, Extended target,
                         PiValue) -> std::optional<Extended> {
            const Extended A = in[0], B = in[1], C = in[2];
            if (quantity == Quantity::Volume) {
                const Extended others = unknown == 0 ? B * C : unknown == 1 ? A * C : A * B;
                return (2 * target) / others;
            }
            // The length B multiplies every face but the two triangles.
            if (unknown != 1) return std::nullopt;
            return (target - A * C) / (Hypotenuse(C, A) + C + A);
        },
        .volumeText = "V = A · B · C / 2",
        .surfaceText = "S = B · s + A · C + B · C + A · B",
        .termsText = "s = √(C² + A²)",
        .pictureText =
            QT_TRANSLATE_NOOP("calc", "A: comprimento da base; B: largura da base; C: altura"),
        .geometry = {geometry::WedgeNet, geometry::WedgeOutline, {4, 3, 2.5}},
    },
    SolidInfo{
        .kind = SolidKind::Esfera,
        .suffix = "Esfera",
        .caption = QT_TRANSLATE_NOOP("calc", "Esfera Cheia"),
        .letters = "D",
        .sheet = 8,
        .volume =
            [](const auto& in, PiValue pi) {
                const auto r = in[0] / 2;
                return (r * (r * r)) * (4 * pi / 3);
            },
        .surface =
            [](const auto& in, PiValue pi) {
                const auto D = in[0];
                return std::array{Term{kFaceGreatCircle, (D * D) * (pi / 4), 4}};
            },
        .closedForm = [](int, Quantity quantity, Dimensions, Extended target,
                         PiValue pi) -> std::optional<Extended> {
            if (quantity == Quantity::Surface) return unguarded::Root(target / pi);
            const Extended cube = target / (4 * pi / 3);
            return cube == 0 ? 0 : 2 * unguarded::Exp(unguarded::Ln(cube) / 3);
        },
        .volumeText = "V = 4 · π · (D/2)³ / 3",
        .surfaceText = "S = π · D²",
        .pictureText = QT_TRANSLATE_NOOP("calc", "D: diâmetro"),
        .geometry = {geometry::SphereNet, geometry::SphereOutline, {1, 0, 0}},
    },
    SolidInfo{
        .kind = SolidKind::Par,
        .suffix = "Par",
        .caption = QT_TRANSLATE_NOOP("calc", "Paralelepípedo"),
        .letters = "ABC",
        .sheet = 9,
        .volume =
            [](const auto& in, PiValue) {
                const auto A = in[0], B = in[1], C = in[2];
                return (A * B) * C;
            },
        .surface =
            [](const auto& in, PiValue) {
                const auto A = in[0], B = in[1], C = in[2];
                return std::array{Term{kFaceBase, A * B, 2}, Term{kFaceSide, A * C, 2},
                                  Term{kFaceSide, B * C, 2}};
            },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in, Extended target,
                         PiValue) -> std::optional<Extended> {
            // Both results are linear in each edge: the other two give its factor.
            const Extended p = in[unknown == 0 ? 1 : 0], q = in[unknown == 2 ? 1 : 2];
            if (quantity == Quantity::Volume) return target / (p * q);
            return (target / 2 - p * q) / (p + q);
        },
        .volumeText = "V = A · B · C",
        .surfaceText = "S = 2 · (A · B + A · C + B · C)",
        .pictureText = QT_TRANSLATE_NOOP("calc", "A: comprimento; B: largura; C: altura"),
        .geometry = {geometry::BoxNet, geometry::BoxOutline, {5, 3, 2}},
    },
    SolidInfo{
        .kind = SolidKind::PiR,
        .suffix = "PiR",
        .caption = QT_TRANSLATE_NOOP("calc", "Pirâmide c/ Base Retangular"),
        .letters = "ABC",
        .sheet = 10,
        .volume =
            [](const auto& in, PiValue) {
                const auto A = in[0], B = in[1], C = in[2];
                return ((A * B) * C) / 3;
            },
        // The slant heights u and w of the faces over the sides B and A.
        .surface =
            [](const auto& in, PiValue) {
                const auto A = in[0], B = in[1], C = in[2];
                return std::array{Term{kFaceSide, (Hypotenuse(C, A / 2) * B) / 2, 2},
                                  Term{kFaceSide, (Hypotenuse(C, B / 2) * A) / 2, 2},
                                  Term{kFaceBase, A * B, 1}};
            },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in, Extended target,
                         PiValue) -> std::optional<Extended> {
            if (quantity != Quantity::Volume) return std::nullopt;
            const Extended p = in[unknown == 0 ? 1 : 0], q = in[unknown == 2 ? 1 : 2];
            return (3 * target) / (p * q);
        },
        .volumeText = "V = A · B · C / 3",
        .surfaceText = "S = B · u + A · w + A · B",
        .termsText = "u = √(C² + (A/2)²)\nw = √(C² + (B/2)²)",
        .pictureText =
            QT_TRANSLATE_NOOP("calc", "A: comprimento da base; B: largura da base; C: altura"),
        .geometry = {geometry::PyramidNet, geometry::PyramidOutline, {4, 3, 4}},
    },
    SolidInfo{
        .kind = SolidKind::PiT,
        .suffix = "PiT",
        .caption = QT_TRANSLATE_NOOP("calc", "Pirâmide Triangular c/ Base Retangular"),
        .letters = "ABC",
        .sheet = 12,
        .volume =
            [](const auto& in, PiValue) {
                const auto A = in[0], B = in[1], C = in[2];
                return (A * B) * C - ((A * B) * C) / 2;
            },
        .surface =
            [](const auto& in, PiValue) {
                const auto A = in[0], B = in[1], C = in[2];
                return std::array{Term{kFaceBase, A * B, 1}, Term{kFaceTriangle, (A * C) / 2, 2},
                                  Term{kFaceRectangle, Hypotenuse(C, A / 2) * B, 2}};
            },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in, Extended target,
                         PiValue) -> std::optional<Extended> {
            const Extended A = in[0], C = in[2];
            if (quantity == Quantity::Volume) {
                const Extended p = in[unknown == 0 ? 1 : 0], q = in[unknown == 2 ? 1 : 2];
                return (2 * target) / (p * q);
            }
            // The ridge's length B multiplies the two slopes and the base.
            if (unknown != 1) return std::nullopt;
            return (target - A * C) / (2 * Hypotenuse(C, A / 2) + A);
        },
        .volumeText = "V = A · B · C / 2",
        .surfaceText = "S = 2 · B · s + A · B + A · C",
        .termsText = "s = √(C² + (A/2)²)",
        .pictureText =
            QT_TRANSLATE_NOOP("calc", "A: comprimento da base; B: largura da base; C: altura"),
        .geometry = {geometry::RoofNet, geometry::RoofOutline, {4, 5, 2.5}},
    },
    SolidInfo{
        .kind = SolidKind::To,
        .suffix = "To",
        .caption = QT_TRANSLATE_NOOP("calc", "Toróide"),
        .letters = "Dd",
        .sheet = 13,
        .volume =
            [](const auto& in, PiValue pi) {
                const auto D = in[0], d = in[1];
                return (d * d) * ((pi * pi / 4) * D);
            },
        // The tube of length π·D and girth π·d, unrolled.
        .surface =
            [](const auto& in, PiValue pi) {
                const auto D = in[0], d = in[1];
                return std::array{Term{kFaceTube, ((pi * pi) * D) * d, 1}};
            },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in, Extended target,
                         PiValue pi) -> std::optional<Extended> {
            const Extended other = in[unknown == 0 ? 1 : 0];
            if (quantity == Quantity::Surface) return target / ((pi * pi) * other);
            if (unknown == 0) return target / ((pi * pi / 4) * (other * other));
            return unguarded::Root(target / ((pi * pi / 4) * other));
        },
        .constraint = Constraint{0, 1, 1, kDiameterOrderMessage},
        .volumeText = "V = π² · D · d² / 4",
        .surfaceText = "S = π² · D · d",
        .pictureText =
            QT_TRANSLATE_NOOP("calc", "D: diâmetro médio do anel; d: diâmetro da seção do anel"),
        .geometry = {geometry::TorusNet, geometry::TorusOutline, {5, 1.5, 0}},
    },
};

// The most inputs any solid takes: the size of every buffer of converted inputs.
inline constexpr std::size_t kMostInputs =
    std::ranges::max(kSolids, {}, [](const SolidInfo& solid) {
        return solid.letters.size();
    }).letters.size();

static_assert(std::ranges::all_of(kSolids,
                                  [](const SolidInfo& solid) {
                                      return !solid.letters.empty() && !solid.volumeText.empty() &&
                                             !solid.surfaceText.empty();
                                  }),
              "every solid has inputs and the texts of its formulas");
static_assert(
    [] {
        for (std::size_t i = 0; i < kSolids.size(); ++i)
            if (kSolids[i].kind != static_cast<SolidKind>(i)) return false;
        return true;
    }(),
    "the catalogue lists the solids in the order of SolidKind");
static_assert(std::ranges::all_of(kSolids,
                                  [](const SolidInfo& solid) {
                                      const auto count = static_cast<int>(solid.letters.size());
                                      return !solid.constraint ||
                                             (solid.constraint->larger < count &&
                                              solid.constraint->smaller < count &&
                                              solid.constraint->divisor > 0);
                                  }),
              "a constraint compares two of the solid's own inputs");

const SolidInfo& Solid(SolidKind kind);

// The net for the inputs: its faces are the terms of the surface formula, laid out by the
// solid's geometry, in the engine's arithmetic.
Net SolidNet(const SolidInfo& solid, Dimensions in, PiValue pi = PiValue());

// "Dimensão D:" for the letter D.
std::string InputLabel(char letter);
// The field at `index` (from 0: inputs, then volume, then surface) is "Ed<suffix><index + 1>".
std::string FieldName(const SolidInfo& solid, int index);

struct SolidResult {
    std::string volume;
    std::string surface;
    // With a unit of length: the capacity in litres or gallons, and the millilitres (below one
    // litre) or fluid ounces beside it. Empty otherwise.
    std::string capacity = {};
    std::string smallerCapacity = {};
};

// Checks every input for presence, converts them, checks the solid's constraint, computes
// both results and formats them. Throws InputError, ConversionError or OverflowError.
// `inputs` holds the input texts in field order, as many as the solid's letters; another
// count is a mistake of the caller and throws std::invalid_argument.
// The exercise's π computes every result; its unit gives the capacity.
SolidResult ComputeSolid(SolidKind kind, std::span<const std::string> inputs,
                         const Separators& separators, const Exercise& exercise = {});

// The solid's formulas in school notation, one line each: the volume, the surface, then the
// terms the surface names.
std::vector<std::string> FormulaLines(const SolidInfo& solid);
// Whether a result's exact value comes before its decimals where it has one.
enum class ExactValues { Shown, Left };
// The same lines with the input texts, as typed, put in for their letters, and the volume
// and the surface text after their formulas. An input that is more than digits and the
// decimal separator (a sign, an exponent) goes in parentheses.
// With the exercise's terms: the results in its unit; with π 3,14 or 3, the exact value then its
// value with that π ("12π = 12 · 3,14 = 37,680") and a line "π = 3,14"; with a unit, the
// capacity and the relation it comes from.
std::vector<std::string> FormulaLines(const SolidInfo& solid, std::span<const std::string> inputs,
                                      const SolidResult& result, const Separators& separators,
                                      ExactValues exact = ExactValues::Shown,
                                      const Exercise& exercise = {});

}  // namespace calc
