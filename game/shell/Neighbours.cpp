/*
 * Passes the shell's requests on to the dictionary, the button effect and the serving mode's level
 * list, so that shell code depends on these few functions alone.
 */
#include "game/shell/Neighbours.h"

#include "game/com/drelm/webgame/gameHelp/ElasticBtnHelps.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/modes/serving/Tool.h"
#include "runtime/display/Events.h"
#include "runtime/core/Services.h"
#include "runtime/display/TextField.h"

namespace shell {

std::shared_ptr<LocObject> attachLoc(rt::DisplayObject& root) { return localization::attachToRoot(root); }

LocTx sharedLocText()
{
    // The dictionary instance is looked up at each call, not when the function is handed out.
    return [](rt::TextField* tf, const std::string& key, int maxLine, bool setY, const std::string& toCase,
              bool toCenter) { LocObject::instance().locText(tf, key, maxLine, setY, toCase, toCenter); };
}

std::shared_ptr<com::drelm::webgame::interfaces::IDispose> makeElasticBtnHelps(rt::DisplayObject& btn)
{
    auto effect = com::drelm::webgame::gameHelp::ElasticBtnHelps::create();
    effect->setData(btn);
    return effect;
}

// Reads the list afresh each time; nothing is cached here.
int levelListLength() { return int(modes::serving::Tool::getShareObj().size()); }

} // namespace shell
