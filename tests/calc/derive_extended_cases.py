#!/usr/bin/env python3
"""Writes extended_cases.inc: arguments of e^x and ln x with their exact results rounded to the
x87 extended format (64-bit significand, nearest, ties to even), from 60-digit decimal arithmetic.

Besides random arguments over the whole range it keeps, of many candidates, those whose exact
result lies nearest to the midpoint between two extended numbers: there a result that is off
by less than a unit in the last place already rounds the wrong way.
Run it from this folder:  python3 derive_extended_cases.py > extended_cases.inc
"""
from decimal import Decimal, getcontext
from fractions import Fraction
from pathlib import Path
import random
import sys

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "calc"))
from extended_tables import literal  # noqa: E402  (the engine's tables write literals alike)

getcontext().prec = 60
random.seed(14)

MIN_EXPONENT = -16382  # of a normal extended number, as m·2^e with m in [1, 2)


def exponent_of(x: Fraction) -> int:
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    return e


def scaled_significand(x: Fraction) -> Fraction:
    """|x| scaled so that its extended rounding is to an integer."""
    x = abs(x)
    return x * Fraction(2) ** (63 - max(exponent_of(x), MIN_EXPONENT))


def rounded(x: Fraction) -> Fraction:
    if x == 0:
        return x
    scaled = scaled_significand(x)
    n, rest = divmod(scaled, 1)
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    return (1 if x > 0 else -1) * n * (abs(x) / scaled)


def distance_to_midpoint(x: Fraction) -> Fraction:
    """In units of the last place."""
    return abs(scaled_significand(x) % 1 - Fraction(1, 2))


def extended(mantissa: int, exponent: int) -> Fraction:
    """mantissa (64 bits, top bit set) times 2^(exponent - 63)."""
    return Fraction(mantissa) * Fraction(2) ** (exponent - 63)


def random_extended(low_exponent: int, high_exponent: int) -> Fraction:
    return extended(random.getrandbits(63) | 1 << 63, random.randint(low_exponent, high_exponent))


def exact_exp(x: Fraction) -> Fraction:
    return Fraction((Decimal(x.numerator) / Decimal(x.denominator)).exp())


def exact_ln(x: Fraction) -> Fraction:
    return Fraction(Decimal(x.numerator).ln() - Decimal(x.denominator).ln())


def hardest(candidates, function, count):
    scored = sorted(candidates, key=lambda x: distance_to_midpoint(function(x)))
    return scored[:count]


def signed(x: Fraction) -> Fraction:
    return x if random.random() < 0.5 else -x


exp_arguments = [
    Fraction(0), Fraction(1), Fraction(-1), Fraction(1, 2), Fraction(10), Fraction(-10),
    Fraction(11356),  # near the largest finite result
    Fraction(-11355),  # near the smallest normal one
    extended(1 << 63, -64),  # 2^-64: e^x rounds to 1
    extended(1 << 63, -63), extended(1 << 63, -62),
]
exp_arguments += [signed(random_extended(-5, 3)) for _ in range(250)]  # the square roots' range
exp_arguments += [signed(random_extended(-40, 12)) for _ in range(150)]
exp_arguments += [Fraction(random.uniform(-11355, 11356)) for _ in range(100)]
exp_arguments += hardest([signed(random_extended(-6, 12)) for _ in range(60000)], exact_exp, 25)

ln_arguments = [
    Fraction(1), Fraction(2), Fraction(1, 2), Fraction(10), Fraction(3, 4), Fraction(3, 2),
    extended(1 << 63, 0) + extended(1 << 63, -63),  # 1 + 2^-63
    extended(1 << 63, -1) - extended(1 << 63, -65),  # 1 - 2^-64
    extended(2**64 - 1, 16383),  # the largest extended number
    extended(1 << 63, MIN_EXPONENT),  # the smallest normal one
    Fraction(2) ** (MIN_EXPONENT - 63),  # the smallest subnormal one
    Fraction(2) ** (MIN_EXPONENT - 10) * 3,
]
ln_arguments += [random_extended(-16382, 16383) for _ in range(200)]
ln_arguments += [random_extended(-60, 60) for _ in range(150)]
# Near 1, where the result is small and a table of ln values would lose its last bits.
ln_arguments += [1 + signed(random_extended(-64, -6)) for _ in range(150)]
ln_arguments = [rounded(x) for x in ln_arguments]
ln_arguments += hardest([random_extended(-200, 200) for _ in range(60000)], exact_ln, 25)

print("// Written by derive_extended_cases.py; do not edit. {argument, exact result rounded}")
print("const ExactCase kExpCases[] = {")
for x in exp_arguments:
    x = rounded(x)
    print(f"    {{{literal(x)}, {literal(rounded(exact_exp(x)))}}},")
print("};")
print("const ExactCase kLnCases[] = {")
for x in ln_arguments:
    print(f"    {{{literal(x)}, {literal(rounded(exact_ln(x)))}}},")
print("};")
