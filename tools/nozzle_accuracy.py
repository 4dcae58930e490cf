#!/usr/bin/env python3
"""How far the nozzle windows' table model lies from IAPWS-IF97 for a convergent nozzle's choked
throat: the mass velocity and the throat pressure ratio, for dry, wet and superheated inlets.

The IF97 reference is an isentropic equilibrium expansion computed with calderix-calc state (the
program's own IF97 engine, checked against the release's tables): from the inlet's (h0, s0), the
state (p, s0) at each pressure, G = sqrt(2 (h0 - h)) / v, and the throat where G is largest
(golden-section search to a relative 1e-9 in pressure). The table model is calderix-calc
convergent with a downstream pressure of 0 (choked).

Usage: nozzle_accuracy.py [CALDERIX_CALC]   (run from a folder where the table is found)
"""
import json
import math
import subprocess
import sys

CALC = sys.argv[1] if len(sys.argv) > 1 else "calderix-calc"
PRESSURES = (0.05, 0.2, 1, 4, 12, 18)  # MPa absolute
INLETS = [("dry", 1, 0), ("wet 0.9", 0.9, 0), ("superheat 50 K", 1, 50),
          ("superheat 200 K", 1, 200)]


def calc(*args):
    out = subprocess.run([CALC, *args, "--format", "json", "--units", "si"],
                         capture_output=True, text=True, check=False).stdout
    result = json.loads(out.splitlines()[0])
    return {r["id"]: r["value"] for r in result["results"]}


def states(pairs, first, second):
    """IF97 states of many (first, second) pairs in one batch."""
    batch = f"{first},{second}\n" + "".join(f"{a!r},{b!r}\n" for a, b in pairs)
    out = subprocess.run([CALC, "state", "--units", "si", "--batch", "-", "--format", "json"],
                         input=batch, capture_output=True, text=True, check=False).stdout
    return [{r["id"]: r["value"] for r in json.loads(line)["results"]}
            for line in out.splitlines()]


def inlet(p0, x, superheat):
    if superheat > 0:
        tsat = calc("state", "--pressure", repr(p0), "--dryness", "1")["temperature"]
        s = calc("state", "--pressure", repr(p0), "--temperature", repr(tsat + superheat))
    else:
        s = calc("state", "--pressure", repr(p0), "--dryness", repr(x))
    return s["enthalpy"], s["entropy"]


def mass_velocity(p, h0, s0):
    st = states([(p, s0)], "pressure", "entropy")[0]
    drop = h0 - st["enthalpy"]
    return math.sqrt(2000 * drop) / st["volume"] if drop > 0 else 0.0


def if97_throat(p0, h0, s0):
    lo, hi = 0.3 * p0, 0.8 * p0
    g = (math.sqrt(5) - 1) / 2
    a, b = hi - g * (hi - lo), lo + g * (hi - lo)
    fa, fb = mass_velocity(a, h0, s0), mass_velocity(b, h0, s0)
    while hi - lo > 1e-9 * p0:
        if fa < fb:
            lo, a, fa = a, b, fb
            b = lo + g * (hi - lo)
            fb = mass_velocity(b, h0, s0)
        else:
            hi, b, fb = b, a, fa
            a = hi - g * (hi - lo)
            fa = mass_velocity(a, h0, s0)
    p = (lo + hi) / 2
    return p, mass_velocity(p, h0, s0)


def main():
    print("| Inlet | p0 (MPa) | G table / G IF97 - 1 | throat p/p0: table | IF97 |")
    print("|---|---|---|---|---|")
    for name, x, superheat in INLETS:
        for p0 in PRESSURES:
            h0, s0 = inlet(p0, x, superheat)
            pt, gt = if97_throat(p0, h0, s0)
            table = calc("convergent", "--up-pressure", repr(p0), "--dryness", repr(x),
                         "--superheat", repr(superheat), "--throat-diameter", "10",
                         "--down-pressure", "0")
            g = table["throat_mass_velocity"]
            print(f"| {name} | {p0:g} | {100 * (g / gt - 1):+.2f} % | "
                  f"{table['throat_pressure'] / p0:.3f} | {pt / p0:.3f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
