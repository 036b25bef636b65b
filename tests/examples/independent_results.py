#!/usr/bin/env python3
"""Key results of the example projects in examples/, worked out independently of the program
from the published equations (HEC-18, fifth edition, and the method equations the help pages
cite), so that tests/examples/ui/ExampleProjectsTest.cpp can pin them.

Run:  python3 tests/examples/independent_results.py
Each block prints the inputs it used and the values the test pins. English units (ft, s, cfs)
unless a block says SI.

What this is not: for the agency's abutment and culvert method (its spiral flow and velocity
factors, limits and minimum depth) and for the NCHRP 24-20 amplification curves (the AMP table
below), this script uses the same tables and constants the program's code was written from. Those
pins therefore check that the code applies them as written, not that the method, its constants or
the digitised curves are right; a fault in the source they share would pass unseen.
"""
import math

G = 32.2  # ft/s^2, as in HEC-18's English equations


def show(title, **values):
    print(title)
    for k, v in values.items():
        print(f"    {k:28s} {v:.6f}" if isinstance(v, float) else f"    {k:28s} {v}")


# ---------------------------------------------------------------- HEC-18 pier (CSU) equation
def k2_factor(theta, L, a):
    r = min(L / a, 12.0)  # HEC-18: L/a above 12 is taken as 12
    t = math.radians(theta)
    return (math.cos(t) + r * math.sin(t)) ** 0.65


def csu(y1, V1, a, K1, K2, K3, g=G):
    Fr = V1 / math.sqrt(g * y1)
    return 2.0 * K1 * K2 * K3 * (a / y1) ** 0.65 * Fr ** 0.43 * y1, Fr


def k1_rule(K1, theta):
    return 1.0 if theta > 5.0 else K1


def pier_csu_si():
    # Circular cylinder, clear water: K1 = 1, K2 = 1, K3 = 1.1. Computed in SI with g = 9.81.
    y1, V1, a = 5.334, 7.15, 4.52
    ys, Fr = csu(y1, V1, a, 1.0, 1.0, 1.1, g=9.81)
    show("CSU pier, SI (published problem)", Fr=Fr, ys_m=ys, ys_over_a=ys / a)
    # The same in English units with g = 32.2 ft/s^2 (the program works in feet):
    ysE, FrE = csu(y1 / 0.3048, V1 / 0.3048, a / 0.3048, 1.0, 1.0, 1.1)
    show("    same, English g = 32.2", Fr=FrE, ys_m=ysE * 0.3048)


def pier_csu_skew():
    y1, V1, a, L, theta = 2.0, 2.0, 2.0, 30.0, 25.0
    K2 = k2_factor(theta, L, a)
    ys, Fr = csu(y1, V1, a, k1_rule(1.0, theta), K2, 1.1)
    show("CSU pier with skew, English (published problem)", K2=K2, Fr=Fr, ys_ft=ys)


# ------------------------------------------------------------------- Florida DOT (HEC-18 7.3)
def florida_stem(y1, V1, a, L, theta, K1, D50ft):
    D = 304.8 * D50ft  # mm
    # HEC-18 eq. 7.9-7.10: critical shear velocity (ft/s with D50 in mm, Ku = 1 in English units)
    uc = 0.0377 + 0.041 * D ** 1.4 if D < 1.0 else 0.1 * D ** 0.5 - 0.0213 / D
    Vc = 5.75 * uc * math.log10(5.53 * y1 / D50ft)
    V1p = max(0.6 * math.sqrt(G * y1), 5.0 * Vc)
    t = math.radians(theta)
    Ksf = 1.0 if K1 <= 1.05 else 0.86 + 0.97 * abs(t - math.pi / 4) ** 4
    astar = Ksf * (a * math.cos(t) + L * math.sin(t))
    f1 = math.tanh((y1 / astar) ** 0.4)
    f2 = 1 - 1.2 * math.log(V1 / Vc) ** 2
    f3 = (astar / D50ft) ** 1.13 / (10.6 + 0.4 * (astar / D50ft) ** 1.33)
    r, rp = V1 / Vc, V1p / Vc
    if r < 0.4:
        ys = 0.0
    elif r < 1:
        ys = 2.5 * astar * f1 * f2 * f3
    elif r > rp:
        ys = 2.2 * astar * f1
    else:
        ys = astar * f1 * (2.2 * (r - 1) / (rp - 1) + 2.5 * f3 * (rp - r) / (rp - 1))
    return dict(uc=uc, Vc=Vc, V1p=V1p, astar=astar, f1=f1, f2=f2, f3=f3, V1_Vc=r, ys=ys)


def pier_florida():
    v = florida_stem(y1=12.0, V1=4.5, a=4.0, L=24.0, theta=0.0, K1=1.0, D50ft=0.0025)
    show("Florida method, round-nosed stem (own project)", **v)


# ------------------------------------------------------- HEC-18 complex pier components (7.5)
def kh_pier(h1, f, a):
    x, fa = h1 / a, f / a
    k = ((0.4075 - 0.0669 * fa) - (0.4271 - 0.0778 * fa) * x + (0.1615 - 0.0455 * fa) * x ** 2
         - (0.0269 - 0.012 * fa) * x ** 3)
    return min(k, 1.0)


def kw(y, b, ratio, D50):
    k = 2.58 * (y / b) ** 0.34 * ratio ** 0.65 if ratio < 1 else (y / b) ** 0.13 * ratio ** 0.25
    if y / b > 0.8 or b / D50 < 50 or ratio >= 1:
        k = 1.0
    return min(k, 1.0)


def footing(p, y1, V1, yf):
    """HEC-18 case 2: footing or pile cap top above the bed, bottom in the bed."""
    K2 = k2_factor(p["theta"], p["L"], p["a"])
    Fr = V1 / math.sqrt(G * y1)
    Kh = kh_pier(yf, p["f"], p["a"])
    ys_pier = 2.0 * Kh * k1_rule(p["K1"], p["theta"]) * K2 * p["K3"] * (p["a"] / y1) ** 0.65 * Fr ** 0.43 * y1
    y2 = y1 + ys_pier / 2
    V2 = V1 * y1 / y2
    h2 = yf + ys_pier / 2
    Vf = V2 * math.log(10.93 * h2 / p["Ks"] + 1) / math.log(10.93 * y2 / p["Ks"] + 1)
    Fr2 = Vf / math.sqrt(G * h2)
    K2f = k2_factor(p["theta"], p["Lf"], p["bf"])
    Kw = kw(y2, p["bf"], V2 / math.sqrt(G * y2), p["D50"])
    ys_f = 2.0 * k1_rule(p["K1f"], p["theta"]) * K2f * p["K3"] * Kw * (p["bf"] / h2) ** 0.65 * Fr2 ** 0.43 * h2
    return dict(Kh_pier=Kh, ys_pier=ys_pier, y2=y2, V2=V2, h2=h2, Vf=Vf, Fr2=Fr2, ys_f=ys_f,
                ys=ys_pier + ys_f)


def cap_width(y2, h, b, T):
    y2 = min(y2, 3.5 * b)
    return b * math.exp(-2.705 + 0.51 * math.log(T / y2) - 2.783 * (h / y2) ** 3 + 1.751 / math.exp(h / y2))


def pile_height_factor(y3, h3, apg):
    y3 = min(y3, 3.5 * apg)
    r = h3 / y3
    if r >= 1:
        return 1.0
    k = max(0.0, 3.08 * r - 5.23 * r ** 2 + 5.25 * r ** 3 - 2.1 * r ** 4)
    return k ** (1 / 0.65)


def pile_group(p, y1, V1, yf):
    """HEC-18 case 3: pile cap above the bed, pile group exposed (theta = 0 here)."""
    assert p["theta"] == 0
    T = p["T"]
    K2 = k2_factor(0, p["L"], p["a"])
    Fr = V1 / math.sqrt(G * y1)
    if y1 <= yf:
        ys_pier = 0.0
    else:
        Kh = max(0.0, kh_pier(yf, p["f"], p["a"]))
        ys_pier = 2.0 * Kh * p["K1"] * K2 * p["K3"] * (p["a"] / y1) ** 0.65 * Fr ** 0.43 * y1
    y2 = y1 + ys_pier / 2
    V2 = V1 * y1 / y2
    hb = yf - T + ys_pier / 2
    apc = cap_width(y2, hb, p["bf"], T)
    Fr2 = V2 / math.sqrt(G * y2)
    Kw = kw(y2, apc, Fr2, p["D50"])
    ys_f = 2.0 * p["K1f"] * k2_factor(0, p["Lf"], p["bf"]) * p["K3"] * Kw * (apc / y2) ** 0.65 * Fr2 ** 0.43 * y2
    # pile group: projected width, spacing factor, number of aligned rows (HEC-18 7.5.3)
    aproj = p["Na"] * p["Pa"]
    r = p["Sa"] / p["Pa"]
    Ksp = 1 - 4 / 3 * (1 - p["Pa"] / aproj) * (1 - min(r, 7.0) ** -0.6)
    NL = p["NL"]
    Km = (0.9 + 0.1 * NL - 0.0714 * (NL - 1) * (2.4 - 1.1 * r + 0.1 * r * r) if NL <= 6
          else 1.5 - 0.357 * (2.4 - 1.1 * r + 0.1 * r * r))
    apg = Ksp * aproj * Km
    y3 = y1 + ys_pier / 2 + ys_f / 2
    V3 = V1 * y1 / y3
    Fr3 = V3 / math.sqrt(G * y3)
    h3 = yf - T + ys_pier / 2 + ys_f / 2
    Khpg = pile_height_factor(y3, h3, apg)
    ys_pg = 2.0 * Khpg * p["K1p"] * p["K3"] * (apg / y3) ** 0.65 * Fr3 ** 0.43 * y3
    return dict(ys_pier=ys_pier, y2=y2, hb=hb, a_pc=apc, ys_f=ys_f, Ksp=Ksp, Km=Km, a_pg=apg, y3=y3,
                h3=h3, Kh_pg=Khpg, ys_pg=ys_pg, ys=ys_pier + ys_f + ys_pg)


FOOTING = dict(a=3.0, L=30.0, theta=0.0, K1=1.1, K3=1.1, D50=0.003, Ks=0.012,
               bf=10.0, Lf=40.0, T=4.0, f=3.5, K1f=1.1)
PILES = dict(a=4.0, L=40.0, theta=0.0, K1=1.1, K3=1.1, D50=0.004, bf=12.0, Lf=44.0, T=5.0, f=4.0,
             K1f=1.1, Na=3, NL=5, Sa=4.5, SL=10.0, Pa=1.5, PL=1.5, K1p=1.0)
COMPLEX = dict(a=3.0, L=24.0, theta=0.0, K1=1.1, K3=1.1, D50=0.003, Ks=0.012, bf=11.0, Lf=32.0,
               T=5.0, f=4.0, K1f=1.1, Na=3, NL=4, Sa=4.0, SL=9.0, Pa=1.5, PL=1.5, K1p=1.0)


def pier_footing():
    v = footing(FOOTING, y1=12.0, V1=6.0, yf=2.0)
    show("Exposed footing, option 2 (own project): y1 12, V1 6, yf 2", **v)


def pier_pile_group():
    v = pile_group(PILES, y1=15.0, V1=5.0, yf=8.0)
    show("Pile cap and pile group, option 3 (own project): y1 15, V1 5, yf 8", **v)


def pier_complex():
    """The complex pier walk: the footing top lies below the bed; the stem scour reaches it, so
    the footing is taken as exposed 1 ft (flow 1 ft deeper than the footing top, velocity by
    continuity over the half-deepened flow); then the contraction-scoured bed is tried."""
    p = COMPLEX
    y1o, V1o, yfo, ysc = 10.0, 5.0, -2.0, 1.5
    dTop = y1o - yfo
    dBot = y1o - yfo + p["T"]

    def walk(y, V):
        # Each step that reaches the next component starts again from the run's own flow (yb,
        # Vb): 1 ft deeper than the component's top, velocity by continuity over the flow
        # deepened by half that amount.
        yb, Vb = y, V

        def deeper(depth):
            return depth, yb * Vb / (yb + (depth - yb) / 2)

        out = {}
        if y < dTop:
            K2 = k2_factor(p["theta"], p["L"], p["a"])
            ys, _ = csu(y, V, p["a"], p["K1"], K2, p["K3"])
            out["stem_ys"] = ys
            if ys + y < dTop:
                return 1, ys + y - y1o, out
            (y, V), yf = deeper(dTop + 1), 1.0
        else:
            yf = yfo
        if y < dBot:
            v = footing(p, y, V, yf)
            out.update(footing_y=y, footing_V=V, footing_ys=v["ys"])
            if v["ys"] + y < dBot:
                return 2, v["ys"] + y - y1o, out
            (y, V), yf = deeper(dBot + 1), 1.0 + p["T"]
        v = pile_group(p, y, V, yf)
        out.update(group_y=y, group_V=V, **v)
        return 4, v["ys"] + y - y1o, out

    c1, t1, v1 = walk(y1o, V1o)
    y2 = y1o + ysc
    c2, t2, v2 = walk(y2, y1o * V1o / y2)
    show("Complex pier, option 4 (own project): run 1", component=c1, total=t1, **v1)
    show("    run 2 after contraction scour", component=c2, total=t2, **v2)
    show("    controlling total", ys=max(t1, t2))


# ------------------------------------------------------------ coarse bed (HEC-18 7.11 eq 7.35)
def coarse():
    y1, V1, a, L, theta, K1, Ss, D50, D84 = 5.0, 6.0, 3.0, 12.0, 0.0, 1.0, 2.65, 0.2, 0.4
    K2 = k2_factor(theta, L, a)
    H = V1 / math.sqrt((Ss - 1) * G * D50)
    sigma = D84 / D50
    ys = 1.1 * K1 * K2 * a ** 0.62 * y1 ** 0.38 * math.tanh(H ** 2 / (1.97 * sigma ** 1.5))
    show("Coarse bed, worked example", K2=K2, H=H, ys_ft=ys, scour_el=100 - 5 - ys, with_degradation=100 - 5 - ys - 1)


# --------------------------------------------------------- erodible rock (erodibility index)
def rock(title, english, y, S, V, b, Ms, RQD, Jn, Jr, Ja, Js):
    Kb, Kd = RQD / Jn, Jr / Ja
    K = Ms * Kb * Kd * Js
    c = 0.01459 if english else 1.0  # lb/ft/s to kW/m^2
    w = 62.4 if english else 9.8
    Pa = y * w * S * V * c
    Pc = K ** 0.75 if K > 0.1 else 0.48 * K ** 0.44
    Pp = 8.42 * Pa  # stream power at the pier nose
    r = 0.0 if Pp < Pc else math.log(Pp / Pc) / 0.712  # 8.42 Pa exp(-0.712 ys/b) = Pc
    show(title, Kb=Kb, Kd=Kd, K=K, K_shown=K / c, Pa_kW=Pa, Pa_shown=Pa / c, Pc_kW=Pc,
         Pc_shown=Pc / c, ys_over_b=r, Ys=r * b)


# ------------------------------------------------------- clear-water contraction (HEC-18 6.4)
def contraction_si():
    y0, Q, W, D50 = 0.8, 10.0, 8.0, 0.005
    Dm = 1.25 * D50
    y2 = (0.025 * Q ** 2 / (Dm ** (2 / 3) * W ** 2)) ** (3 / 7)
    show("Clear-water contraction, SI (published problem), Ku = 0.025", y2=y2, ys=y2 - y0)
    # The English form with Ku = 0.0077 (the constants are rounded differently):
    q = Q / 0.02832 / (W / 0.3048)
    y2e = (0.0077 * q ** 2 / (1.25 * D50 / 0.3048) ** (2 / 3)) ** (3 / 7) * 0.3048
    show("    English form, Ku = 0.0077 (program's unit factors)", y2=y2e, ys=y2e - y0)


# --------------------------------------------- abutment and contraction scour (HEC-18 ch. 6, 8)
# A section triple is (left overbank, channel, right overbank). The examples are kept to the plain
# case: long setbacks on both sides (each abutment sits on its overbank beyond 5 channel depths and
# at least 0.75 of the approach overbank width from the channel), one soil layer per part, the
# deck above the water (no pressure flow, no overtopping).
AMP = {  # HEC-18 figures 8.9 and 8.10, amplification alpha against q2/q1
    "live_wall": [(1.0, 1.2), (1.05, 1.48), (1.1, 1.63), (1.15, 1.705), (1.2, 1.74), (1.25, 1.756),
                  (1.3, 1.754), (1.4, 1.7), (1.5, 1.6), (1.6, 1.49), (1.7, 1.4), (1.8, 1.33),
                  (1.9, 1.27), (2.0, 1.225), (2.1, 1.19), (2.2, 1.16), (2.3, 1.14), (2.4, 1.13),
                  (2.5, 1.12), (2.6, 1.115), (2.7, 1.105), (2.8, 1.102), (2.9, 1.101), (3.0, 1.1)],
    "live_spill": [(1.0, 1.2), (1.05, 1.5), (1.1, 1.615), (1.15, 1.66), (1.2, 1.675), (1.25, 1.68),
                   (1.3, 1.675), (1.35, 1.645), (1.4, 1.595), (1.45, 1.52), (1.5, 1.43), (1.6, 1.32),
                   (1.7, 1.26), (1.8, 1.225), (1.9, 1.195), (2.0, 1.175), (2.1, 1.16), (2.2, 1.145),
                   (2.3, 1.135), (2.4, 1.13), (2.5, 1.125), (2.6, 1.12), (2.7, 1.115), (2.8, 1.11),
                   (2.9, 1.105), (3.0, 1.1)],
    "clear_wall": [(1.0, 1.0), (1.025, 2.1), (1.05, 2.4), (1.1, 2.58), (1.15, 2.62), (1.2, 2.62),
                   (1.3, 2.55), (1.4, 2.47), (1.5, 2.38), (1.6, 2.285), (1.7, 2.2), (1.8, 2.125),
                   (1.9, 2.05), (2.0, 1.98)],
    "clear_spill": [(1.0, 1.0), (1.05, 1.5), (1.1, 1.75), (1.15, 1.89), (1.2, 1.98), (1.25, 2.07),
                    (1.3, 2.12), (1.4, 2.18), (1.5, 2.19), (1.6, 2.18), (1.7, 2.15), (1.8, 2.1),
                    (1.9, 2.05), (2.0, 2.0)],
}


def amp(curve, x):
    pts = AMP[curve]
    if x <= pts[0][0]:
        return pts[0][1]
    for (x0, a0), (x1, a1) in zip(pts, pts[1:]):
        if x <= x1:
            return a0 + (a1 - a0) * (x - x0) / (x1 - x0)
    assert curve.startswith("live"), "clear-water table above is cut at 2.0"
    return pts[-1][1]


FALL = [(10, 0.45), (5, 0.34), (3, 0.27), (2, 0.22), (1, 0.103), (0.7, 0.101), (0.5, 0.075),
        (0.3, 0.043), (0.2, 0.027), (0.1, 0.01), (0.07, 0.0053), (0.05, 0.0029), (0.03, 0.001)]


def fall_velocity(D50ft):  # fall velocity of sand in water (ft/s), from the tabulated curve
    d = D50ft * 304.8
    if d >= 10:
        return 0.45 / 0.3048
    for (d0, w0), (d1, w1) in zip(FALL, FALL[1:]):
        if d >= d1:
            return (w0 + (w1 - w0) * (d - d0) / (d1 - d0)) / 0.3048
    return 0.001 / 0.3048


def abutment(mode, P, culvert=False):
    """mode 1 agency method (spiral flow and velocity factors), 2 NCHRP 24-20 (HEC-18 8.6),
    3 cohesive soil (HEC-18 6.6 ultimate scour), 4 modified Laursen; culvert mode 5 = HEC-18
    bottomless culvert corner scour."""
    parts = (0, 1, 2)
    Qa, Wa, ya, Da = P["Qa"], P["Wa"], P["ya"], P["Da"]
    Qb, Wb, Ab, Db = P["Qb"], P["Wb"], P["Ab"], P["Db"]
    S, B, Z = P["S"], P["B"], P["Z"]
    yb = [Ab[i] / Wb[i] for i in parts]
    yc = yb[1]
    q1 = [Qa[i] / Wa[i] for i in parts]
    V1 = [q1[i] / ya[i] for i in parts]
    Fr = [V1[i] / math.sqrt(G * ya[i]) for i in parts]
    tc = [4.0 * Da[i] for i in parts]
    t0 = [62.4 * ya[i] * S for i in parts]
    nchrp = mode in (2, 3, 4) and not culvert or (culvert and mode == 5)
    method = 2 if (mode in (2, 3, 4) and not culvert) else P.get("method", 1)
    if P.get("user_types"):
        live = list(P["user_types"])
    elif method == 2:
        live = [V1[i] > 11.17 * ya[i] ** (1 / 6) * Da[i] ** (1 / 3) for i in parts]
    else:
        live = [t0[i] > tc[i] for i in parts]
    if mode == 3:
        live = [False] * 3
    k2 = [0.857 if (nchrp or not live[i]) else 0.11 * (tc[i] / t0[i] + 0.4) ** 2.2 + 0.623 for i in parts]
    for s in (0, 2):  # long setbacks only, abutment toe on the overbank
        assert B[s] >= 0.75 * Wa[s] - 0.0001 and B[s] > 5 * yc and B[s] > (yc - yb[s]) * Z[s]
    adj = list(yb)
    V2 = [Qb[i] / Ab[i] for i in parts]
    q2 = [V2[i] * adj[i] for i in parts]
    # live-bed contraction depth (modified Laursen)
    if mode == 4:
        k1 = []
        for i in parts:
            r = math.sqrt(G * ya[i] * S) / fall_velocity(Da[i])
            k1.append(0.59 if r < 0.5 else 0.64 if r <= 2.0 else 0.69)
        lb = [ya[i] * (Qb[i] / Qa[i]) ** k2[i] * (Wa[i] / Wb[i]) ** k1[i] for i in parts]
    else:
        lb = [ya[i] * (q2[i] / q1[i]) ** k2[i] for i in parts]
    # clear-water contraction depth
    cw = []
    for i in parts:
        D = Db[i]
        if method == 2:
            if mode == 2:
                cw.append((q2[i] / (11.17 * D ** (1 / 3))) ** (6 / 7))
            else:
                cw.append((0.0077 * q2[i] ** 2 / (1.25 * D) ** (2 / 3)) ** (3 / 7))  # HEC-18 eq. 6.4
        else:
            assert method == 1
            if D >= 0.1:
                y = (q2[i] / (11.5 * D ** 0.33)) ** 0.856898029134533
            else:  # Neill's competent velocity, Piedmont zone
                Dm = max(D, 0.0001)
                y = (q2[i] / (11.5 * Dm ** 0.35)) ** (1 / (1 + 0.123 / Dm ** 0.2))
            cw.append(min(y, q2[i]))
    if mode == 3:  # HEC-18 ultimate contraction scour in cohesive soil
        rho = 1.936
        ult, tcc = [], []
        for i in parts:
            D = Db[i]
            t = 4.0 * D if D >= 0.0006561679790026247 else \
                0.5 * (0.006 * (304.8 * D) ** -2 * 0.0208854 + 0.05 * D ** -0.4 * 0.0208854)
            tcc.append(t)
            ult.append(0.94 * ya[i] * (1.83 * V2[i] / math.sqrt(G * ya[i])
                                       - 1.486 * math.sqrt(t / rho) / (G * P["nb"][i] * ya[i] ** (1 / 3))))
        y2 = [adj[i] + ult[i] for i in parts]
    else:
        ult = tcc = None
        y2 = [cw[i] if not live[i] else (lb[i] if P.get("user_types") else min(cw[i], lb[i])) for i in parts]
    ysc = [max(0.0, y2[i] - adj[i]) for i in parts]
    out = dict(q1=q1, q2=q2, live=live, k2=k2, live_bed=lb, clear_water=cw, y2=y2, contraction=ysc)
    if ult:
        out.update(tau_c=tcc, ultimate=ult)
    SF = 1.0 if mode == 2 else P["SF"]
    for s, side in ((0, "L"), (2, "R")):
        K2s = (P["angle"][s] / 90.0) ** 0.13
        if mode == 1:
            Kv = min(1.8, max(1.0, 1 + 0.8 * (q1[s] / q2[s]) ** 1.5))
            Kf = 1.4 if Fr[s] < 0.0001 else (4.16 * Fr[s] + 0.46 if live[s] else 5.85 * Fr[s] + 0.13)
            Kf = min(4.0, max(1.4, Kf))
            r = P["X1"][s] / P["X2"][s] if not culvert else 1.0
            typ = P["types"][s]
            K1 = (1.0 if culvert or typ == "wall" else
                  (0.82 if r >= 1 else 1.0 if r <= 0.1 else 0.82 + 0.02 * (1 / r - 1)) if typ == "wing" else
                  (0.55 if r >= 1 else 1.0 if r <= 0.1 else 0.55 + 0.05 * (1 / r - 1)))
            flow = Kf * Kv ** k2[s] * y2[s]
            fac = K2s * K1
            out.update({f"Kv{side}": Kv, f"Kf{side}": Kf, f"K1{side}": K1})
        elif mode == 5:  # HEC-18 bottomless culvert corner scour
            Lw = 0.5 * Wa[1] + Wa[s] - Wb[s] - 0.5 * Wb[1]
            qe = Lw * q1[s]
            q = sum(Qb) / sum(Wb)
            flow = (0.84 * qe ** 0.28 * (q / Db[s] ** (1 / 3)) ** 0.26 if P["wingwall"]
                    else 0.57 * qe ** 0.12 * (q / Db[s] ** (1 / 3)) ** 0.6)
            fac = K2s
            out.update({f"qe{side}": qe, "q_culvert": q})
        else:
            curve = ("live_" if live[s] else "clear_") + ("spill" if P["types"][s] == "spill" else "wall")
            alpha = amp(curve, q2[s] / q1[s])
            flow = alpha * y2[s]
            fac = K2s
            out.update({f"alpha{side}": alpha, f"ratio{side}": q2[s] / q1[s]})
        base = max(0.0, flow - adj[s])
        design = max(SF * fac * base, SF * ysc[s])
        used = max(design, 6.0)
        out.update({f"flow{side}": flow, f"design{side}": design, f"used{side}": used,
                    f"elev{side}": P["WSEL"] - adj[s] - used})
    return out


def show_abutment(title, mode, P, culvert=False):
    v = abutment(mode, P, culvert)
    print(title)
    for k, x in v.items():
        if isinstance(x, list):
            x = "  ".join(f"{e:.6f}" if isinstance(e, float) else str(e) for e in x)
        elif isinstance(x, float):
            x = f"{x:.6f}"
        print(f"    {k:14s} {x}")


# The left abutment is spill-through: its toe stands 5 ft inside the water's edge (setback 120 ft on
# a 125 ft overbank), where its slope begins.
CEDAR = dict(Qa=(2400, 9000, 1800), Wa=(160, 110, 130), ya=(4.0, 11, 3.5), Da=(0.002, 0.003, 0.002),
             Qb=(2400, 9000, 1800), Wb=(125, 100, 100), Ab=(525, 1150, 400), Db=(0.002, 0.003, 0.002),
             S=0.0012, B=(120, 0, 100), Z=(2, 0, 2), SF=1.0, angle=(75, 0, 90), X1=(0.5, 0, 0),
             X2=(1, 0, 1), types=("spill", "", "wall"), WSEL=100.0)


def culvert_birch_creek():
    """Rectangular bottomless culvert with wingwalls, 24 ft span over an 18 ft channel. Its
    setbacks (3 ft) are short, so the flow under the culvert is taken as uniform across it."""
    Q, A, W = (100, 1000, 100), (5, 81, 5), (3, 18, 3)
    yc = A[1] / W[1]
    q2 = sum(Q) / sum(A) * yc
    D = 0.03  # Neill's competent velocity, Piedmont zone, 0.01 <= D50 < 0.1 ft
    y2 = min((q2 / (11.5 * D ** 0.35)) ** (1 / (1 + 0.123 / D ** 0.2)), q2)
    # HEC-18 bottomless culvert corner scour with wingwalls (both sides alike)
    Lw = 0.5 * 18 + 30 - 3 - 0.5 * 18  # approach width blocked on the side
    qe = Lw * 150 / 30
    q = sum(Q) / sum(W)
    y = 0.84 * qe ** 0.28 * (q / 0.02 ** (1 / 3)) ** 0.26
    show("Bottomless culvert, Birch Creek (own project)", q2=q2, y2=y2, contraction=y2 - yc, qe=qe,
         q=q, corner_flow_depth=y)


# The SI clear-water contraction problem as the abutment window holds it, in feet (the program's
# unit factors: length 0.3048, discharge 0.02832, area 0.0929), clear water chosen for every part.
M, CMS, M2 = 1 / 0.3048, 1 / 0.02832, 1 / 0.0929
LAURSEN_SI = dict(Qa=(1 * CMS, 10 * CMS, 1 * CMS), Wa=(10 * M,) * 3, ya=(0.3 * M, 1.0 * M, 0.3 * M),
                  Da=(0.005 * M,) * 3, Qb=(1 * CMS, 10 * CMS, 1 * CMS), Wb=(8 * M,) * 3,
                  Ab=(2.4 * M2, 6.4 * M2, 2.4 * M2), Db=(0.005 * M,) * 3, S=0.001, B=(8 * M, 0, 8 * M),
                  Z=(2, 0, 2), SF=1.0, angle=(90, 0, 90), types=("wall", "", "wall"),
                  WSEL=30 * M, user_types=(False, False, False))


COHESIVE = dict(CEDAR, Db=(0.0002, 0.0003, 0.0002), nb=(0.045, 0.03, 0.045))


if __name__ == "__main__":
    pier_csu_si()
    pier_csu_skew()
    pier_florida()
    pier_footing()
    pier_pile_group()
    pier_complex()
    coarse()
    rock("Erodible rock, HEC-18 sample problem 7.13.2 (pier width 6 ft our own)", True,
         11.5, 0.0035, 9.0, 6.0, 3.95, 20, 2.73, 1.5, 10, 0.55)
    rock("Erodible rock, metric worked example", False, 3, 0.002, 3, 1, 0.87, 5, 5.0, 0.5, 18, 0.49)
    contraction_si()
    show_abutment("Abutment, agency method: Cedar Run (own project)", 1, CEDAR)
    show_abutment("Abutment, NCHRP 24-20: Cedar Run (own project)", 2, CEDAR)
    show_abutment("Abutment, cohesive soil: Cedar Run, silty clay (own project)", 3, COHESIVE)
    culvert_birch_creek()
    show_abutment("Abutment, modified Laursen: SI clear-water contraction (feet)", 4, LAURSEN_SI)
