#include "game/shell/Neighbours.h"

#include "game/com/drelm/webgame/interfaces/IDispose.h"
#include "game/localization/LocalizationGAMETITLE.h"
#include "game/modes/serving/Tool.h"
#include "runtime/display/Events.h"
#include "runtime/core/Services.h"
#include "runtime/display/TextField.h"

namespace shell {

std::shared_ptr<LocObject> attachLoc(rt::DisplayObject& root) { return localization::attachToRoot(root); }

LocTx sharedLocText()
{
    return [](rt::TextField* tf, const std::string& key, int maxLine, bool setY, const std::string& toCase,
              bool toCenter) { LocObject::instance().locText(tf, key, maxLine, setY, toCase, toCenter); };
}

namespace {

// Stands in for the framework's effect until it is there: the same scales, without the tween.
class ElasticStandIn final : public com::drelm::webgame::interfaces::IDispose {
public:
    explicit ElasticStandIn(rt::DisplayObject& btn)
        : m_btn(btn.weakAs<rt::DisplayObject>()), m_scaleX(btn.scaleX()), m_scaleY(btn.scaleY())
    {
        m_over = btn.listen(rt::MouseEvent::ROLL_OVER, [this](rt::Event&) { scale(1.1); });
        m_out = btn.listen(rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { scale(1); });
    }
    void dispose() override
    {
        m_over.reset();
        m_out.reset();
    }

private:
    // The listeners are owned here and removed in dispose() or with this object.
    void scale(double k)
    {
        if (auto b = m_btn.lock()) {
            b->setScaleX(m_scaleX * k);
            b->setScaleY(m_scaleY * k);
        }
    }
    std::weak_ptr<rt::DisplayObject> m_btn;
    double m_scaleX, m_scaleY;
    rt::ListenerHandle m_over, m_out;
};

} // namespace

std::shared_ptr<com::drelm::webgame::interfaces::IDispose> makeElasticBtnHelps(rt::DisplayObject& btn)
{
    return std::make_shared<ElasticStandIn>(btn);
}

int levelListLength() { return int(modes::serving::Tool::getShareObj().size()); }

} // namespace shell
