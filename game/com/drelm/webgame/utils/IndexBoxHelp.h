#pragma once
// Plays a small index box once, its child showing which item comes next; the box keeps the
// helper alive until it has reached its last frame.
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace com::drelm::webgame::utils {

class IndexBoxHelp : public std::enable_shared_from_this<IndexBoxHelp> {
public:
    static std::shared_ptr<IndexBoxHelp> create() { return std::shared_ptr<IndexBoxHelp>(new IndexBoxHelp); }
    void setInit(rt::MovieClip& box, int moveFrame, const std::string& indexMCName = "indexMC");
    bool isPlaying() const { return m_check.isActive(); }

private:
    IndexBoxHelp() = default;
    std::weak_ptr<rt::MovieClip> m_box;
    rt::ListenerHandle m_check;
};

} // namespace com::drelm::webgame::utils
