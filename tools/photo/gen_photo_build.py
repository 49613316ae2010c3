"""The assembling stage: two burgers built part by part on a plate (see gen_photo.py).

Each burger: the filling, then the parts a1 (sauce, stays on the counter) to a7 (the bun
top) dropped onto `hit`, each part landing on the growing stack; then the burger is
wrapped by rubbing `mca` and moved aside. Burger 2 is burger 1 a hundred frames on.
"""

STAGE_FRAMES = 199
WRAP_FRAMES = 24          # An even count: the last 2-frame step stops on the last frame.
PLATE_X = 640
ASIDE_X = 250             # Where the first burger waits once wrapped.

# Heights on the stack (stage y of each layer's centre) and the layer art, bottom first.
BUN_Y = 482
PATTY_Y = 446
SAUCE_Y = 424


def build(g):
    sym, child, rect, ell, circle, poly = g["sym"], g["child"], g["rect"], g["ell"], g["circle"], g["poly"]
    SHADOW = g["SHADOW"]

    def shift(shapes, dx=0, dy=0, s=1.0):
        """The shapes moved by (dx, dy) after scaling by s about the origin."""
        out = []
        for sh in shapes:
            sh = dict(sh)
            for key in ("rect", "ellipse"):
                if key in sh:
                    x, y, w, h = sh[key]
                    sh[key] = [round(x * s + dx, 1), round(y * s + dy, 1), round(w * s, 1), round(h * s, 1)]
            if "polygon" in sh:
                sh["polygon"] = [[round(px * s + dx, 1), round(py * s + dy, 1)] for px, py in sh["polygon"]]
            if "corner" in sh:
                sh["corner"] = round(sh["corner"] * s, 1)
            out.append(sh)
        return out

    # --- layer art, each drawn centred on its own origin --------------------------------------
    def side_tomato():
        return [ell(-84, -11, 78, 22, "#E03C31", "#9E1F16", 3), ell(6, -11, 78, 22, "#E03C31", "#9E1F16", 3),
                ell(-70, -6, 20, 8, "#FCE3A0"), ell(-40, -6, 20, 8, "#FCE3A0"), ell(20, -6, 20, 8, "#FCE3A0"),
                ell(50, -6, 20, 8, "#FCE3A0")]

    def side_onion():
        return [ell(-88, -8, 84, 16, "#E7D3EE", "#7A3E8C", 4), ell(4, -8, 84, 16, "#E7D3EE", "#7A3E8C", 4)]

    def side_pickles():
        return [ell(-80, -7, 48, 14, "#7CB342", "#33691E", 3), ell(-24, -7, 48, 14, "#7CB342", "#33691E", 3),
                ell(32, -7, 48, 14, "#7CB342", "#33691E", 3)]

    def sauce(kind):
        colour, line = {1: ("#D32F2F", "#8E1B1B"), 2: ("#FFFDE7", "#B0A070"), 3: ("#DCEDC8", "#7E9A5A")}[kind]
        pts = [[-80, 0]]
        for i in range(1, 16):
            pts.append([round(-80 + i * 10.7, 1), 16 if i % 2 else 4])
        pts += [[80, 0], [80, -8], [-80, -8]]
        return [poly(pts, colour, line, 2)]

    def pickle_item():
        return [ell(-50, -50, 100, 100, "#C8E6C9", "#2E7D32", 4)] + \
            [ell(x - 14, y - 14, 28, 28, "#7CB342", "#33691E", 3) for x, y in [(-18, -14), (16, -18), (0, 16)]]

    def ketchup():
        return [rect(-26, -50, 52, 100, "#E53935", corner=22, line="#8E1B1B", lw=4),
                poly([[-12, -50], [12, -50], [4, -78], [-4, -78]], "#FFFFFF", "#8E1B1B", 3),
                rect(-16, -20, 32, 30, "#FFFFFF", corner=8), circle(0, -5, 9, "#E53935")]

    def tomato_slices():
        return shift(g["tomato_slice"](30), -22, -8) + shift(g["tomato_slice"](30), 22, 10)

    def onion_item():
        return g["onion_rings"]()

    # Layers on the stack after each part: (part, stage y, art, drop frame in burger 1).
    layers = [
        ("a2", 408, g["lettuce"](200), 21),
        ("a3", 388, side_tomato(), 31),
        ("a4", 372, g["cheese"](176), 41),
        ("a5", 356, side_onion(), 51),
        ("a6", 342, side_pickles(), 61),
        ("a7", 336, g["bun_top_clean"](190, 78), 71),
    ]

    # --- small clips -----------------------------------------------------------------------
    stops = lambda n: [{"frame": f, "do": "stop"} for f in range(1, n + 1)]
    sym("BldSauce", 3, [child(shape=sauce(k), frames=[k, k]) for k in (1, 2, 3)], actions=stops(3))
    # A toothpick flag with a little patty of the kind on it.
    flag = lambda k: [rect(-3, 0, 6, 70, "#C8A165", corner=4), poly([[3, 2], [70, 16], [3, 32]], "#FFFFFF", "#C8702A", 3)] + \
        shift(g["patty"](k), 28, 17, 0.22)
    sym("BldFlag", 3, [child(shape=flag(k), frames=[k, k]) for k in (1, 2, 3)], actions=stops(3))

    paper = [rect(-104, -100, 208, 100, "#FFFFFF", line="#C62828", lw=4)] + \
        [rect(-104 + 26 * i, -100, 12, 100, "#EF9A9A") for i in range(1, 8)]
    # The finished burger, drawn on its bun bottom's centre; mc1 patty, mc2 sauce, mc3 flag.
    done = [child(shape=g["bun_bottom"](190, 36)),
            child("mc1", symbol="PhotoKind", y=PATTY_Y - BUN_Y),
            child("mc2", symbol="BldSauce", y=SAUCE_Y - BUN_Y)]
    for _, y, art, _ in layers:
        done.append(child(shape=art, y=y - BUN_Y))
    done.append(child("mc3", symbol="BldFlag", x=20, y=layers[-1][1] - BUN_Y - 140))
    sym("BldDone", 1, done)
    # The same burger wrapped, as a picture: the paper hides the patty and the sauce, so it
    # looks alike for every kind.
    wrapped = [child(shape=g["bun_bottom"](190, 36)), child(shape=shift(g["patty"](1), 0, PATTY_Y - BUN_Y))]
    for _, y, art, _ in layers:
        wrapped.append(child(shape=art, y=y - BUN_Y))
    wrapped.append(child(shape=paper, y=30))
    sym("BldWrapped", 1, wrapped, actions=[{"frame": 1, "do": "stop"}])

    # The rub clip: paper wraps around the burger from the bottom; `aa` is the area to rub.
    sym("BldWrap", WRAP_FRAMES, [
        child("paper", shape=paper, y=30, scaleY=0.05,
              keys=[{"frame": f, "scaleY": round(0.05 + 0.95 * (f - 1) / (WRAP_FRAMES - 1), 3)} for f in range(2, WRAP_FRAMES + 1)]),
        child("aa", symbol="PhotoRubPad", y=-40, scaleX=1.3, scaleY=1.6),
    ], actions=[{"frame": 1, "do": "stop"}])

    # The fillings on their trays: aa's child mc shows the kind; ab shows it by its own frame.
    tray = [ell(-100, -30, 200, 60, "#B0BEC5", "#607D8B", 4), ell(-86, -22, 172, 40, "#CFD8DC")]
    sym("BldTray", 1, [child("dish", shape=tray), child("mc", symbol="PhotoKind", y=-10, scaleX=0.9, scaleY=0.9)])
    sym("BldTrayKind", 3, [child(shape=tray + shift(g["patty"](k), 0, -10, 0.9), frames=[k, k]) for k in (1, 2, 3)],
        actions=stops(3))

    # Burger parts waiting on the counter: a round mat under each, so they look like pieces to pick
    # up; frame 2 (a glow) is the look other stages give an armed item, unused here.
    def part(cls, art, scale=1.0):
        sym(cls, 2, [child("glow", shape=[circle(0, 0, 74, "#FFF3B0", "#F6C667", 4)], frames=2),
                     child("mat", shape=[circle(0, 0, 66, "#FFFFFF", "#F6C667", 5)]), child("art", shape=shift(art, 0, 0, scale))],
            actions=stops(2))

    part("BldPartSauce", ketchup(), 0.95)
    leaf = [poly([[-56, 0], [-40, -34], [-10, -46], [24, -42], [52, -20], [58, 6], [40, 36], [4, 46], [-30, 38], [-52, 20]],
                 "#7CB342", "#33691E", 4),
            poly([[-44, 4], [44, -6], [44, -2], [-44, 8]], "#C5E1A5"),
            poly([[-10, 2], [10, -30], [14, -28], [-6, 4]], "#C5E1A5"), poly([[10, 0], [26, 30], [22, 32], [6, 2]], "#C5E1A5")]
    part("BldPartLettuce", leaf, 1.0)
    part("BldPartTomato", tomato_slices(), 1.0)
    part("BldPartCheese", g["cheese"](120), 0.9)
    part("BldPartOnion", onion_item(), 0.85)
    part("BldPartPickles", pickle_item(), 1.0)
    part("BldPartBunTop", shift(g["bun_top_clean"](190, 78), 0, 40), 0.62)
    parts = [("a1", "BldPartSauce"), ("a2", "BldPartLettuce"), ("a3", "BldPartTomato"), ("a4", "BldPartCheese"),
             ("a5", "BldPartOnion"), ("a6", "BldPartPickles"), ("a7", "BldPartBunTop")]
    part_x = {name: 110 + 150 * i for i, (name, _) in enumerate(parts)}
    PART_Y = 664

    # The drop target: the whole stack over the plate.
    sym("BldHitPad", 1, [child("pad", shape=[ell(-190, -160, 380, 290, "#FFFFFF", alpha=0.01)])])

    # --- the stage timeline -----------------------------------------------------------------
    kids = [child("hit", symbol="BldHitPad", x=PLATE_X, y=420),
            child("plate", shape=g["plate"](360, 100), x=PLATE_X, y=500)]

    def fall(name_or_none, first, last, y, **kw):
        """A child that drops onto the stack over its first four frames."""
        keys = [{"frame": first + i, "y": y - 40 + 10 * i} for i in range(1, 5)]
        return child(name_or_none, frames=[first, last], y=y - 40, keys=keys, **kw)

    for b in (0, 1):
        o = 100 * b
        end = 90 + o
        # The bun bottom waits on the plate; the filling lands on it (mc1), the sauce (mc5) on that.
        kids.append(child(shape=g["bun_bottom"](190, 36), x=PLATE_X, y=BUN_Y, frames=[1 + o, end]))
        kids.append(fall("mc1", 2 + o, end, PATTY_Y, symbol="PhotoKind", x=PLATE_X))
        kids.append(child(symbol="BldPartSauce", x=PLATE_X + 70, y=330, rotation=150, frames=[12 + o, 20 + o]))
        kids.append(child("mc5", symbol="BldSauce", x=PLATE_X, y=SAUCE_Y, frames=[12 + o, end]))
        for _, y, art, drop in layers:
            kids.append(fall(None, drop + 1 + o, end, y, shape=art, x=PLATE_X))
        kids.append(child("mc2", symbol="BldFlag", x=PLATE_X + 20, y=layers[-1][1] - 140, frames=[81 + o, 92 + o],
                          keys=[{"frame": 82 + o, "y": layers[-1][1] - 150}, {"frame": 84 + o, "y": layers[-1][1] - 140}]))
        # The wrap: the finished burger (mc1 with its children) and the rub clip; the first
        # burger then moves aside to the left and waits there, wrapped, for the rest of the stage.
        last = min(100 + o, STAGE_FRAMES)
        away = [{"frame": f, "x": round(PLATE_X + (ASIDE_X - PLATE_X) * (f - 92) / 8)} for f in range(93, 101)] if b == 0 else []
        kids.append(child("mc1", symbol="BldDone", x=PLATE_X, y=BUN_Y, frames=[91 + o, last], keys=away))
        kids.append(child("mca", symbol="BldWrap", x=PLATE_X, y=BUN_Y, frames=[91 + o, last], keys=away))
        if b == 0:
            kids.append(child(symbol="BldWrapped", x=ASIDE_X, y=BUN_Y, frames=[101, STAGE_FRAMES]))
        # The parts on the counter, fresh for each burger but the sauce, which stays.
        for name, cls in parts:
            if name == "a1":
                continue
            drop = {"a2": 21, "a3": 31, "a4": 41, "a5": 51, "a6": 61, "a7": 71}[name] + o
            if name in ("a3", "a5", "a7"):
                kids.append(child(name + "_shadow", shape=SHADOW, x=part_x[name], y=PART_Y + 58, frames=[1 + o, drop]))
            kids.append(child(name, symbol=cls, x=part_x[name], y=PART_Y, frames=[1 + o, 100 + o if b == 0 else STAGE_FRAMES]))
    kids.append(child("a1", symbol="BldPartSauce", x=part_x["a1"], y=PART_Y))

    # The fillings: aa waits on the left for burger 1, ab on the right for burger 2.
    kids.append(child("aa", symbol="BldTray", x=230, y=420, frames=[1, 10]))
    kids.append(child("ab", symbol="BldTrayKind", x=1010, y=430, frames=[1, 80]))
    kids.append(child("ab", symbol="BldTray", x=1010, y=430, frames=[81, 110]))

    kids += [
        child("charMc", symbol="PhotoChef", x=1180, y=300),
        child("fb", symbol="Symbol19copy31_220", x=900, y=120),
        child("tip", symbol="TIP2", x=860, y=300),
        child("tip2", symbol="TIP2", x=860, y=300, visible=False),
    ]
    sym("元件17copy2_1181", STAGE_FRAMES, kids)
