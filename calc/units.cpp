/*
 * Converts volumes in a length unit to capacities and back, and turns short codes into units and
 * choices of π. The functions keep no state: they switch on the enum or look it up in the header's
 * constant tables, which follow the order of their enums. Capacity and VolumeOfCapacity undo one
 * another and must change together, while SmallerCapacity builds on Capacity for inches and feet.
 */
#include "units.h"

#include <stdexcept>

namespace calc {

std::optional<double> MillimetresPer(LengthUnit unit) {
    switch (unit) {
        case LengthUnit::None:
            return std::nullopt;
        case LengthUnit::Millimetre:
            return 1;
        case LengthUnit::Centimetre:
            return 10;
        case LengthUnit::Decimetre:
            return 100;
        case LengthUnit::Metre:
            return 1000;
        case LengthUnit::Inch:
            return 25.4;
        case LengthUnit::Foot:
            return 304.8;
    }
    throw std::invalid_argument("unknown unit of length");
}

const LengthUnitInfo& UnitInfo(LengthUnit unit) {
    const auto index = static_cast<std::size_t>(unit);
    // A negative value turns into a huge index in the cast to size_t, so this one test catches
    // values outside the enum on both sides before the table is read.
    if (index >= kLengthUnits.size()) throw std::invalid_argument("unknown unit of length");
    return kLengthUnits[index];
}

std::optional<LengthUnit> UnitFromCode(std::string_view code) {
    for (const LengthUnitInfo& info : kLengthUnits)
        if (info.code == code) return info.unit;
    return std::nullopt;
}

std::optional<PiChoice> PiFromCode(std::string_view code) {
    // The position found is itself the enum value, so kPiCodes and PiChoice must keep the same
    // order: "3.14" at index 1 gives the PiChoice whose value is 1.
    for (std::size_t i = 0; i < kPiCodes.size(); ++i)
        if (kPiCodes[i] == code) return static_cast<PiChoice>(i);
    return std::nullopt;
}

const CapacityUnits* CapacityUnitsOf(LengthUnit unit) {
    switch (unit) {
        case LengthUnit::None:
            return nullptr;
        case LengthUnit::Inch:
        case LengthUnit::Foot:
            return &kCustomaryCapacity;
        default:
            return &kMetricCapacity;
    }
}

Extended Capacity(Extended volume, LengthUnit unit) {
    switch (unit) {
        case LengthUnit::Millimetre:
            return volume / 1000000;
        case LengthUnit::Centimetre:
            return volume / 1000;
        case LengthUnit::Metre:
            return volume * 1000;
        case LengthUnit::Inch:
            return volume / 231;
        case LengthUnit::Foot:
            // Goes through cubic inches: 1 ft³ is 1728 in³, about 7.48 gallons. Multiplying first
            // keeps integer division out, for 1728 / 231 alone would be 7.
            return (volume * 1728) / 231;
        default:
            return volume;
    }
}

Extended SmallerCapacity(Extended volume, LengthUnit unit) {
    switch (unit) {
        case LengthUnit::Millimetre:
            return volume / 1000;
        case LengthUnit::Decimetre:
            return volume * 1000;
        case LengthUnit::Metre:
            return volume * 1000000;
        case LengthUnit::Inch:
        case LengthUnit::Foot:
            return Capacity(volume, unit) * 128;
        default:
            return volume;
    }
}

Extended VolumeOfCapacity(Extended capacity, LengthUnit unit) {
    switch (unit) {
        case LengthUnit::Millimetre:
            return capacity * 1000000;
        case LengthUnit::Centimetre:
            return capacity * 1000;
        case LengthUnit::Metre:
            return capacity / 1000;
        case LengthUnit::Inch:
            return capacity * 231;
        case LengthUnit::Foot:
            return (capacity * 231) / 1728;
        default:
            return capacity;
    }
}

std::string PiText(PiChoice choice, std::string_view decimal) {
    switch (choice) {
        case PiChoice::Hundredths:
            // Appended piece by piece: GCC 12 at -O3 warns of a false overlap in "3" + text.
            return std::string("3").append(decimal).append("14");
        case PiChoice::Three:
            return "3";
        case PiChoice::Exact:
            break;
    }
    return {};
}

}  // namespace calc
