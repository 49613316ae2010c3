#include "game/com/drelm/webgame/API.h"

#include "runtime/core/Log.h"

#include <memory>

namespace com::drelm::webgame {
namespace {

// Both members are made together, at the holder's first use, and never destroyed: objects
// that end their subscriptions may outlive static destruction.
struct Members {
    common::BusEventListener* bus = new common::BusEventListener;
    std::shared_ptr<common::MouseManager>* mouse =
        new std::shared_ptr<common::MouseManager>(common::MouseManager::create());
};

const Members& members()
{
    static const Members made;
    return made;
}

} // namespace

API::API() { rt::log("API"); }

common::BusEventListener& API::eventListener() { return *members().bus; }

common::MouseManager& API::mouseManager() { return **members().mouse; }

} // namespace com::drelm::webgame
