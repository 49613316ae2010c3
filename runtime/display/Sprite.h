#pragma once
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

#include <optional>

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    std::string className() const override;

    Graphics& graphics() { touch(); return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }
    bool buttonMode() const { return m_buttonMode; }
    void setButtonMode(bool v) { m_buttonMode = v; }
    bool useHandCursor() const { return m_useHandCursor; }
    void setUseHandCursor(bool v) { m_useHandCursor = v; }

    // One drag at a time: starting one ends the previous. lockCenter puts the registration
    // point under the pointer; bounds limit the position in the parent's space.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();
    // The deepest object under this sprite's position at the last drop (or null).
    DisplayObject* dropTarget() const;

    Rectangle localBounds() const override;
    bool hitTestLocal(Point local, bool shapeFlag) const override;

private:
    Graphics m_graphics;
    bool m_buttonMode = false;
    bool m_useHandCursor = true;
};

} // namespace rt
