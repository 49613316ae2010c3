"""Placeholder drawings of the story mode: food, rubbish, cleaning tools, people.

Every drawing is a list of shape objects of the library format, centred on (0, 0) and about
90 px across, so a symbol made of one can stand anywhere an item goes.
"""
import math


def rect(x, y, w, h, fill=None, line=None, corner=0, lw=2, alpha=None):
    s = {"rect": [x, y, w, h]}
    if corner:
        s["corner"] = corner
    if fill:
        s["fill"] = fill
    if line:
        s["line"] = line
        s["lineWidth"] = lw
    if alpha is not None:
        s["fillAlpha"] = alpha
    return s


def ell(x, y, w, h, fill=None, line=None, lw=2, alpha=None):
    s = {"ellipse": [x, y, w, h]}
    if fill:
        s["fill"] = fill
    if line:
        s["line"] = line
        s["lineWidth"] = lw
    if alpha is not None:
        s["fillAlpha"] = alpha
    return s


def poly(points, fill=None, line=None, lw=2, alpha=None):
    s = {"polygon": [[round(x, 1), round(y, 1)] for x, y in points]}
    if fill:
        s["fill"] = fill
    if line:
        s["line"] = line
        s["lineWidth"] = lw
    if alpha is not None:
        s["fillAlpha"] = alpha
    return s


def circle(cx, cy, r, fill=None, line=None, lw=2):
    return ell(cx - r, cy - r, 2 * r, 2 * r, fill, line, lw)


def arc_points(cx, cy, rx, ry, a0, a1, n=16):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def star(cx, cy, r, fill, points=5):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + i * 180 / points)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill)


OUT = "#5B3A1E"

# --- Food ---------------------------------------------------------------------------------


def bun():
    seeds = [ell(x, y, 8, 5, "#FFF3C4") for x, y in [(-24, -22), (-6, -30), (12, -24), (-16, -10), (4, -14), (22, -10)]]
    return [rect(-44, 6, 88, 20, "#C97A2B", OUT, 12),
            poly(arc_points(0, 8, 44, 40, 180, 360), "#E0A050", OUT)] + seeds


def tomato():
    return [circle(0, 4, 36, "#E23B2E", "#8E1B12"),
            ell(-20, -10, 14, 10, "#F5877D"),
            star(0, -30, 14, "#3E9B35")]


def lettuce():
    return [ell(-42, -20, 50, 44, "#7CC444", "#3D7A1F"), ell(-8, -26, 50, 48, "#8FD651", "#3D7A1F"),
            ell(-28, -4, 60, 36, "#6AB536", "#3D7A1F"),
            poly([(-20, 10), (0, -16), (2, -14), (-17, 12)], "#C9EBA0")]


def cheese():
    holes = [circle(-14, 10, 6, "#E0A800"), circle(10, 2, 5, "#E0A800"), circle(20, 18, 4, "#E0A800")]
    return [poly([(-40, 28), (40, 28), (40, -6), (-40, 10)], "#FFD23F", "#B8860B"),
            poly([(-40, 10), (40, -6), (24, -26)], "#FFE680", "#B8860B")] + holes


def meat():
    return [ell(-42, -28, 84, 58, "#C0392B", "#7B1E14"), ell(-30, -18, 40, 16, "#E57365"),
            ell(4, 2, 28, 14, "#E57365"), ell(-10, 10, 12, 8, "#F5B7B1")]


def onion():
    return [ell(-34, -26, 68, 62, "#B05FA8", "#6C2E66"), ell(-22, -16, 44, 44, None, "#E5B8E0"),
            ell(-12, -6, 24, 26, None, "#E5B8E0"), poly([(-4, -26), (0, -42), (4, -26)], "#7DB845")]


def bottle(body, cap):
    return [rect(-20, -22, 40, 60, body, OUT, 10), rect(-9, -40, 18, 20, body, OUT, 4),
            rect(-7, -48, 14, 10, cap, OUT, 2), rect(-14, 0, 28, 20, "#FFFFFF", None, 4)]


def ketchup():
    return bottle("#D62718", "#FFFFFF") + [circle(0, 10, 6, "#D62718")]


def mustard():
    return bottle("#F4C20D", "#D62718") + [circle(0, 10, 6, "#F4C20D")]


def egg():
    return [ell(-28, -38, 56, 74, "#FFFDF5", "#B9A98A"), ell(-14, -26, 12, 18, "#FFFFFF")]


def pickles():
    dots = [circle(x, y, 2, "#2F6B1C") for x, y in [(-16, -6), (-4, 4), (8, -8), (18, 2), (-10, 10)]]
    return [poly([(-38, 12), (-30, -10), (0, -18), (30, -14), (40, 2), (30, 16), (0, 20)], "#5DA130", "#2F6B1C")] + dots


def fish():
    return [poly([(24, 0), (44, -18), (44, 18)], "#5A8DB8", "#2C4F6E"),
            ell(-44, -20, 72, 40, "#7FB2DA", "#2C4F6E"), circle(-28, -4, 4, "#1B2631"),
            poly([(-6, -20), (6, -30), (10, -18)], "#5A8DB8")]


def apple():
    return [circle(0, 6, 34, "#D8232A", "#7D1015"), rect(-2, -40, 5, 16, "#6B4226"),
            ell(4, -40, 22, 12, "#4CAF50"), ell(-20, -10, 12, 8, "#F28B8F")]


def banana():
    outer = arc_points(0, -30, 46, 62, 20, 160, 12)
    inner = arc_points(0, -40, 40, 50, 160, 20, 12)
    return [poly(outer + inner, "#FFE135", "#B8960B"), rect(36, -6, 8, 10, "#6B4226")]


def carrot():
    return [poly([(-14, -24), (14, -24), (0, 44)], "#F28C28", "#A0521A"),
            poly([(-10, -24), (-18, -44), (-4, -28), (0, -46), (4, -28), (18, -44), (10, -24)], "#4CAF50")]


def grapes():
    g = [circle(x, y, 11, "#7B3FA0", "#4A235A") for x, y in
         [(-18, -14), (0, -14), (18, -14), (-9, 2), (9, 2), (0, 18), (-18, 2) , (18, 2)]]
    return [rect(-2, -38, 4, 14, "#6B4226")] + g


def watermelon():
    pts = arc_points(0, -10, 44, 44, 0, 180, 14)
    inner = arc_points(0, -10, 36, 36, 0, 180, 14)
    seeds = [ell(x, y, 5, 8, "#1B1B1B") for x, y in [(-18, 0), (0, 6), (16, 0), (-8, 16), (8, 16)]]
    return [poly(pts, "#2E8B3A", "#1E5E26"), poly(inner, "#F2545B")] + seeds


def broccoli():
    return [rect(-8, 4, 16, 36, "#9CCB6B", "#4E7A2A", 6), circle(-18, -6, 16, "#3F8F2F", "#2A5E1F"),
            circle(18, -6, 16, "#3F8F2F", "#2A5E1F"), circle(0, -18, 18, "#4CA23A", "#2A5E1F")]


def cupcake():
    return [poly([(-28, 0), (28, 0), (18, 38), (-18, 38)], "#B07840", OUT),
            ell(-34, -26, 68, 36, "#F7A1C4", "#B0567C"), circle(0, -30, 8, "#D8232A")]


def icecream():
    return [poly([(-22, -4), (22, -4), (0, 46)], "#E3B474", OUT), circle(0, -18, 24, "#F7C6D9", "#B0567C"),
            circle(8, -30, 5, "#D8232A")]


def donut():
    sprinkles = [rect(x, y, 8, 3, c) for x, y, c in
                 [(-26, -16, "#3FA7D6"), (14, -22, "#FAE442"), (20, 8, "#59CD90"), (-24, 10, "#EE6352")]]
    return [circle(0, 0, 40, "#C68642", OUT), circle(0, -2, 34, "#F48FB1"), circle(0, 0, 12, "#8D5524", OUT)] + sprinkles


def strawberry():
    seeds = [ell(x, y, 4, 6, "#FFE066") for x, y in [(-12, -6), (8, -10), (0, 6), (-14, 14), (12, 12), (0, 24)]]
    return [poly([(-32, -18), (32, -18), (24, 14), (0, 40), (-24, 14)], "#E8243C", "#8E1B12"),
            star(0, -22, 16, "#3E9B35")] + seeds


FOODS = [bun, tomato, lettuce, cheese, meat, onion, ketchup, egg, pickles, mustard,
         fish, apple, banana, carrot, grapes, watermelon, broccoli, cupcake, icecream, donut, strawberry]

# --- Rubbish ------------------------------------------------------------------------------


def banana_peel():
    return [poly([(0, -10), (-34, 30), (-20, 32), (-2, 4), (2, 4), (20, 32), (34, 30)], "#E6C229", "#8A6D0B"),
            ell(-12, -22, 24, 20, "#F2D45C", "#8A6D0B"), rect(-3, -32, 6, 10, "#6B4226")]


def soda_can():
    return [rect(-18, -30, 36, 60, "#D0312D", "#5E1412", 6), rect(-18, -30, 36, 8, "#BFC5CC"),
            rect(-18, 22, 36, 8, "#BFC5CC"), rect(-10, -8, 20, 14, "#FFFFFF", None, 4)]


def paper():
    return [poly([(-30, -20), (-8, -32), (18, -24), (32, -4), (22, 22), (-4, 30), (-28, 16), (-34, -2)],
                 "#ECF0F1", "#7F8C8D"),
            poly([(-16, -10), (6, -16), (0, 6)], None, "#95A5A6"), poly([(6, 4), (20, 10), (4, 18)], None, "#95A5A6")]


def plastic_bottle():
    return [rect(-14, -24, 28, 56, "#A9DCF5", "#2E86C1", 10), rect(-7, -36, 14, 14, "#A9DCF5", "#2E86C1", 3),
            rect(-8, -42, 16, 7, "#2E86C1", None, 2)]


def apple_core():
    return [ell(-16, -34, 32, 22, "#E74C3C"), rect(-7, -18, 14, 30, "#FDF2E9", "#C0392B", 6),
            ell(-16, 10, 32, 22, "#E74C3C"), rect(-2, -42, 4, 10, "#6B4226")]


def pizza_box():
    return [rect(-34, -28, 68, 56, "#C49A6C", "#6E4B25", 4), rect(-20, -16, 40, 24, "#E3C79F", None, 4),
            circle(0, -4, 8, "#D35400")]


def fish_bone():
    lines = [rect(-30, -2, 56, 4, "#95A5A6")] + [rect(x, -14, 3, 28, "#95A5A6") for x in (-20, -10, 0, 10)]
    return lines + [poly([(24, 0), (38, -14), (38, 14)], "#BDC3C7", "#7F8C8D"), circle(-32, 0, 8, "#BDC3C7", "#7F8C8D")]


def paper_cup():
    return [poly([(-20, -28), (20, -28), (14, 30), (-14, 30)], "#FFFFFF", "#7F8C8D"),
            rect(-22, -32, 44, 6, "#E74C3C", None, 2), rect(-15, -4, 30, 10, "#E74C3C")]


RUBBISH = [banana_peel, soda_can, paper, plastic_bottle, apple_core, pizza_box, fish_bone, paper_cup]

# --- Cleaning tools -----------------------------------------------------------------------


def vacuum(color):
    return [rect(-30, -6, 44, 30, color, "#34495E", 10), circle(-20, 28, 8, "#2C3E50"), circle(6, 28, 8, "#2C3E50"),
            rect(10, -34, 8, 34, "#7F8C8D"), rect(8, -40, 26, 10, "#34495E", None, 4)]


def sponge():
    return [rect(-30, -8, 60, 26, "#F7DC6F", "#B7950B", 6), rect(-30, -20, 60, 14, "#58D68D", "#1E8449", 6),
            circle(-14, 6, 3, "#D4AC0D"), circle(6, 10, 3, "#D4AC0D"), circle(18, 2, 3, "#D4AC0D")]


def spray(color):
    return [rect(-14, -4, 30, 40, color, "#1F3A56", 8), rect(-8, -20, 18, 18, "#ECF0F1", "#1F3A56", 4),
            poly([(10, -18), (30, -22), (30, -14), (10, -10)], "#ECF0F1", "#1F3A56"),
            poly([(-6, -2), (-16, 14), (-10, 16)], "#ECF0F1")]


def cloth(color):
    return [poly([(-30, -20), (24, -26), (32, 16), (-22, 26)], color, "#1F3A56"),
            poly([(-30, -20), (-8, -8), (-22, 26)], None, "#FFFFFF"), rect(-4, -6, 24, 3, "#FFFFFF")]


def brush():
    bristles = [rect(x, 4, 4, 14, "#F5CBA7") for x in range(-26, 28, 7)]
    return [rect(-30, -12, 60, 18, "#A04000", "#5B2C06", 6), rect(-10, -30, 20, 20, "#D35400", "#5B2C06", 8)] + bristles


def cream_tube():
    return [poly([(-30, -10), (20, -16), (20, 16), (-30, 10)], "#EAF2F8", "#2874A6"),
            rect(20, -8, 14, 16, "#2874A6", None, 3), rect(-20, -4, 30, 8, "#5DADE2")]


TOOLS = [lambda: vacuum("#E74C3C"), sponge, lambda: spray("#3498DB"), lambda: cloth("#5DADE2"),
         lambda: vacuum("#8E44AD"), brush, cream_tube, lambda: spray("#27AE60"), lambda: cloth("#F1948A")]

# --- People and icons ---------------------------------------------------------------------


def chef(body, hat="#FFFFFF", hair="#5B3A1E"):
    return [rect(-50, 40, 100, 90, body, OUT, 30), rect(-14, 40, 28, 40, "#FFFFFF"),
            circle(0, 0, 42, "#F6C89F", OUT), ell(-30, -34, 60, 20, hair),
            rect(-34, -78, 68, 44, hat, OUT, 30), rect(-30, -44, 60, 14, hat, OUT, 2),
            circle(-14, 0, 5, "#2C3E50"), circle(14, 0, 5, "#2C3E50"),
            poly(arc_points(0, 14, 14, 10, 0, 180, 8), "#C0392B")]


def home_icon():
    return [circle(0, 0, 34, "#E67E22", "#FFFFFF", 4),
            poly([(0, -20), (22, 0), (-22, 0)], "#FFFFFF"), rect(-14, 0, 28, 18, "#FFFFFF"), rect(-5, 6, 10, 12, "#E67E22")]


def arrow_down(color="#F4D03F"):
    return [poly([(-14, -40), (14, -40), (14, -4), (30, -4), (0, 30), (-30, -4), (-14, -4)], color, "#7E5109", 3)]


def arrow_side(direction):
    s = 1 if direction > 0 else -1
    return [circle(0, 0, 34, "#3498DB", "#FFFFFF", 4),
            poly([(-14 * s, -18), (16 * s, 0), (-14 * s, 18)], "#FFFFFF")]


def hand():
    return [ell(-14, -6, 30, 40, "#F6C89F", OUT), rect(-8, -44, 12, 44, "#F6C89F", OUT, 10)]
