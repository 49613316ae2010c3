/*
 * Stores the new state before dispatching NETWORK_CHANGE, so listeners calling isReachable() see
 * it.
 */
#include "runtime/testing/FakeReachability.h"

namespace rt::testing {

void FakeReachability::setReachable(bool value)
{
    reachable = value;
    Event e(Event::NETWORK_CHANGE);
    dispatchEvent(e);
}

} // namespace rt::testing
