#!/usr/bin/python3
"""An independent check of calderix-calc pipe in region 2: the same model, with python3-iapws for
the steam and SciPy for the integral and the roots. Prints, per case, the values that
tests/PipeFlowTest.cpp holds as its region-2 references.

Run with Debian's /usr/bin/python3 (python3-iapws, python3-scipy)."""

import math

from iapws import IAPWS97
from iapws._iapws import _Viscosity
from scipy.integrate import quad
from scipy.optimize import brentq


def steam(p_pa, T):
    return IAPWS97(P=p_pa / 1e6, T=T)


def darcy(re, rel):
    def colebrook(re):
        x = brentq(lambda x: x + 2 * math.log10(rel / 3.7 + 2.51 * x / re), 0.5, 100, xtol=1e-15)
        return 1 / x**2
    if re <= 2000:
        return 64 / re
    if re >= 4000:
        return colebrook(re)
    return 64 / 2000 + (colebrook(4000) - 64 / 2000) * (re - 2000) / 2000


def case(p1_mpa, dT, d_mm, L, e_mm, p2_mpa):
    Tsat = IAPWS97(P=p1_mpa, x=1).T
    T = Tsat + dT
    p1 = p1_mpa * 1e6
    D, e = d_mm / 1000, e_mm / 1000
    s1 = IAPWS97(P=p1_mpa, x=1) if dT == 0 else steam(p1, T)
    v1 = s1.v
    mu = _Viscosity(1 / v1, T)
    k = L / (2 * D)

    def v(p):
        return steam(p, T).v

    def I(p):
        return quad(lambda q: 1 / v(q), p, p1, epsabs=0, epsrel=1e-12, limit=200)[0]

    def kappa(p):  # from a central difference of v, relative step 1e-5
        h = p * 1e-5
        return -(v(p + h) - v(p - h)) / (2 * h) / v(p)

    def G_of(p2):
        i, lam = I(p2), math.log(v(p2) / v1)
        return brentq(lambda g: g * g * (darcy(g * D / mu, e / D) * k + lam) - i, 1e-9, 1e6,
                      xtol=1e-14, rtol=1e-14)

    def choke(p):
        g2 = 1 / (v(p) * kappa(p))
        return I(p) - g2 * (darcy(math.sqrt(g2) * D / mu, e / D) * k + math.log(v(p) / v1))

    pstar = brentq(choke, 0.02 * p1, p1 * (1 - 1e-9), xtol=1e-12, rtol=1e-13)
    Gstar = 1 / math.sqrt(v(pstar) * kappa(pstar))
    p2 = p2_mpa * 1e6
    G = Gstar if p2 < pstar else G_of(p2)
    area = math.pi * D * D / 4
    print(f"p1={p1_mpa} dT={dT} D={d_mm} L={L} e={e_mm} p2={p2_mpa}: T={T - 273.15:.10g} "
          f"v1={v1:.10g} mu={mu:.10g} mass_flow={G * area:.10g} choke={pstar / 1e6:.10g} "
          f"max={Gstar * area:.10g} f={darcy(G * D / mu, e / D):.10g}")


if __name__ == "__main__":
    for c in [(1, 50, 50, 100, 0.045, 0.8), (1, 50, 50, 100, 0.045, 0.1),
              (0.1, 300, 25, 50, 0.045, 0.09), (5, 0, 100, 500, 0.045, 4)]:
        case(*c)
