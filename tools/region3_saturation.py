"""Saturated liquid and vapour of IAPWS-IF97 at T, with region-3 densities solved.

Above 623.15 K python3-iapws takes the densities of saturated states in region 3 from a
backward equation and stops there, so its states miss the forward equation by up to 0.07 %.
Here each phase's density is solved on region 3's forward equation at the saturation pressure
of region 4, starting from that backward value, which lies on the right branch.
"""
from iapws import IAPWS97
from iapws.iapws97 import _PSat_T, _Region3

REGION3_FROM = 623.15  # K; below it the saturated phases lie in regions 1 and 2
TOLERANCE = 1e-12      # relative, on the density step; the noise of p(rho) is near 1e-13


def _solve(rho, T, p):
    for _ in range(50):
        state = _Region3(rho, T)
        # (dp/drho)_T = 1 / (rho kappa_T); kappa_T is in 1/MPa
        step = (state["P"] - p) * rho * state["kt"]
        rho -= step
        if abs(step) <= TOLERANCE * rho:
            solved = _Region3(rho, T)
            if abs(solved["P"] - p) <= 1e-11 * p:
                return dict(solved, P=p)  # the saturation pressure itself, not its noise
    raise ArithmeticError(f"no region-3 density at T = {T} K, p = {p} MPa")


def saturated(T):
    """(liquid, vapour) as dicts with v, h, s and P, at T in K below the critical point."""
    liq = IAPWS97(T=T, x=0)
    vap = IAPWS97(T=T, x=1)
    if T <= REGION3_FROM:
        return ({"v": liq.v, "h": liq.h, "s": liq.s, "P": liq.P},
                {"v": vap.v, "h": vap.h, "s": vap.s, "P": vap.P})
    p = _PSat_T(T)
    return _solve(liq.rho, T, p), _solve(vap.rho, T, p)
