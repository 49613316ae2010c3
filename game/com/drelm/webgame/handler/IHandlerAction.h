#pragma once

namespace com::drelm::webgame::handler {

// A deferred action.
class IHandlerAction {
public:
    virtual ~IHandlerAction() = default;
    virtual void excute() = 0;
    virtual void dispose() = 0;
};

} // namespace com::drelm::webgame::handler
