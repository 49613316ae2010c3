/*
 * Shows a panel in the middle of the stage, hides the ad banner while it is up and closes on a
 * click. visibility() only adds the panel to its host or removes it; the placing, showing and
 * banner changes follow from the stage events in onAdded and onRemoved. Stage and host are held
 * weakly, so the panel keeps neither alive.
 */
#include "game/com/drelm/webgame/utils/ShakeUi.h"

#include "game/services/AdMobAsV3.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"

namespace com::drelm::webgame::utils {

std::shared_ptr<ShakeUi> ShakeUi::create(rt::Stage& stage, rt::DisplayObjectContainer& mc, int uiWidth, int uiHeight)
{
    auto* library = rt::services().library;
    return rt::makeSymbol<ShakeUi>(library ? library->symbol("ShakeUi") : nullptr, stage, mc, uiWidth, uiHeight);
}

ShakeUi::ShakeUi(rt::Stage& stage, rt::DisplayObjectContainer& mc, int uiWidth, int uiHeight)
    : _stage(stage.weakAs<rt::Stage>()), _mc(mc.weakAs<rt::DisplayObjectContainer>())
{
    setClassName("ShakeUi");
    // A size of 0 means not given. One given side sets the other in the default proportions, so
    // half the default width gives half the default height, cut to a whole number. Working in
    // double keeps the ratio from being truncated early.
    if (uiWidth == 0 && uiHeight == 0) {
        _uiWidth = kDefaultWidth;
        _uiHeight = kDefaultHeight;
    } else if (uiHeight == 0) {
        _uiWidth = uiWidth;
        _uiHeight = int(double(uiWidth) * kDefaultHeight / kDefaultWidth);
    } else if (uiWidth == 0) {
        _uiWidth = int(double(kDefaultWidth) * uiHeight / kDefaultHeight);
        _uiHeight = uiHeight;
    } else {
        _uiWidth = uiWidth;
        _uiHeight = uiHeight;
    }
    setVisible(false);
    // Art with no extent has nothing to scale, so its size is left alone.
    if (width() > 0)
        setWidth(_uiWidth);
    if (height() > 0)
        setHeight(_uiHeight);
}

void ShakeUi::afterCreate()
{
    rt::MovieClip::afterCreate();
    // The listeners sit on this object, so strong captures would keep it alive through itself.
    auto weak = weakAs<ShakeUi>();
    m_added = listen(rt::Event::ADDED_TO_STAGE, [weak](rt::Event& e) {
        if (auto self = weak.lock())
            self->onAdded(e);
    });
    m_removed = listen(rt::Event::REMOVED_FROM_STAGE, [weak](rt::Event& e) {
        if (auto self = weak.lock())
            self->onRemoved(e);
    });
}

void ShakeUi::visibility(bool visible)
{
    auto host = _mc.lock();
    if (!host)
        return;
    if (visible)
        host->addChild(sharedSelf());
    else if (parent() == host.get())
        host->removeChild(this);
}

void ShakeUi::onAdded(rt::Event& e)
{
    if (e.target() != this)
        return;   // A child of the art joining the stage.
    _stageInst = weakAs<rt::DisplayObject>();
    if (auto s = _stage.lock()) {
        // Centring uses the requested size: a 300 wide panel on an 800 wide stage gets x = 250.
        // The value is in the host's coordinates, so it fits a host lying unscaled at the stage
        // origin.
        setX((s->stageWidth() - _uiWidth) / 2.0);
        setY((s->stageHeight() - _uiHeight) / 2.0);
    }
    setVisible(true);
    setBannerVisible(false);
    m_tap = listen(rt::MouseEvent::CLICK, [weak = weakAs<ShakeUi>()](rt::Event&) {
        if (auto self = weak.lock()) {
            // The handle is dropped before the panel is removed, so one showing takes one click;
            // the next onAdded listens anew.
            self->m_tap.reset();
            self->visibility(false);
        }
    });
}

void ShakeUi::onRemoved(rt::Event& e)
{
    if (e.target() != this)
        return;
    _stageInst = weakAs<rt::DisplayObject>();
    setVisible(false);
    setBannerVisible(true);
}

void ShakeUi::setBannerVisible(bool visible)
{
    auto host = _mc.lock();
    if (!host)
        return;
    // The ad service is looked up on the host at each call. Without a host, a service or platform
    // support, the banner is left as it is.
    auto ads = host->propAs<std::shared_ptr<services::AdMobAsV3>>("adMob");
    if (ads && ads->isSupported())
        ads->setVisibility(visible);
}

} // namespace com::drelm::webgame::utils
