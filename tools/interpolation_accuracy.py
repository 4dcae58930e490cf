#!/usr/bin/env python3
"""How far linear interpolation between the whole-degree rows of BINPSTM.BIN lies from
IAPWS-IF97, at the middle of every bracket from 0 to 373 degC (the middle is where a linear
interpolation strays most). Prints the largest relative error of each column and where.

Usage: interpolation_accuracy.py [TABLE]   (default data/BINPSTM.BIN; needs python3-iapws)
"""
import struct
import sys

NAMES = ("liquid volume", "vapour volume", "liquid enthalpy", "vapour enthalpy",
         "liquid entropy", "vapour entropy", "pressure")


def main(argv):
    from region3_saturation import saturated
    path = argv[1] if len(argv) > 1 else "data/BINPSTM.BIN"
    data = open(path, "rb").read()
    rows = [struct.unpack_from("<7d", data, 56 * k) for k in range(375)]
    worst = {}
    for k in range(373):  # the last bracket ends at the critical state, not at 374 degC
        t = k + 0.5
        liq, vap = saturated(t + 273.15)
        exact = (liq["v"], vap["v"], liq["h"], vap["h"], liq["s"], vap["s"], liq["P"])
        for j, name in enumerate(NAMES):
            interpolated = (rows[k][j] + rows[k + 1][j]) / 2
            if exact[j] == 0:
                continue
            error = abs(interpolated - exact[j]) / abs(exact[j])
            if error > worst.get(name, (0, 0))[0]:
                worst[name] = (error, t)
    for name in NAMES:
        error, t = worst[name]
        print(f"{name:16s} {error * 100:.4f} % at {t} degC")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
