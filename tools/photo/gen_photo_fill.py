"""A photo-mode stage timeline (see gen_photo.py, which writes its library file)."""


def build(g):
    g["standin"]("元件16copy_1161", [g["rect"](380, 330, 520, 160, "#FFFFFF", corner=40, line="#C8702A", lw=5)])
