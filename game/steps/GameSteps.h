#pragma once
// The story mode's nine cooking steps. Each finds its clip in the step container (`step1Main`
// for step 0, `stepMC` after), arms the framework's aids on it and keeps nothing itself: the
// aids live on with the clip until the container shows another frame.
#include "game/com/drelm/webgame/interfaces/IGameStep.h"
#include "game/com/drelm/webgame/interfaces/IStepFactory.h"

#include <optional>

namespace steps {

namespace fw = com::drelm::webgame;

class CookingStep : public fw::interfaces::IGameStep {
public:
    void dispose() override {}
};

class GameStep1 : public CookingStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 21; }
};
class GameStep2 : public CookingStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 12; }
};
class GameStep3 : public CookingStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 16; }
};
class GameStep4 : public CookingStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 3; }
};
class GameStep5 : public CookingStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 6; }
};
class GameStep6 : public CookingStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 15; }
};
class GameStep7 : public CookingStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 15; }
};
class GameStep8 : public CookingStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 22; }
};
class GameStep9 : public CookingStep {
public:
    void play(const std::shared_ptr<rt::MovieClip>& main) override;
    int singleTotalStep() const override { return 8; }
};

// The step class of a step index: GameStep1 to GameStep9 for 0 to 8, none otherwise.
std::optional<fw::interfaces::StepClass> stepClassFor(int step);

} // namespace steps
