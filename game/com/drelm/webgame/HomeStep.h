#pragma once
// The framework's stock title step: it passes on to step 1 at once, from inside play().
#include "game/com/drelm/webgame/interfaces/IGameStep.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>

namespace rt {
class DisplayObject;
}

namespace com::drelm::webgame {

class HomeStep final : public interfaces::IGameStep {
public:
    // Keeps main's child "stepMC" and sends "nextGame" with 1.
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 0; }
    // Removes the press listener of the title's "bPlay" if one was added.
    void dispose() override;

    rt::DisplayObject* stepMC() const { return m_stepMC.lock().get(); }
    bool isDisposed() const { return m_disposed; }

private:
    std::weak_ptr<rt::DisplayObject> m_stepMC;
    rt::ListenerHandle m_playPress;   // Never armed: the title's button is designer content.
    bool m_disposed = false;
};

// The framework's stock last step: it stops the main clip where it stands.
class EndStep final : public interfaces::IGameStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 0; }
    void dispose() override {}
};

} // namespace com::drelm::webgame
