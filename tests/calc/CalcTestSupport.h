// Separator sets and helpers shared by the engine's tests and its fuzz target.
#pragma once

#include <string>

#include "measure.h"

namespace calc::test_support {

inline const Separators kBrazilian{",", "."};
inline const Separators kEnglish{".", ","};
// Arabic decimal separator (2 bytes) and narrow no-break space (3 bytes).
inline const Separators kMultiByte{"\xd9\xab", "\xe2\x80\xaf"};
inline const Separators kNoGrouping{",", ""};

// The text with every thousands separator taken out, so that it reads back.
inline std::string WithoutGrouping(std::string text, const std::string& thousands) {
    if (thousands.empty()) return text;
    for (auto at = text.find(thousands); at != std::string::npos; at = text.find(thousands))
        text.erase(at, thousands.size());
    return text;
}

// Names each case of a GoogleTest table after its `name`.
struct NameOfCaseFunctor {
    template <class Info>
    std::string operator()(const Info& test) const {
        return test.param.name;
    }
};
inline constexpr NameOfCaseFunctor NameOfCase{};

}  // namespace calc::test_support
