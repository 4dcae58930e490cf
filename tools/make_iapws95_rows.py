#!/usr/bin/env python3
"""Writes the saturated rows of BINPSTM.BIN's shape from IAPWS-95, the scientific formulation,
as text: a table another formulation made, which the table check must pass.

Rows 0..373 are saturated liquid and vapour at k degC (k + 273.15 K; row 0 lies 0.01 K below
the triple point, on the formulation's own saturation line); row 374 is the critical state.
Columns as in the table: v_liq v_vap (cu.m/kg), h_liq h_vap (kJ/kg), s_liq s_vap (kJ/kg K),
p (MPa).

Usage: /usr/bin/python3 make_iapws95_rows.py OUT   (needs python3-iapws)
"""
import sys

import iapws


def rows():
    water = iapws.IAPWS95(T=300, x=0)
    for k in range(374):
        T = k + 273.15
        # The saturation solver itself: the public state refuses 0.01 K below the triple point.
        rho_liq, rho_vap, p_kpa = water._saturation(T)
        liq = water._Helmholtz(rho_liq, T)
        vap = water._Helmholtz(rho_vap, T)
        yield (1 / rho_liq, 1 / rho_vap, liq["h"], vap["h"], liq["s"], vap["s"], p_kpa / 1000)
    critical = iapws.IAPWS95(T=iapws.iapws95.IAPWS95.Tc, rho=322.0000001)
    yield (1 / 322.0, 1 / 322.0, critical.h, critical.h, critical.s, critical.s, critical.P)


def main():
    with open(sys.argv[1], "w") as out:
        out.write("# Saturated water and steam by IAPWS-95 (python3-iapws), made by "
                  "tools/make_iapws95_rows.py\n")
        for row in rows():
            out.write(" ".join("%.17g" % value for value in row) + "\n")


if __name__ == "__main__":
    main()
