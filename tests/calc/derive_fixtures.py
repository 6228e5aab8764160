#!/usr/bin/env python3
"""Derives some of the engine tests' expected values with exact rational arithmetic.

Independent of the C++ code: every extended-precision operation is modelled as the exact
result rounded to a 64-bit significand (nearest, ties to even), every double as the exact
value rounded to 53 bits, and texts are produced from exact decimal expansions. Run it to
see the cases the tests use and how they were found:  python3 derive_fixtures.py
"""
from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP, getcontext
from fractions import Fraction
import math
import random
import struct

getcontext().prec = 1000


def round_bits(x: Fraction, bits: int) -> Fraction:
    """x rounded to `bits` significant bits, ties to even (no exponent limits)."""
    if x == 0:
        return x
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = math.floor(math.log2(x.numerator) - math.log2(x.denominator))
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    scale = Fraction(2) ** (bits - 1 - e)
    scaled = x * scale
    n = scaled.numerator // scaled.denominator
    rest = scaled - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    return sign * Fraction(n) / scale


def ext(x: Fraction) -> Fraction:
    return round_bits(x, 64)


DBL_MAX = Fraction((2 ** 53 - 1) * 2 ** 971)


def to_double(x: Fraction) -> float:
    r = round_bits(x, 53)
    if abs(r) > DBL_MAX:
        raise OverflowError
    return float(r)


def parse_ref(text: str, decimal: str = ",") -> float:
    """The measure reader: digits in extended, scaled by the nearest extended power of ten."""
    pos = 0
    while pos < len(text) and text[pos] == " ":
        pos += 1
    neg = False
    if pos < len(text) and text[pos] in "+-":
        neg = text[pos] == "-"
        pos += 1
    whole = Fraction(0)
    took = False
    while pos < len(text) and text[pos].isdigit():
        whole = ext(ext(whole * 10) + int(text[pos]))
        pos += 1
        took = True
    frac = 0
    if text.startswith(decimal, pos):
        pos += len(decimal)
        took = True
        while pos < len(text) and text[pos].isdigit():
            whole = ext(ext(whole * 10) + int(text[pos]))
            pos += 1
            frac += 1
    if not took:
        raise ValueError(text)
    exp = 0
    if pos < len(text) and text[pos] in "Ee":
        pos += 1
        eneg = False
        if pos < len(text) and text[pos] in "+-":
            eneg = text[pos] == "-"
            pos += 1
        while exp < 500 and pos < len(text) and text[pos].isdigit():
            exp = exp * 10 + int(text[pos])
            pos += 1
        if eneg:
            exp = -exp
    while pos < len(text) and text[pos] == " ":
        pos += 1
    if pos != len(text):
        raise ValueError(text)
    k = exp - frac
    power = ext(Fraction(10) ** abs(k))
    value = ext(whole * power) if k >= 0 else ext(whole / power)
    return to_double(-value if neg else value)


def hexf(x: float) -> str:
    return x.hex()


def thousandths_text(x: float) -> str:
    """The pattern's digits: 18 significant digits ties to even, then half up at 3 decimals."""
    d = Decimal(x)  # exact
    if d == 0:
        return "0.000"
    eighteen = d.quantize(Decimal(1).scaleb(d.adjusted() - 17), rounding=ROUND_HALF_EVEN)
    return str(eighteen.quantize(Decimal("0.001"), rounding=ROUND_HALF_UP))


def direct_thousandths(x: float) -> str:
    return str(Decimal(x).quantize(Decimal("0.001"), rounding=ROUND_HALF_UP))


def general_digits(x: float):
    d = Decimal(x)
    q = d.quantize(Decimal(1).scaleb(d.adjusted() - 14), rounding=ROUND_HALF_UP)
    return q.normalize()


def main() -> None:
    rng = random.Random(7)

    print("Texts whose extended reading differs from the correctly rounded double:")
    found = 0
    while found < 4:
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(8, 9)))
        text = f"{digits[0]},{digits[1:]}E{rng.choice([-1, 1]) * rng.randint(28, 300)}"
        ours = parse_ref(text)
        exact = float(Decimal(text.replace(",", ".")))
        if ours != exact:
            print(f"  {text!r}: {hexf(ours)}  (correctly rounded {hexf(exact)})")
            found += 1
    print("Long digit runs (each step rounded in extended):")
    found = 0
    while found < 2:
        text = "".join(rng.choice("0123456789") for _ in range(rng.randint(25, 30)))
        ours = parse_ref(text)
        exact = float(Decimal(text))
        if ours != exact:
            print(f"  {text!r}: {hexf(ours)}  (correctly rounded {hexf(exact)})")
            found += 1

    print("Doubles where 18 digits first, then the third decimal, differ from one rounding:")
    found = 0
    while found < 3:
        x = rng.uniform(1e9, 1e14)
        x = float.fromhex(x.hex())
        if thousandths_text(x) != direct_thousandths(x):
            print(f"  {hexf(x)} = {Decimal(x)}: {thousandths_text(x)} (one rounding: "
                  f"{direct_thousandths(x)})")
            found += 1

    # No double from 1e18 on lies exactly half way at its 16th digit (c·10^j with c odd and
    # j >= 3 needs more than 53 bits), so only a 16th digit lifted by the 18-digit rounding
    # can mislead the general notation.
    print("Doubles from 1e18 on whose 18-digit rounding makes the 16th digit a 5:")
    found = 0
    while found < 1:
        x = float(rng.randint(10 ** 18, 10 ** 22))
        s = str(Decimal(x))
        if s[15:18] == "499" and s[18] >= "5":
            print(f"  {hexf(x)} = {s}: {general_digits(x)}")
            found += 1

    print("Solids where extended terms give another last digit than double terms:")
    pi4 = ext(Fraction(Decimal("0.785398163397448309615660845819875721")))
    found = 0
    while found < 2:
        a = round(rng.uniform(1000, 99999), 3)
        A = Fraction(parse_ref(str(a).replace(".", ",")))
        v_ext = to_double(ext(A * ext(A * A)))
        v_dbl = a * (a * a)
        if thousandths_text(v_ext) != thousandths_text(v_dbl):
            print(f"  Cubo A={a}: V {thousandths_text(v_ext)} (double terms "
                  f"{thousandths_text(v_dbl)})")
            found += 1
    found = 0
    while found < 2:
        d = round(rng.uniform(1000, 99999), 3)
        h = round(rng.uniform(1000, 99999), 3)
        D = Fraction(parse_ref(str(d).replace(".", ",")))
        H = Fraction(parse_ref(str(h).replace(".", ",")))
        v_ext = to_double(ext(ext(ext(D * D) * pi4) * H))
        v_dbl = ((d * d) * (math.pi / 4)) * h
        if thousandths_text(v_ext) != thousandths_text(v_dbl):
            print(f"  Cilindro D={d} H={h}: V {thousandths_text(v_ext)} (double terms "
                  f"{thousandths_text(v_dbl)})")
            found += 1


if __name__ == "__main__":
    main()
