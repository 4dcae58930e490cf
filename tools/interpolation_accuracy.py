#!/usr/bin/env python3
"""How far linear interpolation between the whole-degree rows of BINPSTM.BIN lies from
IAPWS-IF97, at the middle of every bracket from 0 to 373 degC (the middle is where a linear
interpolation strays most), and across the last bracket, 373 degC to the critical point, whose
upper row is the stand-in critical state. Prints, for each span of temperature, the largest relative error of
each column, where, and the absolute error there (m3/kg, kJ/kg, kJ/kg K or MPa); and the highest
bracket below 300 degC where a column other than the three largest passes 0.001 %.

Usage: interpolation_accuracy.py [TABLE]   (default data/BINPSTM.BIN; needs python3-iapws)
"""
import struct
import sys

NAMES = ("liquid volume", "vapour volume", "liquid enthalpy", "vapour enthalpy",
         "liquid entropy", "vapour entropy", "pressure")
# (from, to) degC: the spans the README gives; the last bracket ends at the critical state.
SPANS = ((0, 300), (300, 350), (350, 372), (372, 373), (373, 374))
TC = 373.946     # degC, the critical point
LAST_POINTS = 99  # inside the last bracket, short of the critical point
SMALL = 1e-5  # 0.001 %


def main(argv):
    from region3_saturation import saturated
    path = argv[1] if len(argv) > 1 else "data/BINPSTM.BIN"
    data = open(path, "rb").read()
    rows = [struct.unpack_from("<7d", data, 56 * k) for k in range(375)]
    worst = {}
    above_small = {}
    points = [(k, k + 0.5) for k in range(373)]
    points += [(373, 373 + (TC - 373) * i / (LAST_POINTS + 1)) for i in range(1, LAST_POINTS + 1)]
    for k, t in points:
        span = next(s for s in SPANS if s[0] <= k < s[1])
        try:
            liq, vap = saturated(t + 273.15)
        except ArithmeticError:  # the reference's own solve fails next to the critical point
            continue
        reached = t
        exact = (liq["v"], vap["v"], liq["h"], vap["h"], liq["s"], vap["s"], liq["P"])
        for j, name in enumerate(NAMES):
            interpolated = rows[k][j] + (t - k) * (rows[k + 1][j] - rows[k][j])
            if exact[j] == 0:
                continue
            error = abs(interpolated - exact[j]) / abs(exact[j])
            if error > worst.get((span, name), (0,))[0]:
                worst[(span, name)] = (error, t, abs(interpolated - exact[j]))
            if span == SPANS[0] and error > SMALL:
                above_small[name] = t
    for span in SPANS:
        print(f"{span[0]} to {span[1]} degC" + (f" (to {reached:.4g}):" if span == SPANS[-1] else ":"))
        for name in NAMES:
            error, t, absolute = worst[(span, name)]
            print(f"  {name:16s} {error * 100:.4f} % at {t:.4g} degC ({absolute:.2g})")
    print("below 300 degC, the highest bracket above 0.001 %:")
    for name in NAMES:
        if name in above_small:
            print(f"  {name:16s} {above_small[name]} degC")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
