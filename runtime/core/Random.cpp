/*
 * Draws from the registered source, else from a fallback seeded with 1.
 */
#include "runtime/core/Random.h"

#include "runtime/core/Services.h"

namespace rt {

double random()
{
    static Random s_fallback(1);
    auto* r = services().random;
    return r ? r->next() : s_fallback.next();
}

} // namespace rt
