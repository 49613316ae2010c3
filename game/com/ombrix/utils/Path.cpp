/*
 * Joins the promotion base address with fixed paths; no slash is added, so the base must end in
 * one.
 */
#include "game/com/ombrix/utils/Path.h"

#include "game/com/ombrix/OmbRix.h"

namespace com::ombrix::utils {

std::string Path::url() { return OmbRix::ombrixURL() + "index.php?r="; }

std::string Path::icon(const std::string& name) { return OmbRix::ombrixURL() + "images/uploads/" + name; }

} // namespace com::ombrix::utils
