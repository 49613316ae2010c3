#pragma once
// Several goods onto several drop points in one container: press a good, carry the mouse
// manager's hand picture of it, release anywhere. A release within the reach (50 px unless
// given, strictly less) of a free drop point, measured in the drop point's own space from its
// origin (or from its far corner), fills the first such point in list order: the good and its
// shadow hide, the point shows at alpha 1 and "progressStep" goes on the bus.
//
// Free order: every good is armed at once; the aid ends when every drop point is filled (the
// end handler, or the container plays on), even with goods left armed.
// Sequential order: one good at a time in list order; the aid ends (end handler only) when
// every good is placed or no drop point is left.
// Optional hints: `handsIndex1` (waiting) and `handsIndex2` (carrying).
//
// The aid lives by its listeners and scripts and holds its clips weakly. When the container
// leaves the stage, or on dispose(), it ends its listening and takes away its hand.
#include "game/com/drelm/webgame/handler/IHandlerAction.h"
#include "game/com/drelm/webgame/interfaces/IDispose.h"
#include "game/com/drelm/webgame/utils/FrameUtils.h"
#include "runtime/core/EventDispatcher.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class MovieClip;
} // namespace rt

namespace com::drelm::webgame::utils {

class MulFetchGoodHelp final : public interfaces::IDispose, public std::enable_shared_from_this<MulFetchGoodHelp> {
public:
    static std::shared_ptr<MulFetchGoodHelp> create() { return std::make_shared<MulFetchGoodHelp>(); }

    // At the frame of `label`, setData with free order, origin and 50 px.
    void setDataLabel(rt::MovieClip& container, const FrameRef& label, std::vector<std::string> goodList,
                      std::vector<std::string> downList, std::shared_ptr<handler::IHandlerAction> endHandler = nullptr);
    // Arms at once when the container is on the stage, else once it is added to it.
    void setData(rt::MovieClip& container, std::vector<std::string> goodList, std::vector<std::string> downList,
                 std::shared_ptr<handler::IHandlerAction> handler, bool isSequ = false, bool isOrigin = true,
                 double fireDistance = 50);
    // Ends the listening and takes away the hand of a good being carried.
    void dispose() override;

    const std::vector<std::string>& downList() const { return m_downList; }
    int currentIndex() const { return m_currentIndex; }
    const std::optional<std::string>& carriedGood() const { return m_currenGoodName; }
    bool isGoodArmed(const std::string& name) const;

private:
    void arm();
    void seqStart();
    void armGood(const std::string& name);
    void onPress(const std::string& name);
    void onRelease();
    // The drop point in reach, removed from the drop list; nullopt for none.
    std::optional<std::string> findDrop();
    void goOn();
    void finish(bool playContainer);
    void leave();

    std::weak_ptr<rt::MovieClip> m_container;
    std::vector<std::string> m_goodList;
    std::vector<std::string> m_downList;
    std::shared_ptr<handler::IHandlerAction> m_handler;
    double m_fireDistance = 50;
    bool m_isSeq = false;
    bool m_isOrigin = true;
    int m_currentIndex = 0;
    std::optional<std::string> m_currenGoodName;

    std::map<std::string, rt::ListenerHandle> m_goodPress;
    rt::ListenerHandle m_release, m_added, m_removed;
};

} // namespace com::drelm::webgame::utils
