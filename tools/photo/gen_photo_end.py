#!/usr/bin/env python3
"""Writes assets/library/photo_end.json: the photo mode's decoration and eating clips as
placeholder art (the meal, six layers of fifteen items, the palette, lockers, the eating
follower and the win effect). Deterministic; run it again after a change."""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "library" / "photo_end.json"
symbols = []


def sym(cls, frames=1, children=None, labels=None, actions=None):
    s = {"class": cls, "frames": frames}
    if labels:
        s["labels"] = labels
    if actions:
        s["actions"] = actions
    s["children"] = children or []
    symbols.append(s)


def child(name=None, **kw):
    c = {}
    if name:
        c["name"] = name
    c.update(kw)
    return c


def ell(x, y, w, h, fill, line=None, lw=3):
    s = {"ellipse": [x, y, w, h], "fill": fill}
    if line:
        s["line"], s["lineWidth"] = line, lw
    return s


def rect(x, y, w, h, fill, line=None, lw=3, corner=0):
    s = {"rect": [x, y, w, h], "fill": fill}
    if corner:
        s["corner"] = corner
    if line:
        s["line"], s["lineWidth"] = line, lw
    return s


def poly(pts, fill, line=None, lw=3):
    s = {"polygon": [[round(x, 1), round(y, 1)] for x, y in pts], "fill": fill}
    if line:
        s["line"], s["lineWidth"] = line, lw
    return s


def move(shapes, dx, dy, k=1.0):
    out = []
    for s in shapes:
        s = dict(s)
        if "ellipse" in s:
            x, y, w, h = s["ellipse"]
            s["ellipse"] = [round(x * k + dx, 1), round(y * k + dy, 1), round(w * k, 1), round(h * k, 1)]
        elif "rect" in s:
            x, y, w, h = s["rect"]
            s["rect"] = [round(x * k + dx, 1), round(y * k + dy, 1), round(w * k, 1), round(h * k, 1)]
        else:
            s["polygon"] = [[round(x * k + dx, 1), round(y * k + dy, 1)] for x, y in s["polygon"]]
        out.append(s)
    return out


def star(r, fill, line, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    return poly(pts, fill, line)


def heart(r, fill, line):
    pts = [(16 * math.sin(t) ** 3 * r / 16, -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) * r / 16)
           for t in [i * math.pi / 18 for i in range(36)]]
    return poly(pts, fill, line)


PLATE = "#F2F6F8"

# --- category 1: treats on the plate (items 5 and 6 are drinks) -------------------------

def treat(i):
    if i == 1:    # cookie
        return [ell(-40, -40, 80, 80, "#D9A45B", "#8A5A2A"), ell(-20, -18, 12, 12, "#5A2A0A"), ell(8, -24, 10, 10, "#5A2A0A"), ell(-4, 6, 12, 12, "#5A2A0A"), ell(16, 10, 10, 10, "#5A2A0A")]
    if i == 2:    # donut
        return [ell(-42, -42, 84, 84, "#F48FB1", "#C2185B"), ell(-14, -14, 28, 28, PLATE, "#C2185B"), rect(-28, -20, 10, 4, "#FFFFFF"), rect(16, -26, 10, 4, "#FFEB3B"), rect(20, 14, 10, 4, "#4FC3F7"), rect(-26, 18, 10, 4, "#AED581")]
    if i == 3:    # cupcake
        return [poly([(-32, 0), (32, 0), (24, 40), (-24, 40)], "#4FC3F7", "#0277BD"), ell(-38, -34, 76, 44, "#FFCCE0", "#C2185B"), ell(-8, -48, 16, 16, "#E53935")]
    if i == 4:    # ice cream cone
        return [poly([(-24, -6), (24, -6), (0, 50)], "#E0A86A", "#8A5A2A"), ell(-28, -50, 56, 52, "#FFF3E0", "#BCAAA4"), ell(-6, -62, 14, 14, "#E53935")]
    if i == 5:    # orange juice
        return glass("#FFA726")
    if i == 6:    # milkshake
        return glass("#F8BBD0")
    if i == 7:    # apple
        return [ell(-36, -30, 72, 68, "#E53935", "#B71C1C"), rect(-3, -44, 6, 16, "#6D4C41"), ell(2, -46, 22, 12, "#66BB6A")]
    if i == 8:    # strawberry
        return [poly([(-34, -20), (34, -20), (0, 40)], "#E53935", "#B71C1C"), ell(-34, -34, 68, 30, "#E53935", "#B71C1C"), poly([(-18, -34), (0, -46), (18, -34), (0, -26)], "#43A047"), ell(-12, -10, 5, 7, "#FFF59D"), ell(8, -4, 5, 7, "#FFF59D"), ell(-2, 10, 5, 7, "#FFF59D")]
    if i == 9:    # fries
        return [rect(-30 + 10 * k, -50 + (k % 2) * 8, 9, 50, "#FFD54F", "#F9A825", 2) for k in range(6)] + [poly([(-34, -10), (34, -10), (26, 40), (-26, 40)], "#E53935", "#B71C1C")]
    if i == 10:   # banana
        return [poly([(-44, -10), (-20, 14), (14, 18), (40, 0), (46, -14), (30, -4), (6, 2), (-20, -2)], "#FFEB3B", "#F9A825")]
    if i == 11:   # cherries
        return [poly([(-16, 10), (2, -36), (6, -34), (-12, 12)], "#43A047"), poly([(14, 14), (2, -36), (6, -38), (18, 12)], "#43A047"), ell(-32, 4, 32, 32, "#C62828", "#8E0000"), ell(4, 8, 32, 32, "#C62828", "#8E0000")]
    if i == 12:   # pudding
        return [poly([(-24, -30), (24, -30), (36, 24), (-36, 24)], "#FFCA28", "#F57F17"), ell(-26, -40, 52, 20, "#6D4C41"), ell(-40, 16, 80, 16, "#FFFFFF", "#B0BEC5")]
    if i == 13:   # watermelon
        return [poly([(-44, -16), (44, -16), (0, 40)], "#EF5350", "#2E7D32", 6), ell(-14, -6, 6, 9, "#212121"), ell(8, -4, 6, 9, "#212121"), ell(-2, 10, 6, 9, "#212121")]
    if i == 14:   # chocolate bar
        return [rect(-36, -26, 72, 52, "#6D4C41", "#3E2723", 3, 6)] + [rect(-30 + 22 * a, -20 + 24 * b, 16, 16, "#8D6E63") for a in range(3) for b in range(2)]
    return [rect(-3, -6, 6, 54, "#FFFFFF", "#B0BEC5", 2), ell(-30, -58, 60, 60, "#AB47BC", "#6A1B9A"), ell(-16, -44, 32, 32, "#F48FB1")]  # lollipop


def glass(colour, full=True):
    out = [poly([(-26, -44), (26, -44), (20, 40), (-20, 40)], "#E3F2FD", "#90A4AE")]
    if full:
        out.append(poly([(-23, -30), (23, -30), (19, 36), (-19, 36)], colour))
    out.append(rect(6, -70, 6, 50, "#E53935"))
    return out


def bites(i, frame):
    """The edible item at its frame: whole, then bitten, then crumbs."""
    if i in (5, 6):
        return glass("#FFA726" if i == 5 else "#F8BBD0", full=frame == 1)
    if frame == 4:
        return [ell(-20, 20, 10, 8, "#C9A27A"), ell(4, 26, 8, 6, "#C9A27A"), ell(16, 18, 9, 7, "#C9A27A")]
    art = treat(i)
    for b in range(frame - 1):
        art = art + [ell(14 - 34 * b, -58, 44, 44, PLATE)]
    return art


# --- categories 2 to 6: flags, garnish, balloons, cup umbrellas, stickers ---------------

COLOURS = ["#E53935", "#1E88E5", "#43A047", "#FDD835", "#8E24AA", "#FB8C00", "#00ACC1", "#EC407A",
           "#6D4C41", "#7CB342", "#3949AB", "#F4511E", "#26A69A", "#C0CA33", "#5E35B1"]


def flag(i, x, y):
    c = COLOURS[i - 1]
    art = [rect(x - 2, y - 70, 5, 72, "#D7B98E"), poly([(x + 3, y - 70), (x + 48, y - 58), (x + 3, y - 44)], c, "#333333", 2)]
    if i % 3 == 0:
        art.append(ell(x + 12, y - 62, 8, 8, "#FFFFFF"))
    return art


def garnish(i, x, y):
    kind = (i - 1) % 5
    c = COLOURS[i - 1]
    if kind == 0:   # cherry tomatoes
        return [ell(x - 26, y - 14, 26, 26, "#E53935", "#B71C1C"), ell(x, y - 10, 24, 24, "#E53935", "#B71C1C"), poly([(x - 16, y - 16), (x - 10, y - 22), (x - 6, y - 16)], "#43A047")]
    if kind == 1:   # lettuce leaf
        return [poly([(x - 34, y), (x - 20, y - 20), (x, y - 26), (x + 20, y - 20), (x + 34, y), (x, y + 10)], "#7CB342", "#33691E")]
    if kind == 2:   # pickles
        return [ell(x - 30, y - 12, 26, 26, "#9CCC65", "#558B2F"), ell(x + 2, y - 12, 26, 26, "#9CCC65", "#558B2F")]
    if kind == 3:   # carrot sticks
        return [rect(x - 30 + 12 * k, y - 24, 8, 34, "#FB8C00", "#E65100", 2) for k in range(4)]
    return [ell(x - 20, y - 16, 40, 30, c, "#333333", 2), ell(x - 8, y - 8, 10, 10, "#FFFFFF")]   # a sauce dip


def balloons(i, x, y):
    c, d = COLOURS[i - 1], COLOURS[(i + 4) % 15]
    return [rect(x - 1, y + 30, 2, 90, "#757575"), rect(x + 39, y + 40, 2, 80, "#757575"),
            ell(x - 30, y - 40, 60, 74, c, "#333333", 2), ell(x + 12, y - 28, 56, 70, d, "#333333", 2), ell(x - 18, y - 30, 12, 18, "#FFFFFF")]


def umbrella(i, x, y):
    c = COLOURS[i - 1]
    return [rect(x - 2, y - 40, 4, 60, "#8D6E63"), poly([(x - 40, y - 40), (x, y - 70), (x + 40, y - 40)], c, "#333333", 2), ell(x - 4, y - 76, 8, 8, "#FFFFFF")]


def sticker(i, x, y):
    c = COLOURS[i - 1]
    if i % 3 == 1:
        return move([star(38, c, "#333333")], x, y)
    if i % 3 == 2:
        return move([heart(34, c, "#333333")], x, y)
    return [ell(x - 30, y - 30, 60, 60, c, "#333333", 2), ell(x - 14, y - 12, 8, 8, "#333333"), ell(x + 6, y - 12, 8, 8, "#333333"), rect(x - 12, y + 8, 24, 5, "#333333", corner=4)]


# Where each category sits on the meal (stage coordinates of the stage clip).
B1, B2 = (430, 470), (650, 470)
C1, C2 = (260, 470), (820, 470)
T = (540, 610)


def layer_art(cat, i):
    if cat == 1:
        return move(treat(i), *T)
    if cat == 2:
        return flag(i, B1[0], B1[1] - 62) + flag(i, B2[0], B2[1] - 62)
    if cat == 3:
        return garnish(i, 335, 612) + garnish(i, 745, 612)
    if cat == 4:
        return balloons(i, 330, 150)
    if cat == 5:
        return umbrella(i, C1[0] + 20, C1[1] - 80) + umbrella(i, C2[0] - 20, C2[1] - 80)
    return sticker(i, 760, 150) + sticker(i, 840, 230)


def icon_art(cat, i):
    """The palette's picture of an item, centred on 0, 0 at about 100 units."""
    if cat == 1:
        return move(treat(i), 0, 0, 0.9)
    if cat == 2:
        return move(flag(i, 0, 0), -20, 36, 1.0)
    if cat == 3:
        return move(garnish(i, 0, 0), 0, 6, 1.4)
    if cat == 4:
        return move(balloons(i, 0, 0), -10, -16, 0.7)
    if cat == 5:
        return move(umbrella(i, 0, 0), 0, 40, 1.1)
    return sticker(i, 0, 0)


for cat in range(1, 7):
    kids = [child(shape=layer_art(cat, i), frames=[i, i]) for i in range(1, 16)]
    sym(f"PhotoEndLayer{cat}", 16, kids, labels={"end": 16}, actions=[{"frame": f, "do": "stop"} for f in range(1, 17)])
    for i in range(1, 16):
        sym(f"PhotoEndItem{cat}_{i}", 1, [child("bg", shape=[ell(-58, -58, 116, 116, "#FFFFFF", "#F6C667", 4)]),
                                          child("art", shape=icon_art(cat, i))])

# The eating clip's first layer: each item frame holds an inner `mc` to eat.
for i in range(1, 16):
    n = 2 if i in (5, 6) else 4
    sym(f"PhotoEndBite{i}", n, [child(shape=move(bites(i, f), *T), frames=[f, f]) for f in range(1, n + 1)],
        actions=[{"frame": f, "do": "stop"} for f in range(1, n + 1)])
sym("PhotoEndEatLayer1", 16, [child("mc", symbol=f"PhotoEndBite{i}", frames=[i, i]) for i in range(1, 16)],
    labels={"end": 16}, actions=[{"frame": f, "do": "stop"} for f in range(1, 17)])

# --- the meal -------------------------------------------------------------------------------

FILL = {1: ("#7A3B12", "#5A2A0A"), 2: ("#E3A33B", "#A8701E"), 3: ("#F08A5D", "#B85A32")}


def burger(kind):
    f, l = FILL[kind]
    seeds = [ell(-40 + 18 * k, -58 + (k % 2) * 10, 8, 5, "#FFF8E1") for k in range(5)]
    return [rect(-80, 14, 160, 34, "#E8B04B", "#8A5A2A", 3, 24),
            rect(-86, -4, 172, 22, f, l, 3, 16),
            poly([(-88, -6)] + [(-88 + 16 * k, -14 + 8 * (k % 2)) for k in range(12)] + [(88, -6)], "#7CB342", "#33691E", 2),
            rect(-78, -12, 156, 10, "#F7CA3E", "#C99A16", 2),
            poly([(-80, -8)] + [(80 * math.cos(math.pi - math.pi * k / 12), -8 - 62 * math.sin(math.pi * k / 12)) for k in range(13)], "#E8A33B", "#8A5A2A")] + seeds


sym("PhotoEndBurger", 3, [child(shape=burger(k), frames=[k, k]) for k in (1, 2, 3)], actions=[{"frame": f, "do": "stop"} for f in (1, 2, 3)])

DRINKS = ["#5D4037", "#FFA726", "#FFFFFF", "#F06292", "#FFF176", "#9575CD"]


def cup(colour, full=True):
    out = [poly([(-40, -70), (40, -70), (32, 60), (-32, 60)], "#E3F2FD", "#78909C")]
    if full:
        out.append(poly([(-37, -52), (37, -52), (31, 56), (-31, 56)], colour))
    else:
        out.append(poly([(-33, 40), (33, 40), (31, 56), (-31, 56)], colour))
    out.append(rect(-44, -76, 88, 10, "#B0BEC5", corner=6))
    out.append(rect(12, -120, 8, 50, "#E53935"))
    return out


sym("PhotoEndDrink", 6, [child(shape=cup(c), frames=[k + 1, k + 1]) for k, c in enumerate(DRINKS)], actions=[{"frame": f, "do": "stop"} for f in range(1, 7)])
sym("PhotoEndCup", 1, [child("mc", symbol="PhotoEndDrink")])
sym("PhotoEndCupEmpty", 6, [child(shape=cup(c, full=False), frames=[k + 1, k + 1]) for k, c in enumerate(DRINKS)], actions=[{"frame": f, "do": "stop"} for f in range(1, 7)])
sym("PhotoEndCrumbs", 1, [child(shape=[ell(-60, 10, 120, 30, "#FFFFFF", "#B0BEC5", 2), ell(-30, 16, 12, 8, "#E8B04B"), ell(0, 22, 10, 7, "#7A3B12"), ell(22, 14, 12, 8, "#E8B04B")])])

PLATE_ART = [ell(-320, -80, 640, 160, "#FFFFFF", "#B0BEC5", 4), ell(-280, -60, 560, 120, PLATE)]
TABLE = [rect(0, 560, 1280, 208, "#C98B4B"), rect(0, 560, 1280, 16, "#E0A86A")]


def meal(layer_symbol_1, eat=False):
    """The meal's children in depth order: the plate, back layers, cups, burgers, front layers."""
    kids = [child("plate", shape=move(PLATE_ART, 540, 580))]
    kids.append(child("LV3", symbol="PhotoEndLayer4"))
    kids.append(child("LV5", symbol="PhotoEndLayer6"))
    for n, (x, y) in (("1", C1), ("2", C2)):
        kids.append(child("c" + n, symbol="PhotoEndCup", x=x, y=y))
        if eat:
            kids.append(child("y" + n, symbol="PhotoEndCupEmpty", x=x, y=y))
    kids.append(child("LV4", symbol="PhotoEndLayer5"))
    for n, (x, y) in (("1", B1), ("2", B2)):
        if eat:
            kids.append(child("z" + n, symbol="PhotoEndCrumbs", x=x, y=y))
        kids.append(child("b" + n, symbol="PhotoEndBurger", x=x, y=y))
    kids.append(child("LV1", symbol="PhotoEndLayer2"))
    kids.append(child("LV2", symbol="PhotoEndLayer3"))
    kids.append(child("LV0", symbol=layer_symbol_1))
    return kids


# --- the decoration stage ----------------------------------------------------------------------

sym("PhotoEndShow", 1, meal("PhotoEndLayer1"))
sym("locker_mc_icon2", 1, [child(shape=[ell(-58, -58, 116, 116, "#37474F", None), ell(-52, -52, 104, 104, "#546E7A"),
                                        rect(-18, -36, 36, 40, "#546E7A", "#ECEFF1", 7, 30),
                                        rect(-28, -8, 56, 44, "#FFC107", "#FF8F00", 3, 10), ell(-6, 4, 12, 12, "#5D4037"), rect(-3, 12, 6, 14, "#5D4037")])])

ROW, COL = 170, (65, 195)


def item_pos(i):
    return COL[(i - 1) % 2], 215 + ROW * ((i - 1) // 2)


palette = [child("strip", shape=[rect(0, 0, 260, 3600, "#FFF3D6", "#C8702A", 5, 30)])]
for page in range(1, 7):
    for i in range(1, 16):
        x, y = item_pos(i)
        palette.append(child(f"a{i}", symbol=f"PhotoEndItem{page}_{i}", x=x, y=y, frames=[page, page]))
palette.append(child("btnUp", shape=[poly([(-18, 10), (0, -10), (18, 10)], "#C8702A")], x=40, y=120))
palette.append(child("btnDown", shape=[poly([(-18, -10), (0, 10), (18, -10)], "#C8702A")], x=130, y=1440))
sym("元件203_1295", 10, palette, labels={"end": 10})

TAB_ICON = {1: treat(3), 2: flag(2, 0, 0), 3: garnish(2, 0, 0), 4: balloons(1, 0, 0), 5: umbrella(6, 0, 0), 6: [star(30, "#FDD835", "#333333")]}
TAB_MOVE = {1: (0, 0, 0.7), 2: (-18, 30, 0.8), 3: (0, 4, 1.1), 4: (-8, -6, 0.5), 5: (0, 30, 0.8), 6: (0, 0, 1.0)}
for c in range(1, 7):
    dx, dy, k = TAB_MOVE[c]
    sym(f"PhotoEndTab{c}", 1, [child("bg", shape=[rect(-40, -40, 80, 80, "#FFFFFF", "#8E5BD8", 4, 20)]),
                                child("art", shape=move(TAB_ICON[c], dx, dy, k))])

sym("元件20copy2_1231", 1, [
    child("table", shape=TABLE),
    child("Show", symbol="PhotoEndShow"),
    child("charMc", symbol="PhotoChef", x=110, y=300),
    child("fb", symbol="Symbol19copy31_220", x=150, y=90),
] + [child(f"btn{c - 1}", symbol=f"PhotoEndTab{c}", x=950, y=120 + 88 * (c - 1)) for c in range(1, 7)] + [
    child("List1", symbol="元件203_1295", x=1010, y=0),
])

# --- the eating stage --------------------------------------------------------------------------

sym("PhotoEndMouth", 8, [
    child(shape=[ell(-44, -30, 88, 60, "#C62828", "#7F0000", 4), ell(-30, -10, 60, 30, "#4E0000"), rect(-24, -26, 48, 10, "#FFFFFF", corner=6)], frames=[1, 1]),
    child(shape=[ell(-44, -12, 88, 24, "#C62828", "#7F0000", 4)], frames=[2, 3]),
    child(shape=[ell(-44, -30, 88, 60, "#C62828", "#7F0000", 4), ell(-30, -10, 60, 30, "#4E0000")], frames=[4, 5]),
    child(shape=[ell(-44, -12, 88, 24, "#C62828", "#7F0000", 4)], frames=[6, 7]),
    child(shape=[ell(-44, -30, 88, 60, "#C62828", "#7F0000", 4), ell(-30, -10, 60, 30, "#4E0000"), rect(-24, -26, 48, 10, "#FFFFFF", corner=6)], frames=[8, 8]),
], actions=[{"frame": 1, "do": "stop"}, {"frame": 8, "do": "stop"}])

confetti = []
for k in range(14):
    a = 2 * math.pi * k / 14
    confetti.append(child(shape=[star(22, COLOURS[k], "#333333")], frames=[2, 20], x=round(540 + 120 * math.cos(a), 1), y=round(330 + 90 * math.sin(a), 1),
                          keys=[{"frame": f, "x": round(540 + (120 + 22 * f) * math.cos(a), 1), "y": round(330 + (90 + 16 * f) * math.sin(a), 1)} for f in range(3, 21)]))
sym("PhotoEndWin", 20, confetti, actions=[{"frame": 1, "do": "stop"}, {"frame": 20, "do": "stop"}])

sym("PhotoEndStart", 1, [child("bg", shape=[ell(-70, -70, 140, 140, "#43A047", "#FFFFFF", 6), poly([(-22, -34), (36, 0), (-22, 34)], "#FFFFFF")])])

sym("元件186_1370", 2, [child("table", shape=TABLE)] + meal("PhotoEndEatLayer1", eat=True) + [
    child("btn0", symbol="PhotoEndStart", x=540, y=260, frames=[1, 1]),
    child("tip", symbol="TIP2", x=505, y=545),
    child("wing", symbol="PhotoEndWin"),
    child("gensui", symbol="PhotoEndMouth", x=900, y=300, frames=[2, 2]),
])

text = "// The photo mode's decoration and eating clips: the meal, its layers, the palette.\n"
text += "// Written by tools/photo/gen_photo_end.py; edit the generator, not this file.\n"
text += "{\n  \"symbols\": [\n"
text += ",\n".join("    " + json.dumps(s, ensure_ascii=False, separators=(", ", ": ")) for s in symbols)
text += "\n  ]\n}\n"
OUT.write_text(text, encoding="utf-8")
print(f"wrote {OUT.relative_to(ROOT)}: {len(symbols)} symbols")
