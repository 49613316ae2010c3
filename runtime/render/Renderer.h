#pragma once
// Software drawing of the display list into a pixel buffer (cairo).
//
// What is drawn: vector graphics (fills, outlines, bitmap fills), bitmaps, text fields and
// children in order, under each object's matrix, alpha and colour transform. Alpha and
// colour transforms apply to each drawn part, not to a flattened group, so overlapping
// children of a half-transparent clip show through each other. Masks clip their owner and
// are not drawn themselves; glow and drop shadow filters draw a blurred, tinted copy of the
// object's alpha behind (or, for inner ones, over) it. Filter sizes are in pixels of the
// target, whatever the object's scale.
//
// render() keeps the pixels of vector graphics that stay put: a shape or sprite drawing
// seen with the same graphics, colour transform and matrix (moves by whole pixels
// included) on two frames in a row is drawn once into its own small image, and later
// frames copy that image. Objects that keep moving, fading or changing are drawn directly
// and cost nothing extra. Another object with the same paths under the same matrix (less
// whole pixels) and colour transform, such as a screen built again, copies that image from
// its first frame on. Only so many pixels of images are made a frame, so drawings that come
// to rest together are kept over the next few frames. A mask that is one rectangle on whole
// pixels clips copied images as it clips drawing; under other masks objects are drawn
// directly. renderObject() does not use it; drawObject() uses the images of the renderer
// that shows the object's stage.
#include "runtime/display/Geometry.h"
#include "runtime/image/Pixels.h"

#include <cstdint>
#include <memory>

namespace rt {

class DisplayObject;
class Stage;

namespace render {
class RasterCache;
}

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(Renderer&&) noexcept;
    Renderer& operator=(Renderer&&) noexcept;

    // Draws the stage over the background colour into target, which is resized to the stage.
    // Returns false, leaving target untouched, when nothing that shows changed since the last
    // frame this renderer drew into the same buffer (DisplayObject::revision() and the
    // revisions of every bitmap shown are the same).
    bool render(const Stage& stage, Pixels& target);

    // Draws one object over what target holds. Its own matrix, alpha and colour transform are
    // not used: matrix and colorTransform (none: colours unchanged) take their place.
    // smoothing: bitmaps are filtered when scaled or rotated, even those without their own flag.
    void renderObject(const DisplayObject& object, Pixels& target, const Matrix& matrix, bool ignoreOwnVisible,
                      bool smoothing, const ColorTransform* colorTransform = nullptr);

    // renderObject of a fresh renderer, except that when the object is on the stage that a
    // renderer alive drew last, drawings which that renderer keeps images of under the same
    // matrix (less whole pixels) and colour transform copy them: what is on the screen drawn
    // into a bitmap where it stands costs a copy. Bitmaps are smoothed when smoothing is set.
    static void drawObject(const DisplayObject& object, Pixels& target, const Matrix& matrix, bool smoothing,
                           const ColorTransform* colorTransform = nullptr);

    // RGB behind the stage; white until set.
    void setBackgroundColor(std::uint32_t rgb);
    // The next render() draws even when nothing changed.
    void invalidate() { m_hasFrame = false; }

private:
    std::uint32_t m_background = 0xFFFFFF;
    bool m_hasFrame = false;
    std::uint64_t m_revision = 0;
    std::uint64_t m_contentSignature = 0;
    const void* m_buffer = nullptr;
    std::unique_ptr<render::RasterCache> m_cache;
};

} // namespace rt
