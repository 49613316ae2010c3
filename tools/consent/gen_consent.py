#!/usr/bin/env python3
"""Writes assets/library/consent.json and the consent pictures in assets/images/consent/.

The consent popups' placeholder art: corner-menu buttons, panels, the shade behind a popup,
the keys of the age and parental inputs, and the five library bitmaps. Run from the project
root: python3 tools/consent/gen_consent.py
"""
import json
import math
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), 0..255."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x + 0.5, y + 0.5))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def rounded_inside(x, y, w, h, r):
    """Signed distance-ish coverage of a rounded rectangle: 1 inside, 0 outside, soft edge."""
    cx = min(max(x, r), w - r)
    cy = min(max(y, r), h - r)
    d = math.hypot(x - cx, y - cy) - r
    return max(0.0, min(1.0, 0.5 - d))


def hexrgb(s):
    return tuple(int(s[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def button(path, w, h, top, bottom, edge):
    top, bottom, edge = hexrgb(top), hexrgb(bottom), hexrgb(edge)

    def px(x, y):
        outer = rounded_inside(x, y, w, h, h / 2.4)
        inner = rounded_inside(x - 5, y - 5, w - 10, h - 14, h / 2.4 - 5)
        body = mix(top, bottom, y / h)
        shine = 0.25 if y < h * 0.35 and inner > 0.5 else 0
        rgb = mix(edge, mix(body, (255, 255, 255), shine), inner)
        return (*rgb, round(255 * outer))

    write_png(path, w, h, px)


def arrow(path, size, colour, up):
    colour = hexrgb(colour)

    def px(x, y):
        circle = max(0.0, min(1.0, size / 2 - math.hypot(x - size / 2, y - size / 2)))
        u = (y - size * 0.28) / (size * 0.44) if up else (size * 0.72 - y) / (size * 0.44)
        inside_tri = 0 <= u <= 1 and abs(x - size / 2) <= u * size * 0.3
        rgb = (255, 255, 255) if inside_tri else colour
        return (*rgb, round(255 * circle))

    write_png(path, size, size, px)


def key(cls, w, h, size, fill="#FFFFFF", line="#B8860B", tc="#5A3B00"):
    return {"class": cls, "frames": 1, "actions": [{"frame": 1, "do": "stop"}], "children": [
        {"shape": {"rect": [0, 0, w, h], "corner": 28, "fill": fill, "line": line, "lineWidth": 4}},
        {"shape": {"rect": [6, h - 14, w - 12, 8], "corner": 8, "fill": line, "fillAlpha": 0.35}},
        {"name": "txt", "y": (h - size * 1.3) / 2,
         "text": {"text": "", "size": size, "bold": True, "color": tc, "align": "center", "box": [0, 0, w, size * 1.3]}}]}


def stopped(cls, children):
    return {"class": cls, "frames": 1, "actions": [{"frame": 1, "do": "stop"}], "children": children}


def entry(y, w=300, h=80, size=56, x=None):
    x = -w / 2 if x is None else x
    return [{"shape": {"rect": [x, y, w, h], "corner": 24, "fill": "#FFFFFF", "line": "#5A3B00", "lineWidth": 4}},
            {"name": "txt_age", "x": x, "y": y + (h - size * 1.3) / 2,
             "text": {"text": "", "size": size, "bold": True, "color": "#CBCBCB", "align": "center", "box": [0, 0, w, size * 1.3]}}]


def wheel_arrow(cls, up):
    tri = [[20, 50], [40, 22], [60, 50]] if up else [[20, 22], [40, 50], [60, 22]]
    return stopped(cls, [{"shape": [{"ellipse": [0, 0, 80, 72], "fill": "#FFFFFF", "line": "#A86B00", "lineWidth": 4},
                                    {"polygon": tri, "fill": "#A86B00"}]}])


def library():
    symbols = []
    # Corner-menu buttons: an "i" for the privacy text, a shield for the consent settings.
    symbols.append(stopped("BtnMainPrivacy", [
        {"shape": [{"ellipse": [0, 0, 80, 80], "fill": "#1976D2", "line": "#FFFFFF", "lineWidth": 4},
                   {"ellipse": [33, 13, 14, 14], "fill": "#FFFFFF"},
                   {"rect": [34, 32, 12, 34], "corner": 6, "fill": "#FFFFFF"}]}]))
    symbols.append(stopped("BtnMainConsent", [
        {"shape": [{"ellipse": [0, 0, 80, 80], "fill": "#2E7D32", "line": "#FFFFFF", "lineWidth": 4},
                   {"polygon": [[40, 12], [63, 20], [61, 44], [40, 68], [19, 44], [17, 20]], "fill": "#FFFFFF"},
                   {"polygon": [[29, 40], [36, 47], [52, 30], [56, 34], [36, 55], [25, 44]], "fill": "#2E7D32"}]}]))
    # Popup panels.
    symbols.append(stopped("VecBgHoney", [{"shape": [
        {"rect": [0, 0, 800, 500], "corner": 70, "fill": "#F7C548", "line": "#A86B00", "lineWidth": 8},
        {"rect": [24, 24, 752, 452], "corner": 50, "fill": "#FBDD84"}]}]))
    symbols.append(stopped("VecBgBlue", [{"shape": [
        {"rect": [0, 0, 800, 500], "corner": 70, "fill": "#3F7CC4", "line": "#1F4E8C", "lineWidth": 8},
        {"rect": [24, 24, 752, 452], "corner": 50, "fill": "#5B95D6"}]}]))
    # The shade behind a popup: the design stage around the interpreter's centre; it takes presses.
    symbols.append(stopped("McBgCover", [{"shape": {"rect": [-640, -384, 1280, 768], "fill": "#000000", "fillAlpha": 0.6}}]))
    # Keys.
    symbols.append(key("McConsentTaskKey", 130, 100, 44))
    symbols.append(key("McConsentAgeKey", 110, 100, 48))
    symbols.append(key("McConsentAgeTile", 92, 80, 34))
    symbols.append(key("McConsentBackKey", 110, 100, 52, fill="#FFE0B2", line="#C0392B", tc="#C0392B"))
    # Parental task: the task above its missing-number caption, a wrong-answer mark, six answers.
    task = [
        {"name": "txt_task", "x": -300, "y": -135,
         "text": {"text": "", "size": 48, "bold": True, "color": "#5A3B00", "align": "center", "box": [0, 0, 600, 64]}},
        {"name": "txt_X", "x": -300, "y": -65,
         "text": {"text": "", "size": 48, "bold": True, "color": "#5A3B00", "align": "center", "box": [0, 0, 600, 64]}},
        {"name": "txt_wrong", "x": -300, "y": -5,
         "text": {"text": "\u2716", "size": 40, "bold": True, "color": "#D32F2F", "align": "center", "box": [0, 0, 600, 56]}},
    ]
    for i in range(6):
        task.append({"name": "b%d" % i, "symbol": "McConsentTaskKey", "x": -215 + (i % 3) * 150, "y": 60 + (i // 3) * 115})
    symbols.append(stopped("McParentsTask", task))
    # Age keypad: 1 2 3 / 4 5 6 / 7 8 9 / 0 and backspace.
    age9 = entry(-250)
    spots = {1: (0, 0), 2: (1, 0), 3: (2, 0), 4: (0, 1), 5: (1, 1), 6: (2, 1), 7: (0, 2), 8: (1, 2), 9: (2, 2), 0: (1, 3)}
    for d, (c, r) in spots.items():
        age9.append({"name": "b%d" % d, "symbol": "McConsentAgeKey", "x": -185 + c * 130, "y": -150 + r * 115})
    age9.append({"name": "bb", "symbol": "McConsentBackKey", "x": -185 + 2 * 130, "y": -150 + 3 * 115})
    symbols.append(stopped("McAge9", age9))
    # Age buttons: 19 down to 0 in five columns, the entry and backspace above.
    age20 = entry(-250, w=360, x=-250)
    age20.append({"name": "bb", "symbol": "McConsentBackKey", "x": 130, "y": -260})
    for i in range(20):
        age20.append({"name": "b%d" % i, "symbol": "McConsentAgeTile", "x": -250 + (i % 5) * 102, "y": -130 + (i // 5) * 92})
    symbols.append(stopped("McAge20", age20))
    # Year wheel: three lines with the centre one marked, an arrow button above and below.
    symbols.append(wheel_arrow("McConsentArrowUp", True))
    symbols.append(wheel_arrow("McConsentArrowDown", False))
    symbols.append(stopped("McScroll", [
        {"shape": [{"rect": [-140, -100, 280, 200], "corner": 30, "fill": "#FFFFFF", "line": "#A86B00", "lineWidth": 4},
                   {"rect": [-130, -25, 260, 50], "corner": 16, "fill": "#FBDD84"}]},
        {"name": "txt", "x": -140, "y": -68,
         "text": {"text": "", "size": 38, "bold": True, "color": "#5A3B00", "align": "center", "multiline": True, "box": [0, 0, 280, 160]}},
        {"name": "btnUp", "symbol": "McConsentArrowUp", "x": -40, "y": -186},
        {"name": "btnDown", "symbol": "McConsentArrowDown", "x": -40, "y": 114},
    ]))
    return {"bitmaps": {
        "BmpBgDark": {"width": 64, "height": 64, "color": "#22303C"},
        "BmpBgHoney": {"width": 64, "height": 64, "color": "#F7C548"},
        "BmpBtnHoney": {"file": "consent/btn_honey.png"},
        "BmpFlagUp": {"file": "consent/flag_up.png"},
        "BmpFlagDown": {"file": "consent/flag_down.png"},
    }, "symbols": symbols}


def main():
    images = ROOT / "assets/images/consent"
    images.mkdir(parents=True, exist_ok=True)
    button(images / "btn_honey.png", 300, 96, "#FFD166", "#F2A516", "#A86B00")
    arrow(images / "flag_up.png", 64, "#43A047", True)
    arrow(images / "flag_down.png", 64, "#E53935", False)
    head = ("// Generated by tools/consent/gen_consent.py: the consent popups' corner-menu buttons, panels,\n"
            "// the shade behind a popup and the age and parental inputs. Digits and captions are set by code.\n")
    body = json.dumps(library(), ensure_ascii=False, indent=1)
    (ROOT / "assets/library/consent.json").write_text(head + body + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
