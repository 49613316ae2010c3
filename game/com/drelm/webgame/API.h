#pragma once
// The framework's class-level holder: one bus and one mouse manager for the app's life,
// each made on first use.
#include "game/com/drelm/webgame/common/BusEventListener.h"
#include "game/com/drelm/webgame/common/MouseManager.h"

namespace com::drelm::webgame {

class API {
public:
    static common::BusEventListener& eventListener();
    static common::MouseManager& mouseManager();

private:
    API();   // Nothing makes one.
};

} // namespace com::drelm::webgame
