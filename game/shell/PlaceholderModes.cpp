#include "game/shell/PlaceholderModes.h"

#include "game/shell/Main.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"

namespace shell {

void FramePlaceholder::afterCreate()
{
    MovieClip::afterCreate();
    stop();
    if (auto* back = getChildByName("backBtn"))
        back->addEventListener(rt::MouseEvent::CLICK, {this, "back"}, [weak = weakAs<FramePlaceholder>()](rt::Event&) {
            if (auto self = weak.lock())
                if (auto* root = rootMain(self.get()))
                    root->gotoAndStop("level_select");
        });
}

namespace {
const bool s_registered = [] {
    for (const char* name : {"ShellRestaurantPlaceholder", "ShellPhotoPlaceholder"})
        rt::ClassRegistry::instance().add(name, [] { return rt::make<FramePlaceholder>(); });
    return true;
}();
} // namespace

} // namespace shell
