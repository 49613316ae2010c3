/*
 * Records each offer, then either queues its callback for answerHeld() or schedules it with a zero
 * timeout, so done() does not run inside offer().
 */
#include "runtime/testing/FakeSaveDialog.h"

#include "runtime/core/Scheduler.h"

namespace rt::testing {

void FakeSaveDialog::offer(std::vector<std::uint8_t> bytes, std::string proposedName,
                           std::function<void(rt::SaveResult)> done)
{
    offeredNames.push_back(std::move(proposedName));
    offeredBytes.push_back(std::move(bytes));
    if (holdAnswers) {
        m_held.push_back(std::move(done));
        return;
    }
    // nextResult is captured now, so changing it later does not alter this answer.
    if (done)
        rt::setTimeout([done = std::move(done), result = nextResult] { done(result); }, 0);
}

int FakeSaveDialog::answerHeld(std::optional<rt::SaveResult> result)
{
    // The list is emptied before the callbacks run, so an offer made from inside one is held for
    // the next call instead of growing the vector being walked. Empty callbacks are skipped but
    // still counted.
    auto held = std::move(m_held);
    m_held.clear();
    for (auto& done : held)
        if (done)
            done(result.value_or(nextResult));
    return int(held.size());
}

} // namespace rt::testing
