/*
 * Passes stage pointer events on to registered callbacks and lets a picture or library clip follow
 * the pointer as a held hand. Init() ties the manager to a stage and listens there; onStageEvent()
 * moves the hand, tracks whether the pointer has left, and passes the event to dispatch().
 * Callbacks sit in one table per event name, under a key made from the owner's text and that name.
 * While any target has disabled the manager, only exempted keys are called. Stage and sprite are
 * held weakly, so methods that use them do nothing or fall back to zero once they are gone.
 */
#include "game/com/drelm/webgame/common/MouseManager.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"

#include <algorithm>
#include <cmath>

namespace com::drelm::webgame::common {

// An owner is reduced to its text and no pointer is kept; a null owner leaves the text unset.
MouseOwner::MouseOwner(const rt::EventDispatcher* owner)
{
    if (owner)
        m_text = owner->toString();
}

MouseOwner::MouseOwner(const rt::EventDispatcher& owner) : m_text(owner.toString()) {}

MouseOwner::MouseOwner(const char* text)
{
    if (text)
        m_text = text;
}

std::shared_ptr<MouseManager> MouseManager::create()
{
    return std::shared_ptr<MouseManager>(new MouseManager);
}

MouseManager::MouseManager() { rt::log("MouseManager"); }

// Owners with equal texts share a key: for one event name, the second counts as already
// registered, and removing either removes the entry.
std::string MouseManager::keyOf(const MouseOwner& owner, std::string_view eventName)
{
    return owner.text() + std::string(eventName);
}

rt::Stage* MouseManager::stage() const { return m_stage.lock().get(); }

// Starts afresh for a new stage. A hand still held is dropped without its remove callback being
// called, unlike in RemoveHand().
void MouseManager::Init(rt::Stage& stage, rt::DisplayObject& sprite)
{
    m_stage = stage.weakAs<rt::Stage>();
    m_sprite = sprite.weakAs<rt::DisplayObject>();
    m_tables.clear();
    m_exempt.clear();
    m_disablers.clear();
    m_content.reset();
    m_handName.reset();
    m_removeCallback = nullptr;
    // A mode left during a drag: its picture and clip hand go with it.
    for (rt::DisplayObject* old : {static_cast<rt::DisplayObject*>(m_picture.get()), m_handClip.get()})
        if (old && old->parent())
            old->parent()->removeChild(old);
    m_handClip.reset();
    m_picture = rt::make<rt::Bitmap>();
    m_dragOffset = {};
    m_left = false;
    m_enabled = true;

    // Replacing the handles keeps one listener per event, also across Init calls.
    m_stageListeners.clear();
    for (const char* type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::MOUSE_MOVE,
                             rt::MouseEvent::MOUSE_OVER, MOUSE_LEAVE})
        m_stageListeners.push_back(stage.listen(type, [weak = weak_from_this()](rt::Event& e) {
            if (auto self = weak.lock())
                self->onStageEvent(e);
        }));
}

// An event other than move, over, leave and up goes straight to the callbacks. Without a stage, a
// made-up event reports position 0, 0.
void MouseManager::onStageEvent(rt::Event& event)
{
    auto* s = stage();
    const rt::Point p = s ? s->pointer() : rt::Point{};
    auto* mouse = dynamic_cast<rt::MouseEvent*>(&event);
    // The platform's leave is a plain event: its callbacks get a pointer event all the same.
    rt::MouseEvent made(event.type(), false, p.x, p.y, s && s->isPointerDown());
    rt::MouseEvent& e = mouse ? *mouse : made;
    const std::string& type = event.type();

    if (type == rt::MouseEvent::MOUSE_MOVE) {
        // The hand moves before the callbacks run, so they see it at its new place.
        if (HasHand())
            moveHand(e.stageX, e.stageY);
        dispatch(type, e);
    } else if (type == rt::MouseEvent::MOUSE_OVER) {
        // Only the first over after a leave counts as a return to the stage. It is sent on as
        // STAGE_OVER, and overs between are dropped.
        if (!m_left)
            return;
        m_left = false;
        if (m_picture)
            m_picture->setVisible(true);
        dispatch(STAGE_OVER, e);
    } else if (type == MOUSE_LEAVE) {
        m_left = true;
        if (m_picture)
            m_picture->setVisible(false);
        dispatch(type, e);
    } else if (type == rt::MouseEvent::MOUSE_UP) {
        rt::log(m_tables.count(type) ? "[object Dictionary]" : "null");
        dispatch(type, e);
    } else {
        dispatch(type, e);
    }
}

// The keys are copied first because a callback may change the table being walked. A key added
// meanwhile waits for the next event.
void MouseManager::dispatch(const std::string& eventName, rt::MouseEvent& event)
{
    auto table = m_tables.find(eventName);
    if (table == m_tables.end())
        return;
    std::vector<std::string> keys;
    for (const auto& [key, fn] : table->second)
        keys.push_back(key);
    for (const auto& key : keys) {
        // Callbacks may change the tables; what was removed meanwhile is skipped.
        auto now = m_tables.find(eventName);
        if (now == m_tables.end())
            return;
        auto entry = now->second.find(key);
        if (entry == now->second.end())
            continue;
        // Checked per callback, so a SetEnable() made by one callback already governs the rest of
        // this event.
        if (!m_enabled && !m_exempt.count(key))
            continue;
        // The copy keeps the function alive if the callback removes its own entry.
        auto fn = entry->second;
        fn(event);
    }
}

void MouseManager::moveHand(double stageX, double stageY)
{
    if (m_picture && m_picture->bitmapData()) {
        // Centred on the pointer, then shifted by the grab offset: pointer at 100, width 40 and
        // offset -5 give x = 100 - 20 - 5 = 75.
        m_picture->setX(stageX - m_picture->bitmapData()->width() / 2 + m_dragOffset.x);
        m_picture->setY(stageY - m_picture->bitmapData()->height() / 2 + m_dragOffset.y);
    }
    if (m_handClip) {
        // A clip hand has no grab offset; it is centred and cut to whole pixels.
        m_handClip->setX(std::trunc(stageX - m_handClip->width() / 2));
        m_handClip->setY(std::trunc(stageY - m_handClip->height() / 2));
    }
}

void MouseManager::Show()
{
    if (auto* s = stage())
        s->pointerVisible = true;
}

void MouseManager::Hide()
{
    if (auto* s = stage())
        s->pointerVisible = false;
}

// The position is in the sprite's own coordinates, fraction cut, and 0 once the sprite is gone.
int MouseManager::MouseX() const
{
    auto sprite = m_sprite.lock();
    return sprite ? int(sprite->mouseX()) : 0;
}

int MouseManager::MouseY() const
{
    auto sprite = m_sprite.lock();
    return sprite ? int(sprite->mouseY()) : 0;
}

// 1. A hand already held is taken away first (its callback runs).
// 2. The icon is drawn at its own scale, the top left of its own bounds at the picture's top
//    left; its rotation and its parents' transforms are left out.
// 3. The picture keeps the point of the icon under the pointer under the pointer.
void MouseManager::AddHand(rt::DisplayObject& icon, std::any content, std::optional<std::string> handName,
                           RemoveCallback removeCallback)
{
    // The old hand's callback, run by RemoveHand(), might release the icon; this reference keeps
    // it alive until the end.
    auto keepIcon = icon.sharedSelf();
    if (HasHand())
        RemoveHand();
    m_content = std::move(content);
    m_handName = std::move(handName);
    m_removeCallback = std::move(removeCallback);

    // An icon less than a pixel wide or high still gets a bitmap of at least 1 by 1.
    const int w = std::max(1, int(icon.width()));
    const int h = std::max(1, int(icon.height()));
    auto pixels = std::make_shared<rt::BitmapData>(w, h, true, 0x00000000);
    const rt::Rectangle own = icon.localBounds();
    rt::Matrix m;
    m.scale(icon.scaleX(), icon.scaleY());
    // Shifts the scaled left and top edges to 0: with own.x = -10 and a scale of 2, the left edge
    // lies at -20 and is moved by +20.
    m.translate(-own.x * icon.scaleX(), -own.y * icon.scaleY());
    pixels->draw(icon, m, nullptr, true);
    if (!m_picture)
        m_picture = rt::make<rt::Bitmap>();
    m_picture->setBitmapData(pixels);
    m_picture->setSmoothing(true);

    const double iconX = icon.mouseX();
    const double iconY = icon.mouseY();
    // Stored negated because moveHand() adds it; the placement below subtracts the same amounts,
    // so the first move causes no jump.
    m_dragOffset = {-iconX, -iconY};
    auto* s = stage();
    // Without a stage the content still counts as held, but nothing is shown.
    if (!s)
        return;
    s->addChild(m_picture);
    const rt::Point p = s->pointer();
    m_picture->setX(p.x - w / 2 - iconX);
    m_picture->setY(p.y - h / 2 - iconY);
}

void MouseManager::addHandClass(std::string_view className, std::any content, std::optional<std::string> handName,
                                RemoveCallback removeCallback)
{
    if (HasHand())
        RemoveHand();
    m_content = std::move(content);
    m_handName = std::move(handName);
    m_removeCallback = std::move(removeCallback);
    auto* library = rt::services().library;
    auto clip = library ? library->create(className) : nullptr;
    auto* s = stage();
    // If the class can't be created, the hand is held without a clip, and RemoveHand() still calls
    // its callback.
    if (!clip || !s)
        return;
    m_handClip = clip;
    s->addChild(clip);
    const rt::Point p = s->pointer();
    clip->setX(std::trunc(p.x - clip->width() / 2));
    clip->setY(std::trunc(p.y - clip->height() / 2));
}

// All hand state is cleared before the callback runs, so the callback may pick up a new hand
// without losing it here. The picture object is only taken off its parent and is used again by the
// next AddHand().
void MouseManager::RemoveHand()
{
    if (!HasHand())
        return;
    auto name = std::move(m_handName);
    auto callback = std::move(m_removeCallback);
    m_content.reset();
    m_handName.reset();
    m_removeCallback = nullptr;
    auto clip = std::move(m_handClip);
    for (rt::DisplayObject* shown : {static_cast<rt::DisplayObject*>(m_picture.get()), clip.get()})
        if (shown && shown->parent())
            shown->parent()->removeChild(shown);
    if (callback)
        callback(name);
}

bool MouseManager::HasHand(const std::optional<std::string>& handName) const
{
    // The content alone marks a hand as held, so a hand given an empty std::any counts as none.
    if (!m_content.has_value())
        return false;
    // Without a name, any held hand matches.
    return !handName || m_handName == handName;
}

void MouseManager::Add(std::string_view eventName, const MouseOwner& owner, Callback callback)
{
    if (owner.isNone() || !callback) {
        rt::log("Invalid mouse event owner or callback function. eventStr :  " + std::string(eventName));
        return;
    }
    const std::string key = keyOf(owner, eventName);
    auto table = m_tables.find(eventName);
    // The first callback stays; to replace it, call Remove() before adding again.
    if (table != m_tables.end() && table->second.count(key)) {
        rt::log("This mouse event callback is exist :  " + key);
        return;
    }
    m_tables[std::string(eventName)][key] = std::move(callback);
}

void MouseManager::Remove(std::string_view eventName, const MouseOwner& owner)
{
    auto table = m_tables.find(eventName);
    if (table == m_tables.end()) {
        rt::log("This mouse event is not exist. eventStr : " + std::string(eventName));
        return;
    }
    // No owner means everyone: the event's whole table goes.
    if (owner.isNone()) {
        rt::log("remove mouse event listen. eventStr : " + std::string(eventName));
        m_tables.erase(table);
        return;
    }
    const std::string key = keyOf(owner, eventName);
    auto entry = table->second.find(key);
    if (entry == table->second.end()) {
        rt::log("This mouse event callback is not exist : " + key);
        return;
    }
    table->second.erase(entry);
    // Empty tables are dropped, so a later Remove() reports the event itself as missing.
    if (table->second.empty())
        m_tables.erase(table);
}

bool MouseManager::HasEvent(std::string_view eventName, const MouseOwner& owner) const
{
    if (owner.isNone())
        return false;
    auto table = m_tables.find(eventName);
    return table != m_tables.end() && table->second.count(keyOf(owner, eventName));
}

// Each target is listed once however often it disables, and is only compared, never dereferenced.
// If A and B both disable and A enables again, B still keeps the manager off.
void MouseManager::SetEnable(bool enable, const void* target)
{
    auto it = std::find(m_disablers.begin(), m_disablers.end(), target);
    if (enable) {
        if (it != m_disablers.end())
            m_disablers.erase(it);
        if (m_disablers.empty())
            m_enabled = true;
    } else {
        if (it == m_disablers.end())
            m_disablers.push_back(target);
        m_enabled = false;
    }
}

// The exemption is kept apart from the callbacks: it may be set before Add() and outlasts Remove()
// until RemoveWithout(), Init() or Destroy().
void MouseManager::AddWithout(std::string_view eventName, const MouseOwner& owner)
{
    if (!owner.isNone())
        m_exempt.insert(keyOf(owner, eventName));
}

void MouseManager::RemoveWithout(std::string_view eventName, const MouseOwner& owner)
{
    if (!owner.isNone())
        m_exempt.erase(keyOf(owner, eventName));
}

void MouseManager::Destroy()
{
    m_stageListeners.clear();
    // Comes before the resets below, so the hand's callback still finds the stage and the tables.
    RemoveHand();
    m_stage.reset();
    m_sprite.reset();
    m_tables.clear();
    m_exempt.clear();
    m_disablers.clear();
    m_left = false;
    // Stays off until Init() or a SetEnable(true), as no disabler is left in the list.
    m_enabled = false;
}

void MouseManager::contextMenuSelect()
{
    auto* s = stage();
    const rt::Point p = s ? s->pointer() : rt::Point{};
    rt::MouseEvent e(MOUSE_RDOWN, false, std::trunc(p.x), std::trunc(p.y), false);
    // The callbacks run before the hand is taken away, so they can still ask what is held.
    dispatch(MOUSE_RDOWN, e);
    RemoveHand();
}

} // namespace com::drelm::webgame::common
