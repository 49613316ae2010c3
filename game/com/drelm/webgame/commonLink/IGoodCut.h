#pragma once
// A cutting hotspot, as the row-cutting driver finds it among a step clip's children.
// Implemented by display clips (BaseStageCut, StageCut1, StageCutNoMusic, ArrowCut), which
// dispatch "cutDown" on themselves when the cut succeeds.
#include <string>

namespace rt {
class EventDispatcher;
}

namespace com::drelm::webgame::commonLink {

class IGoodCut {
public:
    virtual ~IGoodCut() = default;
    // Arms (or re-arms) the hotspot; one set of listeners however often it is called.
    virtual void structInit() = 0;
    // The sound of a successful cut.
    virtual void cutWithMusic(std::string musicName = "cutMusic") = 0;
    // The hotspot itself, where "cutDown" is heard.
    virtual rt::EventDispatcher& cutDispatcher() = 0;
};

} // namespace com::drelm::webgame::commonLink
