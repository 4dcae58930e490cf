#!/usr/bin/env python3
"""Writes the saturated-steam table BINPSTM.BIN from IAPWS-IF97.

Rows 0..373 are saturated liquid and vapour at k degC (k + 273.15 K); from row 351 on,
their densities are solved on region 3's forward equation (region3_saturation.py). IF97's
saturation line ends at 373.946 degC, so row 374 carries the critical state.

Usage:
  make_steam_table.py OUT            write the table to OUT
  make_steam_table.py --check FILE   exit 0 if FILE matches the generator to 1e-12
                                     relative, 1 if not, 77 if iapws is missing
"""
import struct
import sys

ROWS = 375
CRITICAL_ROW = (1.0 / 322.0, 1.0 / 322.0, 2087.5, 2087.5, 4.412, 4.412, 22.064)


def rows():
    from region3_saturation import saturated
    for k in range(ROWS - 1):
        liq, vap = saturated(k + 273.15)
        yield (liq["v"], vap["v"], liq["h"], vap["h"], liq["s"], vap["s"], liq["P"])
    yield CRITICAL_ROW


def pack(table):
    return b"".join(struct.pack("<7d", *row) for row in table)


def check(path):
    try:
        expected = list(rows())
    except ImportError:
        print("python3-iapws is not installed")
        return 77
    data = open(path, "rb").read()
    if len(data) != ROWS * 56:
        print(f"{path}: {len(data)} bytes, expected {ROWS * 56}")
        return 1
    for k, row in enumerate(expected):
        got = struct.unpack_from("<7d", data, 56 * k)
        for j, (a, b) in enumerate(zip(got, row)):
            if abs(a - b) > 1e-12 * abs(b):
                print(f"row {k} column {j}: file {a!r}, generator {b!r}")
                return 1
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        return check(argv[2])
    if len(argv) != 2:
        print(__doc__)
        return 2
    with open(argv[1], "wb") as out:
        out.write(pack(rows()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
