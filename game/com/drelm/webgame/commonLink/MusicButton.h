#pragma once
// A two-frame on/off button over the framework's sound switch: frame 1 on, frame 2 off.
#include "runtime/display/MovieClip.h"

namespace com::drelm::webgame::commonLink {

class MusicButton : public rt::MovieClip {
public:
    MusicButton();
    void afterCreate() override;

private:
    void showSwitch();
};

} // namespace com::drelm::webgame::commonLink
