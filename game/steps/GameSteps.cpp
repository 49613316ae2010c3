/*
 * Sets up the nine cooking steps on the clips of the step container. stepClassFor turns a step
 * index into a class, whose play finds the step clip and hands it to the fitting aid. The first
 * four steps cut rows, the next four put goods into a bowl through putDowns, and the last one uses
 * Step9Help. A missing clip is logged and the step is then left unarmed.
 */
#include "game/steps/GameSteps.h"

#include "game/com/drelm/webgame/utils/ChangeHandsFetchGoodHelp.h"
#include "game/com/drelm/webgame/utils/FrameUtils.h"
#include "game/com/drelm/webgame/utils/MulFetchGoodHelp.h"
#include "game/com/drelm/webgame/utils/NewRowCutUtils.h"
#include "game/steps/Step9Help.h"
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"

#include <string>
#include <utility>
#include <vector>

namespace steps {
namespace {

using fw::utils::ChangeHandsFetchGoodHelp;
using fw::utils::FrameUtils;
using fw::utils::MulFetchGoodHelp;
using fw::utils::NewRowCutUtils;

rt::MovieClip* stepClip(const std::shared_ptr<rt::MovieClip>& main, const char* name)
{
    // A null container and a missing child end the same way, in a log line and a null result, so
    // callers test only the result.
    auto* clip = main ? main->childAs<rt::MovieClip>(name) : nullptr;
    if (!clip)
        rt::logf("[steps] no step clip {} in {}", name, main ? main->className() : std::string("nothing"));
    return clip;
}

void cutRows(const std::shared_ptr<rt::MovieClip>& main, const char* name, int rows)
{
    if (auto* clip = stepClip(main, name)) {
        NewRowCutUtils::create()->setData(*clip, rows);
        // The aid is attached first and the current frame's script run afterwards, so that
        // whatever setData put on this frame takes effect now.
        clip->runFrameScript();
    }
}

// Steps 4 to 7: stopped on frame 1, armed, with the end hook on the last frame. When the step
// starts from a click its first frame's script has already run, so the hook installed there
// runs now; inside a frame script it is still pending and runs once in its turn.
template <typename Arm>
void putDowns(const std::shared_ptr<rt::MovieClip>& main, Arm arm)
{
    auto* clip = stepClip(main, "stepMC");
    if (!clip)
        return;
    // Going to frame 1 comes first, so the aids are armed and the script is run on a known frame,
    // whatever the clip showed before.
    clip->gotoAndStop(1);
    // The aids are armed before the end hook is added, and the frame script runs last, when both
    // are in place.
    arm(*clip);
    FrameUtils::nextStepShowMenu(*clip);
    clip->runFrameScript();
}

void dragInto(rt::MovieClip& clip, std::initializer_list<std::pair<const char*, const char*>> rows)
{
    // Each pair gets an aid of its own. The pointer from create is dropped right after setData, so
    // the aid lasts only if something setData registered holds it.
    for (const auto& [label, good] : rows)
        ChangeHandsFetchGoodHelp::create()->setData(clip, label, good, "bowl");
}

} // namespace

// The number is the count of rows handed to the cutter. Only this step looks for `step1Main`; the
// others use `stepMC`.
void GameStep1::play(const std::shared_ptr<rt::MovieClip>& main) { cutRows(main, "step1Main", 3); }
void GameStep2::play(const std::shared_ptr<rt::MovieClip>& main) { cutRows(main, "stepMC", 3); }
void GameStep3::play(const std::shared_ptr<rt::MovieClip>& main) { cutRows(main, "stepMC", 2); }
void GameStep4::play(const std::shared_ptr<rt::MovieClip>& main) { cutRows(main, "stepMC", 3); }

void GameStep5::play(const std::shared_ptr<rt::MovieClip>& main)
{
    putDowns(main, [](rt::MovieClip& clip) {
        // Each row ties a frame label to the good fetched there, a box number and a tilt; at
        // "step3", good "c" goes to the bowl with box 3 and tilt "shake". The last row passes an
        // empty tilt.
        const struct {
            const char* label;
            const char* good;
            int box;
            const char* tilt;
        } rows[] = {{"step1", "a", 1, "shake"}, {"step2", "b", 2, "shake"}, {"step3", "c", 3, "shake"},
                    {"step4", "d", 4, "right"}, {"step5", "e", 5, ""}};
        for (const auto& row : rows)
            FrameUtils::FetchAndPutDown(clip, row.label, row.good, "bowl", row.box, nullptr, row.tilt);
    });
}

void GameStep6::play(const std::shared_ptr<rt::MovieClip>& main)
{
    putDowns(main, [](rt::MovieClip& clip) { dragInto(clip, {{"step1", "a"}, {"step2", "b"}, {"step3", "c"}}); });
}

void GameStep7::play(const std::shared_ptr<rt::MovieClip>& main)
{
    putDowns(main, [](rt::MovieClip& clip) {
        // One plain drag into the bowl comes first; the two labels after it each take a pair of
        // goods and a pair of targets.
        dragInto(clip, {{"step1", "a"}});
        MulFetchGoodHelp::create()->setDataLabel(clip, "step2", {"a1", "a2"}, {"b1", "b2"});
        MulFetchGoodHelp::create()->setDataLabel(clip, "step3", {"c1", "c2"}, {"d1", "d2"});
    });
}

void GameStep8::play(const std::shared_ptr<rt::MovieClip>& main)
{
    putDowns(main, [](rt::MovieClip& clip) {
        // The good names follow no single rule, so take them from this table and do not derive
        // them from the labels: "bb2" belongs to "step27", while "stepB2" uses "bbb2".
        dragInto(clip, {{"step1", "a"},    {"step2", "b"},    {"step3", "c"},    {"step4", "d"},    {"step5", "e"},
                        {"step6", "ba"},   {"step7", "bb"},   {"step21", "a2"},  {"step22", "b2"},  {"step23", "c2"},
                        {"step24", "d2"},  {"step25", "e2"},  {"step26", "ba2"}, {"step27", "bb2"}, {"stepA1", "aa1"},
                        {"stepB1", "bb1"}, {"stepA2", "aa2"}, {"stepB2", "bbb2"}});
    });
}

void GameStep9::play(const std::shared_ptr<rt::MovieClip>& main)
{
    auto* clip = stepClip(main, "stepMC");
    if (!clip)
        return;
    // This step does not go through putDowns and adds no end hook; its aid reports the end itself.
    clip->gotoAndStop(1);
    std::vector<std::string> goods, drops;
    // Gives goods a1 to a4 and drops b1 to b4. The aid counts finished drops against the size of
    // the second list, so four must finish.
    for (int i = 1; i <= 4; ++i) {
        goods.push_back("a" + std::to_string(i));
        drops.push_back("b" + std::to_string(i));
    }
    // No end callback is passed, so the aid ends the step by sending MENU_CHANGE. The listeners on
    // the goods keep the aid alive after this line.
    Step9Help::create()->setData(*clip, goods, drops);
}

std::optional<fw::interfaces::StepClass> stepClassFor(int step)
{
    using fw::interfaces::stepClass;
    // The index counts from 0 and the class names from 1: index 4 gives GameStep5, while -1 and 9
    // give nothing.
    switch (step) {
    case 0: return stepClass<GameStep1>("steps.GameStep1");
    case 1: return stepClass<GameStep2>("steps.GameStep2");
    case 2: return stepClass<GameStep3>("steps.GameStep3");
    case 3: return stepClass<GameStep4>("steps.GameStep4");
    case 4: return stepClass<GameStep5>("steps.GameStep5");
    case 5: return stepClass<GameStep6>("steps.GameStep6");
    case 6: return stepClass<GameStep7>("steps.GameStep7");
    case 7: return stepClass<GameStep8>("steps.GameStep8");
    case 8: return stepClass<GameStep9>("steps.GameStep9");
    default: return std::nullopt;
    }
}

} // namespace steps
