#pragma once
// The photo mode's main clip: one stage clip per frame, the win popup between the first six
// stages, the Show and Reset buttons around the decoration, the final buttons and the
// picture save on the last frame, and the exit panel on every frame.
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/MovieClip.h"
#include "runtime/image/Pixels.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace photo {

class PhotoStage;

class StageContainer : public rt::MovieClip {
public:
    static constexpr const char* kPictureName = "traceImg.jpg";

    ~StageContainer() override;
    void afterCreate() override;

    void showWin();
    void distory(bool flag = false);
    void init(const std::string& stageName = "stepMC", const std::string& showName = "nextBtn",
              const std::string& resetName = "btnReset", const std::string& unused = "btnMore", int delayMs = 2000);
    void distory2();
    void resetAll();
    // Exit from any frame: distory2, the sound service off, resetAll, the mode panel.
    void exitMode();
    // Takes the picture and offers it to the save dialog.
    void save();

    int souce = 0;
    std::weak_ptr<rt::MovieClip> winMC;
    std::weak_ptr<rt::DisplayObject> m_step, m_next, m_reset;
    std::vector<std::string> m_hideNameList;

    // The stage clip of the frame: `stepMC` on frames 1 to 6, `stepMC2` on 7 and 8.
    PhotoStage* runningStage() const;
    bool isShowPending() const { return m_showDelay != 0; }

private:
    void frame1();
    void frame5();
    void frame6();
    void frame7();
    void frame8();
    void onWinPress(rt::Event& e);
    void showStep();
    void moreGamesOn(const char* name);
    void btnS();
    void prepareCanvas();
    template <typename F>
    rt::Listener bound(F fn);

    rt::ListenerHandle m_winPress;
    rt::ListenerHandle m_more;
    rt::ListenerHandle m_nextOver, m_nextClick, m_resetOver, m_resetClick;
    rt::ListenerHandle m_final[6];
    std::uint32_t m_showDelay = 0;
    rt::Pixels m_canvas;   // White, the stage's size: the next picture's, once made off the frame.
};

} // namespace photo
