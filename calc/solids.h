// The eleven solids: their catalogue and the computation of volume and total surface.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "measure.h"

namespace calc {

// In page order.
enum class SolidKind { CEsfera, Cilindro, Cone, TCone, Cubo, Cunha, Esfera, Par, PiR, PiT, To };

struct SolidInfo {
    SolidKind kind;
    std::string_view suffix;   // names every control of the solid: Ed<suffix>1, Calcular<suffix>
    std::string_view caption;  // the page's caption
    std::string_view letters;  // the inputs in field order, one letter each ("DdH")
    int sheet;                 // the page's number: TabSheet<sheet>
};

inline constexpr std::array<SolidInfo, 11> kSolids{{
    {SolidKind::CEsfera, "CEsfera", "Calota Esférica", "DH", 1},
    {SolidKind::Cilindro, "Cilindro", "Cilindro", "DH", 2},
    {SolidKind::Cone, "Cone", "Cone", "DH", 4},
    {SolidKind::TCone, "TCone", "Tronco de Cone", "DdH", 5},
    {SolidKind::Cubo, "Cubo", "Cubo", "A", 6},
    {SolidKind::Cunha, "Cunha", "Cunha", "ABC", 7},
    {SolidKind::Esfera, "Esfera", "Esfera Cheia", "D", 8},
    {SolidKind::Par, "Par", "Paralelepípedo", "ABC", 9},
    {SolidKind::PiR, "PiR", "Pirâmide c/ Base Retangular", "ABC", 10},
    {SolidKind::PiT, "PiT", "Pirâmide Triangular c/ Base Retangular", "ABC", 12},
    {SolidKind::To, "To", "Toróide", "Dd", 13},
}};

const SolidInfo& Solid(SolidKind kind);

// "Dimensão D:" for the letter D.
std::string InputLabel(char letter);
// The field at `index` (from 0: inputs first, then volume, then surface) is "Ed<suffix><index + 1>".
std::string FieldName(const SolidInfo& solid, int index);

inline constexpr std::string_view kVolumeLabel = "Volume:";
inline constexpr std::string_view kSurfaceLabel = "Área Superficial Total:";

inline constexpr std::string_view kRequiredMessage =
    "Atenção !!!! \rCampo de Preenchimento Obrigatório";
inline constexpr std::string_view kCapHeightMessage = "Atenção !!!! \rH <= D/2";
inline constexpr std::string_view kDiameterOrderMessage =
    "Atenção !!!! \rDimensão D >= Dimensão d";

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

}  // namespace calc
