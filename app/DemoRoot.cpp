// The runtime demo's one behaviour: its sound button plays its click when tapped.
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/ClassRegistry.h"

namespace {

class DemoRoot : public rt::MovieClip {
public:
    DemoRoot()
    {
        // The button lives on frames 1 to 3 of the root, so it exists from the start.
        if (auto* button = childAs<rt::MovieClip>("soundBtn")) {
            button->setButtonMode(true);
            button->addEventListener(rt::MouseEvent::CLICK, {this, "soundBtnClick"},
                                     [button](rt::Event&) { button->gotoAndPlay("click"); });
        }
    }
};
RT_REGISTER_CLASS(DemoRoot, "RtDemo");

} // namespace
