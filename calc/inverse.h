// Finding a dimension: the input that gives a volume or a total surface the user names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "solids.h"

namespace calc {

inline constexpr std::string_view kFindNoResultMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rInforme o Volume ou a Área Superficial Total");
inline constexpr std::string_view kFindBothResultsMessage = QT_TRANSLATE_NOOP(
    "calc", "Atenção !!!! \rInforme só um dos dois: Volume ou Área Superficial Total");
// The same with a unit of length, where the capacity is given as the volume is.
inline constexpr std::string_view kFindNoResultOfThreeMessage = QT_TRANSLATE_NOOP(
    "calc", "Atenção !!!! \rInforme o Volume, a Capacidade ou a Área Superficial Total");
inline constexpr std::string_view kFindOneOfThreeMessage = QT_TRANSLATE_NOOP(
    "calc", "Atenção !!!! \rInforme só um: Volume, Capacidade ou Área Superficial Total");
inline constexpr std::string_view kFindNoEmptyMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rDeixe vazia a dimensão a encontrar");
inline constexpr std::string_view kFindTwoEmptyMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rSó uma dimensão pode ficar vazia");
// The limits of what the other dimensions allow; "%1" stands for the limit, as results are
// written.
inline constexpr std::string_view kVolumeAtLeastMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rCom essas dimensões, Volume >= %1");
inline constexpr std::string_view kVolumeAtMostMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rCom essas dimensões, Volume <= %1");
inline constexpr std::string_view kSurfaceAtLeastMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rCom essas dimensões, Área Superficial Total >= %1");
inline constexpr std::string_view kSurfaceAtMostMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rCom essas dimensões, Área Superficial Total <= %1");
// A dimension given below 0 or not a finite number (pasted, or from a caller): nothing is
// searched from it. "%1" stands for its letter.
inline constexpr std::string_view kFindNegativeMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rDimensão %1 >= 0");
inline constexpr std::string_view kCapacityAtLeastMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rCom essas dimensões, Capacidade >= %1");
inline constexpr std::string_view kCapacityAtMostMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rCom essas dimensões, Capacidade <= %1");
// No size of the dimension reaches the value, however large; "%1" stands for its letter.
inline constexpr std::string_view kNoDimensionMessage =
    QT_TRANSLATE_NOOP("calc", "Atenção !!!! \rNenhum valor da Dimensão %1 dá esse resultado");

enum class FindMethod { Formula, Search };

// How input `unknown` of the solid is found from `quantity`.
FindMethod MethodOfFinding(SolidKind kind, int unknown, Quantity quantity);

// Input `unknown` from the solid's solved form, where it has one for the quantity: the other
// inputs are `in` (its own entry there is not read).
std::optional<Extended> SolveDirectly(SolidKind kind, int unknown, Quantity quantity, Dimensions in,
                                      Extended target, PiValue pi = PiValue());

struct FoundDimension {
    int field;           // the input found, from 0
    std::string text;    // its value, with the fewest decimals (three at least) that give back
                         // the value given
    SolidResult result;  // both results, computed from the inputs with that text
};

// `fields` holds the texts of every field in field order: the inputs, then the volume, then
// the surface, then, with a unit of length, the capacity. One input is empty and one result
// given; the input is found from it, with the exercise's π. Throws InputError (naming the field
// to fill or to change), ConversionError or OverflowError; another count of texts is a mistake
// of the caller: std::invalid_argument.
FoundDimension FindDimension(SolidKind kind, std::span<const std::string> fields,
                             const Separators& separators, const Exercise& exercise = {});

}  // namespace calc
