#pragma once
// Frame 4 of the stage container: the two chosen kinds fried one after the other.
#include "game/modes/photo/PhotoStage.h"

namespace photo {

class FillingStage : public PhotoStage {
public:
    static constexpr int kPauseMs = 500;

    // The first and second kind, read from ToolMain.oneArr on frame 1.
    int id1 = 1, id2 = 1;

protected:
    EngineOptions engineOptions() const override;
    void scripts() override;

private:
    // A rub with the holder's child `mc` as progress clip; the feedback to "none".
    void rub(const char* holder);
    // Stops on the cooked kind, plays its steam and plays on after the pause.
    void pause(int kind);
};

} // namespace photo
