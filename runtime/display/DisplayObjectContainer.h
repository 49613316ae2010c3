#pragma once
#include "runtime/display/DisplayObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace rt {

class DisplayObjectContainer : public DisplayObject {
public:
    std::string className() const override;
    ~DisplayObjectContainer() override;

    int numChildren() const { return int(m_children.size()); }
    // Adding a child that has a parent moves it. Returns the child.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Returns the removed child (still alive while the caller holds it), or null.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren(int begin = 0, int end = 0x7fffffff);
    DisplayObject* getChildAt(int index) const;
    std::shared_ptr<DisplayObject> childPtrAt(int index) const;
    // First child with this instance name, in depth order.
    DisplayObject* getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;   // -1 when not a child.
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    bool contains(const DisplayObject* object) const;    // Itself or a descendant.
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return m_children; }

    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool v) { m_mouseChildren = v; }

    template <typename T>
    T* childAs(std::string_view name) const { return dynamic_cast<T*>(getChildByName(name)); }

    Rectangle localBounds() const override;
    bool hitTestLocal(Point local, bool shapeFlag) const override;

protected:
    // Inserts without events; the timeline uses it while building, before the object is live.
    void insertChildQuiet(std::shared_ptr<DisplayObject> child, int index);
    void removeChildQuiet(DisplayObject* child);

private:
    friend class MovieClip;
    std::vector<std::shared_ptr<DisplayObject>> m_children;
    bool m_mouseChildren = true;
};

// Sends ADDED_TO_STAGE or REMOVED_FROM_STAGE to an object and all its descendants.
void dispatchStageEventTree(DisplayObject& root, const char* type);

} // namespace rt
