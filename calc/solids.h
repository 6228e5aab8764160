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
#include "translatable.h"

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

// The nearest extended values to π and its multiples.
inline constexpr Extended kPi = 3.141592653589793238462643383279502884L;
inline constexpr Extended kPiOver4 = 0.785398163397448309615660845819875721L;
inline constexpr Extended kPiOver2 = 1.570796326794896619231321691639751442L;
inline constexpr Extended kTwoPi = 6.283185307179586476925286766559005768L;
inline constexpr Extended kPiOver12 = 0.261799387799149436538553615273291907L;
inline constexpr Extended kFourPiOver3 = 4.188790204786390984616857844372670512L;

// The square root the formulas use.
Extended Root(Extended x);
namespace unguarded {
// The same for the formulas, which run under ComputeSolid's EngineArithmetic.
Extended Root(Extended x);
}  // namespace unguarded

// Volume and total surface before they are rounded to doubles.
struct SolidValues {
    Extended volume;
    Extended surface;
};

// Which of the two results a computation starts from when it finds a dimension.
enum class Quantity { Volume, Surface };

// A dimension solved for directly: input `unknown` that gives `target` as the `quantity`, the
// other inputs being `in` (whose own entry at `unknown` is not read). Empty where the solid
// has no such formula for that pair; the dimension is then searched for.
using ClosedForm = std::optional<Extended> (*)(int unknown, Quantity quantity, Dimensions in,
                                               Extended target);

// The quantity's exact value from the inputs as fractions, in the plain order of the school
// formulas. Throws NotExact where it has none.
using ExactForm = Exact (*)(Quantity quantity, std::span<const Exact> in);

// The inputs pass when dimension `larger` divided by `divisor` is at least dimension
// `smaller`; otherwise `message` is raised with the focus on input `larger`.
struct Constraint {
    int larger;
    int divisor;
    int smaller;
    std::string_view message;
};

// A solid's formulas. There is no default: a catalogue row without them does not compile.
class SolidFormulas {
public:
    // From a lambda without captures.
    template <class Function>
    constexpr SolidFormulas(Function function) : function_(function) {}
    SolidValues operator()(Dimensions in) const {
        return InEngineArithmetic([&] { return function_(in); });
    }

private:
    SolidValues (*function_)(Dimensions in);
};

// One solid. Its formulas form every term in extended precision, the parentheses giving the
// order; their texts say the same in school notation with the page's letters.
struct SolidInfo {
    SolidKind kind;
    std::string_view suffix;   // names every control of the solid: Ed<suffix>1, Calcular<suffix>
    std::string_view caption;  // the page's caption
    std::string_view letters;  // the inputs in field order, one letter each ("DdH")
    int sheet;                 // the page's number: TabSheet<sheet>
    SolidFormulas formulas;
    ClosedForm closedForm;
    ExactForm exactForm;
    std::optional<Constraint> constraint = std::nullopt;  // none: every input passes
    std::string_view volumeText;
    std::string_view surfaceText;
    std::string_view termsText = {};  // the terms the surface names, one line each
    std::string_view pictureText;     // what each letter of the drawing measures
    SolidGeometry geometry;           // the faces of its net and its outline in space
};

inline constexpr std::array kSolids{
    SolidInfo{
        .kind = SolidKind::CEsfera,
        .suffix = "CEsfera",
        .caption = QT_TRANSLATE_NOOP("calc", "Calota Esférica"),
        .letters = "DH",
        .sheet = 1,
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended D = in[0], H = in[1];
            // The flat face is the cap's own base circle, of radius² H·(D − H).
            return {((H * H) * kPi) * (D / 2 - H / 3),
                    (H * (D - H)) * kPi + ((kTwoPi * D) / 2) * H};
        },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in,
                         Extended target) -> std::optional<Extended> {
            const Extended H = in[1];
            if (unknown != 0) return std::nullopt;
            // Both results grow linearly with the sphere's diameter.
            if (quantity == Quantity::Volume) return 2 * (target / ((H * H) * kPi) + H / 3);
            return (target / (kPi * H) + H) / 2;
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact D = in[0], H = in[1];
            if (quantity == Quantity::Volume) return Exact::Pi() * H * H * (D / 2 - H / 3);
            return Exact::Pi() * H * (D - H) + Exact::Pi() * D * H;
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
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended D = in[0], H = in[1];
            return {((D * D) * kPiOver4) * H, (D * D) * kPiOver2 + ((kTwoPi * D) / 2) * H};
        },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in,
                         Extended target) -> std::optional<Extended> {
            if (quantity != Quantity::Volume) return std::nullopt;
            if (unknown == 1) return target / ((in[0] * in[0]) * kPiOver4);
            return unguarded::Root(target / (in[1] * kPiOver4));
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact D = in[0], H = in[1];
            if (quantity == Quantity::Volume) return Exact::Pi() * D * D * H / 4;
            return Exact::Pi() * D * D / 2 + Exact::Pi() * D * H;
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
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended D = in[0], H = in[1];
            const Extended s = unguarded::Root((D / 2) * (D / 2) + H * H);
            // The lateral area is π·r·s, with the radius.
            return {(((D * D) * kPiOver4) * H) / 3, (D * D) * kPiOver4 + s * ((kPi * D) / 2)};
        },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in,
                         Extended target) -> std::optional<Extended> {
            if (quantity != Quantity::Volume) return std::nullopt;
            if (unknown == 1) return (3 * target) / ((in[0] * in[0]) * kPiOver4);
            return unguarded::Root((3 * target) / (in[1] * kPiOver4));
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact D = in[0], H = in[1];
            if (quantity == Quantity::Volume) return Exact::Pi() * D * D * H / 12;
            const Exact s = ExactRoot(H * H + (D / 2) * (D / 2));
            return Exact::Pi() * D * D / 4 + Exact::Pi() * D * s / 2;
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
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended D = in[0], d = in[1], H = in[2];
            const Extended half = (D - d) / 2;
            const Extended s = unguarded::Root(H * H + half * half);
            return {((((D * D) + D * d) + d * d) * H) * kPiOver12,
                    (d * d) * kPiOver4 + ((D * D) * kPiOver4 + s * ((D + d) * kPiOver2))};
        },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in,
                         Extended target) -> std::optional<Extended> {
            const Extended D = in[0], d = in[1];
            if (unknown != 2 || quantity != Quantity::Volume) return std::nullopt;
            return target / (((D * D) + D * d + d * d) * kPiOver12);
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact D = in[0], d = in[1], H = in[2];
            if (quantity == Quantity::Volume) return Exact::Pi() * H * (D * D + D * d + d * d) / 12;
            const Exact half = (D - d) / 2;
            const Exact s = ExactRoot(H * H + half * half);
            return Exact::Pi() * d * d / 4 + Exact::Pi() * D * D / 4 +
                   Exact::Pi() * (D + d) * s / 2;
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
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended A = in[0];
            return {A * (A * A), (A * A) * 6};
        },
        .closedForm = [](int, Quantity quantity, Dimensions,
                         Extended target) -> std::optional<Extended> {
            if (quantity == Quantity::Surface) return unguarded::Root(target / 6);
            return target == 0 ? 0 : unguarded::Exp(unguarded::Ln(target) / 3);
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact A = in[0];
            if (quantity == Quantity::Volume) return A * A * A;
            return 6 * A * A;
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
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended A = in[0], B = in[1], C = in[2];
            const Extended s = unguarded::Root(C * C + A * A);
            return {((A * B) * C) / 2, (s * B + (((A * C) * 2) / 2 + C * B)) + A * B};
        },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in,
                         Extended target) -> std::optional<Extended> {
            const Extended A = in[0], B = in[1], C = in[2];
            if (quantity == Quantity::Volume) {
                const Extended others = unknown == 0 ? B * C : unknown == 1 ? A * C : A * B;
                return (2 * target) / others;
            }
            // The length B multiplies every face but the two triangles.
            if (unknown != 1) return std::nullopt;
            return (target - A * C) / (unguarded::Root(C * C + A * A) + C + A);
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact A = in[0], B = in[1], C = in[2];
            if (quantity == Quantity::Volume) return A * B * C / 2;
            return B * ExactRoot(C * C + A * A) + A * C + B * C + A * B;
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
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended D = in[0];
            const Extended r = D / 2;
            return {(r * (r * r)) * kFourPiOver3, (D * D) * kPi};
        },
        .closedForm = [](int, Quantity quantity, Dimensions,
                         Extended target) -> std::optional<Extended> {
            if (quantity == Quantity::Surface) return unguarded::Root(target / kPi);
            const Extended cube = target / kFourPiOver3;
            return cube == 0 ? 0 : 2 * unguarded::Exp(unguarded::Ln(cube) / 3);
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact D = in[0];
            if (quantity == Quantity::Volume)
                return 4 * Exact::Pi() * (D / 2) * (D / 2) * (D / 2) / 3;
            return Exact::Pi() * D * D;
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
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended A = in[0], B = in[1], C = in[2];
            return {(A * B) * C, ((A * B + A * C) + B * C) * 2};
        },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in,
                         Extended target) -> std::optional<Extended> {
            // Both results are linear in each edge: the other two give its factor.
            const Extended p = in[unknown == 0 ? 1 : 0], q = in[unknown == 2 ? 1 : 2];
            if (quantity == Quantity::Volume) return target / (p * q);
            return (target / 2 - p * q) / (p + q);
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact A = in[0], B = in[1], C = in[2];
            if (quantity == Quantity::Volume) return A * B * C;
            return 2 * (A * B + A * C + B * C);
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
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended A = in[0], B = in[1], C = in[2];
            const Extended u = unguarded::Root(C * C + (A / 2) * (A / 2));
            const Extended w = unguarded::Root(C * C + (B / 2) * (B / 2));
            return {((A * B) * C) / 3, (u * B + w * A) + A * B};
        },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in,
                         Extended target) -> std::optional<Extended> {
            if (quantity != Quantity::Volume) return std::nullopt;
            const Extended p = in[unknown == 0 ? 1 : 0], q = in[unknown == 2 ? 1 : 2];
            return (3 * target) / (p * q);
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact A = in[0], B = in[1], C = in[2];
            if (quantity == Quantity::Volume) return A * B * C / 3;
            const Exact u = ExactRoot(C * C + (A / 2) * (A / 2));
            const Exact w = ExactRoot(C * C + (B / 2) * (B / 2));
            return B * u + A * w + A * B;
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
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended A = in[0], B = in[1], C = in[2];
            const Extended s = unguarded::Root(C * C + (A / 2) * (A / 2));
            return {(A * B) * C - ((A * B) * C) / 2, s * (2 * B) + (A * B + A * C)};
        },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in,
                         Extended target) -> std::optional<Extended> {
            const Extended A = in[0], C = in[2];
            if (quantity == Quantity::Volume) {
                const Extended p = in[unknown == 0 ? 1 : 0], q = in[unknown == 2 ? 1 : 2];
                return (2 * target) / (p * q);
            }
            // The ridge's length B multiplies the two slopes and the base.
            if (unknown != 1) return std::nullopt;
            return (target - A * C) / (2 * unguarded::Root(C * C + (A / 2) * (A / 2)) + A);
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact A = in[0], B = in[1], C = in[2];
            if (quantity == Quantity::Volume) return A * B * C / 2;
            const Exact s = ExactRoot(C * C + (A / 2) * (A / 2));
            return 2 * B * s + A * B + A * C;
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
        .formulas = [](Dimensions in) -> SolidValues {
            const Extended D = in[0], d = in[1];
            const Extended piSquared = kPi * kPi;
            return {(d * d) * ((piSquared / 4) * D), (piSquared * D) * d};
        },
        .closedForm = [](int unknown, Quantity quantity, Dimensions in,
                         Extended target) -> std::optional<Extended> {
            const Extended piSquared = kPi * kPi;
            const Extended other = in[unknown == 0 ? 1 : 0];
            if (quantity == Quantity::Surface) return target / (piSquared * other);
            if (unknown == 0) return target / ((piSquared / 4) * (other * other));
            return unguarded::Root(target / ((piSquared / 4) * other));
        },
        .exactForm = [](Quantity quantity, std::span<const Exact> in) -> Exact {
            const Exact D = in[0], d = in[1];
            const Exact piSquared = Exact::Pi() * Exact::Pi();
            if (quantity == Quantity::Volume) return piSquared * D * d * d / 4;
            return piSquared * D * d;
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

// "Dimensão D:" for the letter D.
std::string InputLabel(char letter);
// The field at `index` (from 0: inputs, then volume, then surface) is "Ed<suffix><index + 1>".
std::string FieldName(const SolidInfo& solid, int index);

struct SolidResult {
    std::string volume;
    std::string surface;
};

// Checks every input for presence, converts them, checks the solid's constraint, computes
// both results and formats them. Throws InputError, ConversionError or OverflowError.
// `inputs` holds the input texts in field order, as many as the solid's letters; another
// count is a mistake of the caller and throws std::invalid_argument.
SolidResult ComputeSolid(SolidKind kind, std::span<const std::string> inputs,
                         const Separators& separators);

// The solid's formulas in school notation, one line each: the volume, the surface, then the
// terms the surface names.
std::vector<std::string> FormulaLines(const SolidInfo& solid);
// Whether a result's exact value comes before its decimals where it has one.
enum class ExactValues { Shown, Left };
// The same lines with the input texts, as typed, put in for their letters, and the volume
// and the surface text after their formulas. An input that is more than digits and the
// decimal separator (a sign, an exponent) goes in parentheses.
std::vector<std::string> FormulaLines(const SolidInfo& solid, std::span<const std::string> inputs,
                                      const SolidResult& result, const Separators& separators,
                                      ExactValues exact = ExactValues::Shown);

}  // namespace calc
