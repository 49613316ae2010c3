#!/usr/bin/env python3
"""Writes assets/library/photo.json: the photo mode's clips as placeholder art.

The stage clips are long timelines whose frame scripts live in C++; here they get the
children those scripts name, each placed over the frames where it is used, and a little
animation between the scripted frames. Run it again after a change; the output is
deterministic.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "library" / "photo.json"

symbols = []


def sym(cls, frames=1, children=None, labels=None, actions=None):
    s = {"class": cls, "frames": frames}
    if labels:
        s["labels"] = labels
    if actions:
        s["actions"] = actions
    s["children"] = children or []
    symbols.append(s)
    return s


def stop_at(*frames):
    return [{"frame": f, "do": "stop"} for f in frames]


# --- shapes -------------------------------------------------------------------------------

def ell(x, y, w, h, fill, line=None, lw=3, alpha=None):
    s = {"ellipse": [x, y, w, h], "fill": fill}
    if line:
        s["line"] = line
        s["lineWidth"] = lw
    if alpha is not None:
        s["fillAlpha"] = alpha
    return s


def rect(x, y, w, h, fill, corner=0, line=None, lw=3, alpha=None):
    s = {"rect": [x, y, w, h], "fill": fill}
    if corner:
        s["corner"] = corner
    if line:
        s["line"] = line
        s["lineWidth"] = lw
    if alpha is not None:
        s["fillAlpha"] = alpha
    return s


def poly(points, fill, line=None, lw=3):
    s = {"polygon": points, "fill": fill}
    if line:
        s["line"] = line
        s["lineWidth"] = lw
    return s


def circle(cx, cy, r, fill, line=None, lw=3):
    return ell(cx - r, cy - r, 2 * r, 2 * r, fill, line, lw)


BROWN = "#7A3B12"
OUTLINE = "#5A2A0A"

# Food drawn centred on the origin.
KIND_COLOURS = {1: ("#7A3B12", "#5A2A0A"), 2: ("#E3A33B", "#A8701E"), 3: ("#F08A5D", "#B85A32")}


def patty(kind, w=150, h=46):
    fill, line = KIND_COLOURS[kind]
    shapes = [ell(-w / 2, -h / 2, w, h, fill, line, 4)]
    if kind == 1:
        shapes += [ell(-40, -8, 22, 8, "#9C5A2C"), ell(10, -12, 26, 8, "#9C5A2C"), ell(-10, 4, 20, 7, "#9C5A2C")]
    elif kind == 2:
        shapes += [ell(-45, -10, 30, 10, "#F2C26B"), ell(5, -4, 36, 10, "#F2C26B")]
    else:
        shapes += [poly([[w / 2 - 10, 0], [w / 2 + 22, -18], [w / 2 + 22, 18]], fill, line, 3),
                   circle(-w / 2 + 26, -4, 5, "#FFFFFF"), circle(-w / 2 + 26, -4, 2.5, "#222222")]
    return shapes


def bun_top(w=190, h=90):
    shapes = [{"ellipse": [-w / 2, -h, w, 2 * h], "fill": "#D98E32", "line": OUTLINE, "lineWidth": 4},
              rect(-w / 2 - 2, 0, w + 4, h + 4, "#FFF7E8")]
    for sx, sy in [(-50, -60), (-10, -72), (30, -58), (-30, -35), (15, -38), (55, -30), (-62, -22)]:
        shapes.append(ell(sx, sy, 12, 7, "#FFF4D6"))
    return shapes


def bun_top_clean(w=190, h=80):
    # A dome with seeds, without the masking strip (for use on coloured backgrounds).
    pts = []
    import math
    for i in range(0, 21):
        a = math.pi * i / 20
        pts.append([round(-w / 2 * math.cos(a), 1), round(-h * math.sin(a), 1)])
    shapes = [poly(pts, "#D98E32", OUTLINE, 4)]
    for sx, sy in [(-50, -52), (-10, -64), (30, -50), (-30, -28), (15, -30), (55, -22), (-62, -16)]:
        shapes.append(ell(sx, sy, 12, 7, "#FFF4D6"))
    return shapes


def bun_bottom(w=190, h=36):
    return [rect(-w / 2, -h / 2, w, h, "#E8B04B", corner=30, line=OUTLINE, lw=4)]


def tomato_slice(r=42):
    return [circle(0, 0, r, "#E03C31", "#9E1F16", 3), circle(0, 0, r - 10, "#F0675C"),
            ell(-18, -14, 10, 14, "#FCE3A0"), ell(8, -16, 10, 14, "#FCE3A0"), ell(-6, 6, 10, 14, "#FCE3A0")]


def tomato(r=42):
    return [circle(0, 0, r, "#E03C31", "#9E1F16", 3), poly([[-14, -r + 4], [0, -r - 12], [14, -r + 4], [0, -r + 10]], "#3E8E2F"),
            ell(-r + 12, -r + 18, 18, 12, "#F58C82")]


def lettuce(w=200):
    pts = []
    for i in range(0, 11):
        x = -w / 2 + i * w / 10
        pts.append([x, -10 if i % 2 else 8])
    pts += [[w / 2, 16], [-w / 2, 16]]
    return [poly(pts, "#6AB04C", "#3E7A2A", 3)]


def cheese(w=170):
    return [poly([[-w / 2, -10], [w / 2, -10], [w / 2 - 10, 16], [-w / 2 + 10, 16]], "#F7CA3E", "#C99A16", 3),
            circle(-30, 2, 5, "#E0B020"), circle(25, 4, 4, "#E0B020")]


def onion(r=38):
    return [circle(0, 0, r, "#B678C8", "#7A3E8C", 3), circle(0, 0, r - 10, "#E7D3EE"), circle(0, 0, r - 18, "#B678C8"),
            circle(0, 0, r - 26, "#E7D3EE")]


def egg():
    return [ell(-26, -34, 52, 68, "#FFF8EE", "#C9B79C", 3)]


def fried_egg():
    return [poly([[-60, -10], [-40, -40], [0, -46], [40, -36], [62, -6], [44, 30], [0, 40], [-44, 30]], "#FFFFFF", "#D9D0C0", 3),
            circle(0, -2, 20, "#F7B500", "#D98E00", 2)]


def egg_box():
    return [rect(-70, -20, 140, 50, "#C9A27A", corner=10, line="#8A6A48", lw=3),
            ell(-58, -42, 34, 42, "#FFF8EE", "#C9B79C", 2), ell(-16, -44, 34, 44, "#FFF8EE", "#C9B79C", 2),
            ell(26, -42, 34, 42, "#FFF8EE", "#C9B79C", 2)]


def milk():
    return [rect(-32, -60, 64, 110, "#FFFFFF", corner=6, line="#3D7DD8", lw=3),
            poly([[-32, -60], [0, -86], [32, -60]], "#3D7DD8"), rect(-32, -20, 64, 30, "#9ED8F0")]


def salt():
    return [rect(-22, -40, 44, 76, "#FFFFFF", corner=12, line="#8A8A8A", lw=3), rect(-22, -52, 44, 18, "#B0B0B0", corner=6),
            circle(-8, -45, 3, "#555555"), circle(6, -45, 3, "#555555")]


def mince():
    return [ell(-60, -30, 120, 60, "#C0504D", "#8E2E2B", 3), ell(-40, -18, 30, 14, "#E07B78"),
            ell(0, -10, 36, 14, "#E07B78"), ell(-20, 6, 28, 12, "#E07B78")]


def breadcrumbs():
    return [rect(-40, -50, 80, 90, "#E8B04B", corner=10, line="#A8701E", lw=3)] + \
        [circle(x, y, 5, "#FFF1C9") for x, y in [(-20, -20), (0, -30), (18, -12), (-10, 4), (14, 14), (-22, 20)]]


def bowl(w=320, h=170):
    return [ell(-w / 2, -h / 2, w, h, "#E9F1F7", "#7A93A8", 5), ell(-w / 2 + 20, -h / 2 + 12, w - 40, h / 2, "#C9DCEA")]


def whisk():
    return [rect(-8, 20, 16, 70, "#8A5A3C", corner=8), ell(-30, -60, 60, 90, "#D8DEE4", "#8A949E", 4),
            ell(-16, -60, 32, 90, "#D8DEE4", "#8A949E", 3)]


def fridge():
    return [rect(-80, -140, 160, 280, "#F4F7FA", corner=16, line="#8A949E", lw=5), rect(-80, -40, 160, 6, "#8A949E"),
            rect(50, -120, 10, 60, "#8A949E", corner=5), rect(50, -20, 10, 80, "#8A949E", corner=5)]


def knife():
    return [poly([[-10, -120], [14, -120], [14, 10], [-10, 10]], "#D8DEE4", "#6A747E", 3),
            rect(-12, 10, 28, 70, "#8A5A3C", corner=10, line="#5A3A22", lw=3)]


def board(w=520, h=260):
    return [rect(-w / 2, -h / 2, w, h, "#D9A066", corner=30, line="#9C6A3A", lw=5), circle(w / 2 - 30, 0, 12, "#9C6A3A")]


def pan(r=150):
    return [rect(r - 10, -16, 190, 32, "#333333", corner=16), circle(0, 0, r, "#444444", "#222222", 6),
            circle(0, 0, r - 20, "#5A5A5A")]


def knob():
    return [circle(0, 0, 44, "#C0392B", "#7A1F16", 4), rect(-8, -40, 16, 40, "#FFFFFF", corner=6)]


def oil():
    return [rect(-26, -70, 52, 120, "#F6D55C", corner=14, line="#B8961E", lw=3), rect(-10, -96, 20, 30, "#3DA35D", corner=4)]


def oil_drop():
    return [poly([[0, -30], [18, 4], [0, 22], [-18, 4]], "#F6D55C", "#B8961E", 2)]


def bacon():
    return [poly([[-70, -14], [-30, -24], [10, -10], [50, -22], [74, -10], [70, 12], [30, 2], [-10, 14], [-50, 4], [-74, 12]],
                 "#D96C5F", "#9E3B30", 3), poly([[-60, -6], [-30, -14], [10, -2], [50, -14], [66, -6]], "#F5C6B8")]


def onion_rings():
    return [circle(-30, 0, 30, "#F2C26B", "#A8701E", 3), circle(-30, 0, 16, "#FFF7E8"),
            circle(30, 0, 30, "#F2C26B", "#A8701E", 3), circle(30, 0, 16, "#FFF7E8")]


def plate(w=320, h=110):
    return [ell(-w / 2, -h / 2, w, h, "#FFFFFF", "#B0BEC5", 4), ell(-w / 2 + 30, -h / 2 + 14, w - 60, h - 28, "#F2F6F8")]


def star(r=60, fill="#F6C667"):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append([round(rr * math.cos(a), 1), round(rr * math.sin(a), 1)])
    return [poly(pts, fill, "#C8702A", 4)]


def camera():
    return [rect(-60, -36, 120, 80, "#37474F", corner=14, line="#FFFFFF", lw=4), rect(-24, -50, 48, 20, "#37474F", corner=6),
            circle(0, 4, 26, "#90A4AE", "#FFFFFF", 4), circle(0, 4, 12, "#263238"), circle(40, -20, 6, "#F6C667")]


def door_x():
    # The exit: a door with an arrow.
    return [rect(-34, -44, 68, 88, "#8E5BD8", corner=10, line="#FFFFFF", lw=4), circle(18, 0, 5, "#FFFFFF"),
            poly([[-20, -8], [4, -8], [4, -18], [22, 0], [4, 18], [4, 8], [-20, 8]], "#FFFFFF")]


def hand_hint():
    return [ell(-22, -10, 44, 40, "#FFFFFF", "#8A5A3C", 3), rect(-8, -44, 16, 40, "#FFFFFF", corner=8, line="#8A5A3C", lw=3)]


# --- children -----------------------------------------------------------------------------

def child(name=None, symbol=None, shape=None, frames=None, x=0, y=0, **kw):
    c = {}
    if name:
        c["name"] = name
    if symbol:
        c["symbol"] = symbol
    if shape is not None:
        c["shape"] = shape
    if frames is not None:
        c["frames"] = frames if isinstance(frames, int) else list(frames)
    if x:
        c["x"] = x
    if y:
        c["y"] = y
    c.update(kw)
    return c


def move_keys(start, end, frm, to, step=2):
    """Keys moving a child from `frm` (dict) to `to` (dict) over frames start..end."""
    keys = []
    n = max(1, end - start)
    for f in range(start + 1, end + 1, step):
        t = (f - start) / n
        k = {"frame": f}
        for key in to:
            a, b = frm[key], to[key]
            k[key] = round(a + (b - a) * t, 1)
        keys.append(k)
    return keys


# --- shared small clips ---------------------------------------------------------------------

sym("TIP2", 20, [child("hand", shape=hand_hint(), keys=[{"frame": f, "y": (8 if (f // 5) % 2 else 0)} for f in range(2, 21)])])

sym("PhotoChefFace", 2, [
    child("eyes", shape=[circle(-14, -6, 5, "#222222"), circle(14, -6, 5, "#222222")]),
    child("mouth", shape=[rect(-12, 10, 24, 5, "#8E2E2B", corner=4)], frames=1),
    child("mouth", shape=[ell(-16, 6, 32, 16, "#8E2E2B")], frames=2),
], actions=stop_at(1, 2))

sym("PhotoChef", 2, [
    child("body", shape=[rect(-50, 40, 100, 120, "#FFFFFF", corner=30, line=BROWN, lw=3)], frames=1),
    child("body", shape=[rect(-50, 40, 100, 120, "#F7D1DC", corner=30, line="#8E2E55", lw=3)], frames=2),
    child("head", shape=[circle(0, 0, 42, "#F6C89F", BROWN, 3)]),
    child("hat", shape=[rect(-40, -86, 80, 50, "#FFFFFF", corner=30, line=BROWN, lw=3), rect(-44, -44, 88, 16, "#FFFFFF", line=BROWN, lw=3)], frames=1),
    child("hat", shape=[rect(-40, -86, 80, 50, "#E85D75", corner=30, line="#8E2E55", lw=3), rect(-44, -44, 88, 16, "#FFFFFF", line="#8E2E55", lw=3)], frames=2),
    child("mc", symbol="PhotoChefFace"),
], actions=stop_at(1, 2))

sym("PhotoKind", 3, [child("look", shape=patty(k), frames=k) for k in (1, 2, 3)], actions=stop_at(1, 2, 3))

# A plate holding a kind in its child `mc`.
sym("PhotoKindPlate", 1, [child("dish", shape=plate(240, 80)), child("mc", symbol="PhotoKind", y=-12)])
# A tray carried in the preparation's last drag.
sym("PhotoKindTray", 1, [child("tray", shape=[rect(-110, -40, 220, 80, "#B0BEC5", corner=20, line="#607D8B", lw=4)]),
                         child("mc", symbol="PhotoKind")], actions=stop_at(1))

# Rub area: 30 frames of kneading; its child `aa` is the area.
sym("PhotoRubPad", 1, [child("pad", shape=[ell(-90, -60, 180, 120, "#FFFFFF", alpha=0.01)])])
sym("元件123副本_1091", 30, [
    child("dough", shape=[ell(-80, -50, 160, 100, "#C0504D", "#8E2E2B", 4)],
          keys=[{"frame": f, "scaleX": round(0.7 + 0.5 * f / 30, 2), "scaleY": round(1.3 - 0.6 * f / 30, 2)} for f in range(2, 31)],
          scaleX=0.7, scaleY=1.3),
    child("aa", symbol="PhotoRubPad"),
])

# The small clips of the container.
sym("元件261_1374", 10, [child("spark", shape=star(30, "#FFFFFF"))])
sym("元件171_1373", 5, [child("spark", shape=star(24, "#F6C667"))])
sym("PhotoSparkle", 1, [child("s", shape=star(26, "#FFF3B0"))])
sym("元件189副本_1241", 24, [child("cc", symbol="PhotoSparkle", keys=[{"frame": f, "rotation": f * 12} for f in range(2, 25)])])
sym("元件58副本_1180", 1, [child("pic", shape=plate(200, 70))])

# Items: clips with two frames (waiting, armed: a glow ring) around a drawing.
def item(cls, shapes, ring=80):
    sym(cls, 2, [
        child("glow", shape=[circle(0, 0, ring, "#FFF3B0", "#F6C667", 4)], frames=2),
        child("art", shape=shapes),
    ], actions=stop_at(1, 2))


item("PhotoItemMilk", milk(), 90)
item("PhotoItemOnion", onion(), 60)
item("PhotoItemTomato", tomato(), 60)
item("PhotoItemEggBox", egg_box(), 84)
item("PhotoItemMince", mince(), 78)
item("PhotoItemCrumbs", breadcrumbs(), 70)
item("PhotoItemOil", oil(), 84)
item("PhotoItemPatty1", patty(1), 90)
item("PhotoItemEgg", egg(), 54)
item("PhotoItemBacon", bacon(), 86)
item("PhotoItemRings", onion_rings(), 76)
item("PhotoItemLettuce", lettuce(160), 96)
item("PhotoItemCheese", cheese(140), 86)
item("PhotoItemBunTop", bun_top_clean(150, 64), 90)

sym("PhotoFridge", 1, [child("art", shape=fridge())])
sym("PhotoWhisk", 1, [child("art", shape=whisk())])
sym("PhotoKnob", 1, [child("art", shape=knob())])
sym("PhotoBowl", 1, [child("art", shape=bowl())])
sym("PhotoBoard", 1, [child("art", shape=board())])
sym("PhotoPan", 1, [child("art", shape=pan())])
sym("PhotoPlate", 1, [child("art", shape=plate())])
sym("PhotoZone", 1, [child("art", shape=[circle(0, 0, 46, "#FFFFFF", "#F6C667", 4)]),
                     child("arrow", shape=[poly([[-14, -20], [14, -20], [14, 0], [26, 0], [0, 26], [-26, 0], [-14, 0]], "#F6C667")])])
sym("PhotoEggFollower", 1, [child("art", shape=egg())])
sym("PhotoOilDrop", 1, [child("art", shape=oil_drop())])
sym("PhotoKnife", 1, [child("art", shape=knife())])
sym("PhotoBasket", 1, [child("art", shape=[rect(-120, -40, 240, 90, "#C98B4B", corner=20, line="#8A5A2A", lw=4),
                                           rect(-120, -40, 240, 14, "#E0A86A", corner=6)])])

# Shadow under a waiting item.
SHADOW = [ell(-60, -14, 120, 28, "#000000", alpha=0.18)]

# --- the stage container ----------------------------------------------------------------------

KITCHEN = [rect(0, 0, 1280, 768, "#FCE9D2"), rect(0, 0, 1280, 300, "#F4D7B5"),
           rect(0, 540, 1280, 228, "#C98B4B"), rect(0, 540, 1280, 18, "#E0A86A")]
for x in range(60, 1280, 160):
    KITCHEN.append(rect(x, 60, 100, 100, "#FFF7EC", corner=10, line="#E6C9A6", lw=3))

sym("PhotoWinPopup", 14, [
    child("shade", shape=[rect(-640, -384, 1280, 768, "#000000", alpha=0.35)]),
    child("panel", shape=[rect(-260, -190, 520, 380, "#FFF3D6", corner=60, line="#C8702A", lw=8)],
          scaleX=0.3, scaleY=0.3, keys=[{"frame": f, "scaleX": min(1, round(0.3 + 0.07 * f, 2)), "scaleY": min(1, round(0.3 + 0.07 * f, 2))} for f in range(2, 15)]),
    child("star1", shape=star(70), y=-60, keys=[{"frame": f, "rotation": (f * 9) % 360} for f in range(2, 15)]),
    child("star2", shape=star(36), x=-150, y=-90),
    child("star3", shape=star(36), x=150, y=-90),
    child("nextBtn", symbol="copiebase_button_background42_1106", x=-100, y=80, frames=[2, 14]),
], actions=stop_at(1, 14))

sym("PhotoExitBtn", 1, [child("art", shape=door_x())])
sym("copiebase_button_background3copy2_1102", 1, [
    child("exitBtn", symbol="PhotoExitBtn", x=60, y=60),
])
sym("PhotoSaveBtn", 1, [child("art", shape=camera())])

sym("元件202_1037", 8, [
    child("kitchen", shape=KITCHEN),
    child("stepMC", symbol="元件1copy2_1038", frames=1),
    child("stepMC", symbol="元件14copy2_1107", frames=2),
    child("stepMC", symbol="元件15copy2_1125", frames=3),
    child("stepMC", symbol="元件16copy_1161", frames=4),
    child("stepMC", symbol="元件17copy2_1181", frames=5),
    child("stepMC", symbol="元件19copy_1213", frames=6),
    child("stepMC2", symbol="元件20copy2_1231", frames=7),
    child("stepMC2", symbol="元件186_1370", frames=8),
    child("charMc", symbol="PhotoChef", x=1130, y=330, frames=4),
    child("fb", symbol="Symbol19copy31_220", x=1010, y=140, frames=4),
    child("btnMore", symbol="base_button_background_1230", x=840, y=20, frames=5),
    child("moreGame", symbol="copiebase_button_background6_1212", x=840, y=20, frames=[6, 6]),
    child("showBtn", symbol="copiebase_button_background2_1360", x=1060, y=660, frames=7),
    child("btnReset", symbol="copiebase_button_background_1359", x=20, y=680, frames=7),
    child("moreGame", symbol="copiebase_button_background6_1212", x=840, y=20, frames=[8, 8]),
    child("btnSave", symbol="PhotoSaveBtn", x=1180, y=420, frames=8),
    child("btnReplay", symbol="copiebase_button_background3_1376", x=1060, y=540, frames=8),
    child("btnMore", symbol="base_button_background_1230", x=1060, y=650, frames=8),
    child("copiebase_button_background3copy2_1102", symbol="copiebase_button_background3copy2_1102", x=0, y=0),
    child("win", symbol="PhotoWinPopup", x=640, y=384, frames=[1, 6]),
], labels={"dd01": 7})

# The mode object: a short intro up to "startFrame", the container `main` hidden until then.
sym("GameMain2", 16, [
    child("bg", shape=[rect(0, 0, 1280, 768, "#FCE9D2")]),
    child("main", symbol="元件202_1037", visible=False),
    child("cameraIntro", symbol="PhotoSaveBtn", x=640, y=384, frames=[1, 15], scaleX=0.5, scaleY=0.5,
          keys=[{"frame": f, "scaleX": round(0.5 + 0.12 * f, 2), "scaleY": round(0.5 + 0.12 * f, 2), "alpha": round(max(0.0, 1 - f / 16), 2)} for f in range(2, 16)]),
], labels={"startFrame": 16})

import gen_photo_stages  # noqa: E402  (the stage timelines, which use the helpers above)

gen_photo_stages.build(globals())



def write(out, what, syms):
    text = "// " + what + "\n"
    text += "// Written by tools/photo/gen_photo.py; edit the generator, not this file.\n"
    text += "{\n  \"symbols\": [\n"
    text += ",\n".join("    " + json.dumps(s, ensure_ascii=False, separators=(", ", ": ")) for s in syms)
    text += "\n  ]\n}\n"
    out.write_text(text, encoding="utf-8")
    print(f"wrote {out.relative_to(ROOT)}: {len(syms)} symbols")


write(OUT, "The photo mode: mode object, stage container, stage timelines and their small clips.", symbols)

# Stages 4 to 6, each in a library file of its own; they use the helpers and clips above.
import gen_photo_fill  # noqa: E402
import gen_photo_build  # noqa: E402
import gen_photo_drinks  # noqa: E402

for module, name, what in ((gen_photo_fill, "photo_fill.json", "The photo mode's fillings stage."),
                           (gen_photo_build, "photo_build.json", "The photo mode's assembling stage."),
                           (gen_photo_drinks, "photo_drinks.json", "The photo mode's drinks stage.")):
    symbols = []
    module.build(globals())
    write(OUT.parent / name, what, symbols)
