#pragma once
#include "runtime/display/DisplayObjectContainer.h"

#include <string>

namespace rt {

class Sprite;

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);
    std::string className() const override { return "Stage"; }

    int stageWidth() const { return m_width; }
    // The stage's first child, where the program's root clip sits; null on an empty stage.
    // Objects that live on the stage beside the root (dialogs, prompts) reach it so.
    DisplayObject* rootClip() const { return numChildren() > 0 ? getChildAt(0) : nullptr; }
    int stageHeight() const { return m_height; }
    double frameRate() const { return m_frameRate; }
    void setFrameRate(double fps) { m_frameRate = fps; }
    // Kept for the game; the window always stretches to fit ("exactFit").
    std::string scaleMode = "exactFit";
    std::string align;
    std::string displayState = "normal";
    std::string quality = "high";
    // Whether the system pointer is shown (hidden while a drag proxy is carried).
    bool pointerVisible = true;

    // The pointer in stage units.
    Point pointer() const { return m_pointer; }
    void setPointer(Point p) { m_pointer = p; }
    bool isPointerDown() const { return m_pointerDown; }
    void setPointerDown(bool v) { m_pointerDown = v; }

    DisplayObject* focus() const { return m_focus.lock().get(); }
    void setFocus(DisplayObject* object);

    // The sprite being dragged, if any.
    Sprite* dragTarget() const;
    void setDrag(Sprite* sprite, bool lockCenter, std::optional<Rectangle> bounds, Point grabOffset);
    void clearDrag();
    bool dragLockCenter() const { return m_dragLockCenter; }
    const std::optional<Rectangle>& dragBounds() const { return m_dragBounds; }
    Point dragGrabOffset() const { return m_dragOffset; }

    Rectangle localBounds() const override { return {0, 0, double(m_width), double(m_height)}; }

private:
    int m_width, m_height;
    double m_frameRate = 30;
    Point m_pointer;
    bool m_pointerDown = false;
    std::weak_ptr<DisplayObject> m_focus;
    std::weak_ptr<DisplayObject> m_drag;
    bool m_dragLockCenter = false;
    std::optional<Rectangle> m_dragBounds;
    Point m_dragOffset;
};

} // namespace rt
