/*
 * Gives objects one virtual call that ends their work on demand.
 */
#pragma once

namespace com::drelm::webgame::interfaces {

class IDispose {
public:
    virtual ~IDispose() = default;
    virtual void dispose() = 0;
};

} // namespace com::drelm::webgame::interfaces
