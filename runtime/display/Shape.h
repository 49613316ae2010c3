/*
 * A display object that is nothing but one drawing, which gives its bounds and hit tests.
 */
#pragma once
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    std::string className() const override { return "Shape"; }
    // Counts as a change even if nothing is drawn; readers should use the const overload.
    Graphics& graphics() { touch(); return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }
    bool isInteractive() const override { return false; }
    Rectangle localBounds() const override { return m_graphics.bounds(); }
    bool hitTestLocal(Point local, bool shapeFlag) const override;

private:
    Graphics m_graphics;
};

} // namespace rt
