/*
 * Pointer input is switched off for clip and children at construction.
 */
#include "game/steps2/TIP.h"

namespace steps2 {

TIP::TIP()
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

} // namespace steps2
