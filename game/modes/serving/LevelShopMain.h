#pragma once
// The level shop's main clip: frame 1 the title, frame 2 the level map, frame 3 the play
// screen, each screen its frame's `stepMC`. The home button `home_bt` (frames 2 and 3) cleans
// the screen up and leaves the mode.
#include "runtime/display/MovieClip.h"

#include <array>

namespace modes::serving {

class LevelShopMain : public rt::MovieClip {
public:
    // Seconds of each level's countdown, 20 + 10 x L; element 0 is not used.
    static constexpr std::array<int, 17> kNeedTime = {0,  30,  40,  50,  60,  70,  80,  90, 100,
                                                      110, 120, 130, 140, 150, 160, 170, 180};
    // Set at construction: the title frame, which fills it, is passed within one frame.
    std::array<int, 17> needTime = kNeedTime;

    void afterCreate() override;

private:
    void armHome();
    void onHome();
};

} // namespace modes::serving
