/*
 * Keeps the ordered child list of a display container and tells objects when they join or leave
 * the stage. The list owns the children, and each child's plain parent pointer has to agree with
 * it, so the two are changed together. Adding and removing run event handlers that may alter the
 * same list, so positions and parents are looked up again after a dispatch; the quiet variants
 * send nothing. Bounds and hit tests recurse through the children, converting between child and
 * container space with each child's matrix.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace rt {

std::string DisplayObjectContainer::className() const
{
    // Replaces only the base class's generic answer; any other name is passed through unchanged.
    const auto n = DisplayObject::className();
    return n == "DisplayObject" ? "DisplayObjectContainer" : n;
}

DisplayObjectContainer::~DisplayObjectContainer()
{
    // Children may outlive the container when other code shares ownership, so their plain parent
    // pointers must not be left dangling.
    for (auto& c : m_children)
        c->m_parent = nullptr;
}

void dispatchStageEventTree(DisplayObject& root, const char* type)
{
    // Snapshot the subtree first: handlers may change it.
    std::vector<std::shared_ptr<DisplayObject>> all;
    // Children are pushed in reverse so they pop in list order: an object is recorded before its
    // descendants, and an earlier child's subtree before a later child.
    std::vector<DisplayObject*> stack{&root};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        // The snapshot holds shared pointers, so an object that a handler releases stays alive
        // until the loop below is done.
        if (auto shared = o->sharedSelf())
            all.push_back(shared);
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
                stack.push_back(it->get());
    }
    for (auto& o : all) {
        // Both events go out while the subtree is on the stage; skip what earlier handlers
        // took off it.
        if (!o->stage())
            continue;
        Event e{type};
        o->dispatchEvent(e);
    }
}

DisplayObject* DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child)
{
    if (!child)
        return nullptr;
    int index = numChildren();
    // Moving a child within its own parent first takes it out, which shortens the list. With 3
    // children, re-adding one gives index 2, the end of the 2 that remain.
    if (child->m_parent == this)
        --index;
    return addChildAt(std::move(child), index);
}

DisplayObject* DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    if (!child || child.get() == this)
        return nullptr;
    // Adding an ancestor would make a cycle of owners, and the walks up the parent chain would
    // never end.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get()); asContainer && asContainer->contains(this)) {
        log("[rt.display] addChild: an object cannot be added to its own descendant");
        return nullptr;
    }
    // Leaving the old parent sends the removal events first. The index therefore refers to the
    // list after that removal, and is clamped only then.
    if (child->m_parent)
        child->m_parent->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    m_children.insert(m_children.begin() + index, child);
    child->m_parent = this;
    touch();
    // Sent once the child is linked, so handlers see its new parent. A handler may take the child
    // out again, hence the parent check before the stage events.
    Event added{Event::ADDED, true};
    child->dispatchEvent(added);
    if (child->m_parent == this && stage())
        dispatchStageEventTree(*child, Event::ADDED_TO_STAGE);
    return child.get();
}

// The child must not be null or still listed in another container: neither is checked here, and no
// former parent is updated.
void DisplayObjectContainer::insertChildQuiet(std::shared_ptr<DisplayObject> child, int index)
{
    index = std::clamp(index, 0, numChildren());
    child->m_parent = this;
    m_children.insert(m_children.begin() + index, std::move(child));
    touch();
}

void DisplayObjectContainer::removeChildQuiet(DisplayObject* child)
{
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == m_children.end())
        return;
    (*it)->m_parent = nullptr;
    // The parent pointer is cleared before this because erasing may destroy the child and
    // invalidates the iterator.
    m_children.erase(it);
    touch();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child)
{
    const int index = getChildIndex(child);
    if (index < 0)
        return nullptr;
    return removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    // This copy keeps the child alive through the handlers and the erase, and is what the caller
    // receives.
    auto child = m_children[size_t(index)];
    // Events go out before the child is detached, so the parent chain they travel along and the
    // stage lookup still work.
    Event removed{Event::REMOVED, true};
    child->dispatchEvent(removed);
    if (stage())
        dispatchStageEventTree(*child, Event::REMOVED_FROM_STAGE);
    // Handlers may have moved it already.
    const int now = getChildIndex(child.get());
    // If a handler gave the child a new parent, it is no longer in this list and its parent
    // pointer must be left alone.
    if (now >= 0) {
        m_children.erase(m_children.begin() + now);
        child->m_parent = nullptr;
        touch();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end)
{
    // The end index is inclusive. Going backwards keeps the lower indices valid: with 5 children,
    // removing 1 to 3 takes out 3, 2 and 1, and leaves the first and last.
    end = std::min(end, numChildren() - 1);
    for (int i = end; i >= begin && i < numChildren(); --i)
        removeChildAt(i);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return m_children[size_t(index)].get();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childPtrAt(int index) const
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    return m_children[size_t(index)];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const
{
    for (const auto& c : m_children)
        if (c->name() == name)
            return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child)
            return int(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index)
{
    const int from = getChildIndex(child);
    if (from < 0)
        return;
    // The index is the final position, counted after the child is taken out. Moving A to 2 in A B
    // C D gives B C A D.
    index = std::clamp(index, 0, numChildren() - 1);
    auto keep = m_children[size_t(from)];
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + index, keep);
    touch();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b)
{
    // An object that is not a child yields -1, which makes the swap do nothing.
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b)
{
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren())
        return;
    std::swap(m_children[size_t(a)], m_children[size_t(b)]);
    touch();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this)
            return true;
    return false;
}

Rectangle DisplayObjectContainer::localBounds() const
{
    Rectangle r;
    bool any = false;
    for (const auto& c : m_children) {
        if (c->isMask())
            continue;
        const Rectangle cl = c->localBounds();
        if (cl.width == 0 && cl.height == 0 && cl.x == 0 && cl.y == 0 && !dynamic_cast<DisplayObjectContainer*>(c.get()))
            continue;
        const Rectangle b = c->matrix().transformRect(cl);
        // A box that shrinks to a point adds nothing, while one with a single zero side still
        // counts.
        if (b.width == 0 && b.height == 0)
            continue;
        r = any ? r.united(b) : b;
        any = true;
    }
    return r;
}

bool DisplayObjectContainer::hitTestLocal(Point local, bool shapeFlag) const
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        const auto& c = *it;
        if (c->isMask())
            continue;
        // The inverse of the child's matrix takes the point from this container's space into the
        // child's.
        const Point p = c->matrix().inverted().apply(local);
        if (c->hitTestLocal(p, shapeFlag))
            return true;
    }
    return false;
}

} // namespace rt
