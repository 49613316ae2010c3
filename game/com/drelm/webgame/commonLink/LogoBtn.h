#pragma once
// The studio logo: its click asks for the more-games list ("moreGame" on the bus).
#include "runtime/display/MovieClip.h"

namespace com::drelm::webgame::commonLink {

class LogoBtn : public rt::MovieClip {
public:
    LogoBtn();
};

} // namespace com::drelm::webgame::commonLink
