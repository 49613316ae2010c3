#pragma once
// What a mode gives its step controller: the step type to make for each step index.
#include "game/com/drelm/webgame/interfaces/IGameStep.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace com::drelm::webgame::interfaces {

// A way to make a new step object, with the name that the controller logs.
struct StepClass {
    std::string name;
    std::function<std::shared_ptr<IGameStep>()> make;
};

template <typename T>
StepClass stepClass(std::string name)
{
    return {std::move(name), [] { return std::shared_ptr<IGameStep>(std::make_shared<T>()); }};
}

class IStepFactory {
public:
    virtual ~IStepFactory() = default;
    // None when no step runs for the index (its frame is still shown).
    virtual std::optional<StepClass> getClassNameByStep(int step) = 0;
};

} // namespace com::drelm::webgame::interfaces
