#include "runtime/render/Renderer.h"

#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Composite.h"
#include "runtime/render/Filters.h"
#include "runtime/text/TextDraw.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <unordered_map>
#include <utility>

namespace rt {
namespace {

void setMatrix(cairo_t* cr, const Matrix& m)
{
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

// cairo refuses (and stays broken after) a matrix it cannot invert; such objects have no area.
bool drawable(const Matrix& m)
{
    const double det = m.a * m.d - m.b * m.c;
    return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

bool isIdentityColor(const ColorTransform& ct) { return ct.isIdentity(); }

// Only the alpha multiplier differs: drawn with paint-with-alpha instead of per-pixel work.
bool isAlphaOnly(const ColorTransform& ct)
{
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
           ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
}

bool showsNothing(const ColorTransform& ct) { return 255 * ct.alphaMultiplier + ct.alphaOffset <= 0; }

ColorTransform ownColor(const DisplayObject& o)
{
    ColorTransform ct = o.colorTransform();
    ct.alphaMultiplier *= o.alpha();
    return ct;
}

// Device-space box; nullopt is "nothing".
using Box = std::optional<Rectangle>;

Box unite(const Box& a, const Box& b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    const double l = std::min(a->x, b->x), t = std::min(a->y, b->y);
    const double r = std::max(a->right(), b->right()), btm = std::max(a->bottom(), b->bottom());
    return Rectangle{l, t, r - l, btm - t};
}

Box intersect(const Box& a, const Box& b)
{
    if (!a || !b)
        return std::nullopt;
    const double l = std::max(a->x, b->x), t = std::max(a->y, b->y);
    const double r = std::min(a->right(), b->right()), btm = std::min(a->bottom(), b->bottom());
    if (r <= l || btm <= t)
        return std::nullopt;
    return Rectangle{l, t, r - l, btm - t};
}

Box grown(const Box& b, double by)
{
    if (!b)
        return b;
    return Rectangle{b->x - by, b->y - by, b->width + 2 * by, b->height + 2 * by};
}

// Whole pixels covering the box.
Box pixelAligned(const Box& b)
{
    if (!b)
        return b;
    const double l = std::floor(b->x), t = std::floor(b->y);
    return Rectangle{l, t, std::ceil(b->right()) - l, std::ceil(b->bottom()) - t};
}

cairo_surface_t* wrap(const Pixels& pixels)
{
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.argb.data())),
                                               CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.strideBytes());
}

// The pixels of a group surface, for in-place work; empty when cairo did not give an image.
render::PixelView viewOf(cairo_surface_t* surface)
{
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return {};
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)), cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface) / 4};
}

} // namespace

namespace render {

// What one drawing can touch, in its own coordinates: every point and control point (a
// curve stays inside its control polygon), the pen's start and half the widest outline.
struct Extent {
    Rectangle local;
    bool cacheable = false;   // No bitmap fills (their pixels change behind the drawing's back).
    bool boxes = false;       // Only filled axis-aligned polygons: cairo draws these fast itself.
    std::uint64_t content = 0;   // Hash of the paths: equal drawings of other objects share images.
};

void mixHash(std::uint64_t& h, std::uint64_t v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}

void mixHash(std::uint64_t& h, double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    mixHash(h, bits);
}

Extent extentOf(const Graphics& g)
{
    Extent e;
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0, half = 0;
    auto add = [&](Point p) {
        if (!any) {
            l = r = p.x;
            t = b = p.y;
            any = true;
        }
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    };
    e.cacheable = true;
    e.boxes = true;
    std::uint64_t& h = e.content;
    for (const auto& path : g.paths()) {
        mixHash(h, std::uint64_t(path.segments.size()));
        mixHash(h, path.fillColor ? std::uint64_t(*path.fillColor) : ~std::uint64_t(0));
        mixHash(h, path.fillAlpha);
        mixHash(h, path.lineColor ? std::uint64_t(*path.lineColor) : ~std::uint64_t(0));
        mixHash(h, path.lineAlpha);
        mixHash(h, path.lineThickness);
        const bool line = path.lineColor && path.lineThickness >= 0;
        if (line) {
            half = std::max(half, path.lineThickness / 2);
            e.boxes = false;
        }
        if (path.bitmapFill) {
            e.cacheable = false;
            e.boxes = false;
        }
        Point pen;
        if (!path.segments.empty() && path.segments.front().op != GraphicsPath::Op::MoveTo)
            add(pen);
        for (const auto& s : path.segments) {
            mixHash(h, std::uint64_t(s.op));
            if (s.op == GraphicsPath::Op::Close)
                continue;
            mixHash(h, s.p.x);
            mixHash(h, s.p.y);
            if (s.op == GraphicsPath::Op::CurveTo) {
                mixHash(h, s.control.x);
                mixHash(h, s.control.y);
            }
            add(s.p);
            if (s.op == GraphicsPath::Op::CurveTo) {
                add(s.control);
                e.boxes = false;
            } else if (s.op == GraphicsPath::Op::LineTo && s.p.x != pen.x && s.p.y != pen.y) {
                e.boxes = false;
            }
            pen = s.p;
        }
    }
    e.local = any ? Rectangle{l - half, t - half, r - l + 2 * half, b - t + 2 * half} : Rectangle{};
    return e;
}

class RasterCache;

namespace {
// The stage that a renderer drew last, with that renderer's cache.
struct Shown {
    const Stage* stage = nullptr;
    RasterCache* cache = nullptr;
};
Shown s_shown;
} // namespace

class RasterCache {
public:
    RasterCache() = default;
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;
    ~RasterCache()
    {
        if (s_shown.cache == this)
            s_shown = {};
    }

    struct SurfaceRelease {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    // Pixel memory for images, kept for later images once its image is gone: fresh memory
    // costs a page fault for every 4 KB on its first use.
    struct Block {
        std::unique_ptr<std::uint32_t[]> memory;
        std::size_t capacity = 0;   // Pixels.
    };
    // A drawing's pixels, drawn once and never changed after, shown by every entry that
    // draws the same paths under the same matrix (less whole pixels) and colour transform.
    struct Image {
        Block block;   // Outlives the surface that draws into it.
        std::unique_ptr<cairo_surface_t, SurfaceRelease> surface;
        std::vector<RowSpan> spans;   // What is not transparent in each row of the image.
        int x = 0, y = 0, w = 0, h = 0;   // Relative to the whole-pixel part of the translation.
        std::uint64_t shownFrame = 0;
        // What it was drawn from.
        std::uint64_t content = 0;
        std::vector<GraphicsPath> paths;
        double a = 0, b = 0, c = 0, d = 0, fx = 0, fy = 0;
        ColorTransform ct;
    };
    struct Entry {
        std::weak_ptr<const EventDispatcher> owner;   // The shape or sprite drawing.
        // What the image was drawn from.
        std::uint64_t revision = 0;
        double a = 0, b = 0, c = 0, d = 0, fx = 0, fy = 0;   // fx, fy: the translation less its whole pixels.
        ColorTransform ct;
        std::shared_ptr<Image> image;
        std::uint64_t usedFrame = 0;
        std::uint64_t extentRevision = 0;
        bool hasExtent = false;
        Extent extent;
    };

    // At most this many cached pixels (4 bytes each) at a time, kept memory included.
    static constexpr std::size_t kBudgetPixels = std::size_t(8) << 20;
    // Of these, images no object shows any more: kept for a screen that is built again.
    static constexpr std::size_t kIdlePixels = std::size_t(4) << 20;
    // Images up to this size hold the whole drawing, so that it can scroll in by whole pixels;
    // larger ones only what shows.
    static constexpr std::size_t kWholePixels = std::size_t(1) << 20;
    // Memory is handed out in steps of this many pixels, so that it fits later images.
    static constexpr std::size_t kBlockStep = 4096;
    // The images made in one frame hold at most this many pixels together (fresh memory costs
    // a page fault for every 4 KB): drawings that come to rest on the same frame are kept over
    // the next frames, not all in one. A larger image is made alone, once its memory has been
    // faulted in with what the frames before left of this.
    static constexpr std::size_t kNewPixelsPerFrame = std::size_t(1) << 18;
    // No limit after a frame that drew more than this directly: it was slow anyway, and
    // drawing the same again while the images are made a part a frame would cost more.
    static constexpr std::size_t kBusyPixels = std::size_t(3) << 20;

    // The entry of a drawing; a fresh one when the address last belonged to another object.
    Entry& entry(const Graphics& g, const std::weak_ptr<const EventDispatcher>& owner)
    {
        Entry& e = m_entries[&g];
        if (e.owner.owner_before(owner) || owner.owner_before(e.owner)) {
            e = Entry{};
            e.owner = owner;
        }
        if (!e.hasExtent || e.extentRevision != g.revision()) {
            e.extent = extentOf(g);
            e.extentRevision = g.revision();
            e.hasExtent = true;
        }
        return e;
    }
    std::uint64_t frame() const { return m_frame; }
    void beginFrame()
    {
        ++m_frame;
        m_busy = m_directPixels > kBusyPixels;
        m_madePixels = m_directPixels = 0;
    }
    // A drawing that could have an image was drawn directly over this many pixels.
    void drewDirectly(std::size_t n) { m_directPixels += n; }
    // Whether an image of n pixels may be made in this frame.
    bool mayMake(std::size_t n)
    {
        if (m_busy)
            return true;
        if (n <= kNewPixelsPerFrame)
            return m_madePixels + n <= kNewPixelsPerFrame;
        if (m_madePixels == 0 && m_large.memory && m_largeIn == m_large.capacity && fits(m_large, n))
            return true;
        if (m_largeWanted == 0)
            m_largeWanted = n;
        return false;
    }
    // Drops the entries this frame did not draw, and the longest unseen images beyond the
    // idle allowance.
    void endFrame()
    {
        if (m_largeWanted) {
            faultInLarge(m_largeWanted, kNewPixelsPerFrame - std::min(m_madePixels, kNewPixelsPerFrame));
            m_largeWanted = 0;
        }
        std::erase_if(m_entries, [this](const auto& item) { return item.second.usedFrame != m_frame; });
        std::size_t idle = 0;
        for (const auto& [content, image] : m_images)
            if (image.use_count() == 1)
                idle += pixelsOf(*image);
        while (idle > kIdlePixels) {
            const std::size_t freed = evictOldestIdle();
            if (freed == 0)
                break;
            idle -= std::min(idle, freed);
        }
    }

    // A new image of w x h pixels, cleared; null when over budget or out of memory.
    std::shared_ptr<Image> newImage(int w, int h)
    {
        const std::size_t n = std::size_t(w) * std::size_t(h);
        while (m_pixels + n > kBudgetPixels)
            if (evictOldestIdle() == 0)
                return nullptr;
        auto image = std::make_shared<Image>();
        image->block = take(n);
        if (!image->block.memory)
            return nullptr;
        std::memset(image->block.memory.get(), 0, n * 4);
        image->surface.reset(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image->block.memory.get()),
                                                                 CAIRO_FORMAT_ARGB32, w, h, w * 4));
        if (cairo_surface_status(image->surface.get()) != CAIRO_STATUS_SUCCESS) {
            image->surface.reset();
            give(std::move(image->block));
            return nullptr;
        }
        image->w = w, image->h = h;
        m_madePixels += n;
        return image;
    }
    // Keeps a finished image for entries of this and other objects.
    void publish(const std::shared_ptr<Image>& image)
    {
        m_pixels += pixelsOf(*image);
        m_images.emplace(image->content, image);
    }
    // A finished image of the same drawing drawn the same way that accept() takes, or null.
    template <typename Accept>
    std::shared_ptr<Image> find(const Entry& e, const Graphics& g, Accept accept) const
    {
        const auto [from, to] = m_images.equal_range(e.extent.content);
        for (auto it = from; it != to; ++it) {
            const Image& image = *it->second;
            if (image.a == e.a && image.b == e.b && image.c == e.c && image.d == e.d && image.fx == e.fx &&
                image.fy == e.fy && image.ct == e.ct && image.paths == g.paths() && accept(image))
                return it->second;
        }
        return nullptr;
    }
    // Lets go of an entry's image that no longer serves it; freed at once when nothing else
    // shows it (a large drawing scrolled past what its image holds).
    void drop(Entry& e)
    {
        if (e.image && e.image.use_count() == 2) {
            const auto [from, to] = m_images.equal_range(e.image->content);
            for (auto it = from; it != to; ++it)
                if (it->second == e.image) {
                    evict(it);
                    break;
                }
        }
        e.image.reset();
    }

private:
    static std::size_t pixelsOf(const Image& image) { return std::size_t(image.w) * std::size_t(image.h); }

    // Frees the image no entry shows that was shown longest ago; its size, 0 when none.
    std::size_t evictOldestIdle()
    {
        auto oldest = m_images.end();
        for (auto it = m_images.begin(); it != m_images.end(); ++it)
            if (it->second.use_count() == 1 && (oldest == m_images.end() || it->second->shownFrame < oldest->second->shownFrame))
                oldest = it;
        if (oldest == m_images.end())
            return 0;
        return evict(oldest);
    }
    std::size_t evict(std::unordered_multimap<std::uint64_t, std::shared_ptr<Image>>::iterator it)
    {
        Image& image = *it->second;
        const std::size_t n = pixelsOf(image);
        m_pixels -= n;
        image.surface.reset();
        Block block = std::move(image.block);
        m_images.erase(it);
        give(std::move(block));
        return n;
    }

    static bool fits(const Block& block, std::size_t n) { return block.capacity >= n && block.capacity <= std::max(2 * n, kBlockStep); }

    // Faults in up to `part` more pixels of the memory for an image of n pixels.
    void faultInLarge(std::size_t n, std::size_t part)
    {
        if (!m_large.memory || !fits(m_large, n)) {
            m_large.capacity = (n + kBlockStep - 1) / kBlockStep * kBlockStep;
            m_large.memory.reset(new (std::nothrow) std::uint32_t[m_large.capacity]);
            m_largeIn = 0;
            if (!m_large.memory)
                return;
        }
        part = std::min(part, m_large.capacity - m_largeIn);
        std::memset(m_large.memory.get() + m_largeIn, 0, part * 4);
        m_largeIn += part;
    }

    Block take(std::size_t n)
    {
        if (m_large.memory && m_largeIn == m_large.capacity && fits(m_large, n)) {
            m_largeIn = 0;
            return std::exchange(m_large, Block{});
        }
        // The smallest kept block that fits without wasting more than the image's own size.
        auto best = m_kept.end();
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
            if (fits(*it, n) && (best == m_kept.end() || it->capacity < best->capacity))
                best = it;
        if (best != m_kept.end()) {
            Block block = std::move(*best);
            m_kept.erase(best);
            m_keptPixels -= block.capacity;
            return block;
        }
        Block block;
        block.capacity = (n + kBlockStep - 1) / kBlockStep * kBlockStep;
        block.memory.reset(new (std::nothrow) std::uint32_t[block.capacity]);
        if (!block.memory)
            return {};
        // Images and kept memory together stay within the budget: the largest kept go first.
        while (!m_kept.empty() && m_pixels + block.capacity + m_keptPixels > kBudgetPixels) {
            auto largest = std::max_element(m_kept.begin(), m_kept.end(),
                                            [](const Block& l, const Block& r) { return l.capacity < r.capacity; });
            m_keptPixels -= largest->capacity;
            m_kept.erase(largest);
        }
        return block;
    }
    void give(Block block)
    {
        if (!block.memory || m_pixels + m_keptPixels + block.capacity > kBudgetPixels)
            return;
        m_keptPixels += block.capacity;
        m_kept.push_back(std::move(block));
    }

    std::vector<Block> m_kept;
    std::size_t m_keptPixels = 0;
    std::unordered_map<const Graphics*, Entry> m_entries;
    std::unordered_multimap<std::uint64_t, std::shared_ptr<Image>> m_images;   // Every image, by content.
    std::uint64_t m_frame = 0;
    std::size_t m_pixels = 0;   // Of the images.
    std::size_t m_madePixels = 0;     // Of the images made in this frame.
    std::size_t m_directPixels = 0;   // Drawn directly in this frame.
    bool m_busy = false;              // The last frame drew more than kBusyPixels directly.
    std::size_t m_largeWanted = 0;    // Pixels of a large image that waits for its memory.
    Block m_large;                    // Being faulted in for a large image.
    std::size_t m_largeIn = 0;        // Pixels of it faulted in.
};

} // namespace render

namespace {

class Painter {
public:
    Painter(cairo_t* cr, const Matrix& rootToDevice, bool smoothing, const Pixels& target, render::RasterCache* cache)
        : m_cr(cr), m_rootToDevice(rootToDevice), m_smoothing(smoothing), m_target(&target),
          m_viewport(Rectangle{0, 0, double(target.width), double(target.height)}), m_clip(m_viewport), m_cache(cache),
          m_surface(cairo_get_target(cr))
    {
    }

    // m and ct are the object's full device matrix and colour transform.
    void drawObject(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, bool isRoot)
    {
        if (!isRoot && (!o.visible() || o.isMask()))
            return;   // Masks show only through the objects they mask.
        if (!drawable(m) || (!m_asMask && showsNothing(ct)))
            return;
        if (const DisplayObject* mask = o.mask(); mask && mask != &o && !m_asMask)
            drawMasked(o, m, ct, *mask);
        else
            drawFiltered(o, m, ct);
    }

private:
    // Device bounds of what an object draws (for group sizes and culling).
    Box deviceBounds(const DisplayObject& o, const Matrix& m, int depth = 0) const
    {
        Box box;
        if (auto* shape = dynamic_cast<const Shape*>(&o))
            box = graphicsBounds(shape->graphics(), m);
        else if (auto* bitmap = dynamic_cast<const Bitmap*>(&o))
            box = bitmap->bitmapData() ? Box(m.transformRect(bitmap->bitmapData()->rect())) : Box();
        else if (auto* text = dynamic_cast<const TextField*>(&o))
            box = m.transformRect(text->localBounds());
        if (auto* sprite = dynamic_cast<const Sprite*>(&o))
            box = unite(box, graphicsBounds(sprite->graphics(), m));
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o); container && depth < 64)
            for (const auto& child : container->children()) {
                if (!child->visible() || child->isMask())
                    continue;
                Box b = deviceBounds(*child, child->matrix().concat(m), depth + 1);
                for (const auto& f : child->filters())
                    b = grown(b, render::filterMargin(f));
                box = unite(box, b);
            }
        return box;
    }

    static Box graphicsBounds(const Graphics& g, const Matrix& m)
    {
        if (g.isEmpty())
            return std::nullopt;
        // Two pixels for antialiasing and hairlines.
        return grown(m.transformRect(g.bounds()), 2);
    }

    Box clipBox() const
    {
        double x0, y0, x1, y1;
        cairo_save(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_clip_extents(m_cr, &x0, &y0, &x1, &y1);
        cairo_restore(m_cr);
        return intersect(m_viewport, Rectangle{x0, y0, x1 - x0, y1 - y0});
    }

    // The mask's device matrix: from its own place on the display list, or, when it is on
    // none, from the masked object's parent space.
    Matrix maskMatrix(const DisplayObject& o, const Matrix& m, const DisplayObject& mask) const
    {
        if (mask.parent())
            return mask.concatenatedMatrix().concat(m_rootToDevice);
        return mask.matrix().concat(o.matrix().inverted().concat(m));
    }

    // A mask that is one filled path becomes a clip path; anything else an alpha mask.
    static const GraphicsPath* singlePath(const DisplayObject& mask)
    {
        const Graphics* g = nullptr;
        if (auto* shape = dynamic_cast<const Shape*>(&mask))
            g = &shape->graphics();
        else if (auto* sprite = dynamic_cast<const Sprite*>(&mask); sprite && sprite->numChildren() == 0)
            g = &sprite->graphics();
        if (!g || g->paths().size() != 1 || !mask.filters().empty())
            return nullptr;
        const GraphicsPath& p = g->paths().front();
        return (p.fillColor || p.bitmapFill) ? &p : nullptr;
    }

    void drawMasked(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, const DisplayObject& mask)
    {
        const Matrix mm = maskMatrix(o, m, mask);
        if (!drawable(mm))
            return;   // A mask without area hides everything.
        if (const GraphicsPath* path = singlePath(mask)) {
            cairo_save(m_cr);
            setMatrix(m_cr, mm);
            appendPath(*path);
            cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(m_cr);
            cairo_identity_matrix(m_cr);
            if (const Box rect = wholePixelRect(*path, mm)) {
                // Every part is cut at the same pixels, so cached images are too.
                const Box outer = m_clip;
                m_clip = intersect(m_clip, rect);
                drawFiltered(o, m, ct);
                m_clip = outer;
            } else {
                ++m_softClips;   // Cached images would be clipped once instead of per part.
                drawFiltered(o, m, ct);
                --m_softClips;
            }
            cairo_restore(m_cr);
            return;
        }
        const Box area = pixelAligned(intersect(intersect(withFilters(o, deviceBounds(o, m)), deviceBounds(mask, mm)), clipBox()));
        if (!area)
            return;
        cairo_save(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_rectangle(m_cr, area->x, area->y, area->width, area->height);
        cairo_clip(m_cr);
        cairo_push_group(m_cr);
        drawFiltered(o, m, ct);
        cairo_identity_matrix(m_cr);
        cairo_pattern_t* content = cairo_pop_group(m_cr);
        cairo_push_group(m_cr);
        const bool wasMask = m_asMask;
        m_asMask = true;
        drawObject(mask, mm, ColorTransform{}, true);
        m_asMask = wasMask;
        cairo_identity_matrix(m_cr);
        cairo_pattern_t* coverage = cairo_pop_group(m_cr);
        cairo_set_source(m_cr, content);
        cairo_mask(m_cr, coverage);
        cairo_pattern_destroy(coverage);
        cairo_pattern_destroy(content);
        cairo_restore(m_cr);
    }

    // The device box of a path that is one axis-aligned rectangle with its edges on whole
    // pixels under m: as a clip it cuts hard, like a region. Null for any other path.
    static Box wholePixelRect(const GraphicsPath& path, const Matrix& m)
    {
        using Op = GraphicsPath::Op;
        const auto& s = path.segments;
        if (m.b != 0 || m.c != 0 || s.size() < 4 || s.size() > 6 || s[0].op != Op::MoveTo)
            return std::nullopt;
        // The four corners in turn, then a line back to the first, a close, or both.
        const Point a = s[0].p, b = s[1].p, c = s[2].p, d = s[3].p;
        size_t i = 1;
        while (i < 4 && s[i].op == Op::LineTo)
            ++i;
        if (i < 4)
            return std::nullopt;
        if (i < s.size() && s[i].op == Op::LineTo && s[i].p.x == a.x && s[i].p.y == a.y)
            ++i;
        if (i < s.size() && s[i].op == Op::Close)
            ++i;
        if (i < s.size())
            return std::nullopt;
        const bool rect = (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
                          (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
        if (!rect || a.x == c.x || a.y == c.y)
            return std::nullopt;
        const Rectangle r =
            m.transformRect(Rectangle{std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)});
        auto whole = [](double v) { return std::isfinite(v) && std::abs(v - std::round(v)) < 1e-9; };
        if (!whole(r.x) || !whole(r.y) || !whole(r.right()) || !whole(r.bottom()))
            return std::nullopt;
        const double left = std::round(r.x), top = std::round(r.y);
        return Rectangle{left, top, std::round(r.right()) - left, std::round(r.bottom()) - top};
    }

    static Box withFilters(const DisplayObject& o, Box box)
    {
        for (const auto& f : o.filters())
            box = grown(box, render::filterMargin(f));
        return box;
    }

    void drawFiltered(const DisplayObject& o, const Matrix& m, const ColorTransform& ct)
    {
        if (m_asMask || o.filters().empty()) {
            drawContent(o, m, ct);
            return;
        }
        const Box area = pixelAligned(intersect(withFilters(o, deviceBounds(o, m)), clipBox()));
        if (!area)
            return;
        cairo_save(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_rectangle(m_cr, area->x, area->y, area->width, area->height);
        cairo_clip(m_cr);
        cairo_push_group(m_cr);
        drawContent(o, m, ct);
        cairo_identity_matrix(m_cr);
        cairo_pattern_t* group = cairo_pop_group(m_cr);
        cairo_surface_t* surface = nullptr;
        if (cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS) {
            const render::PixelView view = viewOf(surface);
            if (view.data) {
                for (const auto& f : o.filters())
                    render::applyFilter(view, f);
                cairo_surface_mark_dirty(surface);
            }
        }
        cairo_set_source(m_cr, group);
        cairo_paint(m_cr);
        cairo_pattern_destroy(group);
        cairo_restore(m_cr);
    }

    void drawContent(const DisplayObject& o, const Matrix& m, const ColorTransform& ct)
    {
        if (auto* shape = dynamic_cast<const Shape*>(&o)) {
            drawGraphics(o, shape->graphics(), m, ct);
        } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&o)) {
            drawBitmap(*bitmap, m, ct);
        } else if (auto* text = dynamic_cast<const TextField*>(&o)) {
            drawText(*text, m, ct);
        } else if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o)) {
            if (auto* sprite = dynamic_cast<const Sprite*>(&o))
                drawGraphics(o, sprite->graphics(), m, ct);
            // A snapshot: drawing never changes the list, but a child's destructor must not run here.
            const auto children = container->children();
            for (const auto& child : children)
                drawObject(*child, child->matrix().concat(m), m_asMask ? ColorTransform{} : ownColor(*child).concat(ct), false);
        }
    }

    bool culled(const Box& deviceBox) const { return !intersect(deviceBox, m_clip); }

    void appendPath(const GraphicsPath& path)
    {
        cairo_new_path(m_cr);
        Point pen;
        bool started = false;
        for (const auto& s : path.segments) {
            if (!started && s.op != GraphicsPath::Op::MoveTo)
                cairo_move_to(m_cr, pen.x, pen.y);
            started = true;
            switch (s.op) {
            case GraphicsPath::Op::MoveTo:
                cairo_move_to(m_cr, s.p.x, s.p.y);
                break;
            case GraphicsPath::Op::LineTo:
                cairo_line_to(m_cr, s.p.x, s.p.y);
                break;
            case GraphicsPath::Op::CurveTo: {
                // The quadratic as a cubic with the same shape.
                const Point c1{pen.x + 2.0 / 3 * (s.control.x - pen.x), pen.y + 2.0 / 3 * (s.control.y - pen.y)};
                const Point c2{s.p.x + 2.0 / 3 * (s.control.x - s.p.x), s.p.y + 2.0 / 3 * (s.control.y - s.p.y)};
                cairo_curve_to(m_cr, c1.x, c1.y, c2.x, c2.y, s.p.x, s.p.y);
                break;
            }
            case GraphicsPath::Op::Close:
                cairo_close_path(m_cr);
                break;
            }
            if (s.op != GraphicsPath::Op::Close)
                pen = s.p;
            else if (cairo_has_current_point(m_cr)) {
                double x, y;
                cairo_get_current_point(m_cr, &x, &y);
                pen = {x, y};
            }
        }
    }

    cairo_filter_t filterFor(bool smooth) const { return smooth || m_smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST; }

    // The surface to read a bitmap from: its own pixels, or a copy when it is the target.
    cairo_surface_t* sourceSurface(const BitmapData& data, Pixels& copy) const
    {
        const Pixels& pixels = data.pixels();
        if (&pixels == m_target) {
            copy = pixels;
            return wrap(copy);
        }
        return wrap(pixels);
    }

    // Fills the current path with a pattern under a colour transform.
    void fillWithPattern(cairo_pattern_t* pattern, const ColorTransform& ct)
    {
        if (m_asMask || isIdentityColor(ct)) {
            cairo_set_source(m_cr, pattern);
            cairo_fill_preserve(m_cr);
            cairo_set_source_rgb(m_cr, 0, 0, 0);   // Lets go of the borrowed pixels.
            return;
        }
        cairo_save(m_cr);
        cairo_clip_preserve(m_cr);
        if (isAlphaOnly(ct)) {
            cairo_set_source(m_cr, pattern);
            cairo_paint_with_alpha(m_cr, std::clamp(ct.alphaMultiplier, 0.0, 1.0));
        } else {
            cairo_matrix_t user;
            cairo_get_matrix(m_cr, &user);
            cairo_push_group(m_cr);
            cairo_set_matrix(m_cr, &user);
            cairo_set_source(m_cr, pattern);
            cairo_paint(m_cr);
            cairo_identity_matrix(m_cr);
            cairo_pattern_t* group = cairo_pop_group(m_cr);
            cairo_surface_t* surface = nullptr;
            if (cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS) {
                const render::PixelView view = viewOf(surface);
                if (view.data) {
                    render::applyColorTransform(view, ct);
                    cairo_surface_mark_dirty(surface);
                }
            }
            cairo_set_source(m_cr, group);
            cairo_paint(m_cr);
            cairo_pattern_destroy(group);
        }
        cairo_restore(m_cr);
        cairo_set_source_rgb(m_cr, 0, 0, 0);
    }

    void drawGraphics(const DisplayObject& owner, const Graphics& g, const Matrix& m, const ColorTransform& ct)
    {
        if (g.isEmpty())
            return;
        if (!m_cache || m_asMask || m_softClips > 0) {
            if (!culled(graphicsBounds(g, m)))
                paintGraphics(g, m, ct);
            return;
        }
        const std::weak_ptr<const EventDispatcher> self = owner.weak_from_this();
        if (self.expired()) {   // Not owned by a shared pointer: nothing tells it from a later object.
            if (!culled(graphicsBounds(g, m)))
                paintGraphics(g, m, ct);
            return;
        }
        render::RasterCache::Entry& entry = m_cache->entry(g, self);
        const Box box = grown(m.transformRect(entry.extent.local), 2);   // Antialiasing and hairlines.
        if (culled(box))
            return;
        const bool cheap = entry.extent.boxes && m.b == 0 && m.c == 0;
        if (!entry.extent.cacheable || cheap) {
            paintGraphics(g, m, ct);
        } else if (!drawCached(entry, g, m, ct, box)) {
            if (const Box shown = intersect(box, m_viewport))
                m_cache->drewDirectly(std::size_t(shown->width * shown->height));
            paintGraphics(g, m, ct);
        }
    }

    // Copies the drawing's cached image, drawing that first when needed. False: draw it
    // directly (the first frame it looks like this and no other object shows it so, too
    // large, or out of budget).
    bool drawCached(render::RasterCache::Entry& e, const Graphics& g, const Matrix& m, const ColorTransform& ct,
                    const Box& box)
    {
        const double ix = std::floor(m.tx), iy = std::floor(m.ty);
        const double fx = m.tx - ix, fy = m.ty - iy;
        const bool same = e.usedFrame != 0 && e.revision == g.revision() && e.a == m.a && e.b == m.b && e.c == m.c &&
                          e.d == m.d && e.fx == fx && e.fy == fy && e.ct == ct;
        e.usedFrame = m_cache->frame();
        if (!same) {
            e.image.reset();
            e.revision = g.revision();
            e.a = m.a, e.b = m.b, e.c = m.c, e.d = m.d, e.fx = fx, e.fy = fy;
            e.ct = ct;
            // A new object showing what another one showed (a screen built again) takes its image.
            e.image = m_cache->find(e, g, [](const render::RasterCache::Image&) { return true; });
            if (!e.image)
                return false;
        }
        if (std::abs(ix) > 1e7 || std::abs(iy) > 1e7)
            return false;
        const Box shown = pixelAligned(intersect(box, m_viewport));
        if (!shown)
            return true;
        // Relative to the whole-pixel translation.
        auto relative = [&](const Rectangle& r) {
            return std::array<int, 4>{int(r.x - ix), int(r.y - iy), int(r.width), int(r.height)};
        };
        const auto [x, y, w, h] = relative(*shown);
        auto covers = [&](const render::RasterCache::Image& image) {
            return x >= image.x && y >= image.y && x + w <= image.x + image.w && y + h <= image.y + image.h;
        };
        if (!e.image || !covers(*e.image)) {
            m_cache->drop(e);
            e.image = m_cache->find(e, g, covers);
        }
        if (!e.image) {
            const Box whole = pixelAligned(box);
            const bool all = whole->width * whole->height <= double(render::RasterCache::kWholePixels) &&
                             std::abs(whole->x - ix) < 1e7 && std::abs(whole->y - iy) < 1e7;
            const auto area = relative(all ? *whole : *shown);
            if (!m_cache->mayMake(std::size_t(area[2]) * std::size_t(area[3])))
                return false;   // Kept on a later frame.
            auto image = m_cache->newImage(area[2], area[3]);
            if (!image)
                return false;
            image->x = area[0], image->y = area[1];
            cairo_t* cr = cairo_create(image->surface.get());
            Matrix local = m;
            local.tx = fx - image->x;
            local.ty = fy - image->y;
            std::swap(cr, m_cr);
            paintGraphics(g, local, ct);
            std::swap(cr, m_cr);
            const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
            cairo_destroy(cr);
            const render::PixelView view = viewOf(image->surface.get());
            e.image = std::move(image);
            if (!ok || !view.data) {
                e.image.reset();
                return false;
            }
            render::RasterCache::Image& made = *e.image;
            made.spans = render::rowSpans(view);
            made.content = e.extent.content;
            made.paths = g.paths();
            made.a = e.a, made.b = e.b, made.c = e.c, made.d = e.d, made.fx = e.fx, made.fy = e.fy;
            made.ct = e.ct;
            m_cache->publish(e.image);
        }
        render::RasterCache::Image& image = *e.image;
        image.shownFrame = m_cache->frame();
        const int left = int(ix) + image.x, top = int(iy) + image.y;
        if (cairo_get_group_target(m_cr) == m_surface) {
            // Not in a group, and clipped at most to whole pixels (soft clips draw directly):
            // straight into the target's pixels inside the clip, touching only what is not
            // transparent in each row.
            if (const render::PixelView target = viewOf(m_surface); target.data) {
                const Box clip = pixelAligned(m_clip);
                if (!clip)
                    return true;
                const int cx = int(clip->x), cy = int(clip->y);
                const render::PixelView inside{target.row(cy) + cx, int(clip->width), int(clip->height), target.stride};
                render::compositeOver(inside, viewOf(image.surface.get()), image.spans, left - cx, top - cy);
                cairo_surface_mark_dirty_rectangle(m_surface, left, top, image.w, image.h);
                return true;
            }
        }
        cairo_identity_matrix(m_cr);
        cairo_set_source_surface(m_cr, image.surface.get(), left, top);
        cairo_paint(m_cr);
        cairo_set_source_rgb(m_cr, 0, 0, 0);
        return true;
    }

    void paintGraphics(const Graphics& g, const Matrix& m, const ColorTransform& ct)
    {
        for (const auto& path : g.paths()) {
            const bool line = path.lineColor && path.lineThickness >= 0;
            if (path.segments.empty() || (!path.fillColor && !path.bitmapFill && !line))
                continue;
            setMatrix(m_cr, m);
            appendPath(path);
            cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_EVEN_ODD);
            // Pixels are read through a const reference: the other accessor counts as a change.
            const BitmapData* fill = path.bitmapFill.get();
            if (fill && !fill->pixels().isEmpty() && fill->pixels().isValid()) {
                Pixels copy;
                cairo_surface_t* surface = sourceSurface(*fill, copy);
                cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
                cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
                cairo_pattern_set_filter(pattern, filterFor(false));
                // The pattern matrix maps user space to bitmap space.
                const Matrix inv = path.bitmapMatrix.inverted();
                cairo_matrix_t pm;
                cairo_matrix_init(&pm, inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty);
                if (drawable(inv)) {
                    cairo_pattern_set_matrix(pattern, &pm);
                    fillWithPattern(pattern, ct);
                }
                cairo_pattern_destroy(pattern);
                cairo_surface_destroy(surface);
            } else if (path.fillColor) {
                const Rgba c = m_asMask ? Rgba{0, 0, 0, 1} : transformed(*path.fillColor, path.fillAlpha, ct);
                if (c.a > 0) {
                    cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
                    cairo_fill_preserve(m_cr);
                }
            }
            if (line) {
                const Rgba c = m_asMask ? Rgba{0, 0, 0, 1} : transformed(*path.lineColor, path.lineAlpha, ct);
                if (c.a > 0) {
                    cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
                    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
                    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
                    if (path.lineThickness == 0) {   // A hairline: one pixel at any scale.
                        cairo_identity_matrix(m_cr);
                        cairo_set_line_width(m_cr, 1);
                    } else {
                        cairo_set_line_width(m_cr, path.lineThickness);
                    }
                    cairo_stroke_preserve(m_cr);
                }
            }
            cairo_new_path(m_cr);
        }
        cairo_identity_matrix(m_cr);
    }

    void drawBitmap(const Bitmap& bitmap, const Matrix& m, const ColorTransform& ct)
    {
        const BitmapData* data = bitmap.bitmapData().get();
        if (!data || data->pixels().isEmpty() || !data->pixels().isValid() || culled(m.transformRect(data->rect())))
            return;
        Pixels copy;
        cairo_surface_t* surface = sourceSurface(*data, copy);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
        cairo_pattern_set_filter(pattern, filterFor(bitmap.smoothing()));
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        setMatrix(m_cr, m);
        cairo_new_path(m_cr);
        cairo_rectangle(m_cr, 0, 0, data->width(), data->height());
        fillWithPattern(pattern, ct);
        cairo_new_path(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_pattern_destroy(pattern);
        cairo_surface_destroy(surface);
    }

    void drawText(const TextField& field, const Matrix& m, const ColorTransform& ct)
    {
        const double w = field.boxWidth(), h = field.boxHeight();
        if (w <= 0 || h <= 0 || culled(m.transformRect({0, 0, w, h})))
            return;
        setMatrix(m_cr, m);
        if (field.background()) {
            const Rgba c = m_asMask ? Rgba{0, 0, 0, 1} : transformed(field.backgroundColor(), 1, ct);
            cairo_rectangle(m_cr, 0, 0, w, h);
            cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
            cairo_fill(m_cr);
        }
        if (field.border()) {
            const Rgba c = m_asMask ? Rgba{0, 0, 0, 1} : transformed(0x000000, 1, ct);
            cairo_rectangle(m_cr, 0.5, 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1));
            cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a);
            cairo_set_line_width(m_cr, 1);
            cairo_stroke(m_cr);
        }
        const text::Layout& layout = field.layout();
        if (!layout.lines.empty()) {
            cairo_save(m_cr);
            cairo_rectangle(m_cr, 0, 0, w, h);
            cairo_clip(m_cr);
            const int first = std::clamp(field.scrollV(), 1, int(layout.lines.size())) - 1;
            const double scrollY = layout.lines[size_t(first)].y - layout.lines.front().y;
            text::drawLayout(m_cr, layout, ct, scrollY, m_asMask ? text::TextPaint::Opaque : text::TextPaint::Colors);
            cairo_restore(m_cr);
        }
        cairo_identity_matrix(m_cr);
    }

    cairo_t* m_cr;
    Matrix m_rootToDevice;
    bool m_smoothing;
    const Pixels* m_target;
    Box m_viewport;
    Box m_clip;   // The viewport cut by whole-pixel rectangle masks.
    render::RasterCache* m_cache;
    cairo_surface_t* m_surface;   // The target's own surface (groups have others).
    bool m_asMask = false;
    int m_softClips = 0;   // Depth of antialiased clips (path masks) around what is drawn.
};

// What render() compares between frames besides the display revision: the revisions of
// every bitmap and text field that can show.
void mix(std::uint64_t& h, std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull; }

void signature(const DisplayObject& o, std::uint64_t& h, int depth)
{
    auto addGraphics = [&h](const Graphics& g) {
        for (const auto& p : g.paths())
            if (p.bitmapFill) {
                mix(h, reinterpret_cast<std::uintptr_t>(p.bitmapFill.get()));
                mix(h, p.bitmapFill->revision());
            }
    };
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&o)) {
        if (const auto& d = bitmap->bitmapData()) {
            mix(h, reinterpret_cast<std::uintptr_t>(d.get()));
            mix(h, d->revision());
        }
    } else if (auto* text = dynamic_cast<const TextField*>(&o)) {
        mix(h, text->contentRevision());
    } else if (auto* shape = dynamic_cast<const Shape*>(&o)) {
        addGraphics(shape->graphics());
    }
    if (auto* sprite = dynamic_cast<const Sprite*>(&o))
        addGraphics(sprite->graphics());
    if (o.mask() && depth < 64)
        signature(*o.mask(), h, depth + 1);
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o); container && depth < 64)
        for (const auto& child : container->children())
            if (child->visible())
                signature(*child, h, depth + 1);
}

void paint(const DisplayObject& root, Pixels& target, const Matrix& matrix, const ColorTransform& ct, bool smoothing,
           render::RasterCache* cache)
{
    cairo_surface_t* surface = wrap(target);
    cairo_t* cr = cairo_create(surface);
    const Matrix toDevice = root.concatenatedMatrix().inverted().concat(matrix);
    Painter(cr, toDevice, smoothing, target, cache).drawObject(root, matrix, ct, true);
    if (const cairo_status_t status = cairo_status(cr); status != CAIRO_STATUS_SUCCESS)
        logOnce("rt.render.cairo", fmt::format("[rt.render] a frame was cut short: {}", cairo_status_to_string(status)));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

} // namespace

Renderer::Renderer() : m_cache(std::make_unique<render::RasterCache>()) {}
Renderer::~Renderer() = default;
Renderer::Renderer(Renderer&&) noexcept = default;
Renderer& Renderer::operator=(Renderer&&) noexcept = default;

void Renderer::setBackgroundColor(std::uint32_t rgb)
{
    if (m_background != (rgb & 0xFFFFFF)) {
        m_background = rgb & 0xFFFFFF;
        m_hasFrame = false;
    }
}

bool Renderer::render(const Stage& stage, Pixels& target)
{
    const int w = std::max(0, stage.stageWidth()), h = std::max(0, stage.stageHeight());
    if (target.width != w || target.height != h || !target.isValid()) {
        target = Pixels::make(w, h);
        m_hasFrame = false;
    }
    std::uint64_t content = 0xCBF29CE484222325ull;
    signature(stage, content, 0);
    if (m_hasFrame && m_revision == DisplayObject::revision() && m_contentSignature == content && m_buffer == target.argb.data())
        return false;
    std::fill(target.argb.begin(), target.argb.end(), 0xFF000000u | m_background);
    if (!target.isEmpty()) {
        if (!m_cache)
            m_cache = std::make_unique<render::RasterCache>();   // Moved from.
        m_cache->beginFrame();
        paint(stage, target, Matrix{}, ColorTransform{}, false, m_cache.get());
        m_cache->endFrame();
    }
    render::s_shown = {&stage, m_cache.get()};
    m_hasFrame = true;
    m_revision = DisplayObject::revision();
    m_contentSignature = content;
    m_buffer = target.argb.data();
    return true;
}

void Renderer::renderObject(const DisplayObject& object, Pixels& target, const Matrix& matrix, bool ignoreOwnVisible,
                            bool smoothing, const ColorTransform* colorTransform)
{
    if (target.isEmpty() || !target.isValid() || (!ignoreOwnVisible && !object.visible()))
        return;
    paint(object, target, matrix, colorTransform ? *colorTransform : ColorTransform{}, smoothing, nullptr);
}

void Renderer::drawObject(const DisplayObject& object, Pixels& target, const Matrix& matrix, bool smoothing,
                          const ColorTransform* colorTransform)
{
    if (target.isEmpty() || !target.isValid())
        return;
    const bool shown = object.stage() && object.stage() == render::s_shown.stage;
    paint(object, target, matrix, colorTransform ? *colorTransform : ColorTransform{}, smoothing,
          shown ? render::s_shown.cache : nullptr);
}

} // namespace rt
