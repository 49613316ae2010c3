// The runtime demo's one behaviour: its sound button plays its click when tapped.
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/ClassRegistry.h"

namespace {

class DemoRoot : public rt::MovieClip {
public:
    DemoRoot()
    {
        // The button is built when the timeline reaches it, so its events are heard here as
        // they bubble up.
        addEventListener(rt::Event::ADDED, {this, "soundBtnAdded"}, [](rt::Event& e) {
            auto* button = dynamic_cast<rt::MovieClip*>(e.target());
            if (button && button->name() == "soundBtn")
                button->setButtonMode(true);
        });
        addEventListener(rt::MouseEvent::CLICK, {this, "soundBtnClick"}, [this](rt::Event& e) {
            auto* button = childAs<rt::MovieClip>("soundBtn");
            if (button && button->contains(dynamic_cast<rt::DisplayObject*>(e.target())))
                button->gotoAndPlay("click");
        });
    }
};
RT_REGISTER_CLASS(DemoRoot, "RtDemo");

} // namespace
