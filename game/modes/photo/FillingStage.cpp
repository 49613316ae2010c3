// Frame 4: cooking the fillings.
#include "game/modes/photo/Stages.h"

#include "runtime/library/ClassRegistry.h"

namespace photo {

static const bool s_registered = [] {
    rt::ClassRegistry::instance().add("元件16copy_1161", [] { return rt::make<TapStandIn>(); });
    return true;
}();

} // namespace photo
