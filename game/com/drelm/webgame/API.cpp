#include "game/com/drelm/webgame/API.h"

#include "runtime/core/Log.h"

namespace com::drelm::webgame {

API::API() { rt::log("API"); }

common::BusEventListener& API::eventListener()
{
    // Never destroyed: objects that end their subscriptions may outlive static destruction.
    static auto* bus = new common::BusEventListener;
    return *bus;
}

common::MouseManager& API::mouseManager()
{
    static auto* manager = new std::shared_ptr<common::MouseManager>(common::MouseManager::create());
    return **manager;
}

} // namespace com::drelm::webgame
