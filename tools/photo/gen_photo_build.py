"""A photo-mode stage timeline (see gen_photo.py, which writes its library file)."""


def build(g):
    g["standin"]("元件17copy2_1181", [g["rect"](380, 330, 520, 160, "#FFFFFF", corner=40, line="#C8702A", lw=5)])
