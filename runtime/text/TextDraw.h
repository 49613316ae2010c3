#pragma once
// Drawing of a laid-out text field with cairo, from the same layout the metrics come from.
#include "runtime/display/Geometry.h"
#include "runtime/text/TextLayout.h"

#include <cairo.h>

namespace rt::text {

enum class TextPaint { Colors, Opaque };

// Draws the glyphs in field space under the current cairo matrix, moved up by scrollY
// units. Each run's colour goes through the colour transform; Opaque draws every glyph
// in opaque black (for masks). Lines outside the current clip are skipped.
void drawLayout(cairo_t* cr, const Layout& layout, const ColorTransform& colorTransform, double scrollY,
                TextPaint paint = TextPaint::Colors);

} // namespace rt::text
