#pragma once
// The system's file-save dialog: offers bytes to the player under a proposed file name.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

enum class SaveResult { Saved, Cancelled, Failed };

// "saved", "cancelled" or "failed", for log lines and test output.
const char* saveResultName(SaveResult result);

class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    // Offers bytes under a proposed file name; the result arrives on the frame loop.
    virtual void offer(std::vector<std::uint8_t> bytes, std::string proposedName,
                       std::function<void(SaveResult)> done) = 0;
};

} // namespace rt
