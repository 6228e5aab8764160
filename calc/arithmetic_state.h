// The floating-point settings the engine's arithmetic needs, whatever the host program left.
//
// The engine forms its terms on the x87 unit with a 64-bit significand, rounding to nearest,
// and its ln and exp read their tables at indices computed from that arithmetic. A host can
// leave the unit otherwise: on Windows, DLLs loaded into the process (printer drivers,
// Direct3D, shell extensions) set the precision to 53 or 24 bits, and a library may change the
// rounding mode or enable traps. Every public operation therefore runs under InEngineArithmetic.
#pragma once

#include <cstdint>

#if !defined(__x86_64__) && !defined(__i386__)
#error "The engine's arithmetic is the x87 unit's: build for x86 or x86-64."
#endif

namespace calc {

// For its lifetime: x87 at 64-bit precision, rounding to nearest, every exception masked;
// SSE rounding to nearest, subnormals kept, every exception masked. At its end the caller's
// settings come back. The flags the engine raised stay raised, as after any arithmetic, except
// those the caller's settings would trap: they are cleared, so that no trap goes off later in
// the caller's code.
class EngineArithmetic {
public:
    EngineArithmetic() {
        asm volatile("fnstcw %0" : "=m"(callerX87_));
        asm volatile("stmxcsr %0" : "=m"(callerSse_));
        x87Changed_ = (callerX87_ & kX87Settings) != kX87Engine;
        sseChanged_ = (callerSse_ & kSseSettings) != kSseEngine;
        if (x87Changed_) {
            const std::uint16_t engine = (callerX87_ & ~kX87Settings) | kX87Engine;
            asm volatile("fldcw %0" : : "m"(engine) : "memory");
        }
        if (sseChanged_) {
            const std::uint32_t engine = (callerSse_ & ~kSseSettings) | kSseEngine;
            asm volatile("ldmxcsr %0" : : "m"(engine) : "memory");
        }
    }

    ~EngineArithmetic() {
        if (x87Changed_) RestoreX87();
        if (sseChanged_) {
            // SSE traps only on the instruction that raises an exception, never on a flag
            // already set, so the engine's flags can stay.
            std::uint32_t current = 0;
            asm volatile("stmxcsr %0" : "=m"(current) : : "memory");
            const std::uint32_t restored = (callerSse_ & ~kSseFlags) | (current & kSseFlags);
            asm volatile("ldmxcsr %0" : : "m"(restored) : "memory");
        }
    }

    EngineArithmetic(const EngineArithmetic&) = delete;
    EngineArithmetic& operator=(const EngineArithmetic&) = delete;

private:
    // x87 control word: exception masks (bits 0-5), precision (8-9), rounding (10-11).
    static constexpr std::uint16_t kX87Settings = 0x0F3F;
    static constexpr std::uint16_t kX87Engine = 0x033F;  // all masked, 64 bits, nearest
    static constexpr std::uint16_t kX87Flags = 0x003F;
    // x87 status word: an unmasked exception is pending (error summary and busy bits).
    static constexpr std::uint16_t kX87Pending = 0x8080;
    // MXCSR: flags (bits 0-5), denormals as zero (6), masks (7-12), rounding (13-14), flush to
    // zero (15).
    static constexpr std::uint32_t kSseSettings = 0xFFC0;
    static constexpr std::uint32_t kSseEngine = 0x1F80;  // all masked, nearest, no flushing
    static constexpr std::uint32_t kSseFlags = 0x003F;

    // The layout fnstenv writes in 32-bit protected mode, which x86-64 uses too.
    struct X87Environment {
        std::uint16_t control;
        std::uint16_t unused1;
        std::uint16_t status;
        std::uint16_t unused2;
        std::uint32_t rest[5];  // tags, instruction and operand pointers: kept as they are
    };
    static_assert(sizeof(X87Environment) == 28);

    void RestoreX87() const {
        const std::uint16_t unmasked = ~callerX87_ & kX87Flags;
        if (unmasked == 0) {
            asm volatile("fldcw %0" : : "m"(callerX87_) : "memory");
            return;
        }
        // Loading a control word that unmasks a raised flag would leave a trap pending for
        // the caller's next x87 instruction: the status word changes with it.
        X87Environment environment;
        asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
        environment.control = callerX87_;
        environment.status &= static_cast<std::uint16_t>(~(unmasked | kX87Pending));
        asm volatile("fldenv %0" : : "m"(environment) : "memory");
    }

    std::uint16_t callerX87_ = 0;
    std::uint32_t callerSse_ = 0;
    bool x87Changed_ = false;
    bool sseChanged_ = false;
};

// operation() computed under EngineArithmetic. Its result is in memory before the caller's
// settings come back, so that no part of its arithmetic is left to run under them.
template <class Operation>
auto InEngineArithmetic(Operation operation) {
    const EngineArithmetic arithmetic;
    auto result = operation();
    asm volatile("" : : "r"(&result) : "memory");
    return result;
}

}  // namespace calc
