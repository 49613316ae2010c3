#pragma once
// Test stand-in for rt::UrlOpener: applies the same scheme rule (and log line) and records.
#include "runtime/net/UrlOpener.h"

#include <string>
#include <vector>

namespace rt::testing {

class RecordingUrlOpener final : public rt::UrlOpener {
public:
    std::vector<std::string> opened;    // Accepted URLs, as given, in order.
    std::vector<std::string> refused;   // Refused URLs, as given, in order.
    bool nextResult = true;             // What open() returns for an accepted URL.

    bool open(std::string_view url) override;
};

} // namespace rt::testing
