#include "game/shell/PlaceholderModes.h"

#include "game/shell/Main.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"

#include <vector>

namespace shell {

void registerPlaceholderModes()
{
    struct Mode {
        const char* className;
        const char* title;
    };
    // Every framework mode now has its own class; a mode added later stands in here first.
    const std::vector<Mode> modes;
    auto& registry = rt::ClassRegistry::instance();
    const auto* library = rt::services().library;
    for (const auto& mode : modes) {
        if (registry.has(mode.className) || (library && library->symbol(mode.className)))
            continue;
        std::string title = mode.title;
        // The factory captures its own copy of the title, so it can run long after this function
        // has returned.
        registry.add(mode.className, [title] { return rt::make<PlaceholderMode>(title); });
    }
}

PlaceholderMode::PlaceholderMode(std::string title) : m_title(std::move(title)) {}

void PlaceholderMode::afterCreate()
{
    MovieClip::afterCreate();
    auto* library = rt::services().library;
    auto art = library ? library->createAs<rt::MovieClip>("ShellModePlaceholder") : nullptr;
    // Without the art the mode is an empty clip with neither title nor back button.
    if (!art)
        return;
    art->setName("placeholder");
    if (auto* title = art->childAs<rt::TextField>("title"))
        title->setText(m_title);
    if (auto* back = art->getChildByName("backBtn"))
        back->addEventListener(rt::MouseEvent::CLICK, {this, "back"}, [weak = weakAs<PlaceholderMode>()](rt::Event&) {
            if (auto self = weak.lock())
                if (auto* root = rootMain(self.get()))
                    root->removefun();
        });
    addChild(art);
}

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
    return true;
}();
} // namespace

} // namespace shell
