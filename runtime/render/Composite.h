#pragma once
// Copying premultiplied pictures over each other, for the renderer's cached images.
#include "runtime/render/Filters.h"

#include <cstdint>
#include <vector>

namespace rt::render {

// The columns of a picture's row that are not fully transparent: [begin, end).
struct RowSpan {
    int begin = 0, end = 0;
};

// One span per row.
std::vector<RowSpan> rowSpans(const PixelView& picture);

// Draws source over target (Porter-Duff over, premultiplied, rounded as pixman does) with
// its top-left corner at (x, y); parts outside the target are cut. spans: rowSpans(source).
void compositeOver(const PixelView& target, const PixelView& source, const std::vector<RowSpan>& spans, int x, int y);

} // namespace rt::render
