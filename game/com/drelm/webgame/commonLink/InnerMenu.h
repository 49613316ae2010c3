#pragma once
// The between-steps menu (designer clip "outMenu"): Next goes on to the next step, Menu
// (where the clip has one) starts the mode's steps again, More games asks for the list.
// Its title and the buttons' captions take their texts from the game root's dictionary.
#include "runtime/display/MovieClip.h"

namespace com::drelm::webgame::commonLink {

class InnerMenu : public rt::MovieClip {
public:
    InnerMenu();
    void afterCreate() override;
};

} // namespace com::drelm::webgame::commonLink
