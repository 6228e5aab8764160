#!/usr/bin/env python3
"""Writes extended_tables.inc: the constants and tables of the engine's own exp and ln.

Every value is computed with 60-digit decimal arithmetic and rounded to the x87 extended
format (64-bit significand, nearest, ties to even); a pair (hi, lo) holds a value to about
128 bits as hi + lo. Run it from this folder:  python3 extended_tables.py > extended_tables.inc
"""
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 60

# exp: x = k·ln2/8192 + r, with 2^(k/8192) from two tables.
EXP_COARSE, EXP_FINE = 64, 128
EXP_STEPS = EXP_COARSE * EXP_FINE
# ln: the significand m in [0.75, 1.5) is brought near 1 in three stages, each multiplying by
# a short reciprocal of 1 + j/steps (its table's row j: bits of the reciprocal, range of j).
LN_STAGES = [(64, 12, -16, 32), (2**12, 24, -44, 44), (2**20, 36, -130, 130)]


def rounded(x: Fraction, bits: int = 64) -> Fraction:
    """x rounded to `bits` significant bits, nearest, ties to even."""
    if x == 0:
        return x
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    scale = Fraction(2) ** (bits - 1 - e)
    n, rest = divmod(x * scale, 1)
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    return sign * n / scale


def literal(x: Fraction) -> str:
    """An exact hexadecimal long double literal."""
    if x == 0:
        return "0.0L"
    sign = "-" if x < 0 else ""
    x = abs(x)
    exponent = 0
    while x.denominator != 1:
        x *= 2
        exponent -= 1
    mantissa = x.numerator
    while mantissa % 2 == 0:
        mantissa //= 2
        exponent += 1
    assert mantissa.bit_length() <= 64
    return f"{sign}0x{mantissa:X}p{exponent}L"


def check_stages() -> float:
    """Asserts that each stage's rows cover every u the previous stage leaves; returns the
    largest |u| after the last stage."""
    low, high = Fraction(-1, 4), Fraction(1, 2)  # u = m - 1
    for steps, bits, first, last in LN_STAGES:
        assert first <= round(low * steps) and round(high * steps) <= last
        ends = []
        for j in range(round(low * steps), round(high * steps) + 1):
            reciprocal = Fraction(round(Fraction(2**bits) / (1 + Fraction(j, steps))), 2**bits)
            for u in (max(low, Fraction(2 * j - 1, 2 * steps)), min(high, Fraction(2 * j + 1, 2 * steps))):
                ends.append((1 + u) * reciprocal - 1)
        low, high = min(ends), max(ends)
    return float(max(-low, high))


def pair(x: Fraction) -> str:
    hi = rounded(x)
    lo = rounded(x - hi)
    return "{" + literal(hi) + ", " + literal(lo) + "}"


def exact(d: Decimal) -> Fraction:
    return Fraction(d)


def main() -> None:
    assert check_stages() < 2**-20.9
    ln2 = exact(Decimal(2).ln())
    out = ["// Written by extended_tables.py; do not edit.", ""]

    # ln2/EXP_STEPS in three parts; the first two have 37 bits, so that k times them is exact for
    # every |k| below 2^27.
    step = ln2 / EXP_STEPS
    step_hi = rounded(step, 37)
    step_mid = rounded(step - step_hi, 37)
    step_lo = rounded(step - step_hi - step_mid)
    out.append(f"constexpr int kExpCoarseSteps = {EXP_COARSE};")
    out.append(f"constexpr int kExpFineSteps = {EXP_FINE};")
    out.append(f"constexpr long double kExpStepsOverLn2 = {literal(rounded(EXP_STEPS / ln2))};")
    out.append(f"constexpr long double kLn2OverStepsHi = {literal(step_hi)};")
    out.append(f"constexpr long double kLn2OverStepsMid = {literal(step_mid)};")
    out.append(f"constexpr long double kLn2OverStepsLo = {literal(step_lo)};")
    for name, count, divisor in (("Coarse", EXP_COARSE, EXP_COARSE), ("Fine", EXP_FINE, EXP_STEPS)):
        out.append(f"// 2^(j/{divisor}).")
        out.append(f"constexpr Pair kExp{name}[{count}] = {{")
        for j in range(count):
            out.append("    " + pair(exact((Decimal(j) / divisor * Decimal(2).ln()).exp())) + ",")
        out.append("};")
    out.append("")

    # ln2 with a first part of 49 bits, so that an exponent times it is exact.
    ln2_hi = rounded(ln2, 49)
    out.append(f"constexpr long double kLn2Hi = {literal(ln2_hi)};")
    out.append(f"constexpr long double kLn2Lo = {literal(rounded(ln2 - ln2_hi))};")
    for stage, (steps, bits, first, last) in enumerate(LN_STAGES, start=1):
        out.append(f"// Stage {stage}: for 1 + j/{steps}, j from {first} to {last}, a reciprocal of "
                   f"{bits} bits (1 for j = 0) and -ln of it.")
        out.append(f"constexpr LnStage<{last - first + 1}> kLnStage{stage} = {{{steps}, {first}, {{")
        for j in range(first, last + 1):
            scale = 2**bits
            reciprocal = Fraction(round(Fraction(scale) / (1 + Fraction(j, steps))), scale)
            minus_ln = -exact(Decimal(reciprocal.numerator).ln() - Decimal(reciprocal.denominator).ln())
            out.append("    {" + literal(reciprocal) + ", " + pair(minus_ln) + "},")
        out.append("}};")
    out.append("")
    print("\n".join(out))


if __name__ == "__main__":
    main()
