#pragma once
// Immutable designer data of one library symbol, shared by all its instances.
#include "runtime/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct ShapeSpec {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon } kind = Kind::Rect;
    double x = 0, y = 0, width = 0, height = 0;
    double corner = 0;                 // RoundRect: corner ellipse size.
    std::vector<Point> points;         // Polygon.
    std::optional<std::uint32_t> fill; // RGB
    double fillAlpha = 1;
    std::optional<std::uint32_t> line;
    double lineWidth = 1;
    double lineAlpha = 1;
};

struct TextSpec {
    std::string text;
    bool html = false;
    std::string font = "DejaVu Sans";
    double size = 20;
    bool bold = false;
    bool italic = false;
    std::uint32_t color = 0;
    std::string align = "left";       // left, center, right, justify
    Rectangle box{0, 0, 100, 30};      // The field's box in its own space.
    bool multiline = false;
    bool wordWrap = false;
    bool selectable = false;
};

struct BitmapSpec {
    std::string className;             // A library bitmap.
    bool smoothing = true;
};

// A child's placement from one keyframe on.
struct KeyPlacement {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<std::uint32_t> tint;   // Full tint to an RGB colour.
};

struct ChildSpec {
    enum class Kind { Symbol, Shape, Text, Bitmap } kind = Kind::Symbol;
    std::string name;                  // Instance name; may be empty.
    int firstFrame = 1, lastFrame = 1; // The span, 1-based and inclusive.
    std::string symbol;                // Kind::Symbol: the class name.
    std::vector<ShapeSpec> shapes;     // Kind::Shape.
    TextSpec text;                     // Kind::Text.
    BitmapSpec bitmap;                 // Kind::Bitmap.
    std::vector<KeyPlacement> keys;    // Sorted by frame; keys.front().frame == firstFrame.
    bool mask = false;                 // Masks the next child in depth order.
};

struct FrameAction {
    int frame = 1;
    std::string action;                // "stop", "play", "sound"
    std::string argument;              // The sound's class name.
};

struct SymbolData {
    std::string className;
    std::string base = "MovieClip";    // MovieClip or Sprite.
    int totalFrames = 1;
    std::vector<std::pair<std::string, int>> labels;   // In frame order.
    std::vector<ChildSpec> children;   // In depth order, bottom first.
    std::vector<FrameAction> actions;
    std::string file;                  // Where it was defined, for messages.

    std::optional<int> frameForLabel(std::string_view label) const
    {
        for (const auto& [name, frame] : labels)
            if (name == label)
                return frame;
        return std::nullopt;
    }
};

using SymbolPtr = std::shared_ptr<const SymbolData>;

} // namespace rt
