/*
 * Gives a save result its fixed text; a value outside the enum reads as "failed".
 */
#include "runtime/plugins/SaveDialog.h"

namespace rt {

const char* saveResultName(SaveResult result)
{
    switch (result) {
    case SaveResult::Saved: return "saved";
    case SaveResult::Cancelled: return "cancelled";
    case SaveResult::Failed: return "failed";
    }
    return "failed";
}

} // namespace rt
