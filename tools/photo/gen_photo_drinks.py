"""The drinks stage of the photo mode (see gen_photo.py, which writes its library file).

Two drinks are carried from a two-page list onto the mat and stirred. Drink k is the frame k
of every clip that shows a drink; the cups are the eating clip's (PhotoEndCup, PhotoEndDrink),
and the list and the follower draw the same cup in the same colours.
"""

# Drinks 1 to 6, in the eating clip's colours: cola, orange juice, milk, strawberry milk,
# lemonade, grape juice.
DRINKS = ["#5D4037", "#FFA726", "#FFFFFF", "#F06292", "#FFF176", "#9575CD"]
PAGES = {1: (1, 2, 3), 2: (4, 5, 6)}


def build(g):
    sym, child, rect, ell, circle, poly, star = g["sym"], g["child"], g["rect"], g["ell"], g["circle"], g["poly"], g["star"]
    stop_at = g["stop_at"]

    def cup(colour):
        # The eating clip's cup, drawn around (0, -30).
        return [poly([[-40, -70], [40, -70], [32, 60], [-32, 60]], "#E3F2FD", "#78909C"),
                poly([[-37, -52], [37, -52], [31, 56], [-31, 56]], colour),
                rect(-44, -76, 88, 10, "#B0BEC5", corner=6),
                rect(12, -120, 8, 50, "#E53935")]

    for k, colour in enumerate(DRINKS, 1):
        sym("PhotoDrinksGlass%d" % k, 1, [child("art", shape=cup(colour))])

    # A drink of the list: a card around the cup; the card is what a press hits.
    for k in range(1, 7):
        sym("PhotoDrinksItem%d" % k, 1, [
            child("card", shape=[rect(-66, -70, 132, 140, "#FFFFFF", corner=34, line="#F6C667", lw=6)]),
            child("cup", symbol="PhotoDrinksGlass%d" % k, y=17, scaleX=0.58, scaleY=0.58),
        ])

    # The list's page clip: three drinks a page, and the page's dot lit.
    pages = []
    for page, drinks in PAGES.items():
        for i, k in enumerate(drinks):
            pages.append(child("a%d" % k, symbol="PhotoDrinksItem%d" % k, x=125, y=85 + 150 * i, frames=[page, page]))
        pages.append(child("dots", shape=[circle(110, 520, 8, "#C8702A" if page == 1 else "#F3D7B0"),
                                          circle(140, 520, 8, "#C8702A" if page == 2 else "#F3D7B0")], frames=[page, page]))
    sym("PhotoDrinksPages", 2, pages, actions=stop_at(1, 2))

    def arrow_button(cls, left):
        d = -1 if left else 1
        sym(cls, 1, [child("bg", shape=[circle(0, 0, 36, "#8E5BD8", "#FFFFFF", 5)]),
                     child("arrow", shape=[poly([[-12 * d, -18], [16 * d, 0], [-12 * d, 18]], "#FFFFFF")])])

    arrow_button("PhotoDrinksPage1", True)
    arrow_button("PhotoDrinksPage2", False)

    sym("元件185_1216", 1, [
        child("panel", shape=[rect(0, 0, 250, 570, "#FFF3D6", corner=50, line="#C8702A", lw=6)]),
        child("mc", symbol="PhotoDrinksPages"),
        child("btn1", symbol="PhotoDrinksPage1", x=55, y=520),
        child("btn2", symbol="PhotoDrinksPage2", x=195, y=520),
    ])

    # The follower: drink k on frame k, centred on its origin; frame 7 carries nothing.
    sym("PhotoDrinksFollower", 7, [child(symbol="PhotoDrinksGlass%d" % k, y=24, scaleX=0.8, scaleY=0.8, frames=[k, k])
                                   for k in range(1, 7)], actions=stop_at(*range(1, 8)))

    # The mat the drink is put on.
    sym("PhotoDrinksMat", 1, [
        child("mat", shape=[circle(0, 0, 112, "#FFFFFF", "#F6C667", 8), circle(0, 0, 84, "#FFF8E8", "#F3D7B0", 4)]),
        child("place", shape=[poly([[-32, -44], [32, -44], [26, 56], [-26, 56]], "#F3D7B0")]),
    ])

    # A cup being stirred, 100 frames of progress: its drink in `mc`, bubbles rising as it
    # goes, a sparkle when done.
    stir_cup = [child("mc", symbol="PhotoEndDrink")]
    for i in range(10):
        x, y = (-18, 30, 6, -24, 20, -6, 14, -20, 24, -2)[i], 40 - 9 * i
        stir_cup.append(child(shape=[circle(x, y, 5 + i % 3, "#FFFFFF", "#90A4AE", 2)], frames=[10 * (i + 1), 100]))
    stir_cup.append(child(shape=star(26, "#FFF3B0"), x=-50, y=-90, frames=[100, 100]))
    sym("PhotoDrinksStirCup", 100, stir_cup, actions=stop_at(1))

    # The rub clip: a spoon going round the cup, over 30 frames; its child `aa` is the area.
    spoon = [rect(-5, -150, 10, 120, "#B0BEC5", corner=8, line="#78909C", lw=2), ell(-14, -40, 28, 40, "#CFD8DC", "#78909C", 2)]
    sym("PhotoDrinksStirPad", 1, [child("pad", shape=[ell(-120, -120, 240, 240, "#FFFFFF", alpha=0.01)])])
    sym("PhotoDrinksStir", 30, [
        child("spoon", shape=spoon, x=-20, y=10,
              keys=[{"frame": f, "x": (-20, -6, 14, 22, 8, -12)[f % 6], "rotation": (-8, -3, 4, 8, 3, -4)[f % 6]} for f in range(2, 31)]),
        child("aa", symbol="PhotoDrinksStirPad"),
    ], actions=stop_at(1))

    MAT = (560, 330)
    CUP_ON_MAT = (MAT[0], MAT[1] + 24)
    B1, B2 = (430, 600), (700, 600)
    C1, C2 = (250, 610), (880, 610)

    def sparkle(a, b):
        out = []
        for i, (dx, dy) in enumerate(((-70, -60), (72, -40), (-40, 70), (60, 64), (0, -96))):
            out.append(child(shape=star(20 + 4 * (i % 2), "#FFF3B0"), x=MAT[0] + dx, y=MAT[1] + dy, frames=[a, b], scaleX=0.4, scaleY=0.4,
                             keys=[{"frame": f, "scaleX": round(0.4 + 0.15 * (f - a), 2), "scaleY": round(0.4 + 0.15 * (f - a), 2)}
                                   for f in range(a + 1, b + 1)]))
        return out

    kids = [
        child("b1", symbol="PhotoEndBurger", x=B1[0], y=B1[1]),
        child("b2", symbol="PhotoEndBurger", x=B2[0], y=B2[1]),
        child("hit", symbol="PhotoDrinksMat", x=MAT[0], y=MAT[1]),
    ]
    kids += sparkle(6, 10) + sparkle(17, 21)
    kids += [
        child("mc1", symbol="PhotoDrinksStirCup", x=CUP_ON_MAT[0], y=CUP_ON_MAT[1], frames=[11, 11]),
        child("mca", symbol="PhotoDrinksStir", x=MAT[0], y=MAT[1], frames=[11, 11]),
        # The first drink goes over beside the first burger.
        child("mc3", symbol="PhotoEndCup", x=CUP_ON_MAT[0], y=CUP_ON_MAT[1], frames=[12, 23],
              keys=[{"frame": f, "x": round(CUP_ON_MAT[0] + (C1[0] - CUP_ON_MAT[0]) * (f - 12) / 3),
                     "y": round(CUP_ON_MAT[1] + (C1[1] - CUP_ON_MAT[1]) * (f - 12) / 3)} for f in (13, 14, 15)]),
        child("mc2", symbol="PhotoDrinksStirCup", x=CUP_ON_MAT[0], y=CUP_ON_MAT[1], frames=[22, 22]),
        child("mca", symbol="PhotoDrinksStir", x=MAT[0], y=MAT[1], frames=[22, 22]),
        child("mc4", symbol="PhotoEndCup", x=C2[0], y=C2[1], frames=[23, 23]),
        child("List", symbol="元件185_1216", x=1220, y=160,
              keys=[{"frame": f, "x": 1220 - 70 * (f - 1)} for f in (2, 3, 4)]),
        child("charMc", symbol="PhotoChef", x=110, y=330),
        child("fb", symbol="Symbol19copy31_220", x=170, y=110),
        child("tip", symbol="TIP2", x=975, y=410),
        child("tip2", symbol="TIP2", x=705, y=300, visible=False),
        child("gensui", symbol="PhotoDrinksFollower", x=MAT[0], y=MAT[1]),
    ]
    sym("元件19copy_1213", 23, kids)
