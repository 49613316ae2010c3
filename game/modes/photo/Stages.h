#pragma once
// The stage clips of the photo mode's container frames, by their symbol class names.
#include "game/modes/photo/PhotoStage.h"

namespace photo {

// Frame 1: two passes of preparation; each pass appends the kind picked to ToolMain.oneArr.
class PreparationStage : public PhotoStage {
protected:
    EngineOptions engineOptions() const override;
    void scripts() override;
};

// Frame 2: three passes of cutting with the swinging knife.
class CuttingStage : public PhotoStage {
protected:
    EngineOptions engineOptions() const override;
    void scripts() override;
};

// Frame 3: four phases of frying, the sizzle looping while the stage waits.
class FryingStage : public PhotoStage {
protected:
    EngineOptions engineOptions() const override;
    void scripts() override;
};

// The sounds the cutting, frying, fillings and assembling stages stop when left.
const std::vector<std::string>& sharedCleanupSounds();

} // namespace photo
