/*
 * Tests the inverse calculation: given all of a solid's dimensions but one, and one result, it
 * finds the missing dimension. The same table of dimensions drives two of the tests, one through
 * the whole search with printed texts, the other through the solved forms alone with unrounded
 * numbers. Tables of known answers and of refusals then fix the numbers, messages and field
 * positions by hand. Fields are passed as texts in a fixed order, dimensions first, then volume,
 * then surface, then capacity when a unit is set, and a blank text marks what is to be found or is
 * not given.
 */
#include "inverse.h"

#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace calc {
namespace {

using namespace calc::test_support;

using Texts = std::vector<std::string>;

// The fields of a page: the inputs, then the volume, then the surface.
Texts Fields(Texts inputs, const std::string& volume, const std::string& surface) {
    // The inputs come by value, so the caller's row is left as it was. For a box, {"1", "", "3"}
    // with volume "6" and no surface becomes {"1", "", "3", "6", ""}: five fields, the results at
    // positions 3 and 4.
    inputs.push_back(volume);
    inputs.push_back(surface);
    return inputs;
}

// One row gives a solid and the dimensions to start from, none of them blank. The tests blank or
// spoil one at a time, so a row of three dimensions is worked through for three unknowns and two
// results.
struct Dimensions {
    SolidKind kind;
    // In the order of the solid's letters, since a position here is also used as an index into
    // them and as the expected field number. The texts are written the Brazilian way, with a
    // decimal comma.
    Texts inputs;
};

// Each solid with its worked example, small and large sizes and extreme ratios.
const std::vector<Dimensions> kRoundTripDimensions{
    {SolidKind::CEsfera, {"4", "2"}},
    {SolidKind::CEsfera, {"10", "1"}},
    {SolidKind::CEsfera, {"1000", "0,5"}},
    {SolidKind::CEsfera, {"0,3", "0,15"}},
    {SolidKind::Cilindro, {"2", "3"}},
    {SolidKind::Cilindro, {"10", "12,732"}},
    {SolidKind::Cilindro, {"1000", "0,01"}},
    {SolidKind::Cilindro, {"0,05", "400"}},
    {SolidKind::Cone, {"6", "4"}},
    {SolidKind::Cone, {"0,5", "250"}},
    {SolidKind::Cone, {"300", "0,2"}},
    {SolidKind::TCone, {"3", "3", "5"}},
    {SolidKind::TCone, {"10", "4", "6"}},
    {SolidKind::TCone, {"500", "1", "0,3"}},
    {SolidKind::TCone, {"2", "1,999", "80"}},
    {SolidKind::Cubo, {"10"}},
    {SolidKind::Cubo, {"0,5"}},
    {SolidKind::Cubo, {"1234,5"}},
    {SolidKind::Cunha, {"3", "10", "4"}},
    {SolidKind::Cunha, {"0,1", "500", "2"}},
    {SolidKind::Cunha, {"40", "0,02", "7"}},
    {SolidKind::Esfera, {"2"}},
    {SolidKind::Esfera, {"0,07"}},
    {SolidKind::Esfera, {"2500"}},
    {SolidKind::Par, {"1", "2", "3"}},
    {SolidKind::Par, {"0,25", "0,25", "1"}},
    {SolidKind::Par, {"0,01", "300", "45"}},
    {SolidKind::PiR, {"6", "4", "4"}},
    {SolidKind::PiR, {"0,1", "900", "3"}},
    {SolidKind::PiR, {"50", "50", "0,01"}},
    {SolidKind::PiT, {"6", "10", "4"}},
    {SolidKind::PiT, {"700", "0,3", "2"}},
    {SolidKind::PiT, {"1", "1", "1000"}},
    {SolidKind::To, {"10", "2"}},
    {SolidKind::To, {"10", "10"}},
    {SolidKind::To, {"1000", "0,5"}},
};

// Every dimension of every solid, found from the volume and from the surface that the other
// dimensions give: the dimension found, computed forwards, prints the value given, and the
// other result is what the dimension found gives.
TEST(FindDimension, RoundTripsEverySolidDimensionAndResult) {
    // Kept across all solids and unknowns, so that the single figure printed at the end is the
    // largest error of the whole table.
    double worst = 0;  // in thousandths, the printed unit
    for (const Dimensions& row : kRoundTripDimensions) {
        const SolidInfo& solid = Solid(row.kind);
        // Computed once for each row from its full dimensions. Its volume and surface are already
        // rounded to three decimals, so the search starts from what a user could read off the page
        // and not from the exact result.
        const SolidResult forwards = ComputeSolid(row.kind, row.inputs, kBrazilian);
        for (std::size_t unknown = 0; unknown < row.inputs.size(); ++unknown) {
            for (const bool fromVolume : {true, false}) {
                // A fresh copy for each search: it is blanked here and later filled with the
                // dimension found, and neither may leak into the next turn.
                Texts inputs = row.inputs;
                inputs[unknown].clear();
                // Printed results carry thousands separators, as in 1.000,000; they are taken out
                // so that the text is a plain number, 1000,000, when it goes into a field.
                const std::string given = WithoutGrouping(
                    fromVolume ? forwards.volume : forwards.surface, kBrazilian.thousands);
                // The assertions sit three loops deep, so a failure needs the solid, the letter
                // sought, the result used and its value to be traced to one turn.
                SCOPED_TRACE(std::string(solid.suffix) + " " + solid.letters[unknown] +
                             (fromVolume ? " from V " : " from S ") + given);
                // Just one result is filled in and the other stays blank, since giving both is
                // refused. For the cube of edge 10 the two turns pass {"", "1000,000", ""} and
                // {"", "", "600,000"}.
                const FoundDimension found = FindDimension(
                    row.kind, Fields(inputs, fromVolume ? given : "", fromVolume ? "" : given),
                    kBrazilian);
                // The blanked position must be reported back, as the caller learns from it which
                // field to fill.
                EXPECT_EQ(found.field, int(unknown));
                inputs[unknown] = found.text;
                const SolidResult back = ComputeSolid(row.kind, inputs, kBrazilian);
                // Compared as printed texts: the dimension may differ from the row's own beyond
                // what the rounded result can tell, but the result used must come back digit for
                // digit.
                EXPECT_EQ(fromVolume ? back.volume : back.surface,
                          fromVolume ? forwards.volume : forwards.surface);
                // The results returned with the dimension must be those of its written text, not
                // of a more precise value behind it; otherwise computing again from the filled
                // field would show other numbers.
                EXPECT_EQ(back.volume, found.result.volume);
                EXPECT_EQ(back.surface, found.result.surface);

                // The printed comparison above can't tell a close hit from one that barely rounds
                // the right way, so the results are computed again without rounding to measure the
                // distance.
                std::vector<Extended> values;
                for (const std::string& text : inputs)
                    values.push_back(ParseMeasure(text, kBrazilian));
                const SolidValues exact = solid.Values(values);
                // The distance is taken from the printed value that was given, not from the row's
                // unrounded result. Multiplied by 1000, an error of 0,0002 counts as 0.2.
                const double error = std::fabs(double(fromVolume ? exact.volume : exact.surface) -
                                               ParseMeasure(given, kBrazilian)) *
                                     1000;
                worst = std::max(worst, error);
            }
        }
    }
    // The figure for the record: how far from the value given the dimension found lands,
    // before printing.
    std::printf("worst round-trip error: %.6f thousandths\n", worst);
    // Half of the last printed decimal is the farthest a result can lie and still print the value
    // given. It is a strict bound for large solids: at a cube edge of 1234,5 an error of 1e-9 in
    // the edge moves the volume by 3 · 1234,5² · 1e-9, about 0,0046, nine times too much.
    EXPECT_LE(worst, 0.5);
}

// Each solved form on its own, without the search behind it: from the unrounded result of the
// round-trip table's dimensions, with each value of π, it gives back the dimension.
TEST(SolveDirectly, GivesBackEachDimensionOfTheRoundTripTable) {
    // Uses numbers throughout, where the round trip above uses texts: with no rounding of the
    // given result, a miss here can come only from the solved form or its arithmetic.
    for (const Dimensions& row : kRoundTripDimensions) {
        const SolidInfo& solid = Solid(row.kind);
        std::vector<Extended> values;
        for (const std::string& text : row.inputs) values.push_back(ParseMeasure(text, kBrazilian));
        for (const PiChoice choice : {PiChoice::Exact, PiChoice::Hundredths, PiChoice::Three}) {
            const PiValue pi(choice);
            // Computed with the same π that is handed to the solver below. Mixing them would shift
            // the answers: a sphere's diameter from its surface would be off by √(3,14/π), far
            // outside the tolerance.
            const SolidValues results = solid.Values(values, pi);
            for (std::size_t unknown = 0; unknown < values.size(); ++unknown) {
                for (const Quantity quantity : {Quantity::Volume, Quantity::Surface}) {
                    const bool fromVolume = quantity == Quantity::Volume;
                    std::vector<Extended> known = values;
                    // The solver receives the dimensions in full, the unknown's place included. A
                    // negative number there, which no row contains, keeps the right answer from
                    // being passed in by accident.
                    known[unknown] = -1;  // not to be read
                    const std::optional<Extended> solved =
                        SolveDirectly(row.kind, int(unknown), quantity, known,
                                      fromVolume ? results.volume : results.surface, pi);
                    // Checked both ways: a form must exist where the method says Formula, and must
                    // be absent where it says Search. Adding a solved form therefore means
                    // changing both functions together.
                    EXPECT_EQ(solved.has_value(), MethodOfFinding(row.kind, int(unknown),
                                                                  quantity) == FindMethod::Formula);
                    // Combinations that are searched have nothing more to compare here; the
                    // round-trip test covers them.
                    if (!solved) continue;
                    // The ratio makes the tolerance relative, so that one limit suits dimensions
                    // from 0,01 to 2500. It needs a dimension other than zero, which holds for
                    // each row of the table.
                    EXPECT_NEAR(double(*solved / values[unknown]), 1.0, 1e-12)
                        << solid.suffix << " " << solid.letters[unknown] << " from "
                        << (fromVolume ? "V" : "S") << " " << row.inputs[0] << ", π choice "
                        << int(choice);
                }
            }
        }
    }
}

// One worked example: the fields as they are filled in, the position of the blank dimension, and
// what the page should then show. The last two members have defaults, so rows without a unit leave
// them out.
struct KnownCase {
    // Becomes part of the test's name, so it must be unique within its instantiation and made of
    // letters and digits. The same name may recur in another instantiation, as CanOfOneLitre does,
    // because the prefix differs.
    const char* name;
    SolidKind kind;
    Texts fields;
    int found;
    std::string dimension;  // the dimension found, written as a result is
    std::string volume;
    std::string surface;
    // Sets the unit and the value of π, and with a unit the fields grow by one for the capacity.
    // In the reservoir row 84000 L are 84 m³; with π = 3 the base is 3 · 5² / 4 = 18,75 m², so the
    // height is 84 / 18,75 = 4,48 m.
    Exercise exercise = {};
    std::string capacity = {};
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const KnownCase& c, std::ostream* os) {
    *os << c.name;
}

class FindsKnownAnswer : public ::testing::TestWithParam<KnownCase> {};

TEST_P(FindsKnownAnswer, DimensionAndOtherResult) {
    const KnownCase& c = GetParam();
    // The exercise goes along even when it is the default, so one test body serves the rows with a
    // unit and those without.
    const FoundDimension found = FindDimension(c.kind, c.fields, kBrazilian, c.exercise);
    EXPECT_EQ(found.field, c.found);
    // The text found may carry more decimals than three, so it is read and written again as a
    // result is before it is compared with the row.
    EXPECT_EQ(FormatMeasure(ParseMeasure(found.text, kBrazilian), kBrazilian), c.dimension);
    EXPECT_EQ(found.result.volume, c.volume);
    EXPECT_EQ(found.result.surface, c.surface);
    // Compared for the rows without a unit as well, which expect no capacity text at all.
    EXPECT_EQ(found.result.capacity, c.capacity);
}

// The rows have no unit, so the fields end with the surface. For the can, 1000 / (π · 5²) = 12,732
// is the height, and 2 · π · 5² + π · 10 · 12,732 = 557,080 the surface. The last row fixes an
// edge case: a volume of zero is answered with a dimension of zero, not refused.
INSTANTIATE_TEST_SUITE_P(
    Examples, FindsKnownAnswer,
    ::testing::Values(
        // A can of one litre, 10 cm across.
        KnownCase{"CanOfOneLitre",
                  SolidKind::Cilindro,
                  {"10", "", "1000", ""},
                  1,
                  "12,732",
                  "1.000,000",
                  "557,080"},
        KnownCase{"SphereOfSurface100",
                  SolidKind::Esfera,
                  {"", "", "100"},
                  0,
                  "5,642",
                  "94,032",
                  "100,000"},
        KnownCase{"CubeOfOneLitre",
                  SolidKind::Cubo,
                  {"", "1000", ""},
                  0,
                  "10,000",
                  "1.000,000",
                  "600,000"},
        KnownCase{"HemisphereAtItsLimit",
                  SolidKind::CEsfera,
                  {"4", "", "16,755", ""},
                  1,
                  "2,000",
                  "16,755",
                  "37,699"},
        KnownCase{"CapSphereFromSurface",
                  SolidKind::CEsfera,
                  {"", "2", "", "37,699"},
                  0,
                  "4,000",
                  "16,755",
                  "37,699"},
        KnownCase{"ConeHeightFromSurface",
                  SolidKind::Cone,
                  {"6", "", "", "75,398"},
                  1,
                  "4,000",
                  "37,699",
                  "75,398"},
        KnownCase{"FrustumSmallBaseFromVolume",
                  SolidKind::TCone,
                  {"10", "", "4", "205,251", ""},
                  1,
                  "6,000",
                  "205,251",
                  "219,211"},
        KnownCase{"FrustumLargeBaseFromSurface",
                  SolidKind::TCone,
                  {"", "6", "4", "", "219,211"},
                  0,
                  "10,000",
                  "205,251",
                  "219,211"},
        KnownCase{"WedgeBaseFromSurface",
                  SolidKind::Cunha,
                  {"", "10", "4", "", "132"},
                  0,
                  "3,000",
                  "60,000",
                  "132,000"},
        KnownCase{"BoxEdgeFromSurface",
                  SolidKind::Par,
                  {"1", "", "3", "", "22"},
                  1,
                  "2,000",
                  "6,000",
                  "22,000"},
        KnownCase{"PyramidHeightFromSurface",
                  SolidKind::PiR,
                  {"6", "4", "", "", "70,833"},
                  2,
                  "4,000",
                  "32,000",
                  "70,833"},
        KnownCase{"RoofHeightFromSurface",
                  SolidKind::PiT,
                  {"6", "10", "", "", "184"},
                  2,
                  "4,000",
                  "120,000",
                  "184,000"},
        KnownCase{"TorusTubeFromSurface",
                  SolidKind::To,
                  {"10", "", "", "197,392"},
                  1,
                  "2,000",
                  "98,696",
                  "197,392"},
        KnownCase{
            "ZeroVolumeGivesZero", SolidKind::Cubo, {"", "0", ""}, 0, "0,000", "0,000", "0,000"}),
    NameOfCase);

// With a unit of length the capacity is given as the volume is: the fields end with it.
INSTANTIATE_TEST_SUITE_P(
    FromCapacity, FindsKnownAnswer,
    ::testing::Values(
        // A can of one litre, 10 cm across.
        KnownCase{"CanOfOneLitre",
                  SolidKind::Cilindro,
                  {"10", "", "", "", "1"},
                  1,
                  "12,732",
                  "1.000,000",
                  "557,080",
                  {LengthUnit::Centimetre},
                  "1,000"},
        // Brazil's national exam, 2021: a reservoir 5 m across holding 100 people's 120 L a day
        // for 7 days, with π = 3: the least height is 4,48 m.
        KnownCase{"ReservoirWithPiThree",
                  SolidKind::Cilindro,
                  {"5", "", "", "", "84000"},
                  1,
                  "4,480",
                  "84,000",
                  "104,700",
                  {LengthUnit::Metre, PiChoice::Three},
                  "84.000,000"},
        // 1 ft³ holds 1728/231 gal.
        KnownCase{"CubeOfOneCubicFoot",
                  SolidKind::Cubo,
                  {"", "", "", "7,481"},
                  0,
                  "1,000",
                  "1,000",
                  "6,000",
                  {LengthUnit::Foot},
                  "7,481"},
        // With π = 3,14 a sphere of 12,56 cm² is 2 cm across.
        KnownCase{"SphereWithPiHundredths",
                  SolidKind::Esfera,
                  {"", "", "12,56", ""},
                  0,
                  "2,000",
                  "4,187",
                  "12,560",
                  {LengthUnit::Centimetre, PiChoice::Hundredths},
                  "0,004"}),
    NameOfCase);

// The dimension is written with three decimals when they give back the value, with more only
// where they are needed.
TEST(FindDimension, WritesTheFewestDecimalsThatGiveBackTheValue) {
    // The edge is exactly 10, so three decimals are enough and none may be added. The second line
    // asks for the same number with the other locale's decimal point.
    EXPECT_EQ(FindDimension(SolidKind::Cubo, Texts{"", "1000", ""}, kBrazilian).text, "10,000");
    EXPECT_EQ(FindDimension(SolidKind::Cubo, Texts{"", "1000", ""}, kEnglish).text, "10.000");
    // Here three decimals fall short: a height of 12,732 gives 25π · 12,732 = 999,969 and not
    // 1.000,000. The text must begin with those six characters and go on with further digits.
    const std::string can =
        FindDimension(SolidKind::Cilindro, Texts{"10", "", "1000", ""}, kBrazilian).text;
    EXPECT_EQ(can.substr(0, 6), "12,732");
    EXPECT_GT(can.size(), 6u);
}

// A dimension too large for decimals that fit a field is written with an exponent, and still
// gives back the value.
TEST(FindDimension, WritesAnExponentWhereDecimalsWouldNotFit) {
    // The edges are 1E20 and 1E30. The first already has 21 digits before any decimals, one more
    // than the 20 characters allowed below.
    for (const char* volume : {"1E60", "1E90"}) {
        SCOPED_TRACE(volume);
        const FoundDimension found =
            FindDimension(SolidKind::Cubo, Texts{"", volume, ""}, kBrazilian);
        EXPECT_LE(found.text.size(), 20u);
        EXPECT_NE(found.text.find('E'), std::string::npos);
        // The short form must not cost precision: the text is computed forwards, and the volume
        // given is formatted the same way, so that both sides are compared as printed.
        EXPECT_EQ(ComputeSolid(SolidKind::Cubo, Texts{found.text}, kBrazilian).volume,
                  FormatMeasure(ParseMeasure(volume, kBrazilian), kBrazilian));
    }
}

// An input that must be refused, with the whole message, its line break included, and the field
// that should get the focus.
struct RefusedCase {
    const char* name;
    SolidKind kind;
    Texts fields;
    // Where a limit is named, it is the result at the end of the range open to the unknown. A
    // cylinder 2 across has bases of 2π = 6,283 together, so a surface of 6 is too small; a torus
    // with D 10 has its largest tube at d = 10, and so a volume of 2.467,401 at most.
    std::string message;
    // An index into the fields, counted from zero through dimensions and results alike. For a
    // cylinder 0 and 1 are D and H, 2 is the volume, 3 the surface and 4 the capacity.
    int field;
    Exercise exercise = {};
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusesToFind : public ::testing::TestWithParam<RefusedCase> {};

// Written with try and catch, not EXPECT_THROW, because the message and the field of the exception
// are checked too. An exception of another type leaves the body and GoogleTest reports it as a
// failure.
TEST_P(RefusesToFind, WithMessageAndField) {
    const RefusedCase& c = GetParam();
    try {
        FindDimension(c.kind, c.fields, kBrazilian, c.exercise);
        // Reached only when nothing was thrown; without it a wrongly accepted input would pass
        // unnoticed.
        ADD_FAILURE() << "found a dimension";
    } catch (const InputError& error) {
        EXPECT_EQ(error.message(), c.message);
        EXPECT_EQ(error.field(), c.field);
    }
}

// These rows also fix where the focus goes: to the volume when no result is given, to the surface
// when both are, to the first dimension when none is blank, and to the first blank one when two
// are. For diameters in the wrong order it goes to the larger, D.
INSTANTIATE_TEST_SUITE_P(
    WhatToFill, RefusesToFind,
    ::testing::Values(RefusedCase{"NeitherResult",
                                  SolidKind::Cilindro,
                                  {"10", "", "", ""},
                                  "Atenção !!!! \rInforme o Volume ou a Área Superficial Total",
                                  2},
                      RefusedCase{
                          "BothResults",
                          SolidKind::Cilindro,
                          {"10", "", "1000", "500"},
                          "Atenção !!!! \rInforme só um dos dois: Volume ou Área Superficial Total",
                          3},
                      RefusedCase{"NoDimensionEmpty",
                                  SolidKind::Cubo,
                                  {"2", "8", ""},
                                  "Atenção !!!! \rDeixe vazia a dimensão a encontrar",
                                  0},
                      RefusedCase{"TwoDimensionsEmpty",
                                  SolidKind::Par,
                                  {"1", "", "", "6", ""},
                                  "Atenção !!!! \rSó uma dimensão pode ficar vazia",
                                  1},
                      RefusedCase{"NegativeDiameter",
                                  SolidKind::Cilindro,
                                  {"-2", "", "10", ""},
                                  "Atenção !!!! \rDimensão D >= 0",
                                  0},
                      RefusedCase{"NegativeEdgeBesideTheUnknown",
                                  SolidKind::Par,
                                  {"", "-0,5", "3", "", "22"},
                                  "Atenção !!!! \rDimensão B >= 0",
                                  1},
                      RefusedCase{"NegativeBeforeTheConstraint",
                                  SolidKind::TCone,
                                  {"3", "-4", "", "10", ""},
                                  "Atenção !!!! \rDimensão d >= 0",
                                  1},
                      RefusedCase{"NegativeHeightOfCap",
                                  SolidKind::CEsfera,
                                  {"", "-1", "", "5"},
                                  "Atenção !!!! \rDimensão H >= 0",
                                  1},
                      RefusedCase{"GivenDiametersInWrongOrder",
                                  SolidKind::TCone,
                                  {"3", "4", "", "10", ""},
                                  "Atenção !!!! \rDimensão D >= Dimensão d",
                                  0}),
    NameOfCase);

// The unit brings the capacity into the wording and adds its field at the end. Limits are stated
// in the quantity that was given: 16,755 cm³ are 0,016755 L, printed as 0,017. In the last row a
// box edge of zero already gives a capacity of zero, so that is the least and -1 is refused.
INSTANTIATE_TEST_SUITE_P(
    WhatToFillWithAUnit, RefusesToFind,
    ::testing::Values(
        RefusedCase{"NoResult",
                    SolidKind::Cilindro,
                    {"10", "", "", "", ""},
                    "Atenção !!!! \rInforme o Volume, a Capacidade ou a Área Superficial Total",
                    2,
                    {LengthUnit::Centimetre}},
        RefusedCase{"VolumeAndCapacity",
                    SolidKind::Cilindro,
                    {"10", "", "1000", "", "1"},
                    "Atenção !!!! \rInforme só um: Volume, Capacidade ou Área Superficial Total",
                    4,
                    {LengthUnit::Centimetre}},
        // A hemisphere 4 cm across holds 16,755 cm³.
        RefusedCase{"CapacityBeyondHemisphere",
                    SolidKind::CEsfera,
                    {"4", "", "", "", "1"},
                    "Atenção !!!! \rCom essas dimensões, Capacidade <= 0,017",
                    4,
                    {LengthUnit::Centimetre}},
        RefusedCase{"CapacityOfBaseAlone",
                    SolidKind::Par,
                    {"", "2", "3", "", "", "-1"},
                    "Atenção !!!! \rCom essas dimensões, Capacidade >= 0,000",
                    5,
                    {LengthUnit::Decimetre}}),
    NameOfCase);

// Values the other dimensions cannot give: the message names the limit, the focus goes to the
// value given.
INSTANTIATE_TEST_SUITE_P(
    NoAnswer, RefusesToFind,
    ::testing::Values(
        RefusedCase{"CapBeyondHemisphere",
                    SolidKind::CEsfera,
                    {"4", "", "17", ""},
                    "Atenção !!!! \rCom essas dimensões, Volume <= 16,755",
                    2},
        RefusedCase{"CapSphereTooSmallForHeight",
                    SolidKind::CEsfera,
                    {"", "2", "16", ""},
                    "Atenção !!!! \rCom essas dimensões, Volume >= 16,755",
                    2},
        RefusedCase{"CylinderBelowItsBases",
                    SolidKind::Cilindro,
                    {"2", "", "", "6"},
                    "Atenção !!!! \rCom essas dimensões, Área Superficial Total >= 6,283",
                    3},
        RefusedCase{"CylinderWithoutDiameter",
                    SolidKind::Cilindro,
                    {"0", "", "5", ""},
                    "Atenção !!!! \rNenhum valor da Dimensão H dá esse resultado",
                    2},
        RefusedCase{"FlatConeBelowItsBase",
                    SolidKind::Cone,
                    {"6", "", "", "50"},
                    "Atenção !!!! \rCom essas dimensões, Área Superficial Total >= 56,549",
                    3},
        RefusedCase{"FrustumSmallBaseBeyondLarge",
                    SolidKind::TCone,
                    {"3", "", "5", "40", ""},
                    "Atenção !!!! \rCom essas dimensões, Volume <= 35,343",
                    3},
        RefusedCase{"FrustumLargeBaseBelowSmall",
                    SolidKind::TCone,
                    {"", "4", "5", "10", ""},
                    "Atenção !!!! \rCom essas dimensões, Volume >= 62,832",
                    3},
        RefusedCase{"WedgeWithoutBase",
                    SolidKind::Cunha,
                    {"", "10", "4", "", "40"},
                    "Atenção !!!! \rCom essas dimensões, Área Superficial Total >= 80,000",
                    4},
        RefusedCase{"BoxBelowTwoFaces",
                    SolidKind::Par,
                    {"", "2", "3", "", "5"},
                    "Atenção !!!! \rCom essas dimensões, Área Superficial Total >= 12,000",
                    4},
        RefusedCase{"FlatPyramid",
                    SolidKind::PiR,
                    {"6", "4", "", "", "10"},
                    "Atenção !!!! \rCom essas dimensões, Área Superficial Total >= 48,000",
                    4},
        RefusedCase{"FlatRoof",
                    SolidKind::PiT,
                    {"6", "10", "", "", "100"},
                    "Atenção !!!! \rCom essas dimensões, Área Superficial Total >= 120,000",
                    4},
        RefusedCase{"TorusTubeWiderThanRing",
                    SolidKind::To,
                    {"10", "", "3000", ""},
                    "Atenção !!!! \rCom essas dimensões, Volume <= 2.467,401",
                    2},
        RefusedCase{"TorusRingNarrowerThanTube",
                    SolidKind::To,
                    {"", "2", "", "10"},
                    "Atenção !!!! \rCom essas dimensões, Área Superficial Total >= 39,478",
                    3}),
    NameOfCase);

// These inputs fail before there is anything to solve, and the exception types differ from the
// refusals above: a text that can't be read, a number too large, or a wrong count of fields.
TEST(FindDimension, ReportsUnreadableTextsAsComputingDoes) {
    EXPECT_THROW(FindDimension(SolidKind::Cilindro, Texts{"1,,5", "", "10", ""}, kBrazilian),
                 ConversionError);
    // What a NaN or an infinity is written as is not a number to find from.
    for (const char* text : {"NAN", "INF", "-INF"}) {
        // Tried both as a dimension and as the given result, since either one would otherwise
        // carry a value into the search that no comparison could settle.
        EXPECT_THROW(FindDimension(SolidKind::Cilindro, Texts{text, "", "10", ""}, kBrazilian),
                     ConversionError);
        EXPECT_THROW(FindDimension(SolidKind::Cilindro, Texts{"2", "", text, ""}, kBrazilian),
                     ConversionError);
    }
    // This is a well-formed number, but beyond the largest double, about 1.8e308, so it is
    // reported as an overflow and not as an unreadable text.
    EXPECT_THROW(FindDimension(SolidKind::Cilindro, Texts{"2", "", "1e999", ""}, kBrazilian),
                 OverflowError);
    // A cylinder takes four fields, two dimensions and two results, and only three are passed. The
    // next check passes four where the unit calls for five.
    EXPECT_THROW(FindDimension(SolidKind::Cilindro, Texts{"2", "", "1"}, kBrazilian),
                 std::invalid_argument);
    // With a unit, the capacity's field comes too.
    EXPECT_THROW(FindDimension(SolidKind::Cilindro, Texts{"2", "", "1", ""}, kBrazilian,
                               {LengthUnit::Metre}),
                 std::invalid_argument);
}

// The solved forms the issue names; the rest are searched.
TEST(FindDimension, UsesSolvedFormsWhereTheyExist) {
    // In these four the unknown stands in one term and can be isolated: the cube's edge is ∛V, the
    // sphere's diameter √(S/π), the cylinder's height V over its base, and the torus's tube √(4 ·
    // V / (π² · D)).
    EXPECT_EQ(MethodOfFinding(SolidKind::Cubo, 0, Quantity::Volume), FindMethod::Formula);
    EXPECT_EQ(MethodOfFinding(SolidKind::Esfera, 0, Quantity::Surface), FindMethod::Formula);
    EXPECT_EQ(MethodOfFinding(SolidKind::Cilindro, 1, Quantity::Volume), FindMethod::Formula);
    EXPECT_EQ(MethodOfFinding(SolidKind::To, 1, Quantity::Volume), FindMethod::Formula);
    // Here the unknown stands in several terms, as the cap's height does in its volume with a
    // square and a cube, or under a root, as the cone's height does in its slant. If one of them
    // gains a solved form, its expectation here has to change with it.
    EXPECT_EQ(MethodOfFinding(SolidKind::CEsfera, 1, Quantity::Volume), FindMethod::Search);
    EXPECT_EQ(MethodOfFinding(SolidKind::TCone, 1, Quantity::Volume), FindMethod::Search);
    EXPECT_EQ(MethodOfFinding(SolidKind::Cone, 1, Quantity::Surface), FindMethod::Search);
}

}  // namespace
}  // namespace calc
