/*
 * The constructor ignores both arguments and adds just a log line.
 */
#include "game/com/ombrix/localization/LocalizationVum.h"

#include "runtime/core/Log.h"

namespace com::ombrix::localization {

LocalizationVum::LocalizationVum(int, std::string) { rt::log("[LocalizationVum v1.73]"); }

} // namespace com::ombrix::localization
