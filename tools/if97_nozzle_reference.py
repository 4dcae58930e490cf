#!/usr/bin/python3
"""Reference values for the IAPWS-IF97 nozzle model, computed with python3-iapws alone.

For each inlet: the inlet state (dryness at p0, or (p0, Tsat + superheat)); the isentropic
expansion IAPWS97(P=p, s=s0); G = sqrt(2000 (h0 - h)) / v; the throat found by a golden-section
search to a relative 1e-11 in pressure; the Mach number from iapws' w, or for wet steam from
v sqrt(-(dp/dv)s) with (dv/dp)s by Richardson-extrapolated central differences; and the exit of a
convergent-divergent nozzle at p0 / 10 with an efficiency of 90 %.

Only inlets whose states iapws solves reliably: regions 1 and 2 and wet steam below 350 deg C.

Usage: if97_nozzle_reference.py              print the table of tests/If97NozzleTest.cpp
       if97_nozzle_reference.py --check CALC  compare calderix-calc --model if97 with it
(/usr/bin/python3: python3-iapws is installed there; exit 77 without it.)
"""
import json
import math
import subprocess
import sys

try:
    from iapws import IAPWS97
except ImportError:
    sys.exit(77)

# name, p0 (MPa), dryness, superheat (K)
INLETS = [
    ("dry_1MPa", 1.0, 1.0, 0.0),
    ("dry_0_2MPa", 0.2, 1.0, 0.0),
    ("wet_0_9_at_4MPa", 4.0, 0.9, 0.0),
    ("wet_0_8_at_0_5MPa", 0.5, 0.8, 0.0),
    ("superheat_20K_at_0_2MPa", 0.2, 1.0, 20.0),
    ("superheat_50K_at_1MPa", 1.0, 1.0, 50.0),
    ("superheat_200K_at_4MPa", 4.0, 1.0, 200.0),
    ("superheat_100K_at_12MPa", 12.0, 1.0, 100.0),
]
# Checked too: throats on the saturation line, where G(p) has a corner and the Mach number of
# either side is not 1, so they stay out of the test's table of sonic throats.
CORNER_INLETS = [
    ("superheat_35K_at_0_1MPa", 0.1, 1.0, 35.0),
    ("superheat_35K_at_1MPa", 1.0, 1.0, 35.0),
]
DOWN_FRACTION = 0.1
EFFICIENCY = 0.9


def inlet(p0, x, superheat):
    if superheat != 0:
        tsat = IAPWS97(P=p0, x=1).T
        st = IAPWS97(P=p0, T=tsat + superheat)
    else:
        st = IAPWS97(P=p0, x=x)
    return st.h, st.s


def mass_velocity(p, h0, s0):
    st = IAPWS97(P=p, s=s0)
    drop = h0 - st.h
    return (math.sqrt(2000 * drop) / st.v if drop > 0 else 0.0), st


def sound_speed(st):
    if st.region != 4:
        return st.w
    p, s = st.P, st.s

    def slope(h):
        return (IAPWS97(P=p + h, s=s).v - IAPWS97(P=p - h, s=s).v) / (2 * h)

    h = 1e-3 * p
    dvdp = (4 * slope(h / 2) - slope(h)) / 3  # m3/kg per MPa
    return st.v * math.sqrt(-1e6 / dvdp)


def throat(p0, h0, s0):
    lo, hi = 0.3 * p0, 0.98 * p0
    g = (math.sqrt(5) - 1) / 2
    a, b = hi - g * (hi - lo), lo + g * (hi - lo)
    fa, fb = mass_velocity(a, h0, s0)[0], mass_velocity(b, h0, s0)[0]
    while hi - lo > 1e-11 * p0:
        if fa > fb:
            hi, b, fb = b, a, fa
            a = hi - g * (hi - lo)
            fa = mass_velocity(a, h0, s0)[0]
        else:
            lo, a, fa = a, b, fb
            b = lo + g * (hi - lo)
            fb = mass_velocity(b, h0, s0)[0]
    return 0.5 * (lo + hi)


def case(p0, x, superheat):
    h0, s0 = inlet(p0, x, superheat)
    pt = throat(p0, h0, s0)
    g, st = mass_velocity(pt, h0, s0)
    vt = g * st.v
    xt = st.x if st.region == 4 else 1.0
    down = p0 * DOWN_FRACTION
    ideal = IAPWS97(P=down, s=s0).h
    drop = EFFICIENCY * (st.h - ideal)
    ve = math.sqrt(2000 * drop + vt * vt)
    ex = IAPWS97(P=down, h=st.h - drop)
    ge = ve / ex.v
    return {"throat_pressure": pt, "throat_mass_velocity": g, "throat_dryness": xt,
            "throat_mach": vt / sound_speed(st), "exit_velocity": ve, "exit_volume": ex.v,
            "exit_dryness": ex.x if ex.region == 4 else 1.0, "area_ratio": g / ge,
            "exit_mach": ve / sound_speed(ex)}


def program(calc, p0, x, superheat):
    args = [calc, "con-div", "--units", "si", "--model", "if97", "--format", "json",
            "--up-pressure", repr(p0), "--dryness", repr(x), "--superheat", repr(superheat),
            "--throat-diameter", "10", "--down-pressure", repr(p0 * DOWN_FRACTION),
            "--efficiency", repr(EFFICIENCY * 100)]
    out = subprocess.run(args, capture_output=True, text=True, check=False).stdout
    return {r["id"]: r["value"] for r in json.loads(out.splitlines()[0])["results"]}


# Relative tolerances of the check: the throat pressure is flat in G, the rest is not.
TOLERANCE = {"throat_pressure": 1e-4, "throat_mach": 1e-5, "exit_mach": 1e-6}


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--check":
        failed = 0
        largest = {}
        for name, p0, x, superheat in INLETS + CORNER_INLETS:
            ref, got = case(p0, x, superheat), program(sys.argv[2], p0, x, superheat)
            for key, value in ref.items():
                tol = TOLERANCE.get(key, 1e-7)
                # The program shows the throat Mach number of a con-div nozzle as 1.
                if key == "throat_mach":
                    continue
                difference = abs(got[key] - value) / abs(value)
                if difference > largest.get(key, (0,))[0]:
                    largest[key] = (difference, name)
                if difference > tol:
                    print(f"{name} {key}: program {got[key]!r}, reference {value!r}")
                    failed += 1
        for key, (difference, name) in largest.items():
            print(f"{key:22s} largest relative difference {difference:.1e} ({name})")
        print(f"{len(INLETS) + len(CORNER_INLETS)} inlets, {failed} differences")
        return 1 if failed else 0
    for name, p0, x, superheat in INLETS:
        r = case(p0, x, superheat)
        print(f"    {{\"{name}\", {p0!r}, {x!r}, {superheat!r}, " +
              ", ".join(f"{r[k]:.12g}" for k in ("throat_pressure", "throat_mass_velocity",
                                                  "throat_dryness", "throat_mach",
                                                  "exit_velocity", "exit_volume", "exit_dryness",
                                                  "area_ratio", "exit_mach")) + "},")
    return 0


if __name__ == "__main__":
    sys.exit(main())
