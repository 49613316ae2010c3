/*
 * Lets the player carry goods by mouse from their places onto drop points, one at a time. setData
 * stores the lists and calls arm, at once or when the container joins the stage. From there a
 * press leads to onPress, the stage's mouse-up to onRelease, and findDrop decides whether the good
 * is placed. A placed good goes through goOn, which arms the next good or ends the aid through
 * finish. m_currenGoodName is set exactly while a good is carried, and m_downList shrinks with
 * each filled point, so these two hold the state of the game.
 */
#include "game/com/drelm/webgame/utils/MulFetchGoodHelp.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/handler/HandlerAction.h"
#include "game/com/drelm/webgame/utils/AidSupport.h"
#include "runtime/core/Log.h"
#include "runtime/display/Events.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace com::drelm::webgame::utils {

namespace {
constexpr const char* kWho = "MulFetchGoodHelp";
}

void MulFetchGoodHelp::setDataLabel(rt::MovieClip& container, const FrameRef& label, std::vector<std::string> goodList,
                                    std::vector<std::string> downList,
                                    std::shared_ptr<handler::IHandlerAction> endHandler)
{
    // The script keeps its own copies of both lists, so each showing of the frame starts with the
    // full lists although findDrop removes names from m_downList. It holds the aid strongly but
    // the clip weakly: the clip holds the script, and a strong reference back would keep the clip
    // alive for good.
    auto action = handler::HandlerAction::make([self = shared_from_this(), weakClip = container.weakAs<rt::MovieClip>(),
                                                goodList, downList, endHandler] {
        if (auto clip = weakClip.lock())
            self->setData(*clip, goodList, downList, endHandler);
    });
    FrameUtils::frameHandler(container, label, action);
}

void MulFetchGoodHelp::setData(rt::MovieClip& container, std::vector<std::string> goodList,
                               std::vector<std::string> downList, std::shared_ptr<handler::IHandlerAction> handler,
                               bool isSequ, bool isOrigin, double fireDistance)
{
    m_container = container.weakAs<rt::MovieClip>();
    m_goodList = std::move(goodList);
    m_downList = std::move(downList);
    m_handler = std::move(handler);
    m_isSeq = isSequ;
    m_isOrigin = isOrigin;
    m_fireDistance = fireDistance;
    // A new call starts from the first good with nothing carried, whatever an earlier run left
    // here.
    m_currentIndex = 0;
    m_currenGoodName.reset();
    // The container's listeners hold the aid until it is done.
    m_removed = container.listen(rt::Event::REMOVED_FROM_STAGE, [self = shared_from_this()](rt::Event& e) {
        // The target test lets only the container's own removal end the aid, not that of a clip
        // inside it.
        if (e.target() == self->m_container.lock().get())
            self->leave();
    });
    if (container.stage())
        arm();
    else
        m_added = container.listen(rt::Event::ADDED_TO_STAGE, [self = shared_from_this()](rt::Event& e) {
            if (e.target() != self->m_container.lock().get())
                return;
            self->m_added.reset();
            self->arm();
        });
    aid::setShown(&container, "handsIndex1", true);
    aid::setShown(&container, "handsIndex2", false);
}

bool MulFetchGoodHelp::isGoodArmed(const std::string& name) const
{
    // A good has no entry before it is armed, after it is placed or after leave(), and find()
    // avoids creating an empty one, as operator[] would.
    auto it = m_goodPress.find(name);
    return it != m_goodPress.end() && it->second.isActive();
}

void MulFetchGoodHelp::arm()
{
    auto container = m_container.lock();
    if (!container)
        return;
    // The timeline must wait on this frame while the player works. In free order finish(true) can
    // set it going again.
    container->stop();
    if (m_isSeq) {
        seqStart();
        return;
    }
    for (const auto& name : m_goodList)
        armGood(name);
}

void MulFetchGoodHelp::seqStart()
{
    auto self = shared_from_this();
    auto container = m_container.lock();
    aid::setShown(container.get(), "handsIndex1", true);
    aid::setShown(container.get(), "handsIndex2", false);
    // Either list can run out first. With 3 goods and 2 drop points, the second placement makes
    // the index 2, still below 3, but the drop list is empty and the aid ends. An empty good list
    // ends it at once.
    if (m_downList.empty() || m_currentIndex >= int(m_goodList.size())) {
        finish(false);
        return;
    }
    armGood(m_goodList[size_t(m_currentIndex)]);
}

void MulFetchGoodHelp::armGood(const std::string& name)
{
    auto container = m_container.lock();
    auto* good = aid::child(container.get(), name);
    if (!good) {
        aid::logMissing(kWho, container.get(), name);
        return;
    }
    if (auto* sprite = dynamic_cast<rt::Sprite*>(good))
        sprite->setButtonMode(true);
    // The handle is stored under the good's name, so a name listed twice still has one entry, and
    // onRelease can end the listening for that good alone.
    m_goodPress[name] = good->listen(rt::MouseEvent::MOUSE_DOWN, [self = shared_from_this(), name](rt::Event&) {
        self->onPress(name);
    });
}

// The good hides and the mouse manager's hand shows its picture under the pointer.
void MulFetchGoodHelp::onPress(const std::string& name)
{
    auto container = m_container.lock();
    auto* good = aid::child(container.get(), name);
    auto* stage = container ? container->stage() : nullptr;
    // Only one good can be carried: a press while a name is set is ignored, so the hand and the
    // release listener always belong to that name.
    if (!good || !stage || m_currenGoodName)
        return;
    m_currenGoodName = name;
    good->setVisible(false);
    API::mouseManager().AddHand(*good, std::string("data"));
    aid::setShown(container.get(), name + "_shadow", false);
    // The release is heard on the stage because the good is hidden by now and the pointer may be
    // anywhere. The weak capture keeps this listener from prolonging the aid's life.
    m_release = stage->listen(rt::MouseEvent::MOUSE_UP, [weak = weak_from_this()](rt::Event&) {
        if (auto self = weak.lock())
            self->onRelease();
    });
    aid::setShown(container.get(), "handsIndex1", false);
    aid::setShown(container.get(), "handsIndex2", true);
}

void MulFetchGoodHelp::onRelease()
{
    auto self = shared_from_this();
    m_release.reset();
    auto container = m_container.lock();
    aid::setShown(container.get(), "handsIndex1", true);
    aid::setShown(container.get(), "handsIndex2", false);
    const std::string name = m_currenGoodName.value_or("");
    auto* good = aid::child(container.get(), name);
    // The good is shown again before the outcome is known. A miss returns below with it visible
    // and still armed, ready for another try; a hit hides it again.
    aid::setShown(good, true);
    API::mouseManager().RemoveHand();
    // findDrop must run while m_currenGoodName is still set, since on a miss it uses the name to
    // bring back the shadow. The name is cleared straight after, before the early return, or the
    // next press would be refused.
    const auto drop = findDrop();
    m_currenGoodName.reset();
    if (!drop)
        return;
    m_goodPress.erase(name);
    aid::setShown(good, false);
    aid::setShown(container.get(), name + "_shadow", false);
    if (auto* point = aid::child(container.get(), *drop))
        point->setAlpha(1);
    // Progress is sent before goOn, so listeners on the bus hear of the last placement before the
    // end handler runs.
    API::eventListener().send(common::GameType::PROGRESS_STEP);
    goOn();
}

// 1. Over the free drop points in list order; a name without a child is logged and passed.
// 2. The distance from the fire point (origin, or far corner) to the pointer, both in the
//    drop point's own space, is logged with the reach; the first strictly within it wins.
// 3. None: the carried good's shadow shows again.
std::optional<std::string> MulFetchGoodHelp::findDrop()
{
    auto container = m_container.lock();
    for (auto it = m_downList.begin(); it != m_downList.end(); ++it) {
        auto* point = aid::child(container.get(), *it);
        if (!point) {
            rt::log("[MulFetchGoodHelp]the down name is not exist,the down name:" + *it);
            continue;
        }
        const double fx = m_isOrigin ? 0 : point->width();
        const double fy = m_isOrigin ? 0 : point->height();
        // With the origin as fire point and a reach of 50, a pointer at (30, 40) is exactly 50
        // away and misses, while (30, 39) is about 49.2 away and hits. With the far corner of an
        // 80 by 60 point, a pointer at (100, 75) is 25 away and hits.
        const double distance = std::hypot(point->mouseX() - fx, point->mouseY() - fy);
        rt::log(fmt::format("{}----------{}", distance, m_fireDistance));
        if (distance < m_fireDistance) {
            // The name is copied first because erase destroys the element and invalidates the
            // iterator; returning at once means the loop never uses it again.
            std::string found = *it;
            m_downList.erase(it);
            return found;
        }
    }
    if (m_currenGoodName)
        aid::setShown(container.get(), *m_currenGoodName + "_shadow", true);
    return std::nullopt;
}

void MulFetchGoodHelp::goOn()
{
    // In sequential order seqStart checks for the end itself. In free order the other goods are
    // already armed, so only the end test is left.
    if (m_isSeq) {
        ++m_currentIndex;
        seqStart();
        return;
    }
    if (m_downList.empty())
        finish(true);
}

// The end handler (excute, then dispose); without one a free-order aid plays its container.
void MulFetchGoodHelp::finish(bool playContainer)
{
    auto self = shared_from_this();
    auto container = m_container.lock();
    aid::endAid(m_handler, playContainer ? container.get() : nullptr);
}

void MulFetchGoodHelp::dispose() { leave(); }

void MulFetchGoodHelp::leave()
{
    // The listener closures own the aid, so clearing the handles below may drop the last other
    // reference. This local one keeps the members valid until the method returns.
    auto self = shared_from_this();
    // The mouse manager is shared, so its hand is removed only if this aid is carrying a good.
    if (m_currenGoodName && API::mouseManager().HasHand())
        API::mouseManager().RemoveHand();
    m_currenGoodName.reset();
    m_goodPress.clear();
    m_release.reset();
    m_added.reset();
    m_removed.reset();
}

} // namespace com::drelm::webgame::utils
