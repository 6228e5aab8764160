// The exercise's own terms: the unit its lengths are in, the capacity its volume holds, and the
// value of π it sets. The unit names the problem's unit and converts nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "extended.h"
#include "pi.h"
#include "translatable.h"

namespace calc {

enum class LengthUnit { None, Millimetre, Centimetre, Decimetre, Metre, Inch, Foot };

// Beside the dimensions, in every computation. The defaults are the program without units,
// with π exact.
struct Exercise {
    LengthUnit unit = LengthUnit::None;
    PiChoice pi = PiChoice::Exact;
};

// A unit as it is written (SI symbols) and as a screen reader says it (plural, translatable,
// scope "calc").
struct UnitName {
    std::string_view symbol;
    std::string_view spoken;
};

// What a capacity is given in: litres below metric units, US gallons below in and ft. The
// smaller unit beside it in the formula lines: millilitres (below one litre), fluid ounces.
struct CapacityUnits {
    UnitName unit;
    UnitName smaller;
    bool smallerAlways;  // fluid ounces beside any gallons; millilitres below one litre only
};

struct LengthUnitInfo {
    LengthUnit unit;
    std::string_view code;  // for the settings and the command line
    UnitName length;
    UnitName area;
    UnitName volume;
    std::string_view relation;  // of its volume and the capacity, as school books write it
};

inline constexpr UnitName kLitre{"L", QT_TRANSLATE_NOOP("calc", "litros")};
inline constexpr UnitName kMillilitre{"mL", QT_TRANSLATE_NOOP("calc", "mililitros")};
inline constexpr UnitName kGallon{"gal", QT_TRANSLATE_NOOP("calc", "galões")};
inline constexpr UnitName kFluidOunce{"fl oz", QT_TRANSLATE_NOOP("calc", "onças fluidas")};
inline constexpr CapacityUnits kMetricCapacity{kLitre, kMillilitre, false};
inline constexpr CapacityUnits kCustomaryCapacity{kGallon, kFluidOunce, true};

// In the order of LengthUnit.
inline constexpr std::array kLengthUnits{
    LengthUnitInfo{LengthUnit::None, "none", {}, {}, {}, {}},
    LengthUnitInfo{LengthUnit::Millimetre,
                   "mm",
                   {"mm", QT_TRANSLATE_NOOP("calc", "milímetros")},
                   {"mm²", QT_TRANSLATE_NOOP("calc", "milímetros quadrados")},
                   {"mm³", QT_TRANSLATE_NOOP("calc", "milímetros cúbicos")},
                   "1 mL = 1 000 mm³"},
    LengthUnitInfo{LengthUnit::Centimetre,
                   "cm",
                   {"cm", QT_TRANSLATE_NOOP("calc", "centímetros")},
                   {"cm²", QT_TRANSLATE_NOOP("calc", "centímetros quadrados")},
                   {"cm³", QT_TRANSLATE_NOOP("calc", "centímetros cúbicos")},
                   "1 mL = 1 cm³"},
    LengthUnitInfo{LengthUnit::Decimetre,
                   "dm",
                   {"dm", QT_TRANSLATE_NOOP("calc", "decímetros")},
                   {"dm²", QT_TRANSLATE_NOOP("calc", "decímetros quadrados")},
                   {"dm³", QT_TRANSLATE_NOOP("calc", "decímetros cúbicos")},
                   "1 L = 1 dm³"},
    LengthUnitInfo{LengthUnit::Metre,
                   "m",
                   {"m", QT_TRANSLATE_NOOP("calc", "metros")},
                   {"m²", QT_TRANSLATE_NOOP("calc", "metros quadrados")},
                   {"m³", QT_TRANSLATE_NOOP("calc", "metros cúbicos")},
                   "1 m³ = 1 000 L"},
    LengthUnitInfo{LengthUnit::Inch,
                   "in",
                   {"in", QT_TRANSLATE_NOOP("calc", "polegadas")},
                   {"in²", QT_TRANSLATE_NOOP("calc", "polegadas quadradas")},
                   {"in³", QT_TRANSLATE_NOOP("calc", "polegadas cúbicas")},
                   "1 gal = 231 in³ = 128 fl oz"},
    LengthUnitInfo{LengthUnit::Foot,
                   "ft",
                   {"ft", QT_TRANSLATE_NOOP("calc", "pés")},
                   {"ft²", QT_TRANSLATE_NOOP("calc", "pés quadrados")},
                   {"ft³", QT_TRANSLATE_NOOP("calc", "pés cúbicos")},
                   "1 ft³ = 1 728 in³; 1 gal = 231 in³ = 128 fl oz"},
};

static_assert(
    [] {
        for (std::size_t i = 0; i < kLengthUnits.size(); ++i)
            if (kLengthUnits[i].unit != static_cast<LengthUnit>(i)) return false;
        return true;
    }(),
    "the units are listed in the order of LengthUnit");

const LengthUnitInfo& UnitInfo(LengthUnit unit);

// The capacity field's label.
inline constexpr std::string_view kCapacityLabel = QT_TRANSLATE_NOOP("calc", "Capacidade:");

// π's choices as the settings and the command line write them, in the order of PiChoice.
inline constexpr std::array<std::string_view, 3> kPiCodes{"exact", "3.14", "3"};

// The choice a code names ("cm", "3.14"); none for any other text, from a settings file or a
// command line.
std::optional<LengthUnit> UnitFromCode(std::string_view code);
std::optional<PiChoice> PiFromCode(std::string_view code);
// The capacity units below a unit of length; none without a unit.
const CapacityUnits* CapacityUnitsOf(LengthUnit unit);

// The capacity a volume in unit³ holds, in the larger capacity unit (litres or gallons), and
// in the smaller (millilitres or fluid ounces): metric steps are powers of ten, a gallon is
// 231 in³, a fluid ounce 1/128 gal. In the engine's arithmetic.
Extended Capacity(Extended volume, LengthUnit unit);
Extended SmallerCapacity(Extended volume, LengthUnit unit);
// The volume in unit³ that holds `capacity` in the larger capacity unit.
Extended VolumeOfCapacity(Extended capacity, LengthUnit unit);

// How many millimetres one unit is, for drawing at true size; none without a unit.
std::optional<double> MillimetresPer(LengthUnit unit);

// π as the formula lines write it: "3,14", "3"; empty for π itself.
std::string PiText(PiChoice choice, std::string_view decimal);

}  // namespace calc
