#!/usr/bin/env python3
"""Writes assets/library/promotion.json and the promotion pictures in assets/images/promotion/.

Placeholder art of the house interstitial: two frames (an orange rounded border with a
clear middle, for narrower and wider screens), two round close buttons with a white cross,
and a small yellow tag with a play mark. Run from the project root:
python3 tools/promotion/gen_promotion.py
"""
import json
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
IMAGES = ROOT / "assets" / "images" / "promotion"

sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools" / "consent"))
from gen_consent import hexrgb, mix, write_png  # noqa: E402  (one PNG writer for the art tools)


def rounded_distance(x, y, w, h, r):
    """Signed distance to a rounded rectangle's edge: negative inside."""
    cx = min(max(x, r), w - r)
    cy = min(max(y, r), h - r)
    if r <= x <= w - r or r <= y <= h - r:
        return -min(x, y, w - x, h - y)
    return math.hypot(x - cx, y - cy) - r


def cover(d):
    return max(0.0, min(1.0, 0.5 - d))


def frame(path, w, h, band=16, outer_radius=4, inner_radius=20):
    """A band with nearly square outer corners, so that a picture laid under it never shows
    a corner, and a rounded opening."""
    outer, body, inner = hexrgb("#B35C00"), hexrgb("#FF9F1C"), hexrgb("#FFE08A")

    def pixel(x, y):
        d_out = rounded_distance(x, y, w, h, outer_radius)
        d_in = rounded_distance(x - band, y - band, w - 2 * band, h - 2 * band, inner_radius)
        if d_out > 1 or d_in < -1:
            return (0, 0, 0, 0)
        a = cover(d_out) * (1 - cover(d_in))
        if d_out > -3:
            c = outer
        elif d_in < 4:
            c = inner
        else:
            c = mix(body, inner, max(0.0, min(1.0, 1 - d_in / band)) * 0.4)
        return (*c, round(255 * a))

    write_png(path, w, h, pixel)


def close_button(path, size):
    red, white, shade = hexrgb("#E53935"), hexrgb("#FFFFFF"), hexrgb("#8E1B1B")
    c = size / 2
    r = size / 2 - 2
    arm = r * 0.45
    thick = size * 0.07

    def seg(px, py, ax, ay, bx, by):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - ax - t * vx, py - ay - t * vy)

    def pixel(x, y):
        d = math.hypot(x - c, y - c) - r
        if d > 1:
            return (0, 0, 0, 0)
        a = cover(d)
        if d > -2.5:
            col = shade
        elif d > -7:
            col = white
        else:
            col = mix(red, shade, max(0.0, (y - c) / r) * 0.35)
        cross = min(seg(x, y, c - arm, c - arm, c + arm, c + arm), seg(x, y, c - arm, c + arm, c + arm, c - arm))
        t = cover(cross - thick)
        col = mix(col, white, t)
        return (*col, round(255 * a))

    write_png(path, size, size, pixel)


def tag(path, w, h):
    yellow, dark = hexrgb("#FFD23F"), hexrgb("#5A3A00")

    def pixel(x, y):
        d = rounded_distance(x, y, w, h, h * 0.3)
        if d > 1:
            return (0, 0, 0, 0)
        col = dark if d > -2 else yellow
        # A play mark in the middle.
        tx, ty = x - (w / 2 - h * 0.18), y - h / 2
        inside = tx >= 0 and abs(ty) <= h * 0.28 * (1 - tx / (h * 0.48))
        if inside:
            col = dark
        return (*col, round(255 * cover(d)))

    write_png(path, w, h, pixel)


def main():
    IMAGES.mkdir(parents=True, exist_ok=True)
    frame(IMAGES / "frame_150.png", 640, 480)
    frame(IMAGES / "frame_177.png", 640, 362)
    close_button(IMAGES / "close_150.png", 96)
    close_button(IMAGES / "close_177.png", 84)
    tag(IMAGES / "ads.png", 72, 40)
    library = {
        "bitmaps": {
            "DsIntrsFrame150": {"file": "promotion/frame_150.png"},
            "DsIntrsFrame177": {"file": "promotion/frame_177.png"},
            "DsIntrsBtnClose150": {"file": "promotion/close_150.png"},
            "DsIntrsBtnClose177": {"file": "promotion/close_177.png"},
            "DsIntrsADS": {"file": "promotion/ads.png"},
        }
    }
    text = "// Written by tools/promotion/gen_promotion.py.\n" + json.dumps(library, indent=2) + "\n"
    (ROOT / "assets" / "library" / "promotion.json").write_text(text)


if __name__ == "__main__":
    main()
