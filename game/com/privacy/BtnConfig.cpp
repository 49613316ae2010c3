/*
 * Places the privacy corner menu and takes it down again. afterCreate finds the menu and gear, and
 * setUp runs once, as soon as there is a stage: it picks the corner, moves the clip to the edge,
 * fills the slots and starts watch. From then on watch runs every frame until the screen changes.
 * PrivacyTxtHolder is the other end: its first frame asks the start-up object to add such a menu.
 */
#include "game/com/privacy/BtnConfig.h"

#include "game/boot/BootUp.h"
#include "game/com/privacy/PrivacyPolicy.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace com::privacy {

BtnConfig::BtnConfig()
{
    stop();
}

// Children by position: 0 the menu, 1 the gear. The gear starts hidden, so the menu stays
// open as placed.
void BtnConfig::afterCreate()
{
    MovieClip::afterCreate();
    if (numChildren() > 0)
        if (auto menu = std::dynamic_pointer_cast<rt::MovieClip>(childPtrAt(0)))
            m_menu = menu;
    if (numChildren() > 1)
        if (auto gear = std::dynamic_pointer_cast<rt::MovieClip>(childPtrAt(1))) {
            m_gear = gear;
            gear->setVisible(false);
        }
    auto weak = weakAs<BtnConfig>();
    m_added = listen(rt::Event::ADDED_TO_STAGE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->setUp();
    });
    // The clip may already be on the stage, in which case the event above has passed.
    if (stage())
        setUp();
}

int BtnConfig::cornerOf(int x, int y, int stageWidth, int stageHeight)
{
    // On a 1280 x 768 stage the halves are 640 and 384, so the point (100, 700) is left of one and
    // below the other: corner 4.
    const double hw = stageWidth / 2.0, hh = stageHeight / 2.0;
    if (x == hw || y == hh)
        return 1;
    if (x < hw)
        return y < hh ? 1 : 4;
    return y < hh ? 2 : 3;
}

// 1. The corner from the menu's own stage position.
// 2. With the magnet on, the symbol goes far towards its corner; then the menu's stage
//    position is held inside the stage less the gear's half size and the border.
// 3. The shared buttons take the slots; the symbol comes to the front of its host.
void BtnConfig::setUp()
{
    if (m_setUp)
        return;
    m_setUp = true;
    m_added.reset();
    auto* st = stage();
    auto* symbolClip = parent();
    auto host = symbolClip ? symbolClip->parent() : nullptr;
    auto menu = m_menu.lock();
    auto gear = m_gear.lock();

    // The corner has to be taken before the magnet moves the symbol, since the move depends on it.
    if (st && parent()) {
        const rt::Point at = parent()->localToGlobal({x(), y()});
        m_corner = cornerOf(int(at.x), int(at.y), st->stageWidth(), st->stageHeight());
    } else {
        m_corner = 1;
    }
    auto weak = weakAs<BtnConfig>();
    if (gear)
        m_gearPress = gear->listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->toggle();
        });
    // Corner 3 gives frame 1 + 2 x 2 = 5, and the nextFrame at the end of setUp turns that into 6
    // when the consent button shows.
    if (menu)
        menu->gotoAndStop(1 + 2 * (m_corner - 1));

    const PrivacyPolicy* kit = PrivacyPolicy::hasInstance() ? &PrivacyPolicy::INS() : nullptr;
    if (symbolClip && kit) {
        if (kit->btnConfigMagnetCorner) {
            static constexpr int dx[] = {-5000, 5000, 5000, -5000}, dy[] = {-5000, -5000, 5000, 5000};
            symbolClip->setX(symbolClip->x() + dx[m_corner - 1]);
            symbolClip->setY(symbolClip->y() + dy[m_corner - 1]);
        }
        // Scaled before the clamp below, because the scale of the symbol changes the stage
        // position that localToGlobal returns.
        symbolClip->setScaleX(kit->btnConfigSize);
        symbolClip->setScaleY(kit->btnConfigSize);
    }
    if (st && parent()) {
        // With a gear 40 wide and a border of 15, gw is 20 and b is 5, so on a 1280 wide stage x
        // is held between 25 and 1255. A symbol pushed right by 5000 therefore ends at 1255. The
        // clip moves inside the symbol; the symbol itself stays where the magnet put it.
        const int gw = gear ? int(gear->width() / 2) : 0, gh = gear ? int(gear->height() / 2) : 0;
        const double b = (kit ? kit->btnConfigBorder : 5) - 10;
        rt::Point at = parent()->localToGlobal({x(), y()});
        at.x = std::clamp(at.x, gw + b, st->stageWidth() - (gw + b));
        at.y = std::clamp(at.y, gh + b, st->stageHeight() - (gh + b));
        const rt::Point local = parent()->globalToLocal(at);
        setX(local.x);
        setY(local.y);
    }

    if (menu && kit) {
        const struct {
            const char* slot;
            rt::DisplayObject* button;
        } slots[] = {{"btnPrv", kit->btnMainPrivacy()}, {"btnCns", kit->btnMainConsent()}};
        for (const auto& s : slots) {
            auto* slot = menu->childAs<rt::DisplayObjectContainer>(s.slot);
            if (!slot || !s.button)
                continue;
            // Whatever stood first in the slot makes room for the shared button.
            if (slot->numChildren() > 0)
                slot->removeChildAt(0);
            slot->addChild(s.button->sharedSelf());
        }
    }

    if (auto* hostClip = dynamic_cast<rt::DisplayObjectContainer*>(host)) {
        hostClip->setChildIndex(symbolClip, hostClip->numChildren() - 1);
        m_host = hostClip->weakAs<rt::DisplayObjectContainer>();
        if (auto* clip = dynamic_cast<rt::MovieClip*>(hostClip))
            m_hostFrame = clip->currentFrame();
    }
    m_watch = listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->watch();
    });
    if (menu && kit && kit->btnMainConsent() && kit->btnMainConsent()->scaleX() > 0)
        menu->nextFrame();
}

void BtnConfig::watch()
{
    auto host = m_host.lock();
    auto* clip = dynamic_cast<rt::MovieClip*>(host.get());
    // Stays while it is on the stage and the host is on the frame noted in setUp. A host that is
    // not a MovieClip has no frame to compare, so then the stage alone decides.
    if (stage() && (!clip || clip->currentFrame() == m_hostFrame))
        return;
    m_watch.reset();
    // Removing the symbol may drop the last outside reference to this object while its method is
    // still running.
    auto keep = sharedAs<BtnConfig>();
    if (auto* symbolClip = parent())
        if (auto* holder = symbolClip->parent())
            holder->removeChild(symbolClip);
}

void BtnConfig::toggle()
{
    auto menu = m_menu.lock();
    auto gear = m_gear.lock();
    if (!menu)
        return;
    menu->setVisible(!menu->visible());
    if (gear)
        gear->gotoAndStop(menu->visible() ? 2 : 1);
}

void PrivacyTxtHolder::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(0, [weak = weakAs<PrivacyTxtHolder>()] {
        auto self = weak.lock();
        // The flag is set only once BootUp exists, so an earlier pass over the frame leaves the
        // request open for a later one.
        if (!self || self->m_asked || !boot::BootUp::hasInstance())
            return;
        self->m_asked = true;
        boot::BootUp::instance().addConfigBtn(self.get());
    });
}

RT_REGISTER_CLASS(BtnConfig, "BtnConfig");
RT_REGISTER_CLASS(PrivacyTxtHolder, "privacyTxtMc_710");

} // namespace com::privacy
