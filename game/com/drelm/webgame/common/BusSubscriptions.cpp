/*
 * Records which bus subscriptions one object made, so that they can be taken back together. The
 * record sits in a shared State, which the stage listener refers to weakly, so a late event can't
 * reach a destroyed object.
 */
#include "game/com/drelm/webgame/common/BusSubscriptions.h"

#include "game/com/drelm/webgame/API.h"
#include "runtime/display/DisplayObject.h"

namespace com::drelm::webgame::common {

BusSubscriptions::BusSubscriptions(BusEventListener* bus)
    : m_state(std::make_shared<State>(State{bus ? bus : &API::eventListener(), {}}))
{
}

BusSubscriptions::~BusSubscriptions() { m_state->end(); }

void BusSubscriptions::add(std::string type, BusCallback callback)
{
    // A key that was listed beforehand belongs to someone else's subscription and must not be
    // recorded, or end() would remove it.
    const bool wasListed = m_state->bus->has(type, callback);
    BusCallback key{callback.owner, callback.name, {}};
    m_state->bus->add(type, std::move(callback));
    // The bus returns no result, so a second lookup tells whether it accepted the callback.
    if (!wasListed && m_state->bus->has(type, key))
        m_state->keys.emplace_back(std::move(type), std::move(key));
}

void BusSubscriptions::end() { m_state->end(); }

void BusSubscriptions::State::end()
{
    // The keys are moved out first, so a nested end() finds nothing left to do.
    const auto listed = std::move(keys);
    keys.clear();
    for (const auto& [type, key] : listed)
        if (bus->has(type, key))
            bus->remove(type, key);
}

void BusSubscriptions::endWhenRemovedFromStage(rt::DisplayObject& clip, std::function<void()> then)
{
    m_removed = clip.listen(rt::Event::REMOVED_FROM_STAGE,
                            [weak = std::weak_ptr<State>(m_state), then = std::move(then)](rt::Event&) {
                                auto state = weak.lock();
                                if (!state)
                                    return;
                                // The local shared_ptr keeps the State alive even if the follow-up
                                // destroys its owner.
                                state->end();
                                if (then)
                                    then();
                            });
}

} // namespace com::drelm::webgame::common
