#pragma once

namespace com::ombrix::extension {

struct Version {
    static constexpr const char* VERSION = "1.1.129";
};

} // namespace com::ombrix::extension
