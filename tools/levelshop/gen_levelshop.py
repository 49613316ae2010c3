#!/usr/bin/env python3
"""Writes assets/library/levelshop.json: the sixteen-level burger shop's clips.

Placeholder art as flat shapes: buns, patties and the other ingredients as slices, drinks, fries
and desserts as side items, icons for the clock, the target and the money. Words come from
caption clips filled from the language files; digits are glyph frames. Deterministic output.
"""
import json
import math
import pathlib

root = pathlib.Path(__file__).resolve().parents[2]
out = root / "assets" / "library" / "levelshop.json"

symbols = []


def sym(cls, children, frames=1, actions=None, labels=None):
    s = {"class": cls}
    if frames != 1:
        s["frames"] = frames
    if labels:
        s["labels"] = labels
    if actions:
        s["actions"] = actions
    s["children"] = children
    symbols.append(s)
    return cls


def stop_at(*frames):
    return [{"frame": f, "do": "stop"} for f in frames]


def R(x, y, w, h, fill=None, line=None, lw=None, corner=None, fa=None):
    s = {"rect": [round(x, 2), round(y, 2), round(w, 2), round(h, 2)]}
    if corner:
        s["corner"] = corner
    return style(s, fill, line, lw, fa)


def E(x, y, w, h, fill=None, line=None, lw=None, fa=None):
    return style({"ellipse": [round(x, 2), round(y, 2), round(w, 2), round(h, 2)]}, fill, line, lw, fa)


def P(points, fill=None, line=None, lw=None, fa=None):
    return style({"polygon": [[round(x, 2), round(y, 2)] for x, y in points]}, fill, line, lw, fa)


def style(s, fill, line, lw, fa):
    if fill:
        s["fill"] = fill
    if fa is not None:
        s["fillAlpha"] = fa
    if line:
        s["line"] = line
        s["lineWidth"] = 2 if lw is None else lw
    return s


def shape(shapes, **kw):
    c = {"shape": shapes}
    c.update(kw)
    return c


def child(symbol, **kw):
    c = {"symbol": symbol}
    c.update(kw)
    return c


def text(t, size, color, box, align="center", **kw):
    c = {"text": {"text": t, "size": size, "bold": True, "color": color, "align": align, "box": box}}
    c.update(kw)
    return c


def wave(x0, x1, y, amp, n):
    return [(x0 + (x1 - x0) * i / n, y + (amp if i % 2 else -amp)) for i in range(n + 1)]


def dome(rx, ry, cy, bottom):
    pts = [(-rx * math.cos(math.pi * i / 16), cy - ry * math.sin(math.pi * i / 16)) for i in range(17)]
    return pts + [(rx - 3, bottom), (-rx + 3, bottom)]


BUN, BUN_LINE, SEED = "#E0953F", "#8A4B12", "#FFF5D6"

# --- Ingredient slices, centred on (0, 0), about 150 wide ---

def art_top_bun():
    seeds = [E(x - 5, y - 3, 10, 6, SEED) for x, y in [(-40, -18), (-12, -30), (18, -24), (44, -12), (-4, -10), (-58, -4), (58, 0)]]
    return [P(dome(75, 42, 8, 16), BUN, BUN_LINE)] + seeds


def art_bottom_bun():
    return [R(-72, -10, 144, 24, BUN, BUN_LINE, corner=18), R(-66, -10, 132, 6, "#F2C27B")]


SLICES = {
    2: lambda: [R(-74, -11, 148, 22, "#6B3A1E", "#3E1F0C", corner=16)] + [E(x, -3, 8, 5, "#4A2511") for x in (-50, -20, 12, 40)],
    3: lambda: [P([(-76, -7), (76, -7), (76, 4), (54, 4), (46, 16), (38, 4), (-14, 4), (-22, 13), (-30, 4), (-76, 4)], "#FFC928", "#C99400")],
    4: lambda: [E(-74, -9, 74, 18, "#E53935", "#9E1B1B"), E(0, -9, 74, 18, "#E53935", "#9E1B1B")]
    + [E(x, -3, 7, 5, "#FFE082") for x in (-52, -30, 20, 44)],
    5: lambda: [E(-72, -8, 144, 16, "#F7ECF9", "#8E24AA", 3), E(-50, -5, 100, 10, None, "#BA68C8", 2)],
    6: lambda: [P([(-70, 0), (-60, -9), (-20, -11), (30, -10), (64, -7), (72, 2), (56, 10), (0, 11), (-52, 9)], "#FFFFFF", "#BDBDBD"),
                E(-20, -8, 40, 16, "#FFB300", "#E08900")],
    7: lambda: [P(wave(-80, 80, -8, 5, 12) + list(reversed(wave(-80, 80, 8, 4, 12))), "#7CB342", "#33691E")],
    8: lambda: [P(wave(-74, 74, -6, 4, 8) + list(reversed(wave(-74, 74, 6, 4, 8))), "#E57373", "#A63D3D"),
                P(wave(-70, 70, -1, 3, 8) + list(reversed(wave(-70, 70, 2, 3, 8))), "#FFCDD2")],
    9: lambda: [E(x - 17, -8, 34, 16, "#8BC34A", "#33691E") for x in (-52, -17, 18, 53)]
    + [E(x - 8, -4, 16, 8, "#C5E1A5") for x in (-52, -17, 18, 53)],
    10: lambda: [R(-74, -12, 148, 24, "#F4A637", "#B56A12", corner=20)] + [E(x, y, 6, 4, "#C77C1E") for x, y in [(-50, -5), (-24, 2), (6, -6), (34, 1), (56, -4)]],
    11: lambda: sum([[P([(x - 20, 2), (x - 16, -8), (x, -12), (x + 16, -8), (x + 20, 2)], "#A1887F", "#5D4037"),
                      R(x - 5, 2, 10, 8, "#D7CCC8", "#5D4037", 1)] for x in (-50, 0, 50)], []),
    12: lambda: [E(x - 24, -9, 48, 18, "#C5E1A5", "#558B2F", 3) for x in (-48, 0, 48)]
    + [E(x - 8, -5, 16, 10, "#8D6E63") for x in (-48, 0, 48)],
}

# --- Side items, centred on (0, 0), about 70 tall ---

def cup(top):
    return [P([(-24, -30), (24, -30), (18, 34), (-18, 34)], "#FFFFFF", "#9E9E9E"),
            R(-24, -30, 48, 10, top), R(-20, 0, 40, 10, "#E53935"),
            R(6, -50, 5, 24, "#F06292")]


SIDES = {
    (10, 1): lambda: cup("#5D3A1A"),
    (10, 2): lambda: cup("#FB8C00"),
    (11, 1): lambda: [R(x, -30 + (i % 2) * 6, 7, 40, "#FFD54F", "#C99400", 1) for i, x in enumerate(range(-20, 20, 8))]
    + [P([(-26, -6), (26, -6), (20, 34), (-20, 34)], "#E53935", "#9E1B1B")],
    (11, 2): lambda: [E(-28, -4, 34, 26, "#F2B33D", "#A0661A", 4), E(-2, -20, 34, 26, "#F2B33D", "#A0661A", 4),
                      E(-8, 8, 34, 26, "#F2B33D", "#A0661A", 4)],
    (12, 1): lambda: [P([(-18, -4), (18, -4), (0, 40)], "#E6B26E", "#9C6B2E"), E(-20, -34, 40, 34, "#FFF3E0", "#BCAAA4"),
                      E(-10, -46, 20, 18, "#F8BBD0", "#EC407A")],
    (12, 2): lambda: [E(-30, -24, 60, 48, "#D7A86E", "#8D5A2B"), E(-26, -24, 52, 38, "#F48FB1", "#C2185B"),
                      E(-10, -10, 20, 16, "#FFF8E1", "#8D5A2B")]
    + [R(x, y, 6, 3, c) for x, y, c in [(-18, -14, "#FFEB3B"), (8, -18, "#4FC3F7"), (14, 0, "#AED581"), (-16, 2, "#FFFFFF")]],
}

for n in range(1, 13):
    sym(f"LsArt{n}", [shape(art_top_bun() if n == 1 else SLICES[n]())])
sym("LsArtBottomBun", [shape(art_bottom_bun())])
for (k, v), f in SIDES.items():
    sym(f"LsSide{k}_{v}", [shape(f())])
SLOT = [(10, 1), (10, 2), (11, 1), (11, 2), (12, 1), (12, 2)]

# A whole bun for the bun button and the bun on the tip.
sym("LsArtWholeBun", [child("LsArtBottomBun", y=18), child("LsArt1", y=-8)])

# --- Icons ---
sym("LsIconClock", [shape([E(-26, -26, 52, 52, "#FFFFFF", "#37474F", 4), R(-2, -18, 4, 20, "#37474F"), R(-2, -2, 16, 4, "#37474F"),
                           E(-4, -4, 8, 8, "#E53935")])])
sym("LsIconFlag", [shape([R(-20, -28, 5, 58, "#6D4C41"), P([(-15, -28), (24, -18), (-15, -6)], "#E53935", "#9E1B1B")])])
sym("LsIconCoin", [shape([E(-24, -24, 48, 48, "#FFC107", "#B28704", 3), E(-15, -15, 30, 30, None, "#FFE082", 3), R(-3, -10, 6, 20, "#B28704")])])
sym("LsIconLock", [shape([E(-18, -40, 36, 40, None, "#546E7A", 7), R(-26, -18, 52, 42, "#FFB300", "#8D6E00", corner=10), E(-5, -6, 10, 10, "#5D4037"),
                          R(-2, 0, 4, 12, "#5D4037")])])
sym("LsIconVideo", [shape([R(-26, -18, 52, 36, "#E53935", "#9E1B1B", corner=10), P([(-7, -10), (-7, 10), (11, 0)], "#FFFFFF")])])
sym("LsIconStar", [shape([P([(math.cos(math.pi / 2 + i * math.pi / 5) * (30 if i % 2 == 0 else 13),
                               -math.sin(math.pi / 2 + i * math.pi / 5) * (30 if i % 2 == 0 else 13)) for i in range(10)], "#FFD54F", "#F57F17", 3)])])
sym("LsIconTrophy", [shape([P([(-40, -50), (40, -50), (30, 0), (8, 14), (8, 34), (26, 44), (-26, 44), (-8, 34), (-8, 14), (-30, 0)], "#FFC107", "#B28704", 3),
                            E(-58, -44, 26, 32, None, "#B28704", 6), E(32, -44, 26, 32, None, "#B28704", 6)])])
sym("LsIconPause", [shape([R(-16, -20, 11, 40, "#FFFFFF"), R(5, -20, 11, 40, "#FFFFFF")])])
sym("LsIconSad", [shape([E(-34, -34, 68, 68, "#FFE082", "#B28704", 3), E(-16, -12, 8, 10, "#3E2723"), E(8, -12, 8, 10, "#3E2723"),
                         P([(-14, 18), (-8, 10), (0, 8), (8, 10), (14, 18), (8, 14), (0, 12), (-8, 14)], "#3E2723")])])

# --- Digits: frames 1 to 9 the digits 1 to 9, frame 10 the digit 0 ---

def digit_clip(cls, size, color, w):
    kids = [text(str(d % 10), size, color, [0, 0, w, size * 1.4], frames=[d, d]) for d in range(1, 11)]
    return sym(cls, kids, frames=10, actions=stop_at(1))


digit_clip("LsDigit", 40, "#FFFFFF", 30)
digit_clip("LsDigitSmall", 30, "#5D3A1A", 22)
digit_clip("LsDigitCard", 34, "#FFFFFF", 26)
sym("LsDigitHolder", [child("LsDigit", name="mc")])
sym("LsDigitSmallHolder", [child("LsDigitSmall", name="mc")])

# Four-digit displays: a0 ones to a3 thousands.
sym("元件162_992", [child("LsDigitSmall", name=f"a{i}", x=66 - i * 22) for i in range(4)])
sym("元件210_991", [child("LsDigitSmallHolder", name=f"a{i}", x=66 - i * 22) for i in range(4)])

# Price pop-up: "+" and the price rising over a coin; frame 1 rests hidden.
sym("LsPricePop", [shape([E(-2, 4, 34, 34, "#FFC107", "#B28704", 2)]), text("+", 30, "#2E7D32", [34, 0, 24, 42]),
                   child("LsDigitSmall", name="a1", x=56), child("LsDigitSmall", name="a2", x=78)])
pop_keys = [{"frame": f, "y": -6 * (f - 2), "alpha": 1 if f < 14 else 0.4} for f in range(3, 16)]
sym("NumberMC", [child("LsPricePop", name="mc", alpha=0, keys=[{"frame": 2, "alpha": 1, "y": 0}] + pop_keys + [{"frame": 16, "alpha": 0}])],
    frames=16, actions=stop_at(16))

# --- Counter panel: countdown, target, money, price pop-up, countdown-off mark ---
sym("LsTimeOffMark", [shape([R(0, 0, 160, 56, "#78909C", "#37474F", corner=18, fa=0.92)]), child("LsIconPause", x=80, y=28, scaleX=0.9, scaleY=0.9)])
sym("元件158_987", [
    shape([R(0, 0, 420, 150, "#5D4037", "#FFFFFF", 4, corner=26)]),
    child("LsIconClock", x=48, y=42),
    child("LsDigitHolder", name="a1", x=94, y=14), child("LsDigitHolder", name="a2", x=124, y=14),
    text(":", 40, "#FFFFFF", [154, 10, 20, 56]),
    child("LsDigitHolder", name="a3", x=172, y=14), child("LsDigitHolder", name="a4", x=202, y=14),
    child("LsTimeOffMark", name="timeMc", x=80, y=14, visible=False),
    shape([R(16, 86, 180, 52, "#FFF8E1", "#8D6E63", corner=14), R(214, 86, 190, 52, "#FFF8E1", "#8D6E63", corner=14)]),
    child("LsIconFlag", x=44, y=112, scaleX=0.75, scaleY=0.75),
    child("元件162_992", name="curmc", x=76, y=92),
    child("LsIconCoin", x=244, y=112, scaleX=0.8, scaleY=0.8),
    child("元件210_991", name="totmc", x=280, y=92),
    child("NumberMC", name="mc", x=300, y=30),
])

# --- Order card layer clips: each with a hint `tip` and a tick `dui` ---
sym("LsHintArrow", [shape([P([(-22, -10), (0, -10), (0, -18), (18, 0), (0, 18), (0, 10), (-22, 10)], "#FF6F00", "#FFFFFF", 2)])])
sym("LsTick", [shape([E(-15, -15, 30, 30, "#43A047", "#FFFFFF", 2), P([(-8, 0), (-2, 7), (9, -7), (6, -9), (-2, 2), (-5, -3)], "#FFFFFF")])])


def card_layer(cls, arts, tipx=-96, duix=92):
    kids = []
    for f, a in enumerate(arts, start=1):
        kids.append(child(a, name="art", frames=[f, f]) if len(arts) > 1 else child(a, name="art"))
    kids.append(child("LsHintArrow", name="tip", x=tipx, alpha=0))
    kids.append(child("LsTick", name="dui", x=duix, alpha=0))
    return sym(cls, kids, frames=len(arts), actions=stop_at(1))


card_layer("LsCardLV5", ["LsArtBottomBun"])
card_layer("LsCardLV4", [f"LsArt{n}" for n in range(2, 13)])
card_layer("LsCardStack", [f"LsArt{n}" for n in range(1, 13)])
card_layer("LsCardSlot", [f"LsSide{k}_{v}" for k, v in SLOT], tipx=-50, duix=34)
for k in (10, 11, 12):
    card_layer(f"LsCardSide{k}", [f"LsSide{k}_1", f"LsSide{k}_2"], tipx=-50, duix=34)

STACK = ["LV5", "LV4", "LV3", "LV2", "LV1", "LV0"]
BX, BY, STEP = 130, 250, 24
conter_kids = []
for n in range(1, 17):
    height = 3 + (n - 1) % 4
    group = (n - 1) // 4
    span = [n, n]
    for i, name in enumerate(STACK[:height]):
        cls = "LsCardLV5" if name == "LV5" else "LsCardLV4" if name == "LV4" else "LsCardStack"
        y = BY - i * STEP - (8 if i == height - 1 else 0)
        conter_kids.append(child(cls, name=name, x=BX, y=y, frames=span, scaleX=0.9, scaleY=0.9))
    if group == 1:
        conter_kids.append(child("LsCardSlot", name="LV9", x=292, y=200, frames=span, scaleX=0.85, scaleY=0.85))
    elif group == 2:
        conter_kids.append(child("LsCardSlot", name="LV8", x=292, y=150, frames=span, scaleX=0.8, scaleY=0.8))
        conter_kids.append(child("LsCardSlot", name="LV9", x=292, y=240, frames=span, scaleX=0.8, scaleY=0.8))
    elif group == 3:
        for j, k in enumerate((10, 11, 12)):
            conter_kids.append(child(f"LsCardSide{k}", name=f"LV{k}", x=292, y=118 + j * 66, frames=span, scaleX=0.62, scaleY=0.62))
sym("LsCardConter", conter_kids, frames=16, actions=stop_at(1))

# Patience bar: frame 100 full (a fresh order); frame f below 100 shows (100 - f) % left.
def bar_child(name, color, first, last):
    scale = lambda f: 1.0 if f == 100 else max(0.0, (100 - f) / 100)
    return shape([R(0, 0, 300, 18, color, corner=10)], name=name, x=4, y=4, frames=[first, last], scaleX=scale(first),
                 keys=[{"frame": f, "scaleX": round(scale(f), 3)} for f in range(first + 1, last + 1)])


sym("LsPatienceBar", [shape([R(0, 0, 308, 26, "#FFFFFF", "#5D4037", 2, corner=12)]),
                      bar_child("fill", "#66BB6A", 1, 50), bar_child("fill", "#FFCA28", 51, 75), bar_child("fill", "#EF5350", 76, 99),
                      bar_child("fill", "#66BB6A", 100, 100)], frames=100, actions=stop_at(100))

sym("LsWrongMark", [shape([P([(-34, -26), (-26, -34), (0, -8), (26, -34), (34, -26), (8, 0), (34, 26), (26, 34), (0, 8), (-26, 34), (-34, 26), (-8, 0)],
                              "#E53935", "#FFFFFF", 3)], name="x", frames=[2, 14], keys=[{"frame": f, "alpha": round(1 - (f - 2) / 14, 2)} for f in range(3, 15)])],
    frames=15, actions=stop_at(1))

sym("元件144_969", [
    shape([R(0, 0, 360, 340, "#FFF8E1", "#8D6E63", 4, corner=26), R(12, 70, 336, 224, "#FFFFFF", "#D7CCC8", 2, corner=18)]),
    child("Symbol32_80", x=14, y=10, scaleX=0.9, scaleY=0.8),
    shape([R(258, 10, 86, 52, "#E07A1F", "#FFFFFF", 2, corner=14)]),
    child("LsDigitCard", name="a1", x=272, y=12), child("LsDigitCard", name="a2", x=300, y=12),
    child("LsCardConter", name="conter", alpha=0, x=-185),
    child("LsWrongMark", name="cuowu", x=180, y=180),
    child("LsPatienceBar", name="loading", x=26, y=302, visible=False),
])

# --- Serving plate ---
sym("LsIngr12", [child(f"LsArt{n}", frames=[n, n]) for n in range(1, 13)], frames=12, actions=stop_at(1))
drop = [{"frame": 2, "y": -70, "alpha": 0.3}, {"frame": 3, "y": -38, "alpha": 0.7}, {"frame": 4, "y": -12, "alpha": 1}, {"frame": 5, "y": 4}, {"frame": 6, "y": 0}]
sym("LsPlateStack", [child("LsIngr12", name="mc", keys=drop)], frames=6, actions=stop_at(1, 6))
sym("LsPlateBottom", [child("LsArtBottomBun", name="art", keys=drop)], frames=6, actions=stop_at(1, 6))
popk = [{"frame": 2, "scaleX": 0.3, "scaleY": 0.3}, {"frame": 3, "scaleX": 0.75, "scaleY": 0.75}, {"frame": 4, "scaleX": 1.15, "scaleY": 1.15},
        {"frame": 5, "scaleX": 1, "scaleY": 1}]
for k, v in SLOT:
    sym(f"LsSidePop{k}_{v}", [child(f"LsSide{k}_{v}", keys=popk)], frames=5, actions=stop_at(1, 5))
for k in (10, 11, 12):
    sym(f"LsPlateSide{k}", [child(f"LsSidePop{k}_{v}", name="mc", frames=[v, v]) for v in (1, 2)], frames=2, actions=stop_at(1))

layer_kids = [child("LsPlateBottom", name="LV5", x=-50, y=-16, visible=False)]
for i, name in enumerate(STACK[1:], start=1):
    layer_kids.append(child("LsPlateStack", name=name, x=-50, y=-16 - i * STEP - (8 if False else 0), visible=False))
for j, k in enumerate((10, 11, 12)):
    layer_kids.append(child(f"LsPlateSide{k}", name=f"LV{k}", x=70 + j * 46, y=-36, visible=False, scaleX=0.72, scaleY=0.72))
sym("元件170_927", layer_kids)
sym("LsDish", [shape([E(-175, -24, 350, 56, "#E3F2FD", "#1E88E5", 4), E(-140, -16, 280, 36, "#FFFFFF", "#90CAF9", 2)])])
arrive = [{"frame": 2, "scaleX": 0.6, "scaleY": 0.6, "alpha": 0.4}, {"frame": 4, "scaleX": 0.85, "scaleY": 0.85, "alpha": 0.8},
          {"frame": 6, "scaleX": 1.06, "scaleY": 1.06, "alpha": 1}, {"frame": 8, "scaleX": 0.98, "scaleY": 0.98}, {"frame": 10, "scaleX": 1, "scaleY": 1}]
sym("元件169_926", [child("LsDish", keys=arrive)], frames=10)
sym("元件167_925", [child("元件169_926", name="mc"), child("元件170_927", name="mc1", visible=False)])

# --- Buttons of the play screen ---
def tile(fill="#FFF8E1", line="#8D6E63"):
    return shape([R(0, 0, 92, 92, fill, line, 3, corner=22)])


sym("LsStackBtn1", [tile(), child("LsArtWholeBun", x=46, y=48, scaleX=0.5, scaleY=0.5)])
for n in range(2, 13):
    sym(f"LsStackBtn{n}", [tile(), child(f"LsArt{n}", x=46, y=46, scaleX=0.52, scaleY=0.52 * 1.6)])
for k, v in SLOT:
    sym(f"LsSideBtn{k}_{v}", [tile("#E1F5FE", "#0277BD"), child(f"LsSide{k}_{v}", x=46, y=48, scaleX=0.95, scaleY=0.95)])
sym("LsPauseBtn", [shape([E(0, 0, 80, 80, "#FB8C00", "#FFFFFF", 4)]), child("LsIconPause", x=40, y=40)])
sym("LsHomeBtn", [shape([E(0, 0, 80, 80, "#3D7DD8", "#FFFFFF", 4), P([(40, 16), (64, 38), (58, 38), (58, 62), (22, 62), (22, 38), (16, 38)], "#FFFFFF"),
                         R(34, 46, 12, 16, "#3D7DD8")])])
hint_keys = [{"frame": f, "y": 8 * math.sin(f / 12 * 2 * math.pi)} for f in range(2, 13)]
sym("LsHand", [shape([P([(0, 0), (-14, 24), (-6, 24), (-6, 48), (6, 48), (6, 24), (14, 24)], "#FFFFFF", "#E65100", 3)])])
sym("LsTapHint", [child("LsHand", keys=[{"frame": f, "y": round(-10 * abs(math.sin(f / 12 * math.pi)), 2)} for f in range(2, 13)])], frames=12)

# The countdown switch (frame 1 on, frame 2 off) and the lock over it; the switch's button is
# an invisible clip over its face.
sym("LsSwitchHit", [shape([E(0, 0, 84, 84, "#FFFFFF", fa=0.01)])])
sym("Symbol81_1013", [
    shape([E(0, 0, 84, 84, "#43A047", "#FFFFFF", 4)], frames=[1, 1]),
    shape([E(0, 0, 84, 84, "#90A4AE", "#FFFFFF", 4)], frames=[2, 2]),
    child("LsIconClock", x=42, y=42, scaleX=0.9, scaleY=0.9),
    shape([P([(14, 22), (22, 14), (70, 62), (62, 70)], "#E53935", "#FFFFFF", 2)], frames=[2, 2]),
    child("LsSwitchHit", name="timerMc"),
], frames=2)
sym("LsLocker", [shape([E(0, 0, 92, 92, "#37474F", "#FFD54F", 4, fa=0.88)]), child("LsIconLock", x=46, y=52, scaleX=0.9, scaleY=0.9),
                 child("LsIconVideo", x=72, y=20, scaleX=0.6, scaleY=0.6)])

# The chef: frame per character, face `mc`: 1 happy, 2 sad, 3 surprised.
sym("LsChefFace", [
    shape([E(-40, -40, 80, 80, "#F6C89F", "#7A3B12", 3), E(-20, -14, 10, 12, "#3E2723"), E(10, -14, 10, 12, "#3E2723")]),
    shape([P([(-18, 10), (18, 10), (12, 20), (0, 24), (-12, 20)], "#C62828")], frames=[1, 1]),
    shape([P([(-16, 22), (-8, 14), (8, 14), (16, 22), (8, 18), (-8, 18)], "#3E2723"), E(18, -4, 8, 12, "#64B5F6")], frames=[2, 2]),
    shape([E(-9, 10, 18, 18, "#3E2723")], frames=[3, 3]),
], frames=3, actions=stop_at(1))


def chef_body(color, hat):
    return [R(-70, 60, 140, 150, color, "#7A3B12", 3, corner=40), R(-40, -90, 80, 46, hat, "#7A3B12", 3, corner=30),
            R(-34, -50, 68, 16, hat, "#7A3B12", 3)]


sym("LsChef", [shape(chef_body("#3D7DD8", "#FFFFFF"), frames=[1, 1]), shape(chef_body("#E85D75", "#FFF3D6"), frames=[2, 2]),
               child("LsChefFace", name="mc", y=4)], frames=2, actions=stop_at(1))

# --- Result panel: shade, pages (a1) and the two button groups (a2, a3) ---
PANEL = [R(-300, -240, 600, 480, "#FFF3E0", "#E07A1F", 6, corner=40)]
sym("LsWinPages", [
    shape(PANEL),
    child("LsCapPause", x=-170, y=-220, frames=[1, 1]), child("LsIconPause", x=0, y=-20, scaleX=2.4, scaleY=2.4, tint="#FB8C00", frames=[1, 1]),
    child("LsCapWon", x=-170, y=-220, frames=[2, 2]),
    child("LsIconStar", x=-90, y=-60, frames=[2, 2]), child("LsIconStar", x=0, y=-86, scaleX=1.3, scaleY=1.3, frames=[2, 2]),
    child("LsIconStar", x=90, y=-60, frames=[2, 2]), child("LsArtWholeBun", x=0, y=20, frames=[2, 2]),
    child("LsCapFailed", x=-170, y=-220, frames=[3, 3]), child("LsIconSad", x=-60, y=-70, scaleX=1.3, scaleY=1.3, frames=[3, 3]),
    child("LsIconClock", x=60, y=-70, scaleX=1.3, scaleY=1.3, frames=[3, 3]),
    child("LsCapAllWon", x=-170, y=-220, frames=[4, 4]), child("LsIconTrophy", x=0, y=10, scaleX=1.2, scaleY=1.2, frames=[4, 4]),
    child("LsIconStar", x=-150, y=-60, frames=[4, 4]), child("LsIconStar", x=150, y=-60, frames=[4, 4]),
], frames=4, actions=stop_at(1))
sym("LsTimeAdArt", [shape([R(0, 0, 230, 96, "#00897B", "#FFFFFF", 4, corner=26)]), child("LsIconVideo", x=42, y=48),
                    child("LsIconClock", x=106, y=48, scaleX=0.8, scaleY=0.8), child("LsCapFree", x=134, y=14)])
sym("元件71_1016", [
    child("元件73_1021", name="continve", x=-100, y=130, frames=[1, 1]),
    child("Symbol99_1023", name="nextBtn", x=-210, y=130, frames=[2, 2]),
    child("Symbol100_1024", name="btnReplay", x=-210, y=130, frames=[3, 3]),
    child("元件79_1017", name="playGame", x=-210, y=130, frames=[4, 4]),
    child("元件124_967", name="btnMore", x=10, y=130, frames=[2, 4]),
], frames=4)
sym("元件72_1025", [
    child("LsTimeAdArt", name="time_ad", x=-115, y=10, frames=[3, 3]),
    shape([P([(-190, 44), (-150, 44), (-150, 32), (-126, 58), (-150, 84), (-150, 72), (-190, 72)], "#FF6F00", "#FFFFFF", 2)],
          name="time_ad_mc", frames=[3, 3]),
], frames=4)
open_keys = lambda: [{"frame": f, "scaleX": s, "scaleY": s} for f, s in [(2, 0.5), (3, 0.65), (4, 0.8), (5, 0.92), (6, 1.05), (7, 1.02), (8, 1.0)]]
sym("WinMCer", [
    shape([R(0, 0, 1280, 768, "#000000", fa=0.55)], name="shade"),
    child("LsWinPages", name="a1", x=640, y=384, keys=open_keys()),
    child("元件71_1016", name="a2", x=640, y=384, keys=open_keys()),
    child("元件72_1025", name="a3", x=640, y=384, keys=open_keys()),
], frames=8, actions=stop_at(8))

# --- Tip: page L shows the button that level L adds ---
ADDED = ["a3", "a4", "a9", "a5", "a10_1", "a6", "a8", "a10_2", "a11", "a11_1", "a10", "a11_2", "a12_1", "a12", "a12_2"]
ray_keys = [{"frame": f, "rotation": (f - 1) * 6, "scaleX": min(1, 0.3 + f * 0.14), "scaleY": min(1, 0.3 + f * 0.14)} for f in range(2, 27)]
rays = [P([(0, 0), (math.cos(a) * 230, math.sin(a) * 230), (math.cos(a + 0.22) * 230, math.sin(a + 0.22) * 230)], "#FFE082", fa=0.8)
        for a in [i * math.pi / 6 for i in range(12)]]
sym("LsTipRays", [shape(rays)])
for cls in ("元件84_1000", "元件102_1004"):
    sym(cls, [child("LsTipRays", y=30, keys=ray_keys), shape([R(-240, -170, 480, 340, "#FFF8E1", "#E07A1F", 6, corner=36)])], frames=26)
tip_kids = []
for level in range(2, 17):
    name = ADDED[level - 2]
    art = ("LsStackBtn" if "_" not in name else "LsSideBtn") + name[1:]
    anim = "元件84_1000" if level % 2 == 0 else "元件102_1004"
    span = [level, level]
    tip_kids.append(child(anim, x=640, y=330, frames=span))
    tip_kids.append(child("LsCapNewItem", x=470, y=180, frames=span))
    tip_kids.append(child(art, x=640 - 92, y=330 - 60, scaleX=2, scaleY=2, frames=span))
sym("TipMC", tip_kids, frames=16, actions=stop_at(1))

# --- Captions filled from the language files ---
for cls, w in [("LsCapPause", 340), ("LsCapWon", 340), ("LsCapFailed", 340), ("LsCapAllWon", 340), ("LsCapNewItem", 340),
               ("LsCapChooseLevel", 520), ("LsCapFree", 90)]:
    sym(cls, [shape([R(0, 0, w, 70, "#E07A1F", "#FFFFFF", 3, corner=20)]),
              {"name": "txt", "x": 10, "y": 8, "text": {"text": "", "size": 32, "bold": True, "color": "#FFFFFF", "align": "center",
                                                         "box": [0, 0, w - 20, 54], "multiline": True}}])

# --- Play screen ---
play = [
    shape([R(0, 0, 1280, 450, "#FFE9C7"), R(0, 440, 1280, 328, "#C58B54"), R(0, 436, 1280, 14, "#8D5A2B")]),
    shape([R(x, 180, 120, 90, "#BBDEFB", "#FFFFFF", 6, corner=10) for x in (40, 190)] + [R(x, 0, 64, 28, c) for x, c in zip(range(0, 1280, 64), ["#E53935", "#FFFFFF"] * 10)]),
    child("元件158_987", name="conter1", x=110, y=14),
    child("Symbol81_1013", x=548, y=30),
    child("LsLocker", name="locker_01", x=544, y=26),
    child("元件144_969", name="conter2", x=650, y=14),
    child("LsChef", name="charMc", x=1140, y=300),
    child("Symbol19copy31_220", name="fb", x=836, y=372),
    child("LsPauseBtn", name="btnStop", x=1030, y=24),
    child("元件61_183", name="moreBtn", x=1040, y=678),
    child("元件167_925", name="conter0", x=283, y=470),
]
for i in range(12):
    play.append(child(f"LsStackBtn{i + 1}", name=f"a{i + 1}", x=40 + i * 100, y=562))
for i, (k, v) in enumerate(SLOT):
    play.append(child(f"LsSideBtn{k}_{v}", name=f"a{k}_{v}", x=40 + i * 100, y=664))
play += [
    child("LsTapHint", name="tishi", x=86, y=614),
    text("", 14, "#5D4037", [0, 0, 80, 20], name="txt1", x=10, y=740, visible=False),
    text("", 14, "#5D4037", [0, 0, 80, 20], name="txt2", x=100, y=740, visible=False),
    child("TipMC", name="tip"),
    child("WinMCer", name="win", visible=False),
]
sym("元件68_924", play)

# --- Level map ---
def map_button(cls, frames_art):
    kids = []
    for f, (fill, extra) in enumerate(frames_art, start=1):
        kids.append(shape([R(0, 0, 150, 120, fill, "#FFFFFF", 5, corner=28)], frames=[f, f]))
        kids += [dict(e, frames=[f, f]) for e in extra]
    return kids


def number(n, color="#FFFFFF"):
    return text(str(n), 48, color, [0, 0, 150, 64], y=28)


for n in range(1, 17):
    open_art = [number(n)]
    won = [child("LsIconStar", x=75, y=36, scaleX=0.9, scaleY=0.9), text(str(n), 34, "#6D4C41", [0, 0, 150, 44], y=70)]
    sparkle = [shape([E(8, 8, 20, 20, "#FFFFFF", fa=0.9), E(122, 90, 18, 18, "#FFFFFF", fa=0.9), E(120, 10, 12, 12, "#FFFFFF", fa=0.9)])]
    if n == 1:
        art = [("#FB8C00", open_art), ("#FFD54F", won + sparkle), ("#FFD54F", won)]
        sym("LsMapBtn1", map_button("LsMapBtn1", art), frames=3, actions=stop_at(1))
    else:
        locked = [child("LsIconLock", x=75, y=66, scaleX=1.1, scaleY=1.1)]
        new = open_art + [shape([R(-8, -8, 166, 136, None, "#FFEB3B", 6, corner=34)])]
        art = [("#B0BEC5", locked), ("#FB8C00", new), ("#FB8C00", open_art), ("#FFD54F", won + sparkle), ("#FFD54F", won)]
        sym(f"P{n}", map_button(f"P{n}", art), frames=5, actions=stop_at(1))

map_kids = [shape([R(0, 0, 1280, 768, "#FFE0B2"), R(0, 0, 1280, 40, "#E53935")] + [R(x, 40, 64, 34, "#FFFFFF") for x in range(0, 1280, 128)]),
            child("LsCapChooseLevel", x=380, y=62)]
for i in range(16):
    col, row = i % 4, i // 4
    map_kids.append(child("LsMapBtn1" if i == 0 else f"P{i + 1}", name=f"a{i + 1}", x=300 + col * 176, y=160 + row * 146))
map_kids.append(child("LsMoreLink", x=1050, y=680))
sym("LsMoreLink", [child("元件124_967")])
sym("元件15_869", map_kids)

# --- Title, main clip, mode object ---
sym("LsTitle", [shape([R(0, 0, 1280, 768, "#FFE0B2")]), child("LsArtWholeBun", x=640, y=380, scaleX=2.5, scaleY=2.5)])
sym("元件175_858", [
    child("LsTitle", name="stepMC", frames=[1, 1]),
    child("元件15_869", name="stepMC", frames=[2, 2]),
    child("元件68_924", name="stepMC", frames=[3, 3]),
    child("LsHomeBtn", name="home_bt", x=20, y=20, frames=[2, 3]),
], frames=3)
sym("GameMain1", [child("元件175_858", name="main", visible=False)], frames=2, labels={"startFrame": 2})

header = "// Generated by tools/levelshop/gen_levelshop.py: the sixteen-level burger shop's clips.\n"
body = json.dumps({"symbols": symbols}, ensure_ascii=False, separators=(",", ":"))
body = body.replace('{"class"', '\n{"class"')
out.write_text(header + body + "\n", encoding="utf-8")
print(f"wrote {out} ({len(symbols)} symbols)")
