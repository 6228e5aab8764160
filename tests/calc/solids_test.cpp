/*
 * Checks the solids engine from its catalogue of solids through to the texts it produces. Tables
 * of cases go through ComputeSolid, and for the written formulas on through FormulaLines, and
 * every text is compared character for character, so rounding, grouping and notation are tested
 * along with the arithmetic. Other cases state which refusal must win when several inputs are bad
 * at once. The last test draws random dimensions and compares the engine with separate textbook
 * formulas in plain doubles, within a tolerance. Part of the tables repeats under each
 * floating-point state in kHostStates, since results and refusals must not depend on the state the
 * caller left.
 */
#include "solids.h"

#include "CalcTestSupport.h"
#include "HostFloatingPointState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace calc {
namespace {

using namespace calc::test_support;

using Inputs = std::vector<std::string>;

// The position of a solid in kSolids and the numeric value of its SolidKind must stay the same
// number. A solid added in the middle of one and not the other fails here, and the count of 11 has
// to move with the table.
TEST(Catalogue, ListsTheSolidsInPageOrder) {
    ASSERT_EQ(kSolids.size(), 11u);
    for (std::size_t i = 0; i < kSolids.size(); ++i) {
        // The suffix is streamed so that a failure names the entry that is out of place rather
        // than a bare index.
        EXPECT_EQ(static_cast<std::size_t>(kSolids[i].kind), i) << kSolids[i].suffix;
        // Comparing addresses, not contents, requires Solid to return a reference into kSolids
        // itself. A lookup that returned another entry or a copy would fail even if its fields
        // looked the same.
        EXPECT_EQ(&Solid(kSolids[i].kind), &kSolids[i]);
    }
}

// Field indices count from 0 while the names count from 1, and the outputs follow straight after
// the inputs. The frustum has three letters, so index 3 is its volume and index 4 its surface; the
// cube has one letter, so its surface is already index 2, named EdCubo3.
TEST(Catalogue, NamesFieldsInputsFirstThenVolumeThenSurface) {
    const SolidInfo& frustum = Solid(SolidKind::TCone);
    EXPECT_EQ(FieldName(frustum, 0), "EdTCone1");
    EXPECT_EQ(FieldName(frustum, 2), "EdTCone3");
    EXPECT_EQ(FieldName(frustum, 3), "EdTCone4");  // volume
    EXPECT_EQ(FieldName(frustum, 4), "EdTCone5");  // surface
    EXPECT_EQ(FieldName(Solid(SolidKind::Cubo), 2), "EdCubo3");
    EXPECT_EQ(FieldName(Solid(SolidKind::CEsfera), 0), "EdCEsfera1");
}

// The letter's case must survive into the label, because the solids with two diameters use D and d
// for different inputs.
TEST(Catalogue, LabelsNameTheLetter) {
    EXPECT_EQ(InputLabel('D'), "Dimensão D:");
    EXPECT_EQ(InputLabel('d'), "Dimensão d:");
}

// A screen reader learns from the picture text what each input measures: one "X: ..." part per
// letter, in field order.
TEST(Catalogue, PictureTextExplainsEveryLetterInFieldOrder) {
    // The text is split at "; ", and the first character of each part is collected. The collected
    // string must equal the solid's letters, which catches a missing letter, an extra one and a
    // wrong order in one comparison.
    for (const SolidInfo& solid : kSolids) {
        std::string explained;
        std::string_view rest = solid.pictureText;
        while (!rest.empty()) {
            // For the last part find returns npos, and min turns that into the length of what is
            // left, so the part runs to the end of the text.
            const std::size_t end = std::min(rest.find("; "), rest.size());
            const std::string_view part = rest.substr(0, end);
            // Four characters are the least that can hold a letter, the colon, the space and one
            // character of explanation. The length is tested first because substr(1, 2) throws
            // std::out_of_range on an empty part.
            if (part.size() < 4 || part.substr(1, 2) != ": ") {
                ADD_FAILURE() << solid.suffix << ": \"" << part << '"';
                // Leaves only the splitting loop. The comparison with the letters still runs on
                // what was collected so far, so a malformed part usually gives two failures for
                // the one solid.
                break;
            }
            explained += part.front();
            // Skips the part and its two-character separator. After the last part there is no
            // separator, so end + 2 would pass the end of the view, and remove_prefix with more
            // than the size is undefined behaviour; min prevents that and leaves the view empty,
            // which ends the loop.
            rest.remove_prefix(std::min(end + 2, rest.size()));
        }
        EXPECT_EQ(explained, solid.letters) << solid.suffix;
    }
}

// The value 11 is the first one past the eleven solids, so this tests the exact edge of the
// lookup. It has to grow when a solid is added.
TEST(Catalogue, RefusesAnUnknownSolid) {
    EXPECT_THROW(Solid(static_cast<SolidKind>(11)), std::invalid_argument);
}

// One computation and the two texts it must give. The inputs are in field order, written as typed
// with the case's own separators.
struct ResultCase {
    const char* name;
    SolidKind kind;
    Inputs inputs;
    std::string volume;
    std::string surface;
    // Last and defaulted, so that only the cases about other separators need to name them.
    Separators separators = kBrazilian;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to print the case;
// without it the struct would be shown as a dump of its bytes. It must stay in the same namespace
// as ResultCase.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << Solid(c.kind).suffix;
}

// Holds no state of its own. It ties the tables below to the one test body, and each INSTANTIATE
// block adds its cases under its own prefix, so a case name needs to be unique only within its
// block.
class ComputesSolid : public ::testing::TestWithParam<ResultCase> {};

// Under whatever floating-point settings the host program left.
TEST_P(ComputesSolid, VolumeAndSurface) {
    const ResultCase& c = GetParam();
    // Each case is computed once per host state, and the expected texts are the same for all of
    // them. A result that shifts with the caller's rounding or precision settings therefore fails,
    // with the trace naming the state.
    for (const HostFloatingPointState& host : kHostStates) {
        SCOPED_TRACE(host.name);
        // Only the computation is inside the lambda. The result comes out as finished text, so the
        // comparisons and GoogleTest's own code are not part of what is run under the host's
        // state.
        const SolidResult result =
            UnderHostState(host, [&] { return ComputeSolid(c.kind, c.inputs, c.separators); });
        EXPECT_EQ(result.volume, c.volume);
        EXPECT_EQ(result.surface, c.surface);
    }
}

// Round solids take diameters, not radii: the cylinder {"2", "3"} has radius 1, so its volume is
// 3π = 9,425 and its surface 2π + 6π = 8π = 25,133. The box {"0,25", "0,25", "1"} has the volume
// 0,0625, an exact tie that must go up to 0,063, where rounding half to even would give 0,062. A
// negative result is written in parentheses, and the cube of ten nines has too many digits for the
// grouped form and changes to exponent notation.
INSTANTIATE_TEST_SUITE_P(
    Examples, ComputesSolid,
    ::testing::Values(
        ResultCase{"CylinderThreePiAndEightPi", SolidKind::Cilindro, {"2", "3"}, "9,425", "25,133"},
        ResultCase{"Hemisphere", SolidKind::CEsfera, {"4", "2"}, "16,755", "37,699"},
        // Base circle of radius² H·(D − H) = 16: 16π + 20π.
        ResultCase{"CapBelowHalf", SolidKind::CEsfera, {"10", "2"}, "54,454", "113,097"},
        // 9π of base and π·r·s = π·3·5 = 15π of side.
        ResultCase{"ConeThreeFourFive", SolidKind::Cone, {"6", "4"}, "37,699", "75,398"},
        ResultCase{
            "FrustumWithEqualDiameters", SolidKind::TCone, {"3", "3", "5"}, "35,343", "61,261"},
        ResultCase{"CylinderLikeThatFrustum", SolidKind::Cilindro, {"3", "5"}, "35,343", "61,261"},
        ResultCase{"Cube", SolidKind::Cubo, {"10"}, "1.000,000", "600,000"},
        ResultCase{"Sphere", SolidKind::Esfera, {"2"}, "4,189", "12,566"},
        ResultCase{"Box", SolidKind::Par, {"1", "2", "3"}, "6,000", "22,000"},
        ResultCase{"BoxRoundingHalfUp", SolidKind::Par, {"0,25", "0,25", "1"}, "0,063", "1,125"},
        ResultCase{"Pyramid", SolidKind::PiR, {"6", "4", "4"}, "32,000", "70,833"},
        ResultCase{"Roof", SolidKind::PiT, {"6", "10", "4"}, "120,000", "184,000"},
        ResultCase{"Wedge", SolidKind::Cunha, {"3", "10", "4"}, "60,000", "132,000"},
        ResultCase{"Torus", SolidKind::To, {"10", "2"}, "98,696", "197,392"},
        ResultCase{
            "CubeOfTenNines", SolidKind::Cubo, {"9999999999"}, "9,999999997E29", "5,9999999988E20"},
        ResultCase{"NegativePastedSide", SolidKind::Cubo, {"-2"}, "(8,000)", "24,000"},
        ResultCase{"LoneCommaIsZero", SolidKind::Cilindro, {",", "3"}, "0,000", "0,000"}),
    NameOfCase);

// Every solid with every input 0: all results 0, the constraints passing by equality.
INSTANTIATE_TEST_SUITE_P(
    AllZero, ComputesSolid,
    ::testing::Values(ResultCase{"CEsfera", SolidKind::CEsfera, {"0", "0"}, "0,000", "0,000"},
                      ResultCase{"Cilindro", SolidKind::Cilindro, {"0", "0"}, "0,000", "0,000"},
                      ResultCase{"Cone", SolidKind::Cone, {"0", "0"}, "0,000", "0,000"},
                      ResultCase{"TCone", SolidKind::TCone, {"0", "0", "0"}, "0,000", "0,000"},
                      ResultCase{"Cubo", SolidKind::Cubo, {"0"}, "0,000", "0,000"},
                      ResultCase{"Cunha", SolidKind::Cunha, {"0", "0", "0"}, "0,000", "0,000"},
                      ResultCase{"Esfera", SolidKind::Esfera, {"0"}, "0,000", "0,000"},
                      ResultCase{"Par", SolidKind::Par, {"0", "0", "0"}, "0,000", "0,000"},
                      ResultCase{"PiR", SolidKind::PiR, {"0", "0", "0"}, "0,000", "0,000"},
                      ResultCase{"PiT", SolidKind::PiT, {"0", "0", "0"}, "0,000", "0,000"},
                      ResultCase{"To", SolidKind::To, {"0", "0"}, "0,000", "0,000"}),
    NameOfCase);

// Computed with 60-digit arithmetic from the plain formulas, none near a tie at the third
// decimal.
INSTANTIATE_TEST_SUITE_P(
    PlainFormulas, ComputesSolid,
    ::testing::Values(
        ResultCase{"CEsfera", SolidKind::CEsfera, {"10", "3"}, "113,097", "160,221"},
        ResultCase{"CEsferaFractions", SolidKind::CEsfera, {"7,5", "1,25"}, "16,362", "53,996"},
        ResultCase{"Cilindro", SolidKind::Cilindro, {"1,5", "2,25"}, "3,976", "14,137"},
        ResultCase{"Cone", SolidKind::Cone, {"3", "7"}, "16,493", "40,804"},
        ResultCase{"FlatCone", SolidKind::Cone, {"12,5", "0,4"}, "16,362", "245,688"},
        ResultCase{"TCone", SolidKind::TCone, {"10", "6", "4"}, "205,251", "219,211"},
        ResultCase{"TConeFractions", SolidKind::TCone, {"8", "2,5", "3,3"}, "77,970", "126,024"},
        ResultCase{"Cubo", SolidKind::Cubo, {"2,5"}, "15,625", "37,500"},
        ResultCase{"Cunha", SolidKind::Cunha, {"2", "7", "3,5"}, "24,500", "73,718"},
        ResultCase{"Esfera", SolidKind::Esfera, {"3,7"}, "26,522", "43,008"},
        ResultCase{"Par", SolidKind::Par, {"1,1", "2,2", "3,3"}, "7,986", "26,620"},
        ResultCase{"PiR", SolidKind::PiR, {"3", "8", "5,5"}, "44,000", "90,009"},
        ResultCase{"PiT", SolidKind::PiT, {"5", "9", "2,5"}, "56,250", "121,140"},
        ResultCase{"To", SolidKind::To, {"8", "3"}, "177,653", "236,871"},
        ResultCase{"ToWithEqualDiameters", SolidKind::To, {"5", "5"}, "308,425", "246,740"}),
    NameOfCase);

// Large results whose last digits depend on the terms being formed in extended precision
// and rounded once: found and computed with exact rational arithmetic
// (tests/calc/derive_fixtures.py). Double terms would end in 594, 500, 516 and 281.
INSTANTIATE_TEST_SUITE_P(ExtendedPrecision, ComputesSolid,
                         ::testing::Values(ResultCase{"Cube",
                                                      SolidKind::Cubo,
                                                      {"63132,998"},
                                                      "251.633.952.658.983,625",
                                                      "23.914.652.618,808"},
                                           ResultCase{"Cube2",
                                                      SolidKind::Cubo,
                                                      {"79491,271"},
                                                      "502.294.384.785.197,438",
                                                      "37.913.172.991,173"},
                                           ResultCase{"Cylinder",
                                                      SolidKind::Cilindro,
                                                      {"49837,074", "51372,471"},
                                                      "100.213.310.670.993,531",
                                                      "11.944.714.180,304"},
                                           ResultCase{"Cylinder2",
                                                      SolidKind::Cilindro,
                                                      {"53134,976", "61360,5"},
                                                      "136.062.908.011.119,266",
                                                      "14.677.682.770,464"}),
                         NameOfCase);

// The separators apply both to reading the inputs and to writing the results. Those of kMultiByte
// take more than one byte, so code that treats a separator as a single char fails here. The
// literals are split after each escape because a hexadecimal escape takes every hex digit that
// follows it: written in one piece, the digits 25 would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    OtherSeparators, ComputesSolid,
    ::testing::Values(
        ResultCase{
            "FullStopBox", SolidKind::Par, {"0.25", "0.25", "1"}, "0.063", "1.125", kEnglish},
        ResultCase{"FullStopCube", SolidKind::Cubo, {"10"}, "1,000.000", "600.000", kEnglish},
        ResultCase{"MultiByteBox",
                   SolidKind::Par,
                   {"0\xd9\xab"
                    "25",
                    "0\xd9\xab"
                    "25",
                    "1"},
                   "0\xd9\xab"
                   "063",
                   "1\xd9\xab"
                   "125",
                   kMultiByte},
        ResultCase{"MultiByteCube",
                   SolidKind::Cubo,
                   {"10"},
                   "1\xe2\x80\xaf"
                   "000\xd9\xab"
                   "000",
                   "600\xd9\xab"
                   "000",
                   kMultiByte}),
    NameOfCase);

// One value for each exception type the test body below catches, so that a table row can say which
// type it expects.
enum class Failure { Input, Conversion, Overflow };

// A set of inputs that must be refused, with the kind of refusal and its exact message. Many rows
// hold more than one fault, and the row then states which of them is reported.
struct FailureCase {
    const char* name;
    SolidKind kind;
    Inputs inputs;
    Failure failure;
    std::string message;
    // The index, from 0, of the input the error points to. It is compared only when an InputError
    // is caught, so the other rows leave it at -1.
    int field = -1;  // for Input failures
};

// Same purpose as the overload for ResultCase: a readable suffix in GoogleTest's output instead of
// raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << Solid(c.kind).suffix;
}

class RefusesSolid : public ::testing::TestWithParam<FailureCase> {};

// Each handler first checks that its own exception type is the one the row expects, then the
// message. An exception of the wrong type is thus reported with its text, and one of a type not
// listed here leaves the body and is reported as a failure by GoogleTest.
TEST_P(RefusesSolid, WithTheFirstFailureInOrder) {
    const FailureCase& c = GetParam();
    for (const HostFloatingPointState& host : kHostStates) {
        SCOPED_TRACE(host.name);
        try {
            const SolidResult result =
                UnderHostState(host, [&] { return ComputeSolid(c.kind, c.inputs, kBrazilian); });
            // Reached only when nothing was thrown. Without it, a computation that wrongly
            // succeeds would pass the test silently, since all other checks are in the handlers.
            ADD_FAILURE() << "computed " << result.volume << " and " << result.surface;
        } catch (const InputError& e) {
            EXPECT_EQ(c.failure, Failure::Input) << e.what();
            // The case's message is a std::string, so this compares characters and not the
            // addresses of two C strings.
            EXPECT_EQ(e.what(), c.message);
            // A constraint concerns two inputs but reports one field; the rows for the cap, the
            // frustum and the torus all expect field 0, the first of the pair.
            EXPECT_EQ(e.field(), c.field);
        } catch (const ConversionError& e) {
            EXPECT_EQ(c.failure, Failure::Conversion) << e.what();
            EXPECT_EQ(e.what(), c.message);
        } catch (const OverflowError& e) {
            EXPECT_EQ(c.failure, Failure::Overflow) << e.what();
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// Expected texts in full, compared byte for byte. The space before the carriage return and the
// carriage return itself belong to the message, so tidying them here or in the engine breaks the
// rows that use them.
const std::string kRequired = "Atenção !!!! \rCampo de Preenchimento Obrigatório";
const std::string kCapHeight = "Atenção !!!! \rH <= D/2";
const std::string kDiameterOrder = "Atenção !!!! \rDimensão D >= Dimensão d";
const std::string kOverflow = "Floating point overflow";

// The refused text goes between the quotes exactly as typed, with nothing trimmed: a single space
// is expected back as ' '.
std::string NotANumber(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

// The rows fix the order of the checks: every field for emptiness, then reading from the first
// field on, then the constraint, then the range of the results. So {"1,,5", ""} reports the empty
// second field and not the unreadable first. Reading stops at the first field that fails in either
// way: {"1", "x", "1E400"} is a conversion error, {"1E400", "x", "1"} an overflow. A volume of
// (1E103)³ = 1E309 is past the largest double, about 1.8E308, while its surface of 6E206 is not,
// and one such result is enough to refuse both.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefusesSolid,
    ::testing::Values(
        FailureCase{"SecondEmpty", SolidKind::Cilindro, {"2", ""}, Failure::Input, kRequired, 1},
        FailureCase{
            "BothEmptyNamesFirst", SolidKind::Cilindro, {"", ""}, Failure::Input, kRequired, 0},
        FailureCase{"FirstEmpty", SolidKind::Cilindro, {"", "3"}, Failure::Input, kRequired, 0},
        FailureCase{"ThirdEmpty", SolidKind::Par, {"1", "2", ""}, Failure::Input, kRequired, 2},
        FailureCase{
            "SpaceIsNotEmpty", SolidKind::Cubo, {" "}, Failure::Conversion, NotANumber(" ")},
        FailureCase{"EmptyBeforeConversion",
                    SolidKind::CEsfera,
                    {"1,,5", ""},
                    Failure::Input,
                    kRequired,
                    1},
        FailureCase{"EmptyBeforeConstraint",
                    SolidKind::TCone,
                    {"3", "4", ""},
                    Failure::Input,
                    kRequired,
                    2},
        FailureCase{"Unreadable",
                    SolidKind::CEsfera,
                    {"1,,5", "2"},
                    Failure::Conversion,
                    NotANumber("1,,5")},
        FailureCase{"FirstUnreadableInOrder",
                    SolidKind::Par,
                    {"1", "x", "1E400"},
                    Failure::Conversion,
                    NotANumber("x")},
        FailureCase{"OverflowingInputFirst",
                    SolidKind::Par,
                    {"1E400", "x", "1"},
                    Failure::Overflow,
                    kOverflow},
        FailureCase{"ConversionBeforeConstraint",
                    SolidKind::TCone,
                    {"3", "4", "x"},
                    Failure::Conversion,
                    NotANumber("x")},
        FailureCase{
            "CapTooHigh", SolidKind::CEsfera, {"4", "2,001"}, Failure::Input, kCapHeight, 0},
        FailureCase{"FrustumInverted",
                    SolidKind::TCone,
                    {"3", "4", "5"},
                    Failure::Input,
                    kDiameterOrder,
                    0},
        FailureCase{"TorusInverted", SolidKind::To, {"2", "3"}, Failure::Input, kDiameterOrder, 0},
        FailureCase{"VolumeBeyondDouble", SolidKind::Cubo, {"1E103"}, Failure::Overflow, kOverflow},
        // A volume of 10^200 that could be written, with a surface beyond the double range.
        FailureCase{"SurfaceBeyondDouble",
                    SolidKind::Par,
                    {"1E200", "1E-200", "1E200"},
                    Failure::Overflow,
                    kOverflow},
        FailureCase{"VolumeBeyondSurfaceWithin",
                    SolidKind::Par,
                    {"1E103", "1E103", "1E103"},
                    Failure::Overflow,
                    kOverflow},
        FailureCase{
            "TorusBeyondDouble", SolidKind::To, {"1E300", "1E10"}, Failure::Overflow, kOverflow}),
    NameOfCase);

// A count that differs from the solid's letters is refused in both directions, too many and too
// few. The expected type is std::invalid_argument, as for an unknown solid, not one of the three
// refusals that a user's typing can cause.
TEST(ComputeSolidArguments, RefusesAWrongNumberOfInputs) {
    const Inputs three{"1", "2", "3"};
    // The cone takes two inputs, D and H, so the third is one too many.
    EXPECT_THROW(ComputeSolid(SolidKind::Cone, three, kBrazilian), std::invalid_argument);
    // An empty list is a missing argument, which differs from a list holding one empty text: the
    // latter is a field left blank and gives an InputError.
    EXPECT_THROW(ComputeSolid(SolidKind::Cubo, {}, kBrazilian), std::invalid_argument);
}

// The numbers go into the formula lines as typed; a pasted sign or exponent is put in
// parentheses so that a power or a product takes all of it.
struct FormulaCase {
    // Passed through to the table's name generator; it has no part in the comparison.
    const char* name;
    SolidKind kind;
    Inputs inputs;
    // All the lines in the order they must appear: V, S, the slant lengths such as s or u and w,
    // then the π in use, the capacity and its relation, where they apply. An exact form such as
    // 16π/3 is followed by ≈ when the decimals after it are rounded, and by = when they are not:
    // 12 · 3,14 = 37,680, but 4 · 3,14 / 3 ≈ 4,187. A line without an exact form always has =,
    // even where its decimals are rounded.
    std::vector<std::string> lines;
    Separators separators = kBrazilian;
    // The default has no unit and an unrounded π, so such a case expects neither a unit after the
    // results nor the lines about π and capacity.
    Exercise exercise = {};
};

// GoogleTest would otherwise print the bytes of the whole struct, lines included.
void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << Solid(c.kind).suffix;
}

// Carries the tables for pasted inputs, for exact forms and for exercise terms; all three go
// through the single body below.
class FillsFormulas : public ::testing::TestWithParam<FormulaCase> {};

// Two steps that depend on each other: FormulaLines receives the SolidResult from ComputeSolid
// together with the same inputs, separators and exercise. Passing different ones to the two calls
// would set results beside a formula they don't belong to.
TEST_P(FillsFormulas, WithTheInputsAndResults) {
    const FormulaCase& c = GetParam();
    const SolidResult result = ComputeSolid(c.kind, c.inputs, c.separators, c.exercise);
    // Comparing whole vectors checks the number and order of the lines as well as their text, so
    // an extra capacity line fails too. ExactValues::Shown asks for the exact forms; whether one
    // appears still depends on the inputs.
    EXPECT_EQ(
        FormulaLines(Solid(c.kind), c.inputs, result, c.separators, ExactValues::Shown, c.exercise),
        c.lines);
}

// The parentheses go around a pasted exponent even where it is only a factor, as in π · (1E1) ·
// 0,5. Such an input also gets no exact form, although 12,5π would be one here. The torus shows
// the reduction to lowest terms: 2.5 · 1.5² / 4 = 5.625 / 4 = 1.40625 = 45/32, so V = 45π²/32, and
// 2.5 · 1.5 = 3.75 = 15/4 for S.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FillsFormulas,
    ::testing::Values(FormulaCase{"NegativePasted",
                                  SolidKind::Cubo,
                                  {"-2"},
                                  {"V = (-2)³ = (8,000)", "S = 6 · (-2)² = 24,000"}},
                      FormulaCase{"ExponentPasted",
                                  SolidKind::Cilindro,
                                  {"1E1", "0,5"},
                                  {"V = π · (1E1)² · 0,5 / 4 = 39,270",
                                   "S = π · (1E1)² / 2 + π · (1E1) · 0,5 = 172,788"}},
                      FormulaCase{"GeneralNotation",
                                  SolidKind::Esfera,
                                  {"9999999999"},
                                  {"V = 4 · π · (9999999999/2)³ / 3 = 5,23598775441219E29",
                                   "S = π · 9999999999² = 3,14159265296147E20"}},
                      FormulaCase{"FullStopDecimals",
                                  SolidKind::To,
                                  {"2.5", "1.5"},
                                  {"V = π² · 2.5 · 1.5² / 4 = 45π²/32 ≈ 13.879",
                                   "S = π² · 2.5 · 1.5 = 15π²/4 ≈ 37.011"},
                                  kEnglish}),
    NameOfCase);

// Where every input is a decimal number, a value that is a fraction times a power of π comes
// exactly before its decimals: in lowest terms, square roots of squares resolved. A value the
// decimals already say exactly, a root of a non-square, a long fraction and an overflowing one
// keep the line as it was.
INSTANTIATE_TEST_SUITE_P(
    ExactForms, FillsFormulas,
    ::testing::Values(
        FormulaCase{"CapFractionOfPi",
                    SolidKind::CEsfera,
                    {"4", "2"},
                    {"V = π · 2² · (4/2 − 2/3) = 16π/3 ≈ 16,755",
                     "S = π · 2 · (4 − 2) + π · 4 · 2 = 12π ≈ 37,699"}},
        FormulaCase{
            "Cylinder",
            SolidKind::Cilindro,
            {"2", "3"},
            {"V = π · 2² · 3 / 4 = 3π ≈ 9,425", "S = π · 2² / 2 + π · 2 · 3 = 8π ≈ 25,133"}},
        FormulaCase{
            "CylinderInLowestTerms",
            SolidKind::Cilindro,
            {"3", "3"},
            {"V = π · 3² · 3 / 4 = 27π/4 ≈ 21,206", "S = π · 3² / 2 + π · 3 · 3 = 27π/2 ≈ 42,412"}},
        FormulaCase{"ConeWithASquareUnderTheRoot",
                    SolidKind::Cone,
                    {"6", "4"},
                    {"V = π · 6² · 4 / 12 = 12π ≈ 37,699",
                     "S = π · 6² / 4 + π · 6 · s / 2 = 24π ≈ 75,398", "s = √(4² + (6/2)²)"}},
        FormulaCase{"ConeWithoutASquareUnderTheRoot",
                    SolidKind::Cone,
                    {"2", "1"},
                    {"V = π · 2² · 1 / 12 = π/3 ≈ 1,047", "S = π · 2² / 4 + π · 2 · s / 2 = 7,584",
                     "s = √(1² + (2/2)²)"}},
        FormulaCase{"FrustumOfEqualDiameters",
                    SolidKind::TCone,
                    {"3", "3", "5"},
                    {"V = π · 5 · (3² + 3 · 3 + 3²) / 12 = 45π/4 ≈ 35,343",
                     "S = π · 3² / 4 + π · 3² / 4 + π · (3 + 3) · s / 2 = 39π/2 ≈ 61,261",
                     "s = √(5² + ((3 − 3)/2)²)"}},
        FormulaCase{"FrustumWithASquareUnderTheRoot",
                    SolidKind::TCone,
                    {"10", "4", "4"},
                    {"V = π · 4 · (10² + 10 · 4 + 4²) / 12 = 52π ≈ 163,363",
                     "S = π · 4² / 4 + π · 10² / 4 + π · (10 + 4) · s / 2 = 64π ≈ 201,062",
                     "s = √(4² + ((10 − 4)/2)²)"}},
        FormulaCase{"SphereSpecExample",
                    SolidKind::Esfera,
                    {"2"},
                    {"V = 4 · π · (2/2)³ / 3 = 4π/3 ≈ 4,189", "S = π · 2² = 4π ≈ 12,566"}},
        FormulaCase{"TorusPiSquared",
                    SolidKind::To,
                    {"3", "1"},
                    {"V = π² · 3 · 1² / 4 = 3π²/4 ≈ 7,402", "S = π² · 3 · 1 = 3π² ≈ 29,609"}},
        FormulaCase{"TorusSpecExample",
                    SolidKind::To,
                    {"10", "2"},
                    {"V = π² · 10 · 2² / 4 = 10π² ≈ 98,696", "S = π² · 10 · 2 = 20π² ≈ 197,392"}},
        FormulaCase{"BoxFractionRoundedByTheDecimals",
                    SolidKind::Par,
                    {"0,25", "0,25", "1"},
                    {"V = 0,25 · 0,25 · 1 = 1/16 ≈ 0,063",
                     "S = 2 · (0,25 · 0,25 + 0,25 · 1 + 0,25 · 1) = 1,125"}},
        FormulaCase{"PyramidThirdAndRootOfNonSquare",
                    SolidKind::PiR,
                    {"1", "1", "1"},
                    {"V = 1 · 1 · 1 / 3 = 1/3 ≈ 0,333", "S = 1 · u + 1 · w + 1 · 1 = 3,236",
                     "u = √(1² + (1/2)²)", "w = √(1² + (1/2)²)"}},
        FormulaCase{"PyramidSpecExample",
                    SolidKind::PiR,
                    {"6", "4", "4"},
                    {"V = 6 · 4 · 4 / 3 = 32,000", "S = 4 · u + 6 · w + 6 · 4 = 70,833",
                     "u = √(4² + (6/2)²)", "w = √(4² + (4/2)²)"}},
        FormulaCase{"WedgeSpecExampleWholeNumbers",
                    SolidKind::Cunha,
                    {"3", "10", "4"},
                    {"V = 3 · 10 · 4 / 2 = 60,000",
                     "S = 10 · s + 3 · 4 + 10 · 4 + 3 · 10 = 132,000", "s = √(4² + 3²)"}},
        FormulaCase{"RoofSpecExampleWholeNumbers",
                    SolidKind::PiT,
                    {"6", "10", "4"},
                    {"V = 6 · 10 · 4 / 2 = 120,000", "S = 2 · 10 · s + 6 · 10 + 6 · 4 = 184,000",
                     "s = √(4² + (6/2)²)"}},
        FormulaCase{"CubeSpecExampleWholeNumbers",
                    SolidKind::Cubo,
                    {"10"},
                    {"V = 10³ = 1.000,000", "S = 6 · 10² = 600,000"}},
        FormulaCase{"LongFractionKeepsTheDecimals",
                    SolidKind::Cilindro,
                    {"123456,789", "1"},
                    {"V = π · 123456,789² · 1 / 4 = 11.970.707.957,677",
                     "S = π · 123456,789² / 2 + π · 123456,789 · 1 = 23.941.803.766,296"}},
        FormulaCase{"OverflowKeepsTheDecimals",
                    SolidKind::Cubo,
                    {"9999999999"},
                    {"V = 9999999999³ = 9,999999997E29", "S = 6 · 9999999999² = 5,9999999988E20"}},
        FormulaCase{"LoneSeparatorIsNoNumber",
                    SolidKind::Cilindro,
                    {",", "3"},
                    {"V = π · ,² · 3 / 4 = 0,000", "S = π · ,² / 2 + π · , · 3 = 0,000"}}),
    NameOfCase);

// With a unit the results carry it and the capacity follows with the relation it comes from;
// with π 3,14 or 3 the exact value is worked with that π, and a line says which.
INSTANTIATE_TEST_SUITE_P(
    ExerciseTerms, FillsFormulas,
    ::testing::Values(
        FormulaCase{
            "ConeInCentimetresWithPiHundredths",
            SolidKind::Cone,
            {"6", "4"},
            {"V = π · 6² · 4 / 12 = 12π = 12 · 3,14 = 37,680 cm³",
             "S = π · 6² / 4 + π · 6 · s / 2 = 24π = 24 · 3,14 = 75,360 cm²", "s = √(4² + (6/2)²)",
             "π = 3,14", "V = 37,680 cm³ = 0,038 L = 37,680 mL", "1 mL = 1 cm³"},
            kBrazilian,
            {LengthUnit::Centimetre, PiChoice::Hundredths}},
        FormulaCase{"CylinderInInches",
                    SolidKind::Cilindro,
                    {"4", "5"},
                    {"V = π · 4² · 5 / 4 = 20π ≈ 62,832 in³",
                     "S = π · 4² / 2 + π · 4 · 5 = 28π ≈ 87,965 in²",
                     "V = 62,832 in³ = 0,272 gal = 34,816 fl oz", "1 gal = 231 in³ = 128 fl oz"},
                    kBrazilian,
                    {LengthUnit::Inch}},
        // The reservoir of Brazil's national exam, 2021, at the height found.
        FormulaCase{"ReservoirInMetresWithPiThree",
                    SolidKind::Cilindro,
                    {"5", "4,48"},
                    {"V = π · 5² · 4,48 / 4 = 28π = 28 · 3 = 84,000 m³",
                     "S = π · 5² / 2 + π · 5 · 4,48 = 349π/10 = 349 · 3 / 10 = 104,700 m²", "π = 3",
                     "V = 84,000 m³ = 84.000,000 L", "1 m³ = 1 000 L"},
                    kBrazilian,
                    {LengthUnit::Metre, PiChoice::Three}},
        FormulaCase{"TorusWithPiHundredthsSquared",
                    SolidKind::To,
                    {"10", "2"},
                    {"V = π² · 10 · 2² / 4 = 10π² = 10 · 3,14² = 98,596",
                     "S = π² · 10 · 2 = 20π² = 20 · 3,14² = 197,192", "π = 3,14"},
                    kBrazilian,
                    {LengthUnit::None, PiChoice::Hundredths}},
        FormulaCase{"SphereWhoseValueWithPiIsRounded",
                    SolidKind::Esfera,
                    {"2"},
                    {"V = 4 · π · (2/2)³ / 3 = 4π/3 = 4 · 3,14 / 3 ≈ 4,187",
                     "S = π · 2² = 4π = 4 · 3,14 = 12,560", "π = 3,14"},
                    kBrazilian,
                    {LengthUnit::None, PiChoice::Hundredths}},
        FormulaCase{"BoxWithoutPiInCentimetres",
                    SolidKind::Par,
                    {"1", "2", "3"},
                    {"V = 1 · 2 · 3 = 6,000 cm³", "S = 2 · (1 · 2 + 1 · 3 + 2 · 3) = 22,000 cm²",
                     "V = 6,000 cm³ = 0,006 L = 6,000 mL", "1 mL = 1 cm³"},
                    kBrazilian,
                    {LengthUnit::Centimetre, PiChoice::Three}},
        FormulaCase{"CubeOfOneLitreInDecimetres",
                    SolidKind::Cubo,
                    {"1"},
                    {"V = 1³ = 1,000 dm³", "S = 6 · 1² = 6,000 dm²", "V = 1,000 dm³ = 1,000 L",
                     "1 L = 1 dm³"},
                    kBrazilian,
                    {LengthUnit::Decimetre}},
        FormulaCase{"CubeInFeetWithFullStops",
                    SolidKind::Cubo,
                    {"10"},
                    {"V = 10³ = 1,000.000 ft³", "S = 6 · 10² = 600.000 ft²",
                     "V = 1,000.000 ft³ = 7,480.519 gal = 957,506.494 fl oz",
                     "1 ft³ = 1 728 in³; 1 gal = 231 in³ = 128 fl oz"},
                    kEnglish,
                    {LengthUnit::Foot}},
        FormulaCase{"SphereInMillimetres",
                    SolidKind::Esfera,
                    {"2"},
                    {"V = 4 · π · (2/2)³ / 3 = 4π/3 ≈ 4,189 mm³", "S = π · 2² = 4π ≈ 12,566 mm²",
                     "V = 4,189 mm³ = 0,000 L = 0,004 mL", "1 mL = 1 000 mm³"},
                    kBrazilian,
                    {LengthUnit::Millimetre}}),
    NameOfCase);

// Results with π as exercises set it, against the books' answers, and capacities.
struct ExerciseCase {
    // Like the names in the other tables, a label for the test and not an expected value.
    const char* name;
    SolidKind kind;
    Inputs inputs;
    Exercise exercise;
    std::string volume;
    std::string surface;
    // Litres for the metric units, gallons for inches and feet. The empty default is itself an
    // expectation: with no unit, a capacity must not appear.
    std::string capacity = {};
    // The same capacity in millilitres or fluid ounces. It stays empty for decimetres and metres,
    // where only litres are given. For inches, 62,832 · 128 / 231 = 34,816 fl oz.
    std::string smallerCapacity = {};
};

// Separate from ComputesSolid because these cases pass an Exercise and also look at the two
// capacity texts.
class ComputesForTheExercise : public ::testing::TestWithParam<ExerciseCase> {};

// All four texts are compared in every case, so a row that leaves the capacities out also proves
// that they come back empty. The texts carry no unit names; those are added only in the formula
// lines.
TEST_P(ComputesForTheExercise, ResultsAndCapacity) {
    const ExerciseCase& c = GetParam();
    const SolidResult result = ComputeSolid(c.kind, c.inputs, kBrazilian, c.exercise);
    EXPECT_EQ(result.volume, c.volume);
    EXPECT_EQ(result.surface, c.surface);
    EXPECT_EQ(result.capacity, c.capacity);
    EXPECT_EQ(result.smallerCapacity, c.smallerCapacity);
}

// With no unit, the cases that use these two constants test the effect of π alone. The chosen
// value also replaces π where it is squared: the torus {"10", "2"} has V = 10π², which gives 10 ·
// 3,14² = 98,596 with hundredths and 10 · 3² = 90,000 with three.
constexpr Exercise kPiHundredths{LengthUnit::None, PiChoice::Hundredths};
constexpr Exercise kPiThree{LengthUnit::None, PiChoice::Three};

// The worked examples whose exact values are 16π/3 and 12π, 3π and 8π, 12π and 24π, 52π and
// 64π, 4π/3 and 4π, 10π² and 20π².
INSTANTIATE_TEST_SUITE_P(
    PiOfTheExercise, ComputesForTheExercise,
    ::testing::Values(
        ExerciseCase{
            "CapHundredths", SolidKind::CEsfera, {"4", "2"}, kPiHundredths, "16,747", "37,680"},
        ExerciseCase{"CapThree", SolidKind::CEsfera, {"4", "2"}, kPiThree, "16,000", "36,000"},
        ExerciseCase{"CylinderHundredths",
                     SolidKind::Cilindro,
                     {"2", "3"},
                     kPiHundredths,
                     "9,420",
                     "25,120"},
        ExerciseCase{"CylinderThree", SolidKind::Cilindro, {"2", "3"}, kPiThree, "9,000", "24,000"},
        ExerciseCase{
            "ConeHundredths", SolidKind::Cone, {"6", "4"}, kPiHundredths, "37,680", "75,360"},
        ExerciseCase{"ConeThree", SolidKind::Cone, {"6", "4"}, kPiThree, "36,000", "72,000"},
        ExerciseCase{"FrustumHundredths",
                     SolidKind::TCone,
                     {"10", "4", "4"},
                     kPiHundredths,
                     "163,280",
                     "200,960"},
        ExerciseCase{
            "FrustumThree", SolidKind::TCone, {"10", "4", "4"}, kPiThree, "156,000", "192,000"},
        ExerciseCase{
            "SphereHundredths", SolidKind::Esfera, {"2"}, kPiHundredths, "4,187", "12,560"},
        ExerciseCase{"SphereThree", SolidKind::Esfera, {"2"}, kPiThree, "4,000", "12,000"},
        ExerciseCase{
            "TorusHundredths", SolidKind::To, {"10", "2"}, kPiHundredths, "98,596", "197,192"},
        ExerciseCase{"TorusThree", SolidKind::To, {"10", "2"}, kPiThree, "90,000", "180,000"},
        ExerciseCase{"BoxHasNoPi", SolidKind::Par, {"1", "2", "3"}, kPiThree, "6,000", "22,000"}),
    NameOfCase);

// The exercises state a radius while the engine takes a diameter, so 5 m goes in as "10" and 2 m
// as "4". The surface includes both circular ends: with π = 3 the first is 2 · 3 · 25 + 2 · 3 · 5
// · 1,5 = 150 + 45 = 195. A cubic metre is 1 000 L, which gives the capacity from the volume.
INSTANTIATE_TEST_SUITE_P(PublishedExercises, ComputesForTheExercise,
                         ::testing::Values(
                             // Brazil's national exam, 2023: a reservoir of radius 5 m with water
                             // 1,5 m deep, π = 3: 112,5 m³, 112 500 L.
                             ExerciseCase{"ReservoirWithPiThree",
                                          SolidKind::Cilindro,
                                          {"10", "1,5"},
                                          {LengthUnit::Metre, PiChoice::Three},
                                          "112,500",
                                          "195,000",
                                          "112.500,000"},
                             // Brazil's national exam, 2019: a reservoir of radius 2 m and height
                             // 3,30 m, π = 3,14: 3,14 · 2² · 3,30 = 41,448 m³.
                             ExerciseCase{"ReservoirWithPiHundredths",
                                          SolidKind::Cilindro,
                                          {"4", "3,3"},
                                          {LengthUnit::Metre, PiChoice::Hundredths},
                                          "41,448",
                                          "66,568",
                                          "41.448,000"}),
                         NameOfCase);

// The unit converts nothing: the results are today's, the capacity follows by a power of ten,
// or 231 in³ to the gallon.
INSTANTIATE_TEST_SUITE_P(UnitsOfLength, ComputesForTheExercise,
                         ::testing::Values(ExerciseCase{"ConeInCentimetres",
                                                        SolidKind::Cone,
                                                        {"6", "4"},
                                                        {LengthUnit::Centimetre},
                                                        "37,699",
                                                        "75,398",
                                                        "0,038",
                                                        "37,699"},
                                           ExerciseCase{"CubeInDecimetres",
                                                        SolidKind::Cubo,
                                                        {"10"},
                                                        {LengthUnit::Decimetre},
                                                        "1.000,000",
                                                        "600,000",
                                                        "1.000,000"},
                                           ExerciseCase{"BoxInMetres",
                                                        SolidKind::Par,
                                                        {"2", "3", "4"},
                                                        {LengthUnit::Metre},
                                                        "24,000",
                                                        "52,000",
                                                        "24.000,000"},
                                           ExerciseCase{"SphereInMillimetres",
                                                        SolidKind::Esfera,
                                                        {"2"},
                                                        {LengthUnit::Millimetre},
                                                        "4,189",
                                                        "12,566",
                                                        "0,000",
                                                        "0,004"},
                                           ExerciseCase{"CylinderInInches",
                                                        SolidKind::Cilindro,
                                                        {"4", "5"},
                                                        {LengthUnit::Inch},
                                                        "62,832",
                                                        "87,965",
                                                        "0,272",
                                                        "34,816"},
                                           ExerciseCase{"CubeInFeet",
                                                        SolidKind::Cubo,
                                                        {"1"},
                                                        {LengthUnit::Foot},
                                                        "1,000",
                                                        "6,000",
                                                        "7,481",
                                                        "957,506"},
                                           ExerciseCase{"NoUnitNoCapacity",
                                                        SolidKind::Cubo,
                                                        {"10"},
                                                        {LengthUnit::None},
                                                        "1.000,000",
                                                        "600,000"}),
                         NameOfCase);

// What the settings and the command line may hold: each code names its choice and reads back;
// anything else names none, so that the caller keeps the default.
TEST(ExerciseCodes, ReadBackAndRefuseOthers) {
    // Covers each row of the table, including units added later. The function returns an optional,
    // so equality requires both that the code is recognised and that it gives that row's unit.
    for (const LengthUnitInfo& info : kLengthUnits)
        EXPECT_EQ(UnitFromCode(info.code), info.unit) << info.code;
    // The literal codes are checked as well, because the loop takes its codes from the table and
    // would still pass if one were renamed there, while settings saved under the old code would no
    // longer be read.
    EXPECT_EQ(UnitFromCode("cm"), LengthUnit::Centimetre);
    EXPECT_EQ(UnitFromCode("none"), LengthUnit::None);
    EXPECT_EQ(PiFromCode("exact"), PiChoice::Exact);
    // The code has a full stop whatever separators the user has; "3,14" with a comma is among the
    // refused texts below.
    EXPECT_EQ(PiFromCode("3.14"), PiChoice::Hundredths);
    EXPECT_EQ(PiFromCode("3"), PiChoice::Three);
    // Near misses: an empty text, another letter case, a trailing space, a unit that is not
    // offered, a decimal comma, and a lone byte outside ASCII. Matching must be exact, with no
    // trimming or case folding, and each text must be refused by both functions.
    for (const char* foreign : {"", "CM", "cm ", "km", "3,14", "pi", "\xff"}) {
        EXPECT_EQ(UnitFromCode(foreign), std::nullopt) << foreign;
        EXPECT_EQ(PiFromCode(foreign), std::nullopt) << foreign;
    }
}

// A plain TEST next to the parameterised ones: its full name is
// FillsFormulas.RefusesAWrongNumberOfInputs, without the prefix that the instantiated cases carry,
// so a filter for one form does not select the other.
TEST(FillsFormulas, RefusesAWrongNumberOfInputs) {
    const Inputs one{"1"};
    // The braces build a SolidResult with only the volume and surface set, so no computation comes
    // first and the exception can come only from the count: the cone needs two inputs and gets
    // one.
    EXPECT_THROW(FormulaLines(Solid(SolidKind::Cone), one, {"1", "1"}, kBrazilian),
                 std::invalid_argument);
}

// The formulas as a textbook writes them (the cap's flat face its own base circle, the cone's side
// π·r·s), in plain double arithmetic; they must agree with the program's results far from any tie.
struct PlainSolid {
    // Selects the solid whose letters and constraint the random test looks up, so the formula
    // beside it must read its values in that solid's field order.
    SolidKind kind;
    // Takes the inputs in field order and returns the volume first, then the surface; the test
    // unpacks the pair in that order.
    std::function<std::pair<double, double>(const std::vector<double>&)> formulas;
};

// Written separately from the engine's formulas on purpose of comparison: copying the engine's own
// form into this list would let the same mistake pass on both sides. A solid that is left out of
// the list is not tested by the random comparison.
std::vector<PlainSolid> PlainSolids() {
    constexpr double pi = std::numbers::pi;
    return {
        {SolidKind::CEsfera,
         [](const auto& v) {
             // Draws that reach this point have met H <= D/2, so min leaves H as it is for them.
             const double D = v[0], H = std::min(v[1], v[0] / 2);
             // For the hemisphere D = 4, H = 2 this gives π · 4 · (6 − 2) / 3 = 16π/3 and π · 2 ·
             // 2 + π · 4 · 2 = 12π, the values in the example tables. The flat face is H · (D −
             // H), the squared radius of the base circle, times π.
             return std::pair{pi * H * H * (3 * D / 2 - H) / 3, pi * H * (D - H) + pi * D * H};
         }},
        {SolidKind::Cilindro,
         [](const auto& v) {
             const double r = v[0] / 2, H = v[1];
             return std::pair{pi * r * r * H, 2 * pi * r * r + 2 * pi * r * H};
         }},
        {SolidKind::Cone,
         [](const auto& v) {
             const double r = v[0] / 2, H = v[1];
             // The slant length is the hypotenuse of radius and height, which is why the diameter
             // is halved first: {"6", "4"} gives hypot(3, 4) = 5 and the surface 9π + 15π = 24π.
             return std::pair{pi * r * r * H / 3, pi * r * r + pi * r * std::hypot(r, H)};
         }},
        {SolidKind::TCone,
         [](const auto& v) {
             const double R = v[0] / 2, r = v[1] / 2, H = v[2];
             // The slant spans the height and the difference of the radii, not of the diameters.
             // For {"10", "4", "4"} it is hypot(4, 3) = 5, so the surface is 25π + 4π + 7 · 5π =
             // 64π.
             const double slant = std::hypot(H, R - r);
             return std::pair{pi * H * (R * R + R * r + r * r) / 3,
                              pi * (R * R + r * r) + pi * (R + r) * slant};
         }},
        {SolidKind::Cubo,
         [](const auto& v) {
             return std::pair{std::pow(v[0], 3), 6 * v[0] * v[0]};
         }},
        {SolidKind::Cunha,
         [](const auto& v) {
             const double A = v[0], B = v[1], C = v[2];
             // The cross-section is a right triangle with legs A and C, and B is the length. The
             // side faces together are B times the triangle's perimeter: for {"3", "10", "4"} that
             // is 10 · (3 + 4 + 5) = 120, plus two triangles of 6 each, 132 in all.
             return std::pair{A * C / 2 * B, A * C + B * (A + C + std::hypot(A, C))};
         }},
        {SolidKind::Esfera,
         [](const auto& v) {
             const double r = v[0] / 2;
             return std::pair{4 * pi * std::pow(r, 3) / 3, 4 * pi * r * r};
         }},
        {SolidKind::Par,
         [](const auto& v) {
             const double A = v[0], B = v[1], C = v[2];
             return std::pair{A * B * C, 2 * (A * B + B * C + C * A)};
         }},
        {SolidKind::PiR,
         [](const auto& v) {
             // Each face pairs a base edge with a slant over half of the other edge. For {"6",
             // "4", "4"} the surface is 6 · 4 + 4 · hypot(4, 3) + 6 · hypot(4, 2) = 24 + 20 +
             // 26,833 = 70,833; swapping the halves would go unnoticed whenever A equals B.
             const double A = v[0], B = v[1], C = v[2];
             // Two triangular faces on each pair of base edges.
             return std::pair{A * B * C / 3,
                              A * B + B * std::hypot(C, A / 2) + A * std::hypot(C, B / 2)};
         }},
        {SolidKind::PiT,
         [](const auto& v) {
             // The ridge runs along B, so the slope spans C and half of A. For {"6", "10", "4"} it
             // is 5, and the surface is 2 · 10 · 5 + 6 · 4 + 6 · 10 = 184.
             const double A = v[0], B = v[1], C = v[2];
             // Two sloping rectangles, two gable triangles, the base.
             return std::pair{A * B * C / 2, 2 * B * std::hypot(C, A / 2) + A * C + A * B};
         }},
        {SolidKind::To,
         [](const auto& v) {
             // The first input is the diameter of the circle along the middle of the tube, the
             // second that of the tube itself. Accepted draws have d <= D, so min changes nothing
             // for them.
             const double R = v[0] / 2, r = std::min(v[1], v[0]) / 2;
             // With R = 5 and r = 1, from {"10", "2"}, these are 10π² and 20π².
             return std::pair{2 * pi * pi * R * r * r, 4 * pi * pi * R * r};
         }},
    };
}

// Turns a result text back into a number by taking out the full stops that group thousands:
// "1.000,000" becomes "1000,000". It works on its own copy of the text. Negative results in
// parentheses are not handled, and the random test, with its positive dimensions, has none.
double ReadBack(std::string text) {
    for (auto at = text.find('.'); at != std::string::npos; at = text.find('.')) {
        text.erase(at, 1);
    }
    return ParseMeasure(text, kBrazilian);
}

// Rounding comes before the conversion because std::to_string prints six decimals and the caller
// cuts the text after the third. A value just below 12.345 is thus printed as 12.345000 and is not
// cut to 12.344.
std::string ThreeDecimals(double value) {
    std::string text = std::to_string(std::round(value * 1000) / 1000);
    return text;
}

TEST(PlainFormulas, AgreeForEverySolid) {
    // The fixed seed makes runs repeatable with one standard library. The output of the
    // distribution is not fixed by the standard, so another library may draw other dimensions and
    // a failure may not repeat there.
    std::mt19937_64 random(1986);
    // The lower limit keeps every dimension positive. With the upper one no volume passes about
    // 3.1E11, well within the sizes that the tables above show in the grouped notation ReadBack
    // can undo.
    std::uniform_real_distribution<double> dimension(0.01, 5000.0);
    for (const PlainSolid& solid : PlainSolids()) {
        const std::size_t count = Solid(solid.kind).letters.size();
        // Tests as false for a solid without a constraint, and the drawing loop below then runs
        // just once.
        const auto& limit = Solid(solid.kind).constraint;
        for (int trial = 0; trial < 200; ++trial) {
            std::vector<double> values;
            Inputs texts;
            // Drawn again until they pass the solid's constraint.
            do {
                // The whole set is drawn again, not just the offending value, so the values of the
                // refused draw have to go first.
                values.clear();
                for (std::size_t i = 0; i < count; ++i) {
                    // Three decimals are what the text below carries, so the constraint is tested
                    // on the same dimensions that are typed into the engine.
                    values.push_back(std::round(dimension(random) * 1000) / 1000);
                }
            } while (limit && !limit->Allows(std::vector<Extended>(values.begin(), values.end())));
            for (const double value : values) {
                std::string text = ThreeDecimals(value);
                // Keeps the point and three digits after it: in "12.345000" the point is at 2, so
                // the first 6 characters remain, "12.345".
                text = text.substr(0, text.find('.') + 4);
                // The inputs are read with Brazilian separators, so the decimal point must become
                // a comma.
                text[text.find('.')] = ',';
                texts.push_back(text);
            }
            for (std::size_t i = 0; i < count; ++i) {
                // The textbook formulas use the values read back from the text, so that both sides
                // start from the same typed input and a difference can come only from the
                // computation.
                values[i] = ParseMeasure(texts[i], kBrazilian);
            }
            const auto [volume, surface] = solid.formulas(values);
            const SolidResult result = ComputeSolid(solid.kind, texts, kBrazilian);
            const std::string where = std::string(Solid(solid.kind).suffix) + " " + texts[0];
            // The result has three decimals, so it may be off by half a unit of the third, 0.0005.
            // The relative part allows for the rounding of the plain double formulas and outweighs
            // the first only above 5E9: at 1E11 it is 0.01.
            EXPECT_NEAR(ReadBack(result.volume), volume, 0.0005 + volume * 1e-13) << where;
            EXPECT_NEAR(ReadBack(result.surface), surface, 0.0005 + surface * 1e-13) << where;
        }
    }
}

}  // namespace
}  // namespace calc
