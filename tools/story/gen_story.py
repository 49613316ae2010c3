#!/usr/bin/env python3
"""Writes assets/library/story.json: the story mode's clips with their placeholder art.

The long timelines (dirty surfaces, the bin's eight segments, the gauge strips, the bag)
are generated here frame by frame; the frame numbers, labels and instance names are the
ones the story mode's code relies on. Run it again after a change; the output is
deterministic.

    python3 tools/story/gen_story.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import art  # noqa: E402
from art import rect, ell, poly, circle, star  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "library", "story.json")

symbols = []


def sym(cls, frames=1, children=(), labels=None, actions=None):
    s = {"class": cls, "frames": frames}
    if labels:
        s["labels"] = labels
    if actions:
        s["actions"] = actions
    s["children"] = list(children)
    symbols.append(s)
    return s


def child(kind, value, name=None, frames=None, **place):
    c = {}
    if name:
        c["name"] = name
    c[kind] = value
    if frames is not None:
        c["frames"] = frames
    for k, v in place.items():
        if v is not None:
            c[k] = round(v, 3) if isinstance(v, float) else v
    return c


def shapes(value, **kw):
    return child("shape", value, **kw)


def use(symbol, **kw):
    return child("symbol", symbol, **kw)


STOP1 = [{"frame": 1, "do": "stop"}]
W, H = 1280, 768

# --- Pictures as symbols ------------------------------------------------------------------

for i, fn in enumerate(art.FOODS, 1):
    sym(f"StoryFood{i}", 1, [shapes(fn())])
for i, fn in enumerate(art.RUBBISH, 1):
    sym(f"StoryRubbish{i}", 1, [shapes(fn())])
for i, fn in enumerate(art.TOOLS, 1):
    sym(f"StoryTool{i}", 1, [shapes(fn())])

sym("StoryChef", 2, [shapes(art.chef("#3D7DD8"), frames=[1, 1]),
                     shapes(art.chef("#E85D75", "#FFF3D6", "#8E3B12"), frames=[2, 2])], actions=STOP1)

# The ten listed foods, one a frame: the bag's item.
sym("StoryFoodStrip", 10, [use(f"StoryFood{j}", frames=[j, j]) for j in range(1, 11)], actions=STOP1)

# Praise pop-up: six praise texts, then an empty "end".
praise_bg = [ell(-20, -20, 280, 120, "#FFFFFF", "#8E44AD", 4), star(250, 0, 22, "#F4D03F"), star(-6, 86, 16, "#F4D03F")]
sym("StoryPraiseMc", 7, [shapes(praise_bg, frames=[1, 6])] +
    [child("text", {"text": "", "size": 30, "bold": True, "color": "#8E44AD", "align": "center",
                    "box": [0, 0, 224, 64], "multiline": True}, name="txt", frames=[k, k], x=8, y=8)
     for k in range(1, 7)], labels={"end": 7})

# The mode's transition: a white veil that clears.
sym("StoryMaskAnim", 14, [shapes(rect(0, 0, W, H, "#FFFFFF"), frames=[2, 13],
                                 keys=[{"frame": f, "alpha": round(1 - (f - 2) / 12, 3)} for f in range(3, 14)])],
    actions=STOP1 + [{"frame": 14, "do": "stop"}])

sym("StoryExitBtn", 1, [shapes(art.home_icon())])

# --- Supermarket ----------------------------------------------------------------------------

SHELF_Y = [175, 305, 435]
SHELF_X = [140, 360, 580, 800]
PAGE1 = [1, 11, 2, 12, 3, 13, 4, 14, 5, 15, 16]
PAGE2 = [6, 17, 7, 18, 8, 19, 9, 20, 10, 21]
slots = {}
for page, items in ((0, PAGE1), (1, PAGE2)):
    for n, item in enumerate(items):
        slots[item] = (page * 1000 + SHELF_X[n % 4], SHELF_Y[n // 4])

for c in range(1, 22):
    sym(f"StoryShelfItem{c}", 2, [use(f"StoryFood{c}", frames=[1, 1]),
                                  shapes(ell(-40, 30, 80, 14, "#000000", alpha=0.15), frames=[2, 2])], actions=STOP1)

boards = []
for page in (0, 1):
    ox = page * 1000
    boards.append(rect(ox + 20, 90, 960, 400, "#E8C99B", "#8B5A2B", 16, 4))
    for y in SHELF_Y:
        boards.append(rect(ox + 30, y + 42, 940, 16, "#A0522D", "#5B3A1E", 4))
sym("StoryShelf", 1, [shapes(boards)] +
    [use(f"StoryShelfItem{c}", name=f"toolM{c}", x=slots[c][0], y=slots[c][1], scaleX=1.1, scaleY=1.1)
     for c in range(1, 22)])

sym("StoryArrowLeft", 1, [shapes(art.arrow_side(-1))])
sym("StoryArrowRight", 1, [shapes(art.arrow_side(1))])

sym("StoryTick", 2, [shapes(rect(-16, -16, 32, 32, "#FFFFFF", "#5B3A1E", 6)),
                     shapes(poly([(-12, 0), (-4, 10), (14, -12), (18, -8), (-4, 18), (-16, 4)], "#27AE60"),
                            frames=[2, 2])], actions=STOP1)

list_rows = []
for j in range(1, 11):
    col, row = (j - 1) % 2, (j - 1) // 2
    x, y = 60 + col * 125, 70 + row * 80
    list_rows.append(use(f"StoryFood{j}", x=x, y=y, scaleX=0.55, scaleY=0.55))
    list_rows.append(use("StoryTick", name=f"nn{j}", x=x + 52, y=y + 14))
sym("StoryListInner", 1, list_rows)
sym("StoryList", 1, [shapes([rect(0, 0, 260, 440, "#FFFDF0", "#8B5A2B", 18, 4), rect(90, -14, 80, 28, "#B0B7BF", "#5B3A1E", 8)]),
                     use("StoryListInner", name="ingredientsClip")])

basket_art = [poly([(-120, -30), (120, -30), (96, 70), (-96, 70)], "#D4A15A", "#7A4B1C", 4)] + \
    [rect(-110 + 22 * i, -24, 4, 88, "#B07B3A") for i in range(1, 10)] + \
    [rect(-128, -42, 256, 16, "#B07B3A", "#7A4B1C", 8)]
handle = [poly(art.arc_points(0, -40, 90, 70, 180, 360, 14) + art.arc_points(0, -40, 80, 60, 360, 180, 14), "#B07B3A")]
things = []
thing_pos = [(-80, -48), (-40, -56), (0, -60), (40, -56), (80, -48), (-60, -20), (-20, -26), (20, -26), (60, -20), (0, -36)]
for j in range(1, 11):
    x, y = thing_pos[j - 1]
    things.append(use(f"StoryFood{j}", name=f"thing{j}", x=x, y=y, scaleX=0.5, scaleY=0.5))
sym("Symbol7_767", 1, [use("StoryChef", name="charMc", x=-165, y=-40, scaleX=0.9, scaleY=0.9), shapes(handle)] +
    things + [shapes(basket_art)])

# Checkout: the cart holds items j on frames 1..j, so each frame shows one item fewer.
cart_art = [rect(-120, -50, 240, 90, "#BFC9CA", "#566573", 10, 4), rect(-130, -60, 20, 30, "#566573"),
            circle(-80, 60, 14, "#2C3E50"), circle(80, 60, 14, "#2C3E50")]
cart_items = []
for j in range(1, 11):
    col, row = (j - 1) % 5, (j - 1) // 5
    cart_items.append(use(f"StoryFood{j}", frames=[1, j], x=-88 + col * 44, y=-50 + row * 40, scaleX=0.42, scaleY=0.42))
sym("StoryCart", 11, cart_items + [shapes(cart_art)], actions=STOP1)

scanner = [rect(-90, -20, 180, 60, "#34495E", "#1B2631", 10, 3), rect(-60, -14, 120, 20, "#85929E", None, 6)]
sym("StoryScanner", 11, [shapes(scanner)] +
    [shapes(rect(-56, -60, 112, 44, "#E74C3C" if f % 2 else "#2ECC71", None, 6, alpha=0.55), frames=[f, f])
     for f in range(2, 12)], actions=STOP1)

amt_frames = [shapes([rect(-90, -50, 180, 100, "#1B2631", "#85929E", 12, 4)], frames=[1, 14])]
for k in range(1, 11):
    amt_frames.append(child("text", {"text": str(k * 3), "size": 44, "bold": True, "color": "#2ECC71", "align": "center",
                                     "box": [-80, -30, 160, 60]}, frames=[k, k]))
amt_frames.append(child("text", {"text": "30", "size": 54, "bold": True, "color": "#F4D03F", "align": "center",
                                 "box": [-80, -36, 160, 70]}, frames=[12, 12]))
amt_frames.append(shapes([circle(0, 0, 34, "#27AE60"), poly([(-16, 0), (-6, 12), (16, -12), (20, -6), (-6, 20), (-20, 6)], "#FFFFFF")],
                         frames=[13, 13]))
sym("StoryAmount", 14, amt_frames, labels={"end": 14})

bag_art = [poly([(-70, -50), (70, -50), (82, 80), (-82, 80)], "#E3C79F", "#8B5A2B", 4),
           poly(art.arc_points(0, -50, 36, 30, 180, 360, 10) + art.arc_points(0, -50, 28, 22, 360, 180, 10), "#8B5A2B")]
fall = [{"frame": f, "y": -130 + (f - 2) * 16} for f in range(3, 10)]
sym("Symbol71_765", 15, [use("StoryFoodStrip", name="nn", frames=[2, 13], y=-130, scaleX=0.6, scaleY=0.6, keys=fall),
                         use("StoryFoodStrip", name="nn", frames=[14, 15], y=-50, scaleX=0.5, scaleY=0.5),
                         shapes(bag_art)])

counter_bg = [rect(0, 0, W, H, "#F9E4C8"), rect(0, 470, W, 298, "#B9770E"), rect(0, 460, W, 24, "#7E5109"),
              rect(40, 90, 220, 300, "#D6EAF8", "#5D6D7E", 10, 3)]
sym("Symbol72_741", 1, [shapes(counter_bg), use("StoryChef", name="charMc", x=150, y=320, scaleX=1.2, scaleY=1.2),
                        use("StoryCart", name="backmc", x=330, y=560), use("StoryScanner", name="scann", x=620, y=560),
                        use("StoryAmount", name="amt", x=620, y=380), use("Symbol71_765", name="basketMc1", x=900, y=560)])

# Target marker: the frame names the target, hitMc is its area.
marker = [shapes([])]
targets = {2: (235, 590, 260, 170), 3: (330, 560, 260, 140), 4: (620, 560, 200, 100), 5: (900, 570, 190, 170)}
marker_children = []
for f, (cx, cy, w, h) in targets.items():
    marker_children.append(shapes([rect(cx - w / 2, cy - h / 2, w, h, "#F4D03F", "#F39C12", 20, 4, alpha=0.18)],
                                  name="hitMc", frames=[f, f]))
    marker_children.append(shapes(art.arrow_down(), frames=[f, f], x=cx, y=cy - h / 2 - 40))
sym("StoryMarker", 5, marker_children, actions=STOP1)

proxy = [use(f"StoryFood{c}", frames=[c + 2, c + 2], scaleX=1.1, scaleY=1.1) for c in range(1, 22)]
proxy += [use(f"StoryFood{k}", frames=[23 + k, 23 + k]) for k in range(1, 11)]
proxy += [shapes(rect(-30, -30, 60, 60, "#000000", alpha=0.0), name="hitMc")]
sym("StoryShopProxy", 33, proxy, actions=STOP1)

cross = [circle(0, 0, 60, "#E74C3C", "#FFFFFF", 5), poly([(-30, -22), (-22, -30), (30, 22), (22, 30)], "#FFFFFF"),
         poly([(22, -30), (30, -22), (-22, 30), (-30, 22)], "#FFFFFF")]
pop = [{"frame": f, "scaleX": round(0.4 + 0.15 * (f - 2), 2), "scaleY": round(0.4 + 0.15 * (f - 2), 2)} for f in range(3, 7)]
sym("StoryWrongAnim", 24, [shapes(cross, frames=[2, 23], x=100, y=-50, scaleX=0.4, scaleY=0.4, keys=pop),
                           use("dde1_790", frames=[2, 23], y=30)], actions=STOP1 + [{"frame": 24, "do": "stop"}])


def centred_caption(cls, caption):
    sym(cls, 1, [use(caption, x=-80, y=-26, scaleX=0.8, scaleY=0.8)])


centred_caption("StoryNextBtn", "Symbol99_1023")
centred_caption("StoryShopDoneBtn", "Symbol68_684")

shop_bg = [rect(0, 0, W, H, "#FCEBD0"), rect(0, 500, W, 268, "#D5B48A"),
           rect(1000, 0, 280, 500, "#F6DDBA")]
sym("purchaseeecopy_711", 1, [
    shapes(shop_bg),
    shapes(rect(0, 80, 1000, 420, "#FFFFFF"), mask=True),
    use("StoryShelf", name="tool"),
    use("StoryArrowLeft", name="ar1", x=50, y=300),
    use("StoryArrowRight", name="ar2", x=950, y=300),
    use("StoryList", name="ingredientsClip", x=1005, y=140),
    use("Symbol7_767", name="basketMc", x=1000, y=590),
    use("Symbol72_741", name="billingmc"),
    use("StoryMarker", name="arrMc01"),
    use("StoryPraiseMc", name="dreamMc", x=520, y=200),
    use("StoryWrongAnim", name="wrongAnim", x=540, y=230),
    use("StoryNextBtn", name="nextbut", x=1000, y=720),
    use("StoryShopDoneBtn", name="donebut", x=1000, y=720),
    use("StoryShopProxy", name="dragMc", x=2000, y=300),
], labels={"page1": 1})

# --- Kitchen ------------------------------------------------------------------------------


def dirt_blobs(w, h, color="#7E5A3C"):
    return [ell(w * 0.1, h * 0.2, w * 0.3, h * 0.25, color, alpha=0.8), ell(w * 0.55, h * 0.15, w * 0.3, h * 0.3, color, alpha=0.7),
            ell(w * 0.3, h * 0.55, w * 0.4, h * 0.3, color, alpha=0.75), ell(w * 0.7, h * 0.6, w * 0.2, h * 0.25, color, alpha=0.8)]


def sparkles(w, h):
    return [star(w * 0.2, h * 0.2, 10, "#FFFFFF"), star(w * 0.8, h * 0.3, 12, "#FFFFFF"), star(w * 0.5, h * 0.8, 9, "#FFFFFF")]


def fade_keys(first, last, start=1.0):
    n = last - first
    return [{"frame": f, "alpha": round(start * (last - f) / n, 3)} for f in range(first + 1, last + 1)]


def glow(w, h, frames):
    return shapes(rect(-8, -8, w + 16, h + 16, None, "#F4D03F", 16, 5), frames=frames)


def scrub_surface(cls, base, w, h, dirt_color="#7E5A3C"):
    """51 frames: 1 dirty, 2 tool taken, 3..51 scrubbed, 51 clean."""
    sym(cls, 51, [shapes(base), shapes(dirt_blobs(w, h, dirt_color), frames=[1, 51], keys=fade_keys(2, 51)),
                  glow(w, h, [2, 50]), shapes(sparkles(w, h), frames=[51, 51])], actions=STOP1)


def spray_surface(cls, base, w, h):
    """75 frames: 1 dirty, 2 ready, 3..25 foam grows, 26 tool taken, 26..75 scrubbed, 75 clean."""
    foam_grow = [{"frame": f, "scaleX": round(0.2 + 0.8 * (f - 3) / 22, 3), "scaleY": round(0.2 + 0.8 * (f - 3) / 22, 3)}
                 for f in range(4, 26)]
    foam_fade = [{"frame": f, "alpha": round((75 - f) / 49, 3)} for f in range(27, 75)]
    foam = [circle(0, 0, 18, "#FFFFFF", "#AED6F1"), circle(30, 10, 14, "#FFFFFF", "#AED6F1"), circle(-28, 14, 15, "#FFFFFF", "#AED6F1"),
            circle(10, -24, 12, "#FFFFFF", "#AED6F1")]
    sym(cls, 75, [shapes(base), shapes(dirt_blobs(w, h), frames=[1, 75], keys=fade_keys(26, 75)),
                  shapes(foam, frames=[3, 74], x=w / 2, y=h / 2, scaleX=0.2, scaleY=0.2, keys=foam_grow + foam_fade),
                  glow(w, h, [2, 2]), glow(w, h, [26, 74]), shapes(sparkles(w, h), frames=[75, 75])])


plate = lambda: [ell(0, 0, 90, 56, "#FFFFFF", "#7F8C8D", 3), ell(16, 10, 58, 36, None, "#BDC3C7", 2)]
window = lambda: [rect(0, 0, 170, 130, "#AED6F1", "#FFFFFF", 6, 8), rect(82, 0, 6, 130, "#FFFFFF"), rect(0, 62, 170, 6, "#FFFFFF")]
rug = lambda: [ell(0, 0, 260, 90, "#C0392B", "#7B241C", 4), ell(30, 14, 200, 62, None, "#F5B041", 3)]
spot = lambda: [ell(0, 0, 130, 60, "#D7BDE2", None, alpha=0.0)]
stove = lambda: [rect(0, 0, 150, 40, "#566573", "#212F3D", 6, 3), ell(14, 6, 50, 26, "#212F3D"), ell(86, 6, 50, 26, "#212F3D")]
fridge = lambda: [rect(0, 0, 170, 370, "#EBF5FB", "#5D6D7E", 14, 4), rect(0, 130, 170, 6, "#5D6D7E"),
                  rect(140, 40, 10, 60, "#85929E", None, 4), rect(140, 170, 10, 90, "#85929E", None, 4)]

scrub_surface("StorySurfaceRug", rug(), 260, 90, "#5D4037")
scrub_surface("StorySurfacePlate", plate(), 90, 56, "#A04000")
scrub_surface("StorySurfaceFloor", spot(), 130, 60, "#6E2C00")
scrub_surface("StorySurfaceStove", stove(), 150, 40, "#1C1C1C")
spray_surface("d5_825", window(), 170, 130)
spray_surface("d6_826", window(), 170, 130)
spray_surface("d7_827", fridge(), 170, 370)

# The oven: 1 idle, 2 ready, 3 first prompt, 4..33 door opens and cream goes on,
# 33 second prompt, 34..61 wiped clean.
oven = [rect(0, 0, 190, 200, "#AAB7B8", "#424949", 12, 4), rect(10, 10, 170, 26, "#717D7E", None, 6),
        circle(40, 23, 8, "#E74C3C"), circle(80, 23, 8, "#212F3D"), circle(120, 23, 8, "#212F3D")]
door_open = [{"frame": f, "scaleY": round(1 - 0.7 * (f - 4) / 10, 3)} for f in range(5, 15)]
cream = [circle(40, 90, 14, "#FDFEFE", "#D5DBDB"), circle(90, 110, 16, "#FDFEFE", "#D5DBDB"), circle(140, 90, 12, "#FDFEFE", "#D5DBDB")]
cream_in = [{"frame": f, "alpha": round((f - 14) / 19, 3)} for f in range(15, 34)]
sym("Symbol4_793", 61, [
    shapes(oven),
    shapes(rect(16, 48, 158, 132, "#17202A", None, 8), name="hit1"),
    shapes(dirt_blobs(158, 132, "#4A235A"), x=16, y=48, frames=[1, 61], keys=fade_keys(33, 61)),
    shapes(cream, frames=[14, 61], alpha=0.0, keys=cream_in + fade_keys(33, 61)),
    shapes([rect(16, 48, 158, 132, "#7F8C8D", "#424949", 8, 3), rect(60, 60, 70, 8, "#D5DBDB", None, 4)],
           frames=[1, 14], keys=door_open),
    glow(190, 200, [2, 60]),
    shapes(sparkles(190, 200), frames=[61, 61]),
])

# The bin: eight segments of ten frames; segment k opens at 10k-8 (label "k<k>").
lid_keys, piece_keys = [], []
for k in range(1, 9):
    a = 10 * k - 8
    lid_keys += [{"frame": a, "rotation": -40, "y": 520}, {"frame": a + 7, "rotation": 0, "y": 540}]
    piece_keys += [{"frame": a, "y": 430, "alpha": 1}, {"frame": a + 2, "y": 480}, {"frame": a + 4, "y": 540},
                   {"frame": a + 6, "alpha": 0}]
bin_body = [poly([(500, 550), (640, 550), (625, 720), (515, 720)], "#27AE60", "#145A32", 4)] + \
    [rect(530 + 22 * i, 570, 6, 130, "#1E8449") for i in range(4)]
sym("dustbin_831", 81, [
    shapes(bin_body),
    shapes(ell(-20, -20, 40, 40, "#F4D03F", "#7E5109"), x=570, y=430, alpha=0.0, keys=piece_keys),
    shapes([rect(-76, -16, 152, 20, "#1E8449", "#145A32", 8, 4), rect(-16, -28, 32, 14, "#145A32", None, 6)],
           x=570, y=540, keys=lid_keys),
], labels={f"k{k}": 10 * k - 8 for k in range(1, 9)})

# Rubbish: 1 lying, 2 pickable, 3 gone.
for i in range(1, 9):
    sym(f"StoryRubbishItem{i}", 3, [use(f"StoryRubbish{i}", frames=[1, 2]),
                                    shapes(circle(0, 0, 46, None, "#F4D03F", 3), frames=[2, 2])], actions=STOP1)

kitchen_bg = [rect(0, 0, W, 440, "#F3E5C8")] + [rect(0, y, W, 2, "#E5CFA5") for y in range(40, 440, 40)] + \
    [rect(0, 440, W, 328, "#C9A77C")] + [rect(x, 440, 2, 328, "#B08D5E") for x in range(80, W, 80)] + \
    [rect(170, 300, 560, 26, "#8B5A2B", "#5B3A1E", 4, 3), rect(180, 326, 540, 114, "#D4A15A", "#8B5A2B", 4, 3),
     rect(440, 336, 4, 94, "#8B5A2B")]
rubbish_pos = [(230, 500), (420, 495), (560, 700), (700, 480), (990, 560), (1010, 710), (340, 730), (470, 600)]
sym("StoryKitchen", 1, [
    shapes(kitchen_bg),
    use("d5_825", name="d5", x=300, y=110),
    use("d6_826", name="d6", x=520, y=110),
    use("StorySurfacePlate", name="d2", x=230, y=256),
    use("StorySurfacePlate", name="d3", x=330, y=256),
    use("StorySurfacePlate", name="d4", x=430, y=256),
    use("StorySurfaceStove", name="d9", x=560, y=266),
    use("Symbol4_793", name="d10", x=790, y=240),
    use("d7_827", name="d11", x=1030, y=120),
    use("StorySurfaceRug", name="d1", x=170, y=570),
    use("StorySurfaceFloor", name="d7", x=600, y=530),
    use("StorySurfaceFloor", name="d8", x=800, y=640),
] + [use(f"StoryRubbishItem{i}", name=f"p{i}", x=x, y=y) for i, (x, y) in enumerate(rubbish_pos, 1)] + [
    use("dustbin_831", name="dustBin", x=-666),
])
# The floor stains need something to show while dirty.
for s in symbols:
    if s["class"] == "StorySurfaceFloor":
        s["children"][0] = shapes([ell(0, 0, 130, 60, "#C9A77C")])

TOOL_Y = [130 + 70 * i for i in range(9)]
for n in range(1, 10):
    sym(f"StoryToolBtn{n}", 2, [shapes(circle(0, 0, 32, "#FFFFFF", "#8B5A2B", 3)), use(f"StoryTool{n}", frames=[1, 1], scaleX=0.7, scaleY=0.7)],
        actions=STOP1)
sym("StoryToolShelf", 6, [shapes([rect(12, 86, 116, 648, "#A0522D", "#5B3A1E", 16, 4)])] +
    [use(f"StoryToolBtn{n}", name=f"tool{n}", x=70, y=TOOL_Y[n - 1]) for n in range(1, 10)], actions=STOP1)


def strip(cls, frames):
    keys = [{"frame": f, "scaleX": round(max(0.002, (f - 1) / (frames - 1)), 4)} for f in range(2, frames + 1)]
    sym(cls, frames, [shapes(rect(0, 0, 380, 26, "#58D68D", None, 10), scaleX=0.002, keys=keys)])


strip("Symbol21copy_835", 50)
strip("Symbol21copy2_836", 100)
strip("Symbol21copy3_837", 150)
strip("Symbol21copy4_838", 200)
gauge_frame = [rect(0, 0, 400, 46, "#FFFFFF", "#5B3A1E", 22, 4), star(412, 22, 20, "#F4D03F")]
sym("StoryGauge", 4, [shapes(gauge_frame, frames=[2, 4]),
                      use("Symbol21copy_835", name="bar", frames=[2, 2], x=10, y=10),
                      use("Symbol21copy2_836", name="bar", frames=[3, 3], x=10, y=10),
                      use("Symbol21copy3_837", name="bar", frames=[4, 4], x=10, y=10)], actions=STOP1)

# Arrow hints: 2..10 point at tool 1..9; 12 at the bin; 13 and 14 the oven's prompts.
hint = []
for n in range(1, 10):
    hint.append(shapes([poly([(0, 0), (40, -26), (40, -10), (80, -10), (80, 10), (40, 10), (40, 26)], "#F4D03F", "#7E5109", 3)],
                       frames=[n + 1, n + 1], x=110, y=TOOL_Y[n - 1]))
hint.append(shapes(art.arrow_down(), frames=[12, 12], x=144, y=470))
sym("StoryPromptBtn", 1, [shapes([circle(0, 0, 44, "#F4D03F", "#FFFFFF", 5)]), shapes(art.hand(), x=4, y=10)])
hint.append(use("StoryPromptBtn", name="bbtn1", frames=[13, 13], x=885, y=330))
hint.append(use("StoryPromptBtn", name="bbtn1", frames=[14, 14], x=885, y=330))
sym("StoryArrowHints", 14, hint, actions=STOP1)

proxy = [use(f"StoryRubbish{i}", frames=[i + 1, i + 1]) for i in range(1, 9)]
proxy += [use(f"StoryTool{n}", frames=[n + 10, n + 10], scaleX=1.2, scaleY=1.2) for n in range(1, 10)]
proxy += [shapes(rect(-26, -26, 52, 52, "#000000", alpha=0.0), name="hitMc")]
sym("dragccd2_853", 19, proxy)

# --- Small story clips ----------------------------------------------------------------------

burst = [star(0, 0, 50, "#F4D03F"), circle(0, 0, 20, "#FFFFFF")]
sym("元件19_420", 18, [shapes(burst, scaleX=0.2, scaleY=0.2,
                             keys=[{"frame": f, "scaleX": round(0.2 + 0.05 * f, 2), "scaleY": round(0.2 + 0.05 * f, 2),
                                    "rotation": f * 10} for f in range(2, 19)])])
whisk = [ell(-40, 0, 80, 40, "#D5D8DC", "#566573", 3), ell(-30, -8, 60, 24, "#FDFEFE")]
sym("元件2a_288", 30, [shapes(whisk),
                      shapes([rect(-4, -70, 8, 60, "#7F8C8D"), ell(-14, -20, 28, 30, None, "#7F8C8D", 3)],
                             keys=[{"frame": f, "rotation": (-20 if f % 10 < 5 else 20)} for f in range(2, 31)])])

cover_bg = [rect(0, 0, W, H, "#FFE8C2"), circle(640, 300, 250, "#FFD08A")]
sym("元件2copy1_699", 4, [
    shapes(cover_bg),
    shapes(art.bun(), x=640, y=230, scaleX=3, scaleY=2),
    shapes(art.lettuce(), x=640, y=330, scaleX=3.2, scaleY=1),
    shapes(art.meat(), x=640, y=370, scaleX=3, scaleY=1),
    shapes([rect(-130, -14, 260, 34, "#C97A2B", "#5B3A1E", 16, 3)], x=640, y=420),
    use("StoryChef", name="charMc", x=280, y=380, scaleX=1.4, scaleY=1.4),
    use("Symbol2copy2_22", name="btnPlay1", x=540, y=600),
    use("RateUsBtn", name="rateus_btn", x=40, y=668),
])

# --- Cooking: the step container and the nine step clips ---------------------------------------

sym("StoryFace", 3, [shapes([circle(-14, 0, 5, "#2C3E50"), circle(14, 0, 5, "#2C3E50"),
                             poly(art.arc_points(0, 14, 14, 10, 0, 180, 8), "#C0392B")], frames=[1, 2]),
                     shapes([circle(-14, 0, 5, "#2C3E50"), circle(14, 0, 5, "#2C3E50"),
                             poly(art.arc_points(0, 26, 14, 10, 180, 360, 8), "#C0392B")], frames=[3, 3])],
    actions=STOP1)


def faceless_chef(body, hat="#FFFFFF", hair="#5B3A1E"):
    return art.chef(body, hat, hair)[:6]


sym("StoryCookChef", 2, [shapes(faceless_chef("#3D7DD8"), frames=[1, 1]),
                         shapes(faceless_chef("#E85D75", "#FFF3D6", "#8E3B12"), frames=[2, 2]),
                         use("StoryFace", name="mc")], actions=STOP1)

BOARD = [rect(360, 380, 560, 220, "#D4A15A", "#7A4B1C", 24, 4), rect(380, 400, 520, 180, "#E0B676", None, 18)]


def stir_set():
    return [use("StoryHint", name="whirlMC", visible=False), use("StoryHint", name="stepProgressBar", visible=False),
            use("StoryHint", name="showCircle", visible=False)]


sym("StoryHint", 10, [shapes(art.hand(), keys=[{"frame": f, "y": (0 if f % 5 < 3 else 8)} for f in range(2, 11)])])
sym("StoryHintPulse", 1, [use("StoryHint", name="pl")])
sym("StoryHintPulse5", 1, [child("symbol", "StoryHintPulseInner", name="pl")])
sym("StoryHintPulseInner", 1, [use("StoryHint", name="pl1")])
sym("StoryKnife", 1, [shapes([rect(-10, -120, 20, 50, "#6B4226", "#3B2414", 8, 2),
                              poly([(-16, -72), (16, -72), (12, 10), (-16, 0)], "#D9DDE3", "#6E7781", 2)])])


def cut_row(cls, frames, food, cuts, cut_frames, knife=True, scale=3.0):
    """One row of a cutting step: the food on the board, a hold-to-cut hotspot on each cut
    frame, a slice line from the frame after each cut on."""
    kids = [shapes(BOARD), shapes(food(), x=640, y=490, scaleX=scale, scaleY=scale * 0.75)]
    span = 100 * scale / 3
    xs = [640 - span + 2 * span * (k + 1) / (cuts + 1) for k in range(cuts)]
    for k, f in enumerate(cut_frames):
        kids.append(shapes(rect(xs[k] - 3, 420, 6, 140, "#FFFFFF", "#7A4B1C", 2, 2), frames=[f + 1, frames]))
        kids.append(use("StageCut1", name="cut", frames=[f, f], x=xs[k] - 20, y=410, scaleX=0.25, scaleY=1.4))
    if knife:
        kids.append(use("StoryKnife", name="knif", x=640, y=300))
    sym(cls, frames, kids + stir_set())


cut_row("Step1Main", 20, art.tomato, 7, [2, 4, 6, 8, 10, 12, 14])
cut_row("元件10_299", 12, art.onion, 4, [2, 4, 7, 9])
cut_row("元件11_301", 20, art.lettuce, 8, [2, 3, 4, 5, 6, 7, 8, 9])
cut_row("元件12_303", 27, art.cheese, 1, [2], knife=False)


def goods_clip(cls, frames, goods, labels, target_pos=(520, 420), extra=(), hints=("handsIndex1", "handsIndex2"),
               shadows=True, content=()):
    """A put-down step: goods with shadows around a bowl; the bowl's box starts at its origin."""
    bowl = [ell(0, 20, 240, 120, "#ECF0F1", "#7F8C8D", 4), ell(16, 30, 208, 50, "#BFC9CA")]
    kids = [shapes([rect(0, 560, W, 208, "#A9CCE3")]), use("StoryBowl", name="bowl", x=target_pos[0], y=target_pos[1])]
    kids += list(content)
    for name, (x, y, food) in goods.items():
        if shadows:
            kids.append(shapes(ell(-40, 34, 80, 16, "#000000", alpha=0.2), name=name + "_shadow", x=x, y=y))
        kids.append(use(f"StoryFood{food}", name=name, x=x, y=y))
    for h in hints:
        kids.append(use("StoryHint", name=h, x=target_pos[0] + 120, y=target_pos[1] - 40))
    kids += list(extra)
    sym(cls, frames, kids, labels=labels)


sym("StoryBowl", 1, [shapes([ell(0, 20, 240, 120, "#ECF0F1", "#7F8C8D", 4), ell(16, 30, 208, 50, "#BFC9CA")])])


def in_bowl(food, frame_from, frames, dx):
    return use(f"StoryFood{food}", frames=[frame_from, frames], x=640 + dx, y=470, scaleX=0.6, scaleY=0.6)


# Step 4: tap a good, tap the bowl, five times.
g4 = {"a": (200, 260, 5), "b": (330, 220, 8), "c": (460, 200, 6), "d": (870, 200, 12), "e": (1000, 260, 4)}
l4 = {"step1": 1, "step2": 44, "step3": 97, "step4": 150, "step5": 165}
extra4 = [use("StoryHintPulse", name=f"explain{k}", x=150 + 60 * k, y=120) for k in range(1, 5)]
extra4 += [use("StoryHintPulse5", name="explain5", x=450, y=120), use("StoryHint", name="handMC2", x=760, y=380)]
extra4 += [use("StoryHint", name=f"handMC{n}", x=g4[n][0] + 30, y=g4[n][1] - 70) for n in "abcde"]
extra4 += [use("StoryIndexBox", name="IndexBox", x=1120, y=120), use("StoryHint", name="bind0", visible=False)]
sym("StoryIndexInner", 5, [use(f"StoryFood{f}", frames=[k, k], scaleX=0.8, scaleY=0.8)
                           for k, f in enumerate([5, 8, 6, 12, 4], 1)], actions=STOP1)
sym("StoryIndexBox", 1, [shapes(rect(-60, -60, 120, 120, "#FFFFFF", "#8B5A2B", 16, 4)), use("StoryIndexInner", name="indexMC")])
goods_clip("元件16_310", 175, g4, l4, extra=extra4 + stir_set(), hints=(),
           content=[in_bowl(f, l4[f"step{k}"] + 1, 175, -60 + 30 * (k - 1)) for k, f in enumerate([5, 8, 6, 12, 4], 1)])

# Step 5: drag three goods into the pan.
g5 = {"a": (220, 260, 5), "b": (640, 200, 6), "c": (1060, 260, 1)}
l5 = {"step1": 1, "step2": 60, "step3": 122}
goods_clip("元件35_353", 200, g5, l5, extra=stir_set(),
           content=[in_bowl(f, l5[f"step{k}"] + 1, 200, -40 + 40 * (k - 1)) for k, f in enumerate([5, 6, 1], 1)])

# Step 6: a into the bowl, then two patties and two buns onto their places.
sym("StoryPanSpot", 2, [shapes(circle(0, 0, 50, "#566573", "#212F3D", 4)), use("StoryFood5", frames=[1, 1], scaleX=0.8, scaleY=0.8),
                        use("StoryFood1", frames=[2, 2], scaleX=0.9, scaleY=0.9)], actions=STOP1)
drops6 = [use("StoryPanSpot", name=n, x=x, y=y, alpha=0.4) for n, x, y in
          [("b1", 540, 660), ("b2", 740, 660), ("d1", 330, 660), ("d2", 950, 660)]]
g6 = {"a": (220, 250, 7), "a1": (420, 200, 5), "a2": (560, 200, 5), "c1": (860, 200, 1), "c2": (1000, 200, 1)}
l6 = {"step1": 1, "step2": 100, "step3": 250}
goods_clip("元件45_364", 420, g6, l6, extra=drops6)
for s_ in symbols:
    if s_["class"] == "元件45_364":
        for c in s_["children"]:
            if c.get("name") in ("a1_shadow", "a2_shadow", "c1_shadow", "c2_shadow"):
                c.clear()
        s_["children"] = [c for c in s_["children"] if c]

# Step 7: eighteen goods onto the plate, one after the other.
names7 = ["a", "b", "c", "d", "e", "ba", "bb", "a2", "b2", "c2", "d2", "e2", "ba2", "bb2", "aa1", "bb1", "aa2", "bbb2"]
labels7 = ["step1", "step2", "step3", "step4", "step5", "step6", "step7", "step21", "step22", "step23", "step24",
           "step25", "step26", "step27", "stepA1", "stepB1", "stepA2", "stepB2"]
frames7 = [1, 17, 33, 49, 65, 81, 97, 113, 129, 145, 161, 177, 193, 209, 225, 241, 257, 273]
foods7 = [1, 5, 4, 2, 3, 6, 9, 1, 5, 4, 2, 3, 6, 9, 7, 10, 7, 10]
g7 = {}
for k, n in enumerate(names7):
    col, row = k % 9, k // 9
    g7[n] = (100 + col * 130, 215 + row * 135, foods7[k])
goods_clip("元件57_384", 300, g7, dict(zip(labels7, frames7)), target_pos=(520, 470), shadows=False,
           content=[use(f"StoryFood{foods7[k]}", frames=[frames7[k] + 1, 300], x=640, y=560 - 4 * k, scaleX=1.2, scaleY=0.5)
                    for k in range(18)])
for s_ in symbols:
    if s_["class"] == "元件57_384":
        for n in ("aa1", "bb1", "aa2", "bb2"):
            x, y, _ = g7["bbb2" if n == "bb2" else n]
            s_["children"].append(shapes(ell(-40, 34, 80, 16, "#000000", alpha=0.2), name=n + "_shadow", x=x, y=y))

# Step 8: four cheese slices onto the four burgers; each drop plays the slice landing.
for k in range(1, 5):
    sym(f"StoryDrop{k}", 12, [shapes(art.bun()[:2], y=20, scaleX=1.2, scaleY=0.6),
                              use("StoryFood4", frames=[2, 12], y=-60, scaleX=0.9, scaleY=0.5,
                                  keys=[{"frame": f, "y": -60 + (f - 2) * 6} for f in range(3, 12)]),
                              shapes(art.bun(), frames=[1, 12], y=-20, scaleX=1.2, scaleY=0.7, alpha=0.25)],
        actions=STOP1)
drops8 = [use(f"StoryDrop{k}", name=f"b{k}", x=280 + 240 * (k - 1), y=560) for k in range(1, 5)]
goods8 = []
for k in range(1, 5):
    goods8.append(shapes(ell(-40, 34, 80, 16, "#000000", alpha=0.2), name=f"a{k}_shadow", x=280 + 240 * (k - 1), y=230))
    goods8.append(use("StoryFood4", name=f"a{k}", x=280 + 240 * (k - 1), y=230))
sym("StoryStep9Clip", 1, [shapes([rect(0, 600, W, 168, "#A9CCE3")])] + drops8 + goods8)

sym("ReplayBtnLink", 1, [shapes([circle(0, 0, 30, "#27AE60", "#FFFFFF", 4),
                                   poly(art.arc_points(0, 0, 16, 16, -60, 220, 10) + art.arc_points(0, 0, 9, 9, 220, -60, 10), "#FFFFFF"),
                                   poly([(8, -22), (22, -12), (6, -4)], "#FFFFFF")])])

finished = [rect(380, 500, 520, 30, "#ECF0F1", "#7F8C8D", 16, 3)]
sym("StoryFinishedBurger", 1, [shapes(finished), shapes(art.bun()[:1], x=640, y=470, scaleX=3, scaleY=1.5),
                               shapes(art.meat(), x=640, y=450, scaleX=2.8, scaleY=0.5),
                               shapes(art.cheese()[:1], x=640, y=425, scaleX=2.6, scaleY=0.4),
                               shapes(art.lettuce(), x=640, y=410, scaleX=2.8, scaleY=0.5),
                               shapes(art.bun(), x=640, y=360, scaleX=3, scaleY=2)])

step_classes = ["元件10_299", "元件11_301", "元件12_303", "元件16_310", "元件35_353", "元件45_364", "元件57_384", "StoryStep9Clip"]
main_bg = [rect(0, 0, W, H, "#FDEBD0"), rect(0, 560, W, 208, "#A9CCE3")]
sym("Main_252", 10, [shapes(main_bg), use("Step1Main", name="step1Main", frames=[1, 1])] +
    [use(c, name="stepMC", frames=[k + 2, k + 2]) for k, c in enumerate(step_classes)] +
    [use("decoo_442", name="bgSc", frames=[10, 10]),
     use("ProgressBar", name="progressBar", x=440, y=24),
     use("StoryCookChef", name="charMc", x=1215, y=560, scaleX=0.8, scaleY=0.8),
     use("Symbol19copy31_220", name="fb", x=170, y=300),
     use("ReplayBtnLink", name="replayLink", frames=[1, 9], x=50, y=130)], labels={"decor": 10})

# --- Decoration, eating and the end screen ---------------------------------------------------

DECO_COLOURS = ["#E74C3C", "#E67E22", "#F1C40F", "#2ECC71", "#1ABC9C", "#3498DB", "#9B59B6", "#34495E", "#EC407A",
                "#8D6E63", "#FF7043", "#AED581", "#4DD0E1", "#7986CB", "#F06292", "#FFD54F", "#A1887F", "#90A4AE",
                "#BA68C8", "#4FC3F7", "#81C784", "#FFB74D", "#E57373", "#64B5F6", "#DCE775"]


def deco_art(c, colour):
    if c == 1:   # a plate under the burger
        return [ell(-170, -26, 340, 64, colour, "#5D6D7E", 4), ell(-140, -18, 280, 44, "#FFFFFF", None, alpha=0.35)]
    if c == 2:   # a sauce over the top bun
        return [poly([(-70, -10), (-50, 8), (-30, -6), (-10, 12), (10, -4), (30, 10), (50, -6), (70, 8), (74, -14), (-74, -14)], colour)]
    if c == 3:   # toppings on the bun
        return [circle(-40, 0, 9, colour, "#5B3A1E", 2), circle(0, -10, 9, colour, "#5B3A1E", 2), circle(40, 0, 9, colour, "#5B3A1E", 2)]
    if c == 4:   # a flag on a stick
        return [rect(-2, -80, 4, 80, "#8D6E63"), poly([(2, -80), (46, -66), (2, -52)], colour, "#5B3A1E", 2)]
    if c == 5:   # a drink beside the burger
        return [poly([(-30, -60), (30, -60), (22, 50), (-22, 50)], colour, "#5D6D7E", 3), rect(6, -90, 6, 40, "#FFFFFF"),
                rect(-30, -60, 60, 10, "#FFFFFF", None, 2, alpha=0.6)]
    return [star(0, 0, 30, colour), star(60, 30, 18, colour), star(-50, 40, 14, colour)]   # stickers


for c in range(1, 7):
    for n in range(1, 26):
        sym(f"StoryDeco{c}_{n}", 1, [shapes(deco_art(c, DECO_COLOURS[n - 1]))])
    sym(f"StoryDecoLayer{c}", 26, [use(f"StoryDeco{c}_{n}", frames=[n, n]) for n in range(1, 26)],
        labels={"end": 26}, actions=STOP1 + [{"frame": 26, "do": "stop"}])


def palette_item(c, n):
    return sym(f"StoryPaletteItem{c}_{n}", 1, [shapes(rect(-60, -60, 120, 120, "#FFFFFF", "#D5DBDB", 18, 3)),
                                                 use(f"StoryDeco{c}_{n}", scaleX=0.45 if c != 1 else 0.32,
                                                     scaleY=0.45 if c != 1 else 0.32)])


PALETTE_X, PALETTE_Y0, PALETTE_DY = 100, 80, 135
palette_kids = []
for c in range(1, 7):
    for n in range(1, 26):
        palette_item(c, n)
        palette_kids.append(use(f"StoryPaletteItem{c}_{n}", name=f"mc{n}", frames=[c, c], x=PALETTE_X,
                                y=PALETTE_Y0 + PALETTE_DY * (n - 1)))
sym("Symbol3copy4_496", 7, [shapes(rect(0, 0, 200, 3520, "#FDF2E9", None, 20), frames=[1, 6])] + palette_kids)
sym("locker_mc_icon1", 1, [shapes([rect(-60, -60, 120, 120, "#000000", None, 18, alpha=0.45),
                                   rect(-22, -6, 44, 36, "#F4D03F", "#7E5109", 6, 3),
                                   poly(art.arc_points(0, -6, 16, 20, 180, 360, 8) + art.arc_points(0, -6, 9, 13, 360, 180, 8), "#BDC3C7"),
                                   circle(0, 10, 5, "#7E5109")])])

sym("StoryClearBtn", 1, [shapes([circle(0, 0, 34, "#E74C3C", "#FFFFFF", 4),
                                 poly([(-16, -12), (-12, -16), (16, 12), (12, 16)], "#FFFFFF"),
                                 poly([(12, -16), (16, -12), (-12, 16), (-16, 12)], "#FFFFFF")])])
sym("Symbol73_492", 1, [shapes(rect(0, 0, 200, 560, "#FAD7A0", "#AF601A", 20, 4)),
                        shapes(rect(0, 10, 200, 480, "#FFFFFF"), mask=True),
                        use("Symbol3copy4_496", name="subiconMc2", y=10),
                        use("StoryClearBtn", name="clrbtn1", x=100, y=525)])

CAT_ICON = {1: (1, 6), 2: (2, 1), 3: (3, 3), 4: (4, 5), 5: (5, 4), 6: (6, 8)}
for r in range(1, 7):
    c, n = CAT_ICON[r]
    sym(f"StoryCatBtn{r}", 1, [shapes(rect(-60, -50, 120, 100, "#FFFFFF", "#2874A6", 18, 4)),
                               use(f"StoryDeco{c}_{n}", scaleX=0.4 if c != 1 else 0.3, scaleY=0.4 if c != 1 else 0.3)])
sym("StoryCatList", 1, [shapes(rect(0, 0, 140, 720, "#D6EAF8", None, 18))] +
    [use(f"StoryCatBtn{r}", name=f"butM{r}", x=70, y=60 + 120 * (r - 1)) for r in range(1, 7)])
sym("StoryCatArrow", 2, [shapes(poly([(-24, 12), (0, -14), (24, 12)], "#2874A6", "#FFFFFF", 3), frames=[1, 1]),
                         shapes(poly([(-24, 12), (0, -14), (24, 12)], "#AEB6BF", "#FFFFFF", 3), frames=[2, 2])], actions=STOP1)
sym("Symbol10copy_587", 1, [shapes(rect(-10, -10, 160, 520, "#AED6F1", "#2874A6", 20, 4)),
                            shapes(rect(0, 40, 140, 420, "#FFFFFF"), mask=True),
                            use("StoryCatList", name="subiconMc1", y=40),
                            use("StoryCatArrow", name="arr1", x=70, y=18),
                            use("StoryCatArrow", name="arr2", x=70, y=482, scaleY=-1)])

# The burger model: a replay animation whose layers keep their frames over all its frames.
model_in = [{"frame": f, "scaleX": round(0.5 + f / 100, 3), "scaleY": round(0.5 + f / 100, 3)} for f in range(2, 51)]
sym("StoryBurgerBody", 1, [shapes(art.bun()[:1], y=60, scaleX=3, scaleY=1.5), shapes(art.meat(), y=40, scaleX=2.8, scaleY=0.5),
                           shapes(art.cheese()[:1], y=15, scaleX=2.6, scaleY=0.4), shapes(art.lettuce(), y=0, scaleX=2.8, scaleY=0.5),
                           shapes(art.bun(), y=-50, scaleX=3, scaleY=2)])
sym("StoryBurger", 1, [use("StoryBurgerBody"), use("StoryDecoLayer2", name="deco11", y=-96),
                       use("StoryDecoLayer3", name="deco13", y=-110), use("StoryDecoLayer4", name="deco14", y=-120)])
sym("_3232335copy7_674", 50, [use("StoryDecoLayer6", name="deco16", x=-200, y=-170),
                              use("StoryDecoLayer1", name="deco12", y=110),
                              use("StoryBurger", name="burger"),
                              use("StoryDecoLayer5", name="deco15", x=230, y=40),
                              use("Symbol2copy2_22", name="play1", x=-80, y=170, scaleX=0.8, scaleY=0.8)],
    actions=[{"frame": 50, "do": "stop"}])

# The other replay animations of the cooking screens: a little scene that plays once and
# again from frame 2 on PLAY.
for cls, stop_frame in (("_43y34y4y_326", 46), ("_3232335copy2_334", 30), ("_3232335copy4_336", 19), ("_3232335copy8_424", 20)):
    sym(cls, stop_frame, [shapes(art.bun(), scaleX=1.5, scaleY=1.5,
                                 keys=[{"frame": f, "rotation": (f * 15) % 360} for f in range(2, stop_frame + 1)]),
                          use("Symbol2copy2_22", name="play1", x=-80, y=80, scaleX=0.8, scaleY=0.8)])

bites = []
for k in range(1, 17):
    w = max(0, 380 - 27 * (k - 1))
    bites.append(shapes(rect(-190, -200, w, 330, "#FFFFFF") if w > 0 else rect(-190, -200, 1, 1, "#FFFFFF"), frames=[k, k]))
sym("StoryBiteMask", 16, bites, actions=STOP1)
sym("StoryEndMask", 1, [shapes(rect(-190, -200, 30, 330, "#FFFFFF"))])
mouth = [circle(0, 0, 120, "#F6C89F", "#5B3A1E", 4), circle(-40, -40, 12, "#2C3E50"), circle(40, -40, 12, "#2C3E50"),
         ell(-50, 10, 100, 70, "#8E1B12", "#5B3A1E", 3), rect(-30, 10, 60, 14, "#FFFFFF")]
sym("StoryEater", 1, [shapes(mouth)])
sym("StoryBiteTarget", 1, [shapes([circle(0, 0, 60, "#F4D03F", "#FFFFFF", 5, ), ]), shapes(art.hand(), x=6, y=14)])
sym("StoryMoreGames", 1, [use("元件124_967", scaleX=0.8, scaleY=0.8)])

deco_bg = [rect(0, 0, W, H, "#FDEBD0"), rect(0, 560, W, 208, "#A9CCE3")]
sym("decoo_442", 3, [
    shapes(deco_bg),
    use("Symbol10copy_587", name="subiconMc1", frames=[1, 1], x=-300, y=110),
    use("Symbol73_492", name="subiconMc2", frames=[1, 1], x=-279, y=110),
    use("_3232335copy7_674", name="modelmc", x=820, y=380),
    use("Symbol68_684", name="donebtn", frames=[1, 1], x=930, y=620),
    use("StoryPraiseMc", name="dreamMc", frames=[1, 1], x=520, y=180),
    use("StoryEater", name="eat_mc", frames=[2, 2], x=1600, y=240, scaleX=0.8, scaleY=0.8),
    use("StoryBiteMask", name="mas1", frames=[2, 2], x=820, y=380),
    use("StoryBiteTarget", name="htMc", frames=[2, 2], x=820, y=330),
    use("Symbol68_684", name="donebtn1", frames=[2, 2], x=1600, y=620),
    use("StoryEndMask", name="mas2", frames=[3, 3], x=820, y=380),
    use("REPLAY_686", name="replayBtn", frames=[3, 3], x=540, y=620),
    use("StoryMoreGames", name="moreGame", x=880, y=20),
], labels={"level4": 1, "eat": 2, "end": 3})

# --- The mode object ----------------------------------------------------------------------

sym("GameMain", 6, [
    use("purchaseeecopy_711", name="purchasemc", frames=[2, 2]),
    use("StoryKitchen", name="bgMc1", frames=[5, 5]),
    use("StoryToolShelf", name="toolMc", frames=[5, 5]),
    use("StoryGauge", name="loadMc", frames=[5, 5], x=440, y=20),
    use("StoryArrowHints", name="arrowMc", frames=[5, 5]),
    use("StoryPraiseMc", name="dreamMc1", frames=[5, 5], x=520, y=180),
    use("Symbol68_684", name="donebut2", frames=[5, 5], x=1040, y=680),
    use("dragccd2_853", name="dragMc", frames=[5, 5], x=1600, y=300),
    use("Main_252", name="main", frames=[6, 6]),
    use("StoryExitBtn", name="exit_bt_mc", x=50, y=44),
    use("StoryMaskAnim", name="maskanim"),
], labels={"level1": 2, "level2": 5, "startFrame": 6})

doc = {"symbols": symbols}
text = "// Generated by tools/story/gen_story.py: the story mode's clips.\n" + json.dumps(doc, ensure_ascii=False, indent=None, separators=(",", ":"))
# One symbol a line keeps diffs readable.
text = text.replace('{"class"', '\n{"class"')
with open(OUT, "w", encoding="utf-8") as f:
    f.write(text + "\n")
print(f"wrote {OUT}: {len(symbols)} symbols")
