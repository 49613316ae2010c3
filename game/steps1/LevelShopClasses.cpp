// The level shop's designer clips and the classes that give them life.
#include "game/modes/serving/LevelShopMain.h"
#include "game/steps1/LevelMap.h"
#include "game/steps1/LevelPlayScreen.h"
#include "game/steps1/NumberClips.h"
#include "game/steps1/ServingParts.h"
#include "game/steps1/SmallClips.h"
#include "game/steps1/WinMC.h"
#include "game/localization/CaptionClips.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "runtime/library/ClassRegistry.h"

#include <string>

namespace steps1 {
namespace {

// Registers a maker under a clip name. The arguments are captured by value because the maker runs
// later, possibly many times, and each run builds a new object from the same copies.
template <typename T, typename... Args>
void add(const std::string& name, Args... args)
{
    rt::ClassRegistry::instance().add(name, [=] { return rt::make<T>(args...); });
}

// Static initialisation runs this block, so the variable exists for the side effect and its value
// carries no information. The names are lookup keys and must match the clips' names exactly,
// non-ASCII characters included.
const bool s_registered = [] {
    add<modes::serving::LevelShopMain>("元件175_858");
    add<LevelMap>("元件15_869");
    add<LevelPlayScreen>("元件68_924");
    add<OrderCard>("元件144_969");
    add<CounterPanel>("元件158_987");
    add<ServingPlate>("元件167_925");
    add<PlateArrival>("元件169_926");
    add<PlateLayers>("元件170_927");
    // One class serves two clips here; only the constructor flag tells them apart, as with
    // TipAnimation below.
    add<FourDigits>("元件162_992", false);
    add<FourDigits>("元件210_991", true);
    add<NumberMC>("NumberMC");
    add<WinMC>("WinMCer");
    add<WinButtons>("元件71_1016");
    add<RewardButtons>("元件72_1025");
    add<TIPMC>("TipMC");
    add<TipAnimation>("元件84_1000", true);
    add<TipAnimation>("元件102_1004", false);
    add<TimerSwitch>("Symbol81_1013");

    // Designer clips built on the small bases.
    for (int n = 1; n <= 12; ++n)
        add<ItemMC>("LsStackBtn" + std::to_string(n));
    // The suffixes match the play screen's side buttons: `10_1` gives `LsSideBtn10_1`, the
    // counterpart of `a10_1`.
    for (const char* side : {"10_1", "10_2", "11_1", "11_2", "12_1", "12_2"})
        add<Panzi>(std::string("LsSideBtn") + side);
    add<Panzi>("LsPauseBtn");
    add<TIP>("LsTapHint");
    add<ReplayBtnLink>("LsMoreLink");

    // Headings and labels, filled from the language files like every caption.
    using K = localization::LocalizationGAMETITLE;
    const struct {
        const char* className;
        const char* key;
    } captions[] = {{"LsCapPause", K::IDS_TR_PAUSE},       {"LsCapWon", K::IDS_TR_WELL_DONE},
                    {"LsCapFailed", K::IDS_TR_TIMES_UP},   {"LsCapAllWon", K::IDS_TR_CONGRATULATIONS},
                    {"LsCapNewItem", K::IDS_TR_NEW_ITEM},  {"LsCapChooseLevel", K::IDS_TR_CHOOSE_LEVEL},
                    {"LsCapFree", K::IDS_TR_FREE}};
    for (const auto& c : captions) {
        // Built afresh for each caption and copied into its maker, since the table and the loop
        // variable are gone by the time a clip is made.
        localization::CaptionSpec spec{"txt", 2, localization::RootThrough::OwnRoot, false, {{1, c.key, true}}};
        rt::ClassRegistry::instance().add(c.className, [spec] { return rt::make<localization::CaptionClip>(spec); });
    }
    return true;
}();

} // namespace
} // namespace steps1
