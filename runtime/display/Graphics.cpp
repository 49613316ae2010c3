/*
 * Records drawing calls as a list of paths and answers bounds and hit tests from them. Each path
 * copies the fill and line style in force when it starts, so a style call only closes the open
 * path and the next drawing call begins another. The shape helpers reduce to moves, lines and
 * curves in a path of their own. Every recorded change takes a new revision number, which also
 * tells bounds() when its cached box is out of date.
 */
#include "runtime/display/Graphics.h"

#include <cmath>

namespace rt {
namespace {
// Revisions are unique across all drawings, so a copied Graphics never looks like another.
std::uint64_t s_lastRevision = 0;

// Flattens a path into polygons (one per subpath) for hit tests and bounds.
std::vector<std::vector<Point>> flatten(const GraphicsPath& path)
{
    std::vector<std::vector<Point>> polys;
    Point pen;
    for (const auto& s : path.segments) {
        switch (s.op) {
        case GraphicsPath::Op::MoveTo:
            polys.push_back({s.p});
            pen = s.p;
            break;
        case GraphicsPath::Op::LineTo:
            // A path that does not begin with a move starts from the origin, the pen's initial
            // value.
            if (polys.empty())
                polys.push_back({pen});
            polys.back().push_back(s.p);
            pen = s.p;
            break;
        case GraphicsPath::Op::CurveTo: {
            if (polys.empty())
                polys.push_back({pen});
            // Samples the quadratic curve at eight steps. Step 0 is left out because the pen
            // position is already in the polygon; at t = 0.5 the weights are 0.25, 0.5 and 0.25.
            for (int i = 1; i <= 8; ++i) {
                const double t = i / 8.0, u = 1 - t;
                polys.back().push_back({u * u * pen.x + 2 * u * t * s.control.x + t * t * s.p.x,
                                        u * u * pen.y + 2 * u * t * s.control.y + t * t * s.p.y});
            }
            pen = s.p;
            break;
        }
        case GraphicsPath::Op::Close:
            break;
        }
    }
    return polys;
}

bool insidePolygons(const std::vector<std::vector<Point>>& polys, double x, double y)
{
    // A subpath lying inside another one of the same path therefore cuts a hole.
    bool inside = false;   // Even-odd over all subpaths.
    for (const auto& poly : polys) {
        const size_t n = poly.size();
        // Starting j at the last point tests the closing edge too, so the outline need not repeat
        // its first point. With no points the loop does not run.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = poly[i];
            const Point& b = poly[j];
            // Counts edges crossed by a ray going right. Treating one end as outside counts a
            // shared vertex once and rules out horizontal edges, so the division is never by zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}

double segmentDistance(Point p, Point a, Point b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = dx * dx + dy * dy;
    // A zero-length segment is measured as the point a. Clamping t keeps the nearest point on the
    // segment: from (12, 0) to the segment (0, 0)-(10, 0), t is 1.2, cut to 1, and the distance is
    // 2.
    double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
} // namespace

void Graphics::bump() { m_revision = ++s_lastRevision; }

void Graphics::clear()
{
    m_paths.clear();
    m_fill.reset();
    m_bitmapFill.reset();
    m_line.reset();
    m_open = false;
    bump();
}

void Graphics::startPath()
{
    // The styles are copied, so later style calls do not recolour what has been drawn.
    GraphicsPath p;
    p.fillColor = m_fill;
    p.fillAlpha = m_fillAlpha;
    p.bitmapFill = m_bitmapFill;
    p.bitmapMatrix = m_bitmapMatrix;
    p.lineColor = m_line;
    p.lineAlpha = m_lineAlpha;
    p.lineThickness = m_lineThickness;
    m_paths.push_back(std::move(p));
    m_open = true;
    bump();
}

GraphicsPath& Graphics::current()
{
    // The reference points into the path list, so it is good only until another path is started.
    if (!m_open)
        startPath();
    return m_paths.back();
}

void Graphics::beginFill(std::uint32_t rgb, double alpha)
{
    // A colour fill and a bitmap fill exclude each other, so setting one drops the other. No new
    // revision is taken, as nothing has been drawn yet.
    m_fill = rgb & 0xFFFFFF;
    m_fillAlpha = alpha;
    m_bitmapFill.reset();
    m_open = false;
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, Matrix matrix)
{
    m_fill.reset();
    m_bitmapFill = std::move(bitmap);
    m_bitmapMatrix = matrix;
    m_open = false;
}

void Graphics::endFill()
{
    // The line style stays in force, so later paths can still be stroked.
    m_fill.reset();
    m_bitmapFill.reset();
    m_open = false;
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha)
{
    // A negative thickness turns the line off, while 0 keeps a line of zero width that hitTest can
    // still find.
    if (thickness < 0)
        m_line.reset();
    else
        m_line = rgb & 0xFFFFFF;
    m_lineThickness = std::max(thickness, 0.0);
    m_lineAlpha = alpha;
    m_open = false;
}

void Graphics::moveTo(double x, double y)
{
    current().segments.push_back({GraphicsPath::Op::MoveTo, {x, y}, {}});
    m_pen = {x, y};
    bump();
}

void Graphics::lineTo(double x, double y)
{
    auto& p = current();
    // After a style change the new path is empty, so it starts where the pen was left. Drawing to
    // (10, 0), changing the line style and drawing to (10, 10) gives a second path from (10, 0).
    if (p.segments.empty())
        p.segments.push_back({GraphicsPath::Op::MoveTo, m_pen, {}});
    p.segments.push_back({GraphicsPath::Op::LineTo, {x, y}, {}});
    m_pen = {x, y};
    bump();
}

void Graphics::curveTo(double cx, double cy, double x, double y)
{
    auto& p = current();
    if (p.segments.empty())
        p.segments.push_back({GraphicsPath::Op::MoveTo, m_pen, {}});
    p.segments.push_back({GraphicsPath::Op::CurveTo, {x, y}, {cx, cy}});
    m_pen = {x, y};
    bump();
}

void Graphics::drawRect(double x, double y, double w, double h)
{
    drawPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh)
{
    // A negative eh means the corners use ew in both directions.
    if (eh < 0)
        eh = ew;
    // Radii are capped at half the side so that opposite corners cannot overlap: a 100 by 20 box
    // with ew = eh = 40 gets rx 20 and ry 10.
    const double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, w, h);
        return;
    }
    startPath();
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
    curveTo(x + w, y, x + w, y + ry);
    lineTo(x + w, y + h - ry);
    curveTo(x + w, y + h, x + w - rx, y + h);
    lineTo(x + rx, y + h);
    curveTo(x, y + h, x, y + h - ry);
    lineTo(x, y + ry);
    curveTo(x, y, x + rx, y);
    m_paths.back().segments.push_back({GraphicsPath::Op::Close, {x + rx, y}, {}});
    // Closing the path makes the next line start a path of its own and not extend this shape.
    m_open = false;
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h)
{
    // Eight quadratic segments approximate the ellipse closely enough for placeholder art.
    const double cx = x + w / 2, cy = y + h / 2, rx = w / 2, ry = h / 2;
    startPath();
    moveTo(cx + rx, cy);
    for (int i = 1; i <= 8; ++i) {
        // Each segment spans 45 degrees. Its control point lies at the middle angle, pushed out by
        // 1 / cos(22.5 degrees), about 1.082, where the tangents at both ends meet, so
        // neighbouring segments join smoothly.
        const double a1 = (i - 0.5) * M_PI / 4, a2 = i * M_PI / 4;
        const double k = 1 / std::cos(M_PI / 8);
        curveTo(cx + rx * k * std::cos(a1), cy + ry * k * std::sin(a1), cx + rx * std::cos(a2), cy + ry * std::sin(a2));
    }
    m_paths.back().segments.push_back({GraphicsPath::Op::Close, {cx + rx, cy}, {}});
    m_open = false;
}

void Graphics::drawPolygon(const std::vector<Point>& points)
{
    if (points.empty())
        return;
    // Always a new path, so overlapping shapes do not cut holes in each other under the even-odd
    // test.
    startPath();
    moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        lineTo(points[i].x, points[i].y);
    m_paths.back().segments.push_back({GraphicsPath::Op::Close, points[0], {}});
    m_open = false;
}

Rectangle Graphics::bounds() const
{
    // The box is recomputed only when the revision has moved on since it was cached.
    if (m_bounds && m_boundsRevision == m_revision)
        return *m_bounds;
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (const auto& path : m_paths) {
        // A line reaches half its thickness to each side: a 10 by 10 square with a line of 4 gets
        // a 14 by 14 box starting at -2.
        const double half = path.lineColor ? path.lineThickness / 2 : 0;
        for (const auto& poly : flatten(path))
            for (const auto& p : poly) {
                // The first point sets all four edges; starting from zeros would pull the origin
                // into the box.
                if (!any) {
                    l = p.x - half; r = p.x + half; t = p.y - half; b = p.y + half;
                    any = true;
                } else {
                    l = std::min(l, p.x - half); r = std::max(r, p.x + half);
                    t = std::min(t, p.y - half); b = std::max(b, p.y + half);
                }
            }
    }
    m_bounds = any ? Rectangle{l, t, r - l, b - t} : Rectangle{};
    m_boundsRevision = m_revision;
    return *m_bounds;
}

bool Graphics::hitTest(double x, double y) const
{
    for (const auto& path : m_paths) {
        const auto polys = flatten(path);
        // Paths are tested one at a time, and a path without a fill can be hit only on its line.
        if ((path.fillColor || path.bitmapFill) && insidePolygons(polys, x, y))
            return true;
        if (path.lineColor) {
            // Lines thinner than 1 are tested as if 1 wide, so a hairline can be hit within 0.5 of
            // its centre.
            const double half = std::max(path.lineThickness, 1.0) / 2;
            for (const auto& poly : polys)
                for (size_t i = 1; i < poly.size(); ++i)
                    if (segmentDistance({x, y}, poly[i - 1], poly[i]) <= half)
                        return true;
        }
    }
    return false;
}

} // namespace rt
