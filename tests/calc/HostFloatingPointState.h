// Floating-point settings a host program may leave behind when it calls the engine: DLLs that
// set the x87 precision to 53 or 24 bits, libraries that change the rounding mode, flush
// subnormals to zero or enable traps. The engine must give the same bits under each.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

namespace calc::test_support {

struct HostFloatingPointState {
    const char* name;
    std::uint16_t x87;  // control word
    std::uint32_t sse;  // MXCSR
};

// x87: 0x037F is 64-bit precision, rounding to nearest, every exception masked; bits 8-9 hold
// the precision (11 64 bits, 10 53 bits, 00 24 bits), bits 10-11 the rounding (00 nearest, 01
// downward, 10 upward, 11 toward zero). MXCSR: 0x1F80 likewise, rounding in bits 13-14, flush
// to zero in bit 15 and denormals as zero in bit 6.
inline constexpr std::array<HostFloatingPointState, 11> kHostStates{{
    {"Default", 0x037F, 0x1F80},
    {"Precision53Bits", 0x027F, 0x1F80},
    {"Precision24Bits", 0x007F, 0x1F80},
    {"Downward", 0x077F, 0x3F80},
    {"Upward", 0x0B7F, 0x5F80},
    {"TowardZero", 0x0F7F, 0x7F80},
    {"DownwardAt53Bits", 0x067F, 0x3F80},
    {"TowardZeroAt53Bits", 0x0E7F, 0x7F80},
    {"UpwardAt24Bits", 0x087F, 0x5F80},
    {"SubnormalsFlushedToZero", 0x037F, 0x9FC0},
    // Invalid operation, division by zero and overflow trap, as some runtimes set them.
    {"TrapsEnabled", 0x1372, 0x1900},
}};

inline std::uint16_t X87Control() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

inline std::uint32_t SseControl() {
    std::uint32_t word = 0;
    asm volatile("stmxcsr %0" : "=m"(word) : : "memory");
    return word;
}

inline void SetFloatingPointState(std::uint16_t x87, std::uint32_t sse) {
    asm volatile("fnclex\n\tfldcw %0" : : "m"(x87) : "memory");
    asm volatile("ldmxcsr %0" : : "m"(sse) : "memory");
}

// Sets `state`, makes the call and puts the program's own state back, also when the call
// throws; checks that the call left `state` as it found it and no trap pending.
template <class Call>
auto UnderHostState(const HostFloatingPointState& state, Call call) {
    struct Restore {
        std::uint16_t x87 = X87Control();
        std::uint32_t sse = SseControl();
        const HostFloatingPointState& state;
        ~Restore() {
            // An x87 instruction under the state the call left: a trap it left pending, for an
            // overflow it raised, goes off here.
            volatile long double touched = 1.0L;
            touched = touched + 1.0L;
            const std::uint16_t x87Left = X87Control();
            const std::uint32_t sseLeft = SseControl();
            SetFloatingPointState(x87, sse);
            EXPECT_EQ(x87Left, state.x87) << "x87 control word left by the engine";
            EXPECT_EQ(sseLeft & 0xFFC0u, state.sse) << "MXCSR settings left by the engine";
        }
    } restore{.state = state};
    SetFloatingPointState(state.x87, state.sse);
    auto result = call();
    asm volatile("" : : "r"(&result) : "memory");
    return result;
}

}  // namespace calc::test_support
