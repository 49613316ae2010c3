#pragma once
// The last cooking step's drop aid: goods carried with the pointer onto drops (children whose
// names begin with "b"); a drop plays its animation and, on its last frame, takes no more
// goods. After the last drop's animation the step ends ("MENU_CHANGE", or the end callback).
#include "game/com/drelm/webgame/interfaces/IDispose.h"
#include "runtime/core/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class MovieClip;
} // namespace rt

namespace steps {

class Step9Help final : public com::drelm::webgame::interfaces::IDispose,
                        public std::enable_shared_from_this<Step9Help> {
public:
    static std::shared_ptr<Step9Help> create() { return std::make_shared<Step9Help>(); }

    void setData(rt::MovieClip& stepMC, std::vector<std::string> goods, std::vector<std::string> drops,
                 std::function<void()> endCallback = {});
    void dispose() override;

    bool isRunning() const { return m_running; }
    int finished() const { return m_finished; }

private:
    void onPress(rt::DisplayObject* good);
    void onRelease(rt::Event& event);
    void onDropEnd(rt::MovieClip& drop);
    rt::DisplayObject* shadowOf(const rt::DisplayObject* good) const;

    std::weak_ptr<rt::MovieClip> m_stepMC;
    std::vector<std::string> m_goods, m_drops;
    std::function<void()> m_endCallback;
    std::weak_ptr<rt::DisplayObject> m_carried;
    double m_startX = 0, m_startY = 0;
    bool m_running = false;
    int m_finished = 0;
    std::vector<rt::ListenerHandle> m_presses;
    rt::ListenerHandle m_release;
};

} // namespace steps
