// Prints every solid's results for a stream of random inputs such as a user types: one line per
// input set, the inputs and then the two result texts or the refusal, then the same with an
// exercise's unit and a decimal π, each in turn, and the capacity. The stream depends only on
// the seed, so two builds of the engine (Linux and Windows) print the same text exactly when
// they compute the same results.
//   solids_table [inputs per solid, default 100000] [seed, default 14]
#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CalcTestSupport.h"
#include "solids.h"

namespace {

using calc::test_support::kBrazilian;

// mt19937_64's output is fixed by the standard; the distributions are not, so none is used.
class Inputs {
public:
    explicit Inputs(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }

    // Up to ten characters: up to eight integer digits, then up to three decimals after a
    // comma, as the input fields take them.
    std::string Text() {
        const auto integerDigits = static_cast<int>(1 + Below(8));
        const auto decimals = static_cast<int>(Below(4));
        std::string text(1,
                         static_cast<char>('0' + (integerDigits == 1 ? Below(10) : 1 + Below(9))));
        for (int i = 1; i < integerDigits; ++i) text += static_cast<char>('0' + Below(10));
        if (decimals > 0 && integerDigits + 1 + decimals <= 10) {
            text += ',';
            for (int i = 0; i < decimals; ++i) text += static_cast<char>('0' + Below(10));
        }
        return text;
    }

private:
    std::mt19937_64 random_;
};

// A refusal's message has carriage returns, which would not survive a Windows console.
std::string OneLine(std::string text) {
    for (auto at = text.find('\r'); at != std::string::npos; at = text.find('\r'))
        text.replace(at, 1, "\\r");
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const long perSolid = argc > 1 ? std::stol(argv[1]) : 100000;
    Inputs inputs(argc > 2 ? std::stoull(argv[2]) : 14);
    std::string line;
    for (const calc::SolidInfo& solid : calc::kSolids) {
        for (long n = 0; n < perSolid; ++n) {
            std::vector<std::string> texts;
            for (std::size_t i = 0; i < solid.letters.size(); ++i) texts.push_back(inputs.Text());
            // The two the constraint compares swapped where they fail it, so that most inputs
            // of the constrained solids are computed.
            if (const auto& limit = solid.constraint) {
                std::vector<calc::Extended> values;
                for (const std::string& text : texts)
                    values.push_back(calc::ParseMeasure(text, kBrazilian));
                if (!limit->Allows(values))
                    std::swap(texts[std::size_t(limit->larger)],
                              texts[std::size_t(limit->smaller)]);
            }
            line = solid.suffix;
            for (const std::string& text : texts) line += ' ' + text;
            const calc::Exercise exercise{
                static_cast<calc::LengthUnit>(n % calc::kLengthUnits.size()),
                n % 2 == 0 ? calc::PiChoice::Hundredths : calc::PiChoice::Three};
            for (const calc::Exercise& terms : {calc::Exercise{}, exercise}) {
                try {
                    const calc::SolidResult result =
                        calc::ComputeSolid(solid.kind, texts, kBrazilian, terms);
                    line += " = " + result.volume + ' ' + result.surface;
                    if (!result.capacity.empty()) line += ' ' + result.capacity;
                } catch (const std::exception& e) {
                    line += " ! " + OneLine(e.what());
                }
            }
            line += '\n';
            std::fputs(line.c_str(), stdout);
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
