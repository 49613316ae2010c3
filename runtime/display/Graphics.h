#pragma once
// Vector drawing commands of a shape, sprite or clip, kept for the renderer and hit tests.
#include "runtime/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class BitmapData;

struct GraphicsPath {
    enum class Op { MoveTo, LineTo, CurveTo, Close };
    struct Segment {
        Op op;
        Point p;
        Point control;   // CurveTo only.
        bool operator==(const Segment&) const = default;
    };
    std::vector<Segment> segments;
    std::optional<std::uint32_t> fillColor;   // RGB
    double fillAlpha = 1;
    std::shared_ptr<BitmapData> bitmapFill;
    Matrix bitmapMatrix;
    std::optional<std::uint32_t> lineColor;
    double lineAlpha = 1;
    double lineThickness = 0;
    bool operator==(const GraphicsPath&) const = default;   // Bitmap fills by identity.
};

class Graphics {
public:
    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, Matrix matrix = {});
    void endFill();
    // Thickness below zero turns the outline off.
    void lineStyle(double thickness = -1, std::uint32_t rgb = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);
    void drawPolygon(const std::vector<Point>& points);

    const std::vector<GraphicsPath>& paths() const { return m_paths; }
    bool isEmpty() const { return m_paths.empty(); }
    Rectangle bounds() const;   // Including half the outline.
    // Shape-accurate test in local coordinates: inside a filled path or on an outline.
    bool hitTest(double x, double y) const;
    std::uint64_t revision() const { return m_revision; }

private:
    GraphicsPath& current();
    void bump();
    void startPath();
    std::vector<GraphicsPath> m_paths;
    std::optional<std::uint32_t> m_fill;
    double m_fillAlpha = 1;
    std::shared_ptr<BitmapData> m_bitmapFill;
    Matrix m_bitmapMatrix;
    std::optional<std::uint32_t> m_line;
    double m_lineAlpha = 1, m_lineThickness = 0;
    Point m_pen;
    bool m_open = false;
    std::uint64_t m_revision = 0;
    // bounds() as of m_boundsRevision: the renderer and hit tests ask every frame.
    mutable std::optional<Rectangle> m_bounds;
    mutable std::uint64_t m_boundsRevision = 0;
};

} // namespace rt
