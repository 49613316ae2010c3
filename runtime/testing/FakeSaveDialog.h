#pragma once
// Test stand-in for rt::SaveDialog: records every offer and answers as the test says.
#include "runtime/plugins/SaveDialog.h"

#include <optional>
#include <string>
#include <vector>

namespace rt::testing {

class FakeSaveDialog final : public rt::SaveDialog {
public:
    std::vector<std::string> offeredNames;                 // What the game asked for, in order.
    std::vector<std::vector<std::uint8_t>> offeredBytes;   // The bytes of each offer.
    rt::SaveResult nextResult = rt::SaveResult::Saved;
    // When set, answers wait for answerHeld() instead of going out on the next frame.
    bool holdAnswers = false;

    void offer(std::vector<std::uint8_t> bytes, std::string proposedName,
               std::function<void(rt::SaveResult)> done) override;

    // Answers every held offer now, in order, with result (default nextResult); returns how many.
    int answerHeld(std::optional<rt::SaveResult> result = std::nullopt);
    std::size_t heldCount() const { return m_held.size(); }

private:
    std::vector<std::function<void(rt::SaveResult)>> m_held;
};

} // namespace rt::testing
