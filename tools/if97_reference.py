#!/usr/bin/env python3
"""Random single-phase states of IF97's regions 1, 2 and 5 from python3-iapws, to check the
engine's forward equations against an independent implementation.

Only the forward equations of these regions are drawn: python3-iapws answers region 3 from
(p, T) and the inverse pairs with backward equations, which are not the forward equation's values.

Usage:
  if97_reference.py [N]               print N states as CSV: region,p,T,v,h,s,u,cp,cv,w
  if97_reference.py --check CHECKER   feed 300 states to CHECKER on its standard input; exit
                                      with its exit code, or 77 if iapws is missing
"""
import math
import random
import subprocess
import sys

SEED = 97
DEFAULT_COUNT = 300
T_MIN, T13, T23_MAX, T25, T_MAX = 273.15, 623.15, 863.15, 1073.15, 2273.15
P_LOW = 1e-4  # MPa, the bottom of the log-uniform pressures of steam


def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def states(count):
    from iapws.iapws97 import _P23_T, _PSat_T, _Region1, _Region2, _Region5
    rng = random.Random(SEED)
    for k in range(count):
        region = (1, 2, 5)[k % 3]
        if region == 1:
            T = rng.uniform(T_MIN, T13)
            p = rng.uniform(_PSat_T(T) * 1.001, 100)
            props = _Region1(T, p)
        elif region == 2:
            T = rng.uniform(T_MIN, T25)
            ceiling = _PSat_T(T) if T <= T13 else _P23_T(T) if T <= T23_MAX else 100
            p = log_uniform(rng, P_LOW, ceiling * 0.999)
            props = _Region2(T, p)
        else:
            T = rng.uniform(T25, T_MAX)
            p = log_uniform(rng, P_LOW, 50)
            props = _Region5(T, p)
        values = [props[key] for key in ("v", "h", "s", "cp", "cv", "w")]
        u = props["h"] - p * 1000 * props["v"]
        yield [region, p, T] + values[:3] + [u] + values[3:]


def csv(count):
    return "".join(",".join(repr(x) for x in row) + "\n" for row in states(count))


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        try:
            text = csv(DEFAULT_COUNT)
        except ImportError:
            print("python3-iapws is not installed")
            return 77
        return subprocess.run([argv[2]], input=text, text=True).returncode
    if len(argv) > 2:
        print(__doc__)
        return 2
    sys.stdout.write(csv(int(argv[1]) if len(argv) == 2 else DEFAULT_COUNT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
