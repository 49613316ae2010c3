/*
 * Holds the one process-wide instance, created on first use.
 */
#include "runtime/core/Services.h"

namespace rt {

Services& services()
{
    static Services s;
    return s;
}

} // namespace rt
