// Frame 5: assembling the burgers.
#include "game/modes/photo/Stages.h"

#include "runtime/library/ClassRegistry.h"

namespace photo {

static const bool s_registered = [] {
    rt::ClassRegistry::instance().add("元件17copy2_1181", [] { return rt::make<TapStandIn>(); });
    return true;
}();

} // namespace photo
