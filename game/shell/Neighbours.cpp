#include "game/shell/Neighbours.h"

#include "game/com/drelm/webgame/gameHelp/ElasticBtnHelps.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "runtime/display/Events.h"
#include "runtime/core/Services.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/StoreManager.h"

namespace shell {

std::shared_ptr<LocObject> attachLoc(rt::DisplayObject& root) { return localization::attachToRoot(root); }

LocTx sharedLocText()
{
    return [](rt::TextField* tf, const std::string& key, int maxLine, bool setY, const std::string& toCase,
              bool toCenter) { LocObject::instance().locText(tf, key, maxLine, setY, toCase, toCenter); };
}

std::shared_ptr<com::drelm::webgame::interfaces::IDispose> makeElasticBtnHelps(rt::DisplayObject& btn)
{
    auto effect = com::drelm::webgame::gameHelp::ElasticBtnHelps::create();
    effect->setData(btn);
    return effect;
}

int levelListLength()
{
    // The level mode writes the default list on its first read; until then it has two records.
    constexpr int kDefaultLength = 2;
    auto* stores = rt::services().stores;
    if (!stores)
        return kDefaultLength;
    // A list that is there but empty, or is no list at all, has no records.
    const auto& data = stores->getLocal("rovaredazav")->data();
    auto it = data.find("myObj");
    if (it == data.end() || it->is_null())
        return kDefaultLength;
    return it->is_array() ? int(it->size()) : 0;
}

} // namespace shell
