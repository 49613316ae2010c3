#pragma once
// Frame 5: two burgers assembled on the plate, one with each kind picked in the preparation.
// Each burger: a drag of its filling (`aa`, then `ab`), drags of `a1` to `a7` in order, a rub.
#include "game/modes/photo/Stages.h"

namespace photo {

class AssemblyStage : public PhotoStage {
public:
    // The kinds of the first and second burger, read from ToolMain.oneArr on frame 1.
    int id1 = 1, id2 = 1;

protected:
    EngineOptions engineOptions() const override;
    void scripts() override;

private:
    // The finished burger's children `mc1`, `mc2`, `mc3` at the kind.
    void showBurgerParts(int kind);
};

} // namespace photo
