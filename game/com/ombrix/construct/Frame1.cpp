#include "game/com/ombrix/construct/Frame1.h"

#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/utils/Path.h"
#include "runtime/display/Events.h"
#include "runtime/display/Shape.h"

namespace com::ombrix::construct {

Frame1::Frame1(std::string gameId, std::string icon, std::optional<std::string>, std::string campaignId,
               std::string market, int masterId, double size)
    : _game_id(std::move(gameId)),
      _icon(std::move(icon)),
      _campaign_id(std::move(campaignId)),
      _market(std::move(market)),
      _master_id(masterId),
      _size(size)
{
}

void Frame1::afterCreate()
{
    m_thumb = rt::make<rt::Sprite>();
    m_thumb->setName("thumb");
    m_thumb->setButtonMode(true);
    m_thumb->setUseHandCursor(true);
    m_thumb->setMouseChildren(false);
    // A round placeholder until the picture arrives, so the icon can be tapped at once.
    m_thumb->graphics().beginFill(0xFFFFFF, 0.35);
    m_thumb->graphics().drawRoundRect(0, 0, _size, _size, _size / 4);
    m_thumb->graphics().endFill();
    addChild(m_thumb);
    m_release = listen(rt::MouseEvent::MOUSE_UP, [weak = weakAs<Frame1>()](rt::Event&) {
        if (auto self = weak.lock())
            self->onRelease();
    });
    m_load.load(utils::Path::icon(_icon), m_thumb.get(), false, false, _size, weakAs<Frame1>());
}

void Frame1::setSize(double size)
{
    _size = size;
    if (!m_thumb)
        return;
    m_thumb->graphics().clear();
    m_thumb->graphics().beginFill(0xFFFFFF, 0.35);
    m_thumb->graphics().drawRoundRect(0, 0, size, size, size / 4);
    m_thumb->graphics().endFill();
    for (int i = 0; i < m_thumb->numChildren(); ++i) {
        m_thumb->getChildAt(i)->setWidth(size);
        m_thumb->getChildAt(i)->setHeight(size);
    }
}

void Frame1::onRelease()
{
    OmbRix::bannerClick(_game_id, _campaign_id, _market, _master_id);
}

Background::Background(std::string type, std::string pictureName)
    : m_horizontal(type == "horizontal"), m_picture(std::move(pictureName))
{
}

void Background::afterCreate()
{
    const double w = m_horizontal ? 780 : 300, h = m_horizontal ? 300 : 780;
    auto outline = rt::make<rt::Shape>();
    outline->graphics().lineStyle(1, 0xFFFFFF, 0);
    outline->graphics().drawRect(0, 0, w, h);
    addChild(outline);
    m_holder = rt::make<rt::Sprite>();
    addChild(m_holder);
    if (!m_picture.empty())
        m_load.load(utils::Path::icon(m_picture), m_holder.get(), true, m_horizontal);
}

} // namespace com::ombrix::construct
