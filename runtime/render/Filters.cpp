/*
 * Works in place on premultiplied ARGB pixels, either laying a blurred, tinted copy of a picture's
 * alpha around or inside it, or recolouring each pixel. applyFilter copies the alpha into float
 * buffers, blurs one of them by repeated box passes, then rewrites the picture row by row from
 * those buffers. filterMargin uses the same radius and pass rules, so the room reserved around an
 * object matches how far the blur reaches; a change to one must be made in the other. Nothing is
 * kept between calls.
 */
#include "runtime/render/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt::render {
namespace {

// Sizes up to 1 give no blur, larger ones are capped at 255. A size of 4 gives radius 2, a window
// of 5 pixels; 5 rounds up to radius 3.
int blurRadius(double blur) { return blur <= 1 ? 0 : int(std::lround(std::min(blur, 255.0) / 2)); }
int passes(int quality) { return std::clamp(quality, 1, 3); }

// Running-sum box blur along rows (step 1) or columns (step = width); outside counts as 0.
void blurLine(float* line, int count, int step, int radius, std::vector<float>& scratch)
{
    scratch.assign(size_t(count), 0.f);
    const float scale = 1.f / float(2 * radius + 1);
    double sum = 0;
    for (int i = 0; i < std::min(radius, count); ++i)
        sum += line[std::ptrdiff_t(i) * step];
    for (int i = 0; i < count; ++i) {
        const int add = i + radius, drop = i - radius - 1;
        if (add < count)
            sum += line[std::ptrdiff_t(add) * step];
        if (drop >= 0)
            sum -= line[std::ptrdiff_t(drop) * step];
        scratch[size_t(i)] = float(sum) * scale;
    }
    // Written back only now, because the running sum still has to subtract the unblurred values
    // behind i.
    for (int i = 0; i < count; ++i)
        line[std::ptrdiff_t(i) * step] = scratch[size_t(i)];
}

// Each pass spreads the alpha by one more radius, and several passes come close to a Gaussian. A
// radius of 0 leaves that direction untouched.
void boxBlur(std::vector<float>& a, int w, int h, int rx, int ry, int count)
{
    std::vector<float> scratch;
    for (int pass = 0; pass < count; ++pass) {
        if (rx > 0)
            for (int y = 0; y < h; ++y)
                blurLine(a.data() + std::ptrdiff_t(y) * w, w, 1, rx, scratch);
        if (ry > 0)
            for (int x = 0; x < w; ++x)
                blurLine(a.data() + x, h, w, ry, scratch);
    }
}

std::uint32_t pack(float a, float r, float g, float b)
{
    // Adding 0.5 before the cut to an integer rounds to nearest; the clamp keeps a channel from
    // spilling into its neighbour's bits.
    auto byte = [](float v) { return std::uint32_t(std::clamp(v * 255.f + 0.5f, 0.f, 255.f)); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

} // namespace

// Radius times passes is the blur's full reach: blur 6 at quality 3 gives 3 * 3 + 1 = 10. A shadow
// adds its whole distance on all sides, whatever its angle.
int filterMargin(const Filter& filter)
{
    if (filter.kind == Filter::Kind::Glow) {
        const auto& g = filter.glow;
        return std::max(blurRadius(g.blurX), blurRadius(g.blurY)) * passes(g.quality) + 1;
    }
    const auto& s = filter.shadow;
    return std::max(blurRadius(s.blurX), blurRadius(s.blurY)) * passes(s.quality) + int(std::ceil(std::abs(s.distance))) + 1;
}

void applyFilter(const PixelView& picture, const Filter& filter)
{
    const int w = picture.width, h = picture.height;
    if (w <= 0 || h <= 0)
        return;
    const bool glow = filter.kind == Filter::Kind::Glow;
    const double blurX = glow ? filter.glow.blurX : filter.shadow.blurX;
    const double blurY = glow ? filter.glow.blurY : filter.shadow.blurY;
    const int quality = glow ? filter.glow.quality : filter.shadow.quality;
    const double strength = glow ? filter.glow.strength : filter.shadow.strength;
    const double alpha = std::clamp(glow ? filter.glow.alpha : filter.shadow.alpha, 0.0, 1.0);
    const std::uint32_t rgb = glow ? filter.glow.color : filter.shadow.color;
    const bool inner = glow ? filter.glow.inner : filter.shadow.inner;
    const bool knockout = glow ? filter.glow.knockout : filter.shadow.knockout;
    const bool hideObject = !glow && filter.shadow.hideObject;
    int dx = 0, dy = 0;
    if (!glow) {
        const double angle = filter.shadow.angle * std::numbers::pi / 180;
        dx = int(std::lround(filter.shadow.distance * std::cos(angle)));
        dy = int(std::lround(filter.shadow.distance * std::sin(angle)));
    }

    // The unblurred alpha is kept apart, since the rows are overwritten while the blurred copy is
    // read at an offset.
    std::vector<float> source(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            source[size_t(y) * size_t(w) + size_t(x)] = float(picture.row(y)[x] >> 24) / 255.f;
    std::vector<float> blurred = source;
    boxBlur(blurred, w, h, blurRadius(blurX), blurRadius(blurY), passes(quality));

    const float tr = float((rgb >> 16) & 0xFF) / 255.f, tg = float((rgb >> 8) & 0xFF) / 255.f, tb = float(rgb & 0xFF) / 255.f;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = picture.row(y);
        for (int x = 0; x < w; ++x) {
            // Looks back from the painted pixel to the one that casts on it: with dx = 3, column
            // 10 reads column 7. Beyond the picture the alpha counts as 0.
            const int sx = x - dx, sy = y - dy;
            const bool inside = sx >= 0 && sy >= 0 && sx < w && sy < h;
            const float b = inside ? blurred[size_t(sy) * size_t(w) + size_t(sx)] : 0.f;
            const float a = source[size_t(y) * size_t(w) + size_t(x)];
            const std::uint32_t p = row[x];
            const float pa = a, pr = float((p >> 16) & 0xFF) / 255.f, pg = float((p >> 8) & 0xFF) / 255.f,
                        pb = float(p & 0xFF) / 255.f;
            float s;   // Coverage of the tint at this pixel.
            if (!inner) {
                // Strength is capped before alpha scales it: b = 0.5 with strength 3 reaches 1,
                // and alpha 0.5 then gives 0.5.
                s = std::min(1.f, b * float(strength)) * float(alpha);
                if (knockout) {
                    s *= 1 - a;
                    row[x] = pack(s, tr * s, tg * s, tb * s);
                } else if (hideObject) {
                    row[x] = pack(s, tr * s, tg * s, tb * s);
                } else {   // The object over its glow.
                    // The tint fills only what the object leaves uncovered: pa = 0.5 and s = 0.4
                    // give k = 0.2 and a final alpha of 0.7.
                    const float k = s * (1 - pa);
                    row[x] = pack(pa + k, pr + tr * k, pg + tg * k, pb + tb * k);
                }
            } else {
                // The inverted blur makes the tint strongest near the object's edges and weakest
                // deep inside it.
                s = std::min(1.f, (1 - b) * float(strength)) * float(alpha);
                if (knockout || hideObject) {
                    const float k = s * a;
                    row[x] = pack(k, tr * k, tg * k, tb * k);
                } else {   // The glow over the object, inside its alpha.
                    const float k = s * a;
                    // Alpha stays as it was, and the colours are mixed by s, so no channel exceeds
                    // alpha and the pixel remains validly premultiplied.
                    row[x] = pack(pa, tr * k + pr * (1 - s), tg * k + pg * (1 - s), tb * k + pb * (1 - s));
                }
            }
        }
    }
}

void applyColorTransform(const PixelView& picture, const ColorTransform& ct)
{
    for (int y = 0; y < picture.height; ++y) {
        std::uint32_t* row = picture.row(y);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = row[x];
            const double a = double(p >> 24);
            double r = 0, g = 0, b = 0;
            // Back to straight colour, as offsets apply to that: red 64 at alpha 128 becomes
            // 127.5. The test avoids dividing by zero.
            if (a > 0) {
                r = double((p >> 16) & 0xFF) * 255 / a;
                g = double((p >> 8) & 0xFF) * 255 / a;
                b = double(p & 0xFF) * 255 / a;
            }
            const double na = std::clamp(a * ct.alphaMultiplier + ct.alphaOffset, 0.0, 255.0);
            // A fully transparent pixel stays so: offsets tint the object, not the space around it.
            if (a == 0 || na <= 0) {
                row[x] = 0;
                continue;
            }
            const double nr = std::clamp(r * ct.redMultiplier + ct.redOffset, 0.0, 255.0);
            const double ng = std::clamp(g * ct.greenMultiplier + ct.greenOffset, 0.0, 255.0);
            const double nb = std::clamp(b * ct.blueMultiplier + ct.blueOffset, 0.0, 255.0);
            // Premultiplies again with the new, unrounded alpha, so rounding happens just once per
            // channel.
            const double k = na / 255;
            row[x] = std::uint32_t(na + 0.5) << 24 | std::uint32_t(nr * k + 0.5) << 16 | std::uint32_t(ng * k + 0.5) << 8 |
                     std::uint32_t(nb * k + 0.5);
        }
    }
}

} // namespace rt::render
