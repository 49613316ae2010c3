#pragma once
// Addresses of the promotion server, from its base (setting "servers.promotion.url").
#include <string>

namespace com::ombrix::utils {

struct Path {
    // base + "index.php?r=": a route and its parameters follow.
    static std::string url();
    // base + "images/uploads/" + name: a picture an answer names.
    static std::string icon(const std::string& name);
};

} // namespace com::ombrix::utils
