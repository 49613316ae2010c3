"""The fillings stage timeline: two patties fried in a pan, one after the other (see gen_photo.py).

Every clip that shows a kind starts its span on a frame whose script sets its kind; a new
instance starts on its own frame 1.
"""

PAN = (620, 400)        # The pan on the stove: drop target of both drags.
TRAY = ((150, 650), (340, 650))   # The raw patties waiting on the tray.
PLATE = (1010, 665)     # The serving plate.
SERVED = ((940, 650), (1080, 650))  # The two cooked patties on it.
SERVED_SCALE = 0.8


def build(g):
    sym, child, rect, ell, circle, poly = g["sym"], g["child"], g["rect"], g["ell"], g["circle"], g["poly"]
    SHADOW, stop_at, patty = g["SHADOW"], g["stop_at"], g["patty"]

    # --- kind clips -----------------------------------------------------------------------
    # Raw patties: the kind's shape in paler colours.
    raw_colours = {
        1: {"#7A3B12": "#E07A7A", "#5A2A0A": "#A84A4A", "#9C5A2C": "#F4AAAA"},
        2: {"#E3A33B": "#F2C4A8", "#A8701E": "#C9A07A", "#F2C26B": "#F8DCCB"},
        3: {"#F08A5D": "#F9C7B0", "#B85A32": "#C98A70"},
    }

    def raw_patty(kind):
        out = []
        for shape in patty(kind):
            s = dict(shape)
            for key in ("fill", "line"):
                if key in s:
                    s[key] = raw_colours[kind].get(s[key], s[key])
            out.append(s)
        return out

    sym("PhotoFillRaw", 3, [child("look", shape=raw_patty(k), frames=k) for k in (1, 2, 3)], actions=stop_at(1, 2, 3))

    # The rub's progress: a bar over the pan that fills from frame 1 (empty) to 100 (full).
    bar_w = 220
    sym("PhotoFillDoneness", 100, [
        child("back", shape=[rect(-bar_w / 2 - 6, -20, bar_w + 12, 40, "#FFFFFF", corner=24, line="#C8702A", lw=4)]),
        child("fill", shape=[rect(0, -12, bar_w, 24, "#6AB04C", corner=18)], x=-bar_w / 2, scaleX=0.01,
              keys=[{"frame": f, "scaleX": round(f / 100, 2)} for f in range(2, 101)]),
        child("flame", shape=[poly([[0, -24], [14, 0], [8, 16], [-8, 16], [-14, 0]], "#F08A24", "#C0501A", 3),
                              poly([[0, -8], [6, 4], [0, 12], [-6, 4]], "#F6D55C")], x=-bar_w / 2 - 30),
    ], actions=stop_at(1))

    # The patty being fried; its child `mc` is the progress bar.
    sym("PhotoFillFrying", 3, [child("look", shape=raw_patty(k), frames=k) for k in (1, 2, 3)] +
        [child("mc", symbol="PhotoFillDoneness", y=-190)], actions=stop_at(1, 2, 3))

    # Steam over a cooked patty: frame 1 shows nothing; played from frame 2 it rises once.
    steam = []
    for i, dx in enumerate((-40, 0, 40)):
        keys = []
        for f in range(2, 13):
            t = (f - 2) / 10
            keys.append({"frame": f, "y": round(-30 - 70 * t - 8 * i, 1), "alpha": round(max(0.0, 0.9 - 0.8 * t), 2),
                         "visible": True})
        steam.append(child("puff%d" % i, shape=[ell(-12, -16, 24, 32, "#FFFFFF", "#D0D8DE", 2)], x=dx, y=-30,
                           visible=False, keys=keys))
    sym("PhotoFillSteam", 12, steam, actions=stop_at(1))

    # The cooked patty; its child `mc` is the steam.
    sym("PhotoFillCooked", 3, [child("look", shape=patty(k), frames=k) for k in (1, 2, 3)] +
        [child("mc", symbol="PhotoFillSteam")], actions=stop_at(1, 2, 3))

    # --- the rub clip: a spatula pressing the patty, 30 frames --------------------------------
    def spatula():
        return [rect(-6, -150, 12, 90, "#8A5A3C", corner=6, line="#5A3A22", lw=2),
                rect(-40, -66, 80, 52, "#D8DEE4", corner=10, line="#6A747E", lw=3),
                rect(-26, -56, 8, 30, "#B0BAC4", corner=4), rect(-4, -56, 8, 30, "#B0BAC4", corner=4),
                rect(18, -56, 8, 30, "#B0BAC4", corner=4)]

    spat_keys = []
    for f in range(2, 31):
        phase = (f - 1) % 8
        dx = [-60, -30, 0, 30, 60, 30, 0, -30][phase]
        spat_keys.append({"frame": f, "x": dx, "rotation": round(dx / 6, 1)})
    sym("PhotoFillSpatula", 30, [
        child("spatula", shape=spatula(), x=-60, rotation=-10, keys=spat_keys),
        child("hand", symbol="TIP2", x=110, y=40),
        child("aa", symbol="PhotoFillPad"),
    ], actions=stop_at(1))
    sym("PhotoFillPad", 1, [child("pad", shape=[circle(0, 0, 130, "#FFFFFF")], alpha=0.01)])

    # --- the stage timeline -----------------------------------------------------------------
    st = []
    # Stove, pan, tray and plate stay for the whole stage.
    st.append(child(symbol="PhotoStove", x=PAN[0], y=PAN[1]))
    st.append(child(symbol="PhotoPan", x=PAN[0], y=PAN[1]))
    st.append(child(shape=[rect(50, 600, 400, 110, "#B0BEC5", corner=30, line="#607D8B", lw=4)]))
    st.append(child(symbol="PhotoPlate", x=PLATE[0], y=PLATE[1]))

    # The drop target: the pan (the swipes' second zone is on the plate instead).
    for a, b in ((1, 14), (16, 39), (41, 50)):
        st.append(child("hit", symbol="PhotoPanPad", x=PAN[0], y=PAN[1], frames=[a, b]))

    # Raw patties on the tray: mc1 dragged on frame 1, mc2 waits, mc7 is the second drag.
    (x1, y1), (x2, y2) = TRAY
    st.append(child("mc1_shadow", shape=SHADOW, x=x1, y=y1 + 22, frames=[1, 1]))
    st.append(child("mc1", symbol="PhotoFillRaw", x=x1, y=y1, frames=[1, 1]))
    st.append(child(shape=SHADOW, x=x2, y=y2 + 22, frames=[1, 25]))
    st.append(child("mc2", symbol="PhotoFillRaw", x=x2, y=y2, frames=[1, 25]))
    st.append(child("mc7_shadow", shape=SHADOW, x=x2, y=y2 + 22, frames=[26, 26]))
    st.append(child("mc7", symbol="PhotoFillRaw", x=x2, y=y2, frames=[26, 26]))

    # The first patty drops into the pan.
    drop = [{"frame": 3, "y": PAN[1] - 60, "scaleX": 1.1, "scaleY": 1.1}, {"frame": 4, "y": PAN[1] - 25},
            {"frame": 5, "y": PAN[1], "scaleX": 1.1, "scaleY": 0.85}, {"frame": 6, "scaleX": 1, "scaleY": 1}]
    st.append(child("mc1", symbol="PhotoFillRaw", x=PAN[0], y=PAN[1] - 100, scaleX=1.15, scaleY=1.15, frames=[2, 12],
                    keys=drop))

    def splash(a, b):
        # Oil jumping round a patty that has just landed.
        for i, (dx, dy) in enumerate(((-100, -10), (95, -20), (-70, 30), (80, 30))):
            keys = [{"frame": f, "y": round(PAN[1] + dy - 12 * ((f - a) % 3), 1)} for f in range(a + 1, b + 1)]
            st.append(child(shape=[circle(0, 0, 7, "#F6D55C", "#B8961E", 2)], x=PAN[0] + dx, y=PAN[1] + dy,
                            frames=[a, b], keys=keys))

    splash(5, 12)
    splash(27, 37)

    # Frying: the patty with its progress bar, a fresh one for each rub.
    for a, b in ((13, 13), (27, 37), (38, 38)):
        st.append(child("mc3", symbol="PhotoFillFrying", x=PAN[0], y=PAN[1], frames=[a, b]))
    for f in (13, 38):
        st.append(child("mca", symbol="PhotoFillSpatula", x=PAN[0], y=PAN[1], frames=[f, f]))

    # Cooked: steaming in the pan, then served onto the plate.
    for n, (a, b) in enumerate(((14, 15), (39, 40))):
        st.append(child("mc", symbol="PhotoFillCooked", x=PAN[0], y=PAN[1], frames=[a, b]))
        start, (sx, sy) = b + 1, SERVED[n]
        keys = []
        for f in range(start + 1, start + 5):
            t = (f - start) / 4
            keys.append({"frame": f, "x": round(PAN[0] + (sx - PAN[0]) * t, 1),
                         "y": round(PAN[1] + (sy - PAN[1]) * t - 120 * t * (1 - t) * 4, 1),
                         "scaleX": round(1 - (1 - SERVED_SCALE) * t, 2), "scaleY": round(1 - (1 - SERVED_SCALE) * t, 2)})
        st.append(child("mc", symbol="PhotoFillCooked", x=PAN[0], y=PAN[1], frames=[start, start + 4], keys=keys))

    # The swipes: from the pan to the patty's place on the plate, a dotted path between.
    for n, f in enumerate((15, 40)):
        sx, sy = SERVED[n]
        ax, ay = PAN[0], PAN[1] - 70
        dots = [circle(round(ax + (sx - ax) * t / 8, 1), round(ay + (sy - ay) * t / 8, 1), 7, "#FFF3B0", "#F6C667", 2)
                for t in range(2, 7)]
        st.append(child(shape=dots, frames=[f, f]))
        st.append(child("aa", symbol="PhotoZone", x=ax, y=ay, frames=[f, f]))
        st.append(child("hit", symbol="PhotoZone", x=sx, y=sy, frames=[f, f]))

    (m4x, m4y), (m6x, m6y) = SERVED
    st.append(child("mc4", symbol="PhotoFillCooked", x=m4x, y=m4y, scaleX=SERVED_SCALE, scaleY=SERVED_SCALE,
                    frames=[21, 50]))
    st.append(child("mc6", symbol="PhotoFillCooked", x=m6x, y=m6y, scaleX=SERVED_SCALE, scaleY=SERVED_SCALE,
                    frames=[46, 50]))
    for i, (dx, dy) in enumerate(((-150, -60), (0, -90), (150, -60))):
        st.append(child(symbol="PhotoSparkle", x=PLATE[0] + dx, y=PLATE[1] + dy, frames=[46, 50],
                        keys=[{"frame": f, "rotation": (f - 46) * 18 + i * 30} for f in range(47, 51)]))

    # Hints of the two drags: the hand over the patty, the second hand over the pan.
    for f, (x, y) in ((1, TRAY[0]), (26, TRAY[1])):
        st.append(child("tip", symbol="TIP2", x=x, y=y - 80, frames=[f, f]))
        st.append(child("tip2", symbol="TIP2", x=PAN[0], y=PAN[1] - 190, frames=[f, f], visible=False))

    sym("元件16copy_1161", 50, st)
