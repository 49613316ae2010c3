// Frame 6: the drinks.
#include "game/modes/photo/Stages.h"

#include "runtime/library/ClassRegistry.h"

namespace photo {

static const bool s_registered = [] {
    rt::ClassRegistry::instance().add("元件19copy_1213", [] { return rt::make<TapStandIn>(); });
    return true;
}();

} // namespace photo
