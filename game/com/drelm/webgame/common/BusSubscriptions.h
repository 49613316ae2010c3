#pragma once
// The bus subscriptions of one object, ended together: by end(), when a given clip leaves
// the stage, or at the latest when this object is destroyed. A mode object, its controller
// and its progress bar keep one each, so a mode that has been left is no longer reached by
// the bus and a later visit's objects (which may even reuse the same addresses) subscribe
// afresh.
#include "game/com/drelm/webgame/common/BusEventListener.h"
#include "runtime/core/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace com::drelm::webgame::common {

class BusSubscriptions {
public:
    // Null: the game's bus (API::eventListener()).
    explicit BusSubscriptions(BusEventListener* bus = nullptr);
    ~BusSubscriptions();
    BusSubscriptions(const BusSubscriptions&) = delete;
    BusSubscriptions& operator=(const BusSubscriptions&) = delete;

    BusEventListener& bus() const { return *m_state->bus; }
    // Subscribes through the bus (refusals log as the bus does); only what this call listed
    // is ended later.
    void add(std::string type, BusCallback callback);
    // Removes, without log lines, every subscription made here that is still listed.
    void end();
    bool isEmpty() const { return m_state->keys.empty(); }
    // Ends everything when the clip gets REMOVED_FROM_STAGE, then calls `then` if given.
    void endWhenRemovedFromStage(rt::DisplayObject& clip, std::function<void()> then = {});

private:
    struct State {
        BusEventListener* bus;
        std::vector<std::pair<std::string, BusCallback>> keys;   // Functions dropped: keys only.
        void end();
    };
    std::shared_ptr<State> m_state;
    rt::ListenerHandle m_removed;
};

} // namespace com::drelm::webgame::common
