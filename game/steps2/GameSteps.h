/*
 * Declares steps that share one play behaviour, stopping the clip they are given. Most differ only
 * in type; GameStep0 also logs, and EndStep remembers the clip and reports no sub-steps.
 */
#pragma once
// The photo mode's step classes: each only stops the stage container; the stage clip on the
// container's frame drives the stage.
#include "game/com/drelm/webgame/interfaces/IGameStep.h"

#include <memory>

namespace rt {
class MovieClip;
}

namespace steps2 {

class PhotoStep : public com::drelm::webgame::interfaces::IGameStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 9; }
    void dispose() override {}
};

class GameStep0 final : public PhotoStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
};
// This and the following classes inherit everything, so a change in PhotoStep reaches all of them.
class GameStep1 final : public PhotoStep {};
class GameStep2 final : public PhotoStep {};
class GameStep3 final : public PhotoStep {};
class GameStep4 final : public PhotoStep {};
class GameStep5 final : public PhotoStep {};
class GameStep6 final : public PhotoStep {};
class GameStep7 final : public PhotoStep {};
class GameStep8 final : public PhotoStep {};

class EndStep final : public com::drelm::webgame::interfaces::IGameStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 0; }
    void dispose() override {}
    // Null before play, or once the clip is gone. The temporary owner ends with this call, so
    // callers should not store the pointer.
    rt::MovieClip* main() const { return m_main.lock().get(); }

private:
    std::weak_ptr<rt::MovieClip> m_main;
};

} // namespace steps2
