#pragma once
// The framework's stage-wide pointer hub and drag proxy.
//
// 1. It hears the stage's press, release, move, over and leave once and hands each to the
//    callbacks registered for that event, keyed by the owner's text form followed by the
//    event name (owners with equal text forms share a key). While switched off only exempt
//    keys are called; the switch is on only when no target holds it off.
// 2. The hand: a picture of a dragged item (drawn even while the item is hidden) or a
//    designer clip that follows the pointer on top of everything, with a callback when it
//    is taken away.
// The platform has no context menu: a right-button press (the menu's select) comes in
// through contextMenuSelect().
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Bitmap;
class DisplayObject;
class MouseEvent;
class Stage;
} // namespace rt

namespace com::drelm::webgame::common {

// Who registers a mouse callback: its text form makes the key; none is a missing owner.
class MouseOwner {
public:
    MouseOwner(std::nullptr_t) {}
    MouseOwner(const rt::EventDispatcher* owner);
    MouseOwner(const rt::EventDispatcher& owner);
    MouseOwner(const char* text);
    MouseOwner(std::string text) : m_text(std::move(text)) {}
    static MouseOwner none() { return MouseOwner(nullptr); }

    bool isNone() const { return !m_text; }
    const std::string& text() const { return *m_text; }

private:
    std::optional<std::string> m_text;
};

class MouseManager : public std::enable_shared_from_this<MouseManager> {
public:
    static constexpr const char* MOUSE_RDOWN = "mouse_rdown";
    static constexpr const char* STAGE_OVER = "stage_over";
    // The platform's event of the pointer leaving the stage.
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";

    // Each callback gets the pointer event; "mouse_rdown" callbacks get one whose stageX and
    // stageY are the pointer's stage position in whole numbers.
    using Callback = std::function<void(rt::MouseEvent&)>;
    using RemoveCallback = std::function<void(const std::optional<std::string>& handName)>;

    static std::shared_ptr<MouseManager> create();
    MouseManager(const MouseManager&) = delete;
    MouseManager& operator=(const MouseManager&) = delete;

    // Starts afresh: registrations, exemptions, disabling targets and any held content are
    // forgotten (a held hand's callback is not called; its picture is taken off).
    void Init(rt::Stage& stage, rt::DisplayObject& sprite);
    void Show();
    void Hide();
    // The pointer in the sprite's space, integer part.
    int MouseX() const;
    int MouseY() const;

    void AddHand(rt::DisplayObject& icon, std::any content, std::optional<std::string> handName = {},
                 RemoveCallback removeCallback = {});
    void addHandClass(std::string_view className, std::any content, std::optional<std::string> handName = {},
                      RemoveCallback removeCallback = {});
    void RemoveHand();
    bool HasHand(const std::optional<std::string>& handName = {}) const;
    const std::any& HandContent() const { return m_content; }

    void Add(std::string_view eventName, const MouseOwner& owner, Callback callback);
    // Without an owner every callback of the event goes.
    void Remove(std::string_view eventName, const MouseOwner& owner = MouseOwner::none());
    bool HasEvent(std::string_view eventName, const MouseOwner& owner) const;
    void SetEnable(bool enable, const void* target);
    bool GetEnable() const { return m_enabled; }
    void AddWithout(std::string_view eventName, const MouseOwner& owner);
    void RemoveWithout(std::string_view eventName, const MouseOwner& owner);
    void Destroy();

    // The context menu's select: "mouse_rdown" callbacks, then RemoveHand().
    void contextMenuSelect();

    rt::Bitmap* handPicture() const { return m_picture.get(); }
    rt::DisplayObject* handClip() const { return m_handClip.get(); }
    bool hasLeft() const { return m_left; }

private:
    MouseManager();
    static std::string keyOf(const MouseOwner& owner, std::string_view eventName);
    void dispatch(const std::string& eventName, rt::MouseEvent& event);
    void onStageEvent(rt::Event& event);
    void moveHand(double stageX, double stageY);
    rt::Stage* stage() const;

    std::weak_ptr<rt::Stage> m_stage;
    std::weak_ptr<rt::DisplayObject> m_sprite;
    std::map<std::string, std::map<std::string, Callback>, std::less<>> m_tables;
    std::set<std::string, std::less<>> m_exempt;
    std::vector<const void*> m_disablers;
    bool m_enabled = false;
    bool m_left = false;

    std::any m_content;
    std::optional<std::string> m_handName;
    RemoveCallback m_removeCallback;
    std::shared_ptr<rt::Bitmap> m_picture;
    std::shared_ptr<rt::DisplayObject> m_handClip;
    rt::Point m_dragOffset;

    std::vector<rt::ListenerHandle> m_stageListeners;
};

} // namespace com::drelm::webgame::common
