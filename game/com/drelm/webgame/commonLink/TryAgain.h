#pragma once
// The short animation that asks the player to try again after a too-short press: a bubble
// with a retry arrow and, through the game root's text function, the text of
// IDS_TR_TRY_AGAIN. It takes no pointer input and takes itself off its parent after its last
// frame.
#include "runtime/display/MovieClip.h"

namespace com::drelm::webgame::commonLink {

class TryAgain : public rt::MovieClip {
public:
    TryAgain();
    void afterCreate() override;
};

} // namespace com::drelm::webgame::commonLink
