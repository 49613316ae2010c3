#include "runtime/display/DisplayObject.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

#include <cmath>
#include <vector>

namespace rt {
namespace {

struct PendingContext {
    ConstructionContext context;
    bool taken = false;
};

std::vector<PendingContext>& contextStack()
{
    static std::vector<PendingContext> s;
    return s;
}

double normaliseDegrees(double d)
{
    d = std::fmod(d, 360.0);
    if (d > 180)
        d -= 360;
    else if (d <= -180)
        d += 360;
    return d;
}

} // namespace

void pushConstructionContext(ConstructionContext context) { contextStack().push_back({std::move(context), false}); }

void popConstructionContext()
{
    if (!contextStack().empty())
        contextStack().pop_back();
}

std::optional<ConstructionContext> takeConstructionContext()
{
    auto& s = contextStack();
    if (s.empty() || s.back().taken)
        return std::nullopt;
    s.back().taken = true;
    return s.back().context;
}

DisplayObject::DisplayObject()
{
    if (auto ctx = takeConstructionContext()) {
        m_name = std::move(ctx->name);
        m_parent = ctx->parent;
        m_symbol = std::move(ctx->symbol);
        m_className = std::move(ctx->className);
        m_span = ctx->span;
    }
    touch();
}

DisplayObject::~DisplayObject() { touch(); }

std::string DisplayObject::className() const { return m_className.empty() ? "DisplayObject" : m_className; }

Stage* DisplayObject::stage() const
{
    const DisplayObject* o = this;
    while (o->m_parent)
        o = o->m_parent;
    return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

DisplayObject* DisplayObject::root() const
{
    const DisplayObject* o = this;
    while (o->m_parent && !dynamic_cast<const Stage*>(o->m_parent))
        o = o->m_parent;
    return const_cast<DisplayObject*>(o);
}

void DisplayObject::setX(double v) { if (m_x != v) { m_x = v; touch(); } m_placedByCode = true; }
void DisplayObject::setY(double v) { if (m_y != v) { m_y = v; touch(); } m_placedByCode = true; }
void DisplayObject::setScaleX(double v) { if (m_scaleX != v) { m_scaleX = v; touch(); } m_placedByCode = true; }
void DisplayObject::setScaleY(double v) { if (m_scaleY != v) { m_scaleY = v; touch(); } m_placedByCode = true; }
void DisplayObject::setRotation(double d)
{
    if (!std::isfinite(d))
        return;
    m_rotation = normaliseDegrees(d);
    m_placedByCode = true;
    touch();
}
void DisplayObject::setAlpha(double v) { if (m_alpha != v) { m_alpha = v; touch(); } m_placedByCode = true; }
void DisplayObject::setVisible(bool v) { if (m_visible != v) { m_visible = v; touch(); } m_placedByCode = true; }

void DisplayObject::applyPlacement(const KeyPlacement& k)
{
    m_x = k.x;
    m_y = k.y;
    m_scaleX = k.scaleX;
    m_scaleY = k.scaleY;
    m_rotation = normaliseDegrees(k.rotation);
    m_alpha = k.alpha;
    m_visible = k.visible;
    if (k.tint) {
        ColorTransform ct;
        ct.setColor(*k.tint);
        m_colorTransform = ct;
    }
    touch();
}

double DisplayObject::width() const
{
    return m_parent ? getBounds(m_parent).width : matrix().transformRect(localBounds()).width;
}

double DisplayObject::height() const
{
    return m_parent ? getBounds(m_parent).height : matrix().transformRect(localBounds()).height;
}

void DisplayObject::setWidth(double v)
{
    const Rectangle local = localBounds();
    if (local.width <= 0)
        return;
    // Keep the sign of the scale; the rotation is ignored as the phone runtime does for 0°.
    const double current = width();
    if (current <= 0)
        setScaleX(v / local.width);
    else
        setScaleX(m_scaleX * v / current);
}

void DisplayObject::setHeight(double v)
{
    const Rectangle local = localBounds();
    if (local.height <= 0)
        return;
    const double current = height();
    if (current <= 0)
        setScaleY(v / local.height);
    else
        setScaleY(m_scaleY * v / current);
}

Matrix DisplayObject::matrix() const
{
    const double r = m_rotation * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {m_scaleX * cs, m_scaleX * sn, -m_scaleY * sn, m_scaleY * cs, m_x, m_y};
}

void DisplayObject::setMatrix(const Matrix& m)
{
    m_x = m.tx;
    m_y = m.ty;
    m_scaleX = std::hypot(m.a, m.b);
    m_scaleY = std::hypot(m.c, m.d);
    if (m.a * m.d - m.b * m.c < 0)
        m_scaleY = -m_scaleY;
    m_rotation = normaliseDegrees(std::atan2(m.b, m.a) * 180.0 / M_PI);
    m_placedByCode = true;
    touch();
}

Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix m = matrix();
    for (const DisplayObject* p = m_parent; p; p = p->m_parent)
        m = m.concat(p->matrix());
    return m;
}

void DisplayObject::setColorTransform(const ColorTransform& ct)
{
    m_colorTransform = ct;
    touch();
}

ColorTransform DisplayObject::concatenatedColorTransform() const
{
    ColorTransform ct = m_colorTransform;
    ct.alphaMultiplier *= m_alpha;
    for (const DisplayObject* p = m_parent; p; p = p->m_parent) {
        ColorTransform pc = p->m_colorTransform;
        pc.alphaMultiplier *= p->m_alpha;
        ct = ct.concat(pc);
    }
    return ct;
}

void DisplayObject::setFilters(std::vector<Filter> filters)
{
    m_filters = std::move(filters);
    touch();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    if (m_mask)
        --m_mask->m_maskOwners;
    m_mask = std::move(mask);
    if (m_mask)
        ++m_mask->m_maskOwners;
    touch();
}

Rectangle DisplayObject::localBounds() const { return {}; }

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    const Rectangle local = localBounds();
    if (local.width == 0 && local.height == 0 && local.x == 0 && local.y == 0) {
        const Point p = localToGlobal({0, 0});
        const Point q = targetSpace ? targetSpace->globalToLocal(p) : p;
        return {q.x, q.y, 0, 0};
    }
    Matrix toTarget = concatenatedMatrix();
    if (targetSpace)
        toTarget = toTarget.concat(targetSpace->concatenatedMatrix().inverted());
    return toTarget.transformRect(local);
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

double DisplayObject::mouseX() const
{
    const Stage* s = stage();
    return globalToLocal(s ? s->pointer() : Point{}).x;
}

double DisplayObject::mouseY() const
{
    const Stage* s = stage();
    return globalToLocal(s ? s->pointer() : Point{}).y;
}

bool DisplayObject::hitTestLocal(Point local, bool /*shapeFlag*/) const
{
    return localBounds().contains(local.x, local.y);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    if (!shapeFlag)
        return getBounds(stage()).contains(stageX, stageY);
    return hitTestLocal(globalToLocal({stageX, stageY}), true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    const Stage* s = stage();
    return getBounds(s).intersects(other.getBounds(s));
}

const std::any* DisplayObject::prop(const std::string& name) const
{
    auto it = m_props.find(name);
    return it == m_props.end() ? nullptr : &it->second;
}

std::vector<std::shared_ptr<EventDispatcher>> DisplayObject::propagationParents()
{
    std::vector<std::shared_ptr<EventDispatcher>> out;
    for (DisplayObject* p = m_parent; p; p = p->m_parent)
        if (auto shared = p->weak_from_this().lock())
            out.push_back(std::move(shared));
    return out;
}

} // namespace rt
