/*
 * Passes each URL through admit() and files it under opened or refused accordingly.
 */
#include "runtime/testing/RecordingUrlOpener.h"

namespace rt::testing {

bool RecordingUrlOpener::open(std::string_view url)
{
    if (!admit(url)) {
        refused.emplace_back(url);
        return false;
    }
    opened.emplace_back(url);
    return nextResult;
}

} // namespace rt::testing
