"""The stage timelines of the photo mode: preparation, cutting and frying (see gen_photo.py)."""


def build(g):
    sym, child, rect, ell, circle, poly = g["sym"], g["child"], g["rect"], g["ell"], g["circle"], g["poly"]
    SHADOW = g["SHADOW"]

    def common(frames):
        return [
            child("charMc", symbol="PhotoChef", x=1180, y=300, frames=[1, frames]),
            child("fb", symbol="Symbol19copy31_220", x=980, y=140, frames=[1, frames]),
            child("tip", symbol="TIP2", x=640, y=190, frames=[1, frames]),
            child("tip2", symbol="TIP2", x=770, y=190, frames=[1, frames], visible=False),
        ]

    def bob(start, end, base_y, amp=14, period=4):
        return [{"frame": f, "y": base_y + (amp if ((f - start) // period) % 2 else 0)} for f in range(start + 1, end + 1)]

    def spin(start, end, step=12):
        return [{"frame": f, "rotation": ((f - start) * step) % 360 - 180} for f in range(start + 1, end + 1)]

    # --- preparation: two passes of 321 frames ---------------------------------------------
    prep = []
    items = [("btn0", "PhotoItemEggBox", 130), ("btn1", "PhotoItemTomato", 300), ("btn2", "PhotoItemMince", 470),
             ("btn3", "PhotoItemMilk", 810), ("btn4", "PhotoItemOnion", 980), ("btn5", "PhotoItemCrumbs", 1150)]
    drag_frame = {"btn3": 7, "btn4": 20, "btn1": 34, "btn0": 48, "btn2": 59, "btn5": 74}
    for p in (0, 1):
        o = 321 * p
        F = lambda a, b=None: [a + o, (b if b is not None else a) + o]
        prep.append(child(shape=[rect(240, 560, 800, 200, "#E0A86A", corner=30)], frames=F(1, 321)))
        # Ingredients waiting on the counter, each until its drop.
        for name, cls, x in items:
            f = drag_frame[name]
            if name != "btn0":
                prep.append(child(name + "_shadow", shape=SHADOW, x=x, y=700, frames=F(1, f)))
            prep.append(child(name, symbol=cls, x=x, y=640, frames=F(1, f)))
        prep.append(child("gensui2", symbol="PhotoEggFollower", x=130, y=586, frames=F(1, 48)))
        # The bowl: the drop target, then the mixing bowl, then the bowl that is poured out.
        prep.append(child("hit", symbol="PhotoBowl", x=640, y=400, frames=F(1, 95)))
        prep.append(child(symbol="PhotoBowl", x=640, y=400, frames=F(96, 145)))
        layers = [(8, [ell(-110, -40, 220, 60, "#F4F7FA")]), (21, [circle(-60, -10, 14, "#B678C8"), circle(40, -20, 12, "#B678C8")]),
                  (35, [circle(-20, -24, 14, "#E03C31"), circle(70, -4, 12, "#E03C31")]), (49, [circle(10, -10, 22, "#F7B500")]),
                  (60, [ell(-80, -30, 150, 50, "#C0504D")]), (75, [circle(x, y, 5, "#FFF1C9") for x, y in [(-40, -20), (0, -30), (30, -10), (-10, 0)]])]
        for start, shapes in layers:
            prep.append(child(shape=shapes, x=640, y=400, frames=F(start, 141)))
        prep.append(child(shape=[ell(-110, -40, 220, 64, "#C0504D", "#8E2E2B", 3), ell(-60, -26, 50, 16, "#E07B78"), ell(10, -20, 60, 16, "#E07B78")],
                          x=640, y=400, frames=F(142, 145)))
        # Animation between the gestures.
        prep.append(child(symbol="PhotoItemMilk", x=720, y=300, frames=F(8, 19), rotation=-60))
        prep.append(child(symbol="PhotoKnife", x=700, y=300, frames=F(21, 33), rotation=-30, keys=bob(21 + o, 33 + o, 300, 24)))
        prep.append(child(symbol="PhotoKnife", x=700, y=300, frames=F(35, 47), rotation=-30, keys=bob(35 + o, 47 + o, 300, 24)))
        prep.append(child(symbol="PhotoEggFollower", x=640, y=320, frames=F(49, 58), keys=bob(49 + o, 58 + o, 320, 10, 2)))
        prep.append(child("aa", symbol="PhotoFridge", x=140, y=300, frames=F(1, 95)))
        prep.append(child("aa", symbol="PhotoWhisk", x=900, y=330, frames=F(96, 145)))
        prep.append(child(symbol="PhotoWhisk", x=640, y=360, frames=F(102, 141), keys=[{"frame": f, "x": 640 + (40 if (f // 3) % 2 else -40)} for f in range(103 + o, 142 + o)]))
        # The mixed bowl, tapped to pour it out onto the board.
        prep.append(child("aa", symbol="PhotoBowlMix", x=640, y=400, frames=F(146, 231)))
        prep.append(child(shape=[rect(-90, -20, 180, 40, "#9C6A3A", corner=12)], x=640, y=330, frames=F(167, 206),
                          keys=[{"frame": f, "x": 580 + ((f * 10) % 120)} for f in range(168 + o, 207 + o)]))
        # Three kinds to pick from.
        for n, x in ((1, 400), (2, 640), (3, 880)):
            prep.append(child("bt%d" % n, symbol="PhotoKindBtn%d" % n, x=x, y=650, frames=F(207, 243)))
        # Shaping the patties on the board.
        prep.append(child(symbol="PhotoBoard", x=640, y=430, frames=F(244, 321), scaleX=0.8, scaleY=0.8))
        prep.append(child("mc", symbol="PhotoKind", x=400, y=250, frames=F(244, 321), scaleX=0.7, scaleY=0.7))
        for a, b in ((250, 257), (260, 265), (268, 299), (310, 320)):
            prep.append(child("mca", symbol="元件123副本_1091", x=640, y=430, frames=F(a, b)))
        prep.append(child("aa", symbol="PhotoZone", x=640, y=430, frames=F(258, 265)))
        prep.append(child("hit", symbol="PhotoFridge", x=140, y=320, frames=F(258, 265)))
        prep.append(child("mc1", symbol="PhotoKindPlate", x=140, y=660, frames=F(259, 321), scaleX=0.6, scaleY=0.6))
        prep.append(child("aa", symbol="PhotoFridge", x=140, y=300, frames=F(266, 299)))
        prep.append(child("mc2", symbol="PhotoKindPlate", x=380, y=660, frames=F(267, 321), scaleX=0.6, scaleY=0.6))
        prep.append(child("aa", symbol="PhotoKindTray", x=640, y=430, frames=F(300, 321)))
        prep.append(child("hit", symbol="PhotoPlate", x=980, y=440, frames=F(300, 321)))
    prep.append(child("mc3", symbol="PhotoKind", x=980, y=430, frames=[309, 321]))
    prep.append(child("mc4", symbol="PhotoKind", x=980, y=430, frames=[630, 642]))
    prep += common(642)
    sym("元件1copy2_1038", 642, prep)

    for n in (1, 2, 3):
        sym("PhotoKindBtn%d" % n, 1, [child("ring", shape=[circle(0, 0, 90, "#FFFFFF", "#F6C667", 5)]),
                                      child("art", shape=g["patty"](n))])

    # --- cutting: three passes of drag, swipes, tap and quick swipes ---------------------------
    cut = [child(symbol="PhotoBoard", x=640, y=430),
           child(symbol="PhotoBasket", x=200, y=660)]
    foods = [((1, 7), "PhotoItemTomato", g["tomato"](), g["tomato_slice"](36)),
             ((34, 39), "PhotoItemOnion", g["onion"](), g["onion"](30)),
             ((70, 76), "PhotoItemLettuce", g["lettuce"](160), g["lettuce"](90)),
             ((84, 98), "PhotoItemCheese", g["cheese"](140), g["cheese"](80))]
    ends = [33, 69, 83, 98]
    for ((a, b), cls, whole, piece), end in zip(foods, ends):
        cut.append(child("aa_shadow", shape=SHADOW, x=200, y=690, frames=[a, b]))
        cut.append(child("aa", symbol=cls, x=200, y=620, frames=[a, b]))
        if end - b > 6:
            mid = (b + 1 + end) // 2
            cut.append(child(shape=whole, x=640, y=430, frames=[b + 1, mid]))
            for i, dx in enumerate((-120, -40, 40, 120)):
                cut.append(child(shape=piece, x=640 + dx, y=430 + (i % 2) * 20, frames=[mid + 1, end]))
        elif b < end:
            cut.append(child(shape=whole, x=640, y=430, frames=[b + 1, end]))
    # The drop target and second zone lies over the board and what is cut on it.
    cut.append(child("hit", symbol="PhotoBoardPad", x=640, y=430))
    for a, b in ((8, 19), (20, 33), (40, 51), (52, 69), (77, 83)):
        cut.append(child("aa", symbol="PhotoZone", x=640, y=300, frames=[a, b]))
    cut.append(child("gensui", symbol="PhotoKnife", x=640, y=300, visible=False))
    cut += common(98)
    sym("元件14copy2_1107", 98, cut)

    # --- frying: four phases in the pan --------------------------------------------------------
    fry = [child(symbol="PhotoStove", x=640, y=470),
           child(symbol="PhotoPan", x=640, y=430)]
    for a, b in ((39, 131), (180, 222), (254, 346), (396, 488)):
        fry.append(child(shape=[poly([[-120, 150], [-100, 110], [-80, 150], [-40, 100], [0, 150], [40, 100], [80, 150], [100, 110], [120, 150]], "#F08A24")],
                         x=640, y=430, frames=[a, b], keys=[{"frame": f, "scaleY": 1.0 if f % 2 else 1.15} for f in range(a + 1, b + 1)]))
    fry.append(child(shape=[ell(-120, -60, 240, 120, "#F6D55C", alpha=0.45)], x=640, y=430, frames=[2, 498]))
    pan_food = [((32, 154), g["patty"](1)), ((156, 244), g["fried_egg"]()), ((246, 370), g["patty"](1)),
                ((372, 498), g["bacon"]()), ((390, 498), g["onion_rings"]()), ((488, 498), g["bun_bottom"](170, 30))]
    for (a, b), shapes in pan_food:
        fry.append(child(shape=shapes, x=640, y=430 + (30 if a in (390,) else 0), frames=[a, b]))
    fry.append(child("hit", symbol="PhotoPanPad", x=640, y=430))
    drags = [((1, 30), "PhotoItemOil"), ((31, 37), "PhotoItemPatty1"), ((155, 178), "PhotoItemEgg"),
             ((245, 252), "PhotoItemPatty1"), ((371, 388), "PhotoItemBacon"), ((389, 394), "PhotoItemRings")]
    for (a, b), cls in drags:
        fry.append(child("aa_shadow", shape=SHADOW, x=200, y=700, frames=[a, b]))
        fry.append(child("aa", symbol=cls, x=200, y=640, frames=[a, b]))
    fry.append(child("gensui2", symbol="PhotoOilDrop", x=200, y=500, frames=[1, 30]))
    fry.append(child(symbol="PhotoItemOil", x=700, y=300, rotation=-70, frames=[2, 30]))
    for a, b in ((38, 79), (179, 220), (253, 294), (395, 436)):
        fry.append(child("aa", symbol="PhotoKnob", x=1000, y=660, frames=[a, b]))
    for a, b in ((80, 154), (221, 244), (295, 370), (437, 498)):
        fry.append(child("aa", symbol="PhotoZone", x=440, y=300, frames=[a, b]))
    fry.append(child("bing_shadow", shape=SHADOW, x=200, y=700, frames=[437, 487]))
    fry.append(child("bing", symbol="PhotoItemBunBottom", x=200, y=650, frames=[437, 487]))
    fry += common(498)
    sym("元件15copy2_1125", 498, fry)

    sym("PhotoBowlMix", 1, [child("art", shape=g["bowl"]()),
                            child("mix", shape=[ell(-110, -40, 220, 64, "#C0504D", "#8E2E2B", 3), ell(-60, -26, 50, 16, "#E07B78")])])
    sym("PhotoBoardPad", 1, [child("pad", shape=[rect(-260, -130, 520, 260, "#FFFFFF", alpha=0.01)])])
    sym("PhotoPanPad", 1, [child("pad", shape=[circle(0, 0, 150, "#FFFFFF")], alpha=0.01)])
    sym("PhotoStove", 1, [child(shape=[rect(-260, 60, 520, 90, "#607D8B", corner=20, line="#37474F", lw=4)])])
    g["item"]("PhotoItemBunBottom", g["bun_bottom"](170, 36), 96)
