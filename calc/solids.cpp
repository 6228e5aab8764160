#include "solids.h"

#include <cmath>
#include <stdexcept>

#include "extended.h"

namespace calc {

namespace {

// The nearest extended values to π and its multiples.
constexpr Extended kPi = 3.141592653589793238462643383279502884L;
constexpr Extended kPiOver4 = 0.785398163397448309615660845819875721L;
constexpr Extended kPiOver2 = 1.570796326794896619231321691639751442L;
constexpr Extended kTwoPi = 6.283185307179586476925286766559005768L;
constexpr Extended kPiOver12 = 0.261799387799149436538553615273291907L;
constexpr Extended kFourPiOver3 = 4.188790204786390984616857844372670512L;

// The square root as the general power with exponent 1/2, the way the results were
// always formed: e^(0.5·ln x).
Extended Root(Extended x) {
    return x == 0 ? 0 : Exp(0.5L * Ln(x));
}

struct Results {
    Extended volume;
    Extended surface;
};

// The parentheses give the order in which the terms are formed.
Results Formulas(SolidKind kind, const Extended* in) {
    switch (kind) {
        case SolidKind::CEsfera: {
            const Extended D = in[0], H = in[1];
            // The flat face is the cap's own base circle, of radius² H·(D − H).
            return {((H * H) * kPi) * (D / 2 - H / 3),
                    (H * (D - H)) * kPi + ((kTwoPi * D) / 2) * H};
        }
        case SolidKind::Cilindro: {
            const Extended D = in[0], H = in[1];
            return {((D * D) * kPiOver4) * H, (D * D) * kPiOver2 + ((kTwoPi * D) / 2) * H};
        }
        case SolidKind::Cone: {
            const Extended D = in[0], H = in[1];
            const Extended s = Root((D / 2) * (D / 2) + H * H);
            // The lateral area is π·r·s, with the radius.
            return {(((D * D) * kPiOver4) * H) / 3, (D * D) * kPiOver4 + s * ((kPi * D) / 2)};
        }
        case SolidKind::TCone: {
            const Extended D = in[0], d = in[1], H = in[2];
            const Extended half = (D - d) / 2;
            const Extended s = Root(H * H + half * half);
            return {((((D * D) + D * d) + d * d) * H) * kPiOver12,
                    (d * d) * kPiOver4 + ((D * D) * kPiOver4 + s * ((D + d) * kPiOver2))};
        }
        case SolidKind::Cubo: {
            const Extended A = in[0];
            return {A * (A * A), (A * A) * 6};
        }
        case SolidKind::Cunha: {
            const Extended A = in[0], B = in[1], C = in[2];
            const Extended s = Root(C * C + A * A);
            return {((A * B) * C) / 2, (s * B + (((A * C) * 2) / 2 + C * B)) + A * B};
        }
        case SolidKind::Esfera: {
            const Extended D = in[0];
            const Extended r = D / 2;
            return {(r * (r * r)) * kFourPiOver3, (D * D) * kPi};
        }
        case SolidKind::Par: {
            const Extended A = in[0], B = in[1], C = in[2];
            return {(A * B) * C, ((A * B + A * C) + B * C) * 2};
        }
        case SolidKind::PiR: {
            const Extended A = in[0], B = in[1], C = in[2];
            const Extended u = Root(C * C + (A / 2) * (A / 2));
            const Extended w = Root(C * C + (B / 2) * (B / 2));
            return {((A * B) * C) / 3, (u * B + w * A) + A * B};
        }
        case SolidKind::PiT: {
            const Extended A = in[0], B = in[1], C = in[2];
            const Extended s = Root(C * C + (A / 2) * (A / 2));
            return {(A * B) * C - ((A * B) * C) / 2, s * (2 * B) + (A * B + A * C)};
        }
        case SolidKind::To: {
            const Extended D = in[0], d = in[1];
            const Extended piSquared = kPi * kPi;
            return {(d * d) * ((piSquared / 4) * D), (piSquared * D) * d};
        }
    }
    throw std::invalid_argument("unknown solid");
}

}  // namespace

const SolidInfo& Solid(SolidKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kSolids.size()) {
        throw std::invalid_argument("unknown solid");
    }
    return kSolids[index];
}

std::string InputLabel(char letter) {
    return std::string("Dimensão ") + letter + ":";
}

std::string FieldName(const SolidInfo& solid, int index) {
    return "Ed" + std::string(solid.suffix) + std::to_string(index + 1);
}

SolidResult ComputeSolid(SolidKind kind, std::span<const std::string> inputs,
                         const Separators& separators) {
    const SolidInfo& solid = Solid(kind);
    if (inputs.size() != solid.letters.size()) {
        throw std::invalid_argument("ComputeSolid: " + std::string(solid.suffix) + " takes " +
                                    std::to_string(solid.letters.size()) + " inputs, not " +
                                    std::to_string(inputs.size()));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].empty()) {
            throw InputError(std::string(kRequiredMessage), static_cast<int>(i));
        }
    }
    Extended values[3] = {};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        values[i] = ParseMeasure(inputs[i], separators);
    }

    constexpr int kInputD = 0;
    if (kind == SolidKind::CEsfera && !(values[0] / 2 >= values[1])) {
        throw InputError(std::string(kCapHeightMessage), kInputD);
    }
    if ((kind == SolidKind::TCone || kind == SolidKind::To) && !(values[0] >= values[1])) {
        throw InputError(std::string(kDiameterOrderMessage), kInputD);
    }

    const Results results = Formulas(kind, values);
    const auto volume = static_cast<double>(results.volume);
    const auto surface = static_cast<double>(results.surface);
    if (!std::isfinite(volume) || !std::isfinite(surface)) {
        throw OverflowError();
    }
    return {FormatMeasure(volume, separators), FormatMeasure(surface, separators)};
}

}  // namespace calc
