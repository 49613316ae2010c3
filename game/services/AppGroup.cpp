#include "game/services/AppGroup.h"

#include <stdexcept>

namespace services {
namespace {

std::unique_ptr<AppGroup>& slot()
{
    static auto* s = new std::unique_ptr<AppGroup>;
    return *s;
}

} // namespace

AppGroup& AppGroup::init()
{
    if (!slot())
        slot() = std::make_unique<AppGroup>();
    return *slot();
}

AppGroup& AppGroup::instance()
{
    if (!slot())
        throw std::logic_error("Call init method first");
    return *slot();
}

bool AppGroup::hasInstance() { return slot() != nullptr; }

void AppGroup::resetForTests() { slot().reset(); }

} // namespace services
