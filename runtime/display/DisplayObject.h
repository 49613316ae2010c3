#pragma once
// The base of everything on the display list.
//
// Objects are always owned by std::shared_ptr and made with rt::make<T>() (or the library),
// so weak_from_this() is valid after creation. A container owns its children; a child's
// parent pointer is plain and kept by the container.
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"
#include "runtime/library/Symbol.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class DisplayObjectContainer;
class Stage;
class MovieClip;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    std::string className() const override;
    void setClassName(std::string name) { m_className = std::move(name); }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    DisplayObjectContainer* parent() const { return m_parent; }
    Stage* stage() const;
    // The top object below the stage that holds this one (the object itself when it is a
    // child of the stage or has no parent).
    DisplayObject* root() const;
    std::shared_ptr<DisplayObject> sharedSelf() { return sharedAs<DisplayObject>(); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double v);
    void setY(double v);
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    double rotation() const { return m_rotation; }   // Degrees in (-180, 180].
    void setRotation(double degrees);
    double alpha() const { return m_alpha; }
    void setAlpha(double v);
    bool visible() const { return m_visible; }
    void setVisible(bool v);
    // The displayed size in the parent's space; setting it scales the object.
    double width() const;
    double height() const;
    virtual void setWidth(double v);
    virtual void setHeight(double v);

    Matrix matrix() const;        // Local to parent.
    void setMatrix(const Matrix& m);
    Matrix concatenatedMatrix() const;   // Local to stage (or to the top ancestor).
    const ColorTransform& colorTransform() const { return m_colorTransform; }
    void setColorTransform(const ColorTransform& ct);
    ColorTransform concatenatedColorTransform() const;
    const std::vector<Filter>& filters() const { return m_filters; }
    void setFilters(std::vector<Filter> filters);
    DisplayObject* mask() const { return m_mask.get(); }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return m_maskOwners > 0; }

    // Bounds of the content in local space (before this object's own transform).
    virtual Rectangle localBounds() const;
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle getRect(const DisplayObject* targetSpace) const { return getBounds(targetSpace); }
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // The pointer in this object's own space.
    double mouseX() const;
    double mouseY() const;

    // Stage-space point tests: against the box, or against the drawn shapes.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // Local-space shape test used by hit tests and pointer routing.
    virtual bool hitTestLocal(Point local, bool shapeFlag) const;

    // Pointer routing. Shapes and bitmaps are not interactive: their container takes the event.
    virtual bool isInteractive() const { return true; }
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool v) { m_mouseEnabled = v; }

    // Dynamic members by name, for code that reads a clip's members by name.
    void setProp(const std::string& name, std::any value) { m_props[name] = std::move(value); }
    const std::any* prop(const std::string& name) const;
    bool hasProp(const std::string& name) const { return prop(name) != nullptr; }
    void removeProp(const std::string& name) { m_props.erase(name); }
    template <typename T>
    T propAs(const std::string& name, T fallback = T{}) const
    {
        if (auto* v = prop(name))
            if (auto* t = std::any_cast<T>(v))
                return *t;
        return fallback;
    }

    // True when code has moved a timeline child, so the timeline no longer places it.
    bool isPlacedByCode() const { return m_placedByCode; }
    void applyPlacement(const KeyPlacement& key);   // Timeline placement; not "by code".
    int timelineSpan() const { return m_span; }     // Index of the designer span; -1 if added by code.

    // Incremented by every change that affects drawing.
    static std::uint64_t revision() { return s_revision; }
    static void touch() { ++s_revision; }

    // The designer data this object was made from, if any.
    const SymbolPtr& symbol() const { return m_symbol; }

    // Called by rt::make after the object is owned by a shared_ptr.
    virtual void afterCreate() {}

protected:
    std::vector<std::shared_ptr<EventDispatcher>> propagationParents() override;
    void markPlacedByCode() { m_placedByCode = true; }

private:
    friend class DisplayObjectContainer;
    friend class MovieClip;

    std::string m_className;
    SymbolPtr m_symbol;
    std::string m_name;
    DisplayObjectContainer* m_parent = nullptr;
    double m_x = 0, m_y = 0, m_scaleX = 1, m_scaleY = 1, m_rotation = 0, m_alpha = 1;
    bool m_visible = true;
    bool m_mouseEnabled = true;
    bool m_placedByCode = false;
    int m_span = -1;
    ColorTransform m_colorTransform;
    std::vector<Filter> m_filters;
    std::shared_ptr<DisplayObject> m_mask;
    int m_maskOwners = 0;
    std::map<std::string, std::any> m_props;
    static inline std::uint64_t s_revision = 1;
};

// What the next display object constructed picks up: its name, parent and symbol, so that
// they are set before the object's own class constructor runs. Used by the library.
struct ConstructionContext {
    std::string name;
    DisplayObjectContainer* parent = nullptr;
    SymbolPtr symbol;
    std::string className;
    int span = -1;
};
void pushConstructionContext(ConstructionContext context);
void popConstructionContext();
// The context pushed for the object now being constructed; the first display object base
// constructor to run takes it, so objects made later inside that constructor see none.
std::optional<ConstructionContext> takeConstructionContext();

// Makes a display object owned by a shared_ptr and finishes its creation.
template <typename T, typename... Args>
std::shared_ptr<T> make(Args&&... args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    object->afterCreate();
    return object;
}

// Makes an object of class T with the designer data of a library symbol.
template <typename T, typename... Args>
std::shared_ptr<T> makeSymbol(SymbolPtr symbol, Args&&... args)
{
    ConstructionContext context;
    context.symbol = symbol;
    context.className = symbol ? symbol->className : std::string();
    pushConstructionContext(std::move(context));
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    popConstructionContext();
    object->afterCreate();
    return object;
}

} // namespace rt
