/*
 * Supplies the plain value types that placement, bounds, hit tests and colouring are computed
 * with. Matrices and colour transforms both chain through concat, where the object's own transform
 * is applied first and the argument after it, so walking from an object up through its parents
 * composes them in order. Rectangles use an all-zero value to stand for no area at all. Filters
 * are only descriptions here and compute nothing.
 */
#pragma once
// Points, rectangles, affine matrices and colour transforms of the display list.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
    static double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rectangle&) const = default;
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside: with x 0 and width 10, 0 is in and 10 is not.
    // Adjacent boxes therefore never both claim a point.
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool intersects(const Rectangle& o) const
    {
        // Boxes that merely touch do not intersect, and an empty one intersects nothing.
        return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rectangle united(const Rectangle& o) const
    {
        // Only the all-zero rectangle counts as nothing here, which is narrower than isEmpty(). A
        // flat one such as {5, 5, 10, 0} still extends the union.
        if (isEmpty() && width == 0 && height == 0 && x == 0 && y == 0)
            return o;
        if (o.width == 0 && o.height == 0 && o.x == 0 && o.y == 0)
            return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        const double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    bool operator==(const Matrix&) const = default;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this then other: other * this.
    Matrix concat(const Matrix& o) const
    {
        // A point goes through this matrix first. Scaling by 2 and then moving by 10 takes x = 3
        // to 16; the other order would give 26.
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    Matrix inverted() const
    {
        const double det = a * d - b * c;
        // A transform flattened by a zero scale has no inverse. Dividing is avoided, and every
        // point then maps to (-tx, -ty).
        if (det == 0)
            return {0, 0, 0, 0, -tx, -ty};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    void translate(double dx, double dy) { tx += dx; ty += dy; }
    // Applied after what is already there, so the translation scales too: tx = 10 becomes 20 with
    // sx = 2.
    void scale(double sx, double sy) { *this = concat({sx, 0, 0, sy, 0, 0}); }
    void rotate(double radians)
    {
        // A positive angle turns the x axis towards the y axis: a quarter turn takes (1, 0) to (0,
        // 1).
        const double cs = std::cos(radians), sn = std::sin(radians);
        *this = concat({cs, sn, -sn, cs, 0, 0});
    }
    // The box of a rectangle after this transform.
    Rectangle transformRect(const Rectangle& r) const
    {
        // All four corners are needed because rotation or skew can make any of them the extreme. A
        // 10 by 10 square turned by 45 degrees gets a box about 14.14 wide.
        const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                            apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool operator==(const ColorTransform&) const = default;

    // Compares exactly, so a multiplier that is off by a rounding error is not an identity.
    bool isIdentity() const { return *this == ColorTransform{}; }
    // Tints fully to one colour (multipliers 0, offsets from the colour).
    void setColor(std::uint32_t rgb)
    {
        // The alpha multiplier and offset are left as they were, so tinting keeps transparency.
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xFF;
        greenOffset = (rgb >> 8) & 0xFF;
        blueOffset = rgb & 0xFF;
    }
    std::uint32_t color() const
    {
        // Reads the offsets alone, so an identity transform gives 0. Clamping comes first so that
        // no channel spills into its neighbour's bits; fractions are cut off.
        return (std::uint32_t(std::clamp(redOffset, 0.0, 255.0)) << 16) |
               (std::uint32_t(std::clamp(greenOffset, 0.0, 255.0)) << 8) | std::uint32_t(std::clamp(blueOffset, 0.0, 255.0));
    }
    // this applied after parent.
    ColorTransform concat(const ColorTransform& parent) const
    {
        ColorTransform r;
        r.redMultiplier = redMultiplier * parent.redMultiplier;
        r.greenMultiplier = greenMultiplier * parent.greenMultiplier;
        r.blueMultiplier = blueMultiplier * parent.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * parent.alphaMultiplier;
        // The parent also scales this offset. With 0.5 and 10 here, 2 and 5 in the parent, the
        // result is 1 and 25: red 100 becomes 60, then 125, the same as 100 * 1 + 25.
        r.redOffset = redOffset * parent.redMultiplier + parent.redOffset;
        r.greenOffset = greenOffset * parent.greenMultiplier + parent.greenOffset;
        r.blueOffset = blueOffset * parent.blueMultiplier + parent.blueOffset;
        r.alphaOffset = alphaOffset * parent.alphaMultiplier + parent.alphaOffset;
        return r;
    }
};

// A colour with channels from 0 to 1, as cairo takes it.
struct Rgba {
    // The colour channels are not multiplied by alpha.
    double r, g, b, a;
};

// 0xRRGGBB with an alpha from 0 to 1, through a colour transform; each channel clamped.
inline Rgba transformed(std::uint32_t rgb, double alpha, const ColorTransform& ct)
{
    // Works on the 0 to 255 scale the offsets use, then divides: 200 with multiplier 1.5 gives
    // 300, clamped to 255, so 1. Alpha is scaled up by 255 to fit the same formula.
    auto channel = [](double v, double mul, double off) { return std::clamp(v * mul + off, 0.0, 255.0) / 255.0; };
    return {channel(double((rgb >> 16) & 0xFF), ct.redMultiplier, ct.redOffset),
            channel(double((rgb >> 8) & 0xFF), ct.greenMultiplier, ct.greenOffset),
            channel(double(rgb & 0xFF), ct.blueMultiplier, ct.blueOffset),
            channel(std::clamp(alpha, 0.0, 1.0) * 255, ct.alphaMultiplier, ct.alphaOffset)};
}

// Filter descriptions kept on an object for the renderer.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    int quality = 1;
    bool inner = false, knockout = false;
};
struct DropShadowFilter {
    double distance = 4, angle = 45;
    std::uint32_t color = 0;
    double alpha = 1, blurX = 4, blurY = 4, strength = 1;
    int quality = 1;
    bool inner = false, knockout = false, hideObject = false;
};
// Both descriptions are stored, but kind tells which one applies; the factories leave the other at
// its defaults.
struct Filter {
    enum class Kind { Glow, DropShadow } kind = Kind::Glow;
    GlowFilter glow;
    DropShadowFilter shadow;
    static Filter makeGlow(GlowFilter g) { Filter f; f.kind = Kind::Glow; f.glow = g; return f; }
    static Filter makeShadow(DropShadowFilter s) { Filter f; f.kind = Kind::DropShadow; f.shadow = s; return f; }
};

} // namespace rt
