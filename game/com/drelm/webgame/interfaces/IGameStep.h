#pragma once
// One step of a framework mode, run on the mode's main clip.
#include "game/com/drelm/webgame/interfaces/IDispose.h"

#include <memory>

namespace rt {
class MovieClip;
}

namespace com::drelm::webgame::interfaces {

class IGameStep : public IDispose {
public:
    // Runs the step; `main` already shows the step's frame. A step keeps only a weak
    // reference to it.
    virtual void play(const std::shared_ptr<rt::MovieClip>& main) = 0;
    // The step's progress units; 0 for none.
    virtual int singleTotalStep() const = 0;
};

} // namespace com::drelm::webgame::interfaces
