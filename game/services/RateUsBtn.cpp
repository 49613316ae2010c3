/*
 * Opens the rating dialog on a click and settles its own visibility the first time it reaches the
 * stage. The root's `rateBox` and `adMob` are looked up by name at each use, and either may be
 * missing. From the first stage entry on, the box's two events hide the clip.
 */
#include "game/services/RateUsBtn.h"

#include "game/services/AdMobAsV3.h"
#include "game/services/RateBoxExample.h"
#include "runtime/core/Log.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"

namespace services {
namespace {

std::shared_ptr<RateBoxExample> rateBoxOf(const rt::DisplayObject& clip)
{
    const auto* root = clip.root();
    return root ? root->propAs<std::shared_ptr<RateBoxExample>>("rateBox") : nullptr;
}

std::shared_ptr<AdMobAsV3> adMobOf(const rt::DisplayObject& clip)
{
    const auto* root = clip.root();
    return root ? root->propAs<std::shared_ptr<AdMobAsV3>>("adMob") : nullptr;
}

} // namespace

RateUsBtn::RateUsBtn()
{
    setButtonMode(true);
    setUseHandCursor(true);
    setMouseChildren(false);
}

void RateUsBtn::afterCreate()
{
    MovieClip::afterCreate();
    // The clip holds its own listeners, so a strong pointer captured here would keep it alive for
    // good.
    auto weak = weakAs<RateUsBtn>();
    m_click = listen(rt::MouseEvent::CLICK, [weak](rt::Event&) {
        if (auto self = weak.lock())
            if (auto box = rateBoxOf(*self)) {
                rt::log(std::string("did rate version ") + (box->didRateCurrentVersion() ? "true" : "false"));
                box->showRatingDialog();
            }
    });
    m_added = listen(rt::Event::ADDED_TO_STAGE, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            self->m_added.reset();   // Once.
            self->onAdded();
        }
    });
}

void RateUsBtn::onAdded()
{
    rt::log("addStage on button rate us called");
    auto box = rateBoxOf(*this);
    setVisible(false);
    if (box) {
        auto hide = [weak = weakAs<RateUsBtn>()](rt::Event&) {
            if (auto self = weak.lock())
                self->setVisible(false);
        };
        m_rated = box->listen(RateBoxExample::DID_RATE, [weak = weakAs<RateUsBtn>()](rt::Event&) {
            rt::log("did rate triggered");
            if (auto self = weak.lock())
                self->setVisible(false);
        });
        m_limit = box->listen(RateBoxExample::REVIEW_LIMIT_REACHED, hide);
    }
    auto ads = adMobOf(*this);
    // Where ads are supported, the button stays hidden if the box reports this version as rated or
    // its limit as reached; with no box it shows. Where they are not, it shows whatever the box
    // says.
    if (ads && ads->isSupported())
        setVisible(!(box && (box->didRateCurrentVersion() || box->isRatingControllerLimitReached())));
    else
        setVisible(true);
}

RT_REGISTER_CLASS(RateUsBtn, "RateUsBtn");

} // namespace services
