#pragma once
// A designer button whose click asks for the more-games list ("moreGame" on the bus).
#include "runtime/display/MovieClip.h"

namespace com::drelm::webgame::commonLink {

class BtnMoreGame : public rt::MovieClip {
public:
    BtnMoreGame();
};

} // namespace com::drelm::webgame::commonLink
