#pragma once
// A designer button whose click asks for the more-games list ("moreGame" on the bus); its
// caption reads the game root's text of IDS_TR_MORE_GAMES.
#include "runtime/display/MovieClip.h"

namespace com::drelm::webgame::commonLink {

class BtnMoreGame : public rt::MovieClip {
public:
    BtnMoreGame();
    void afterCreate() override;
};

} // namespace com::drelm::webgame::commonLink
