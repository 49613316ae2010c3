#pragma once
// The swipe cut: a visible hotspot whose own frames show the knife going down. The player
// swipes down over its child `mc`; more than 90 px down (between the press and the release
// or the pointer leaving `mc`) is a cut: the cut sound (none unless cutWithMusic was called),
// `amc` plays (or else the step clip plays on), "progressStep" (data type "add") on the bus
// and "cutDown" on the hotspot. A shorter or upward swipe shows frame 1 again.
#include "game/com/drelm/webgame/commonLink/IGoodCut.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

namespace rt {
class SoundChannel;
}

namespace com::drelm::webgame::commonLink {

class ArrowCut : public rt::MovieClip, public IGoodCut {
public:
    static constexpr const char* CUT_DOWN = "cutDown";
    static constexpr double kLeastSwipe = 90;

    void afterCreate() override;

    void structInit() override;
    void cutWithMusic(std::string musicName = "cutMusic") override;
    rt::EventDispatcher& cutDispatcher() override { return *this; }

    const std::string& cutMusicName() const { return m_cutMusicName; }
    const std::shared_ptr<rt::SoundChannel>& soundChannel() const { return m_soundChannel; }

private:
    void onPress();
    void onMove();
    void onEnd();
    void endSwipeListening();

    rt::Point pos;
    rt::Point startPos;
    std::string m_cutMusicName;   // Empty: silent.
    std::shared_ptr<rt::SoundChannel> m_soundChannel;
    rt::ListenerHandle m_press, m_removed, m_move, m_out, m_up;
};

} // namespace com::drelm::webgame::commonLink
