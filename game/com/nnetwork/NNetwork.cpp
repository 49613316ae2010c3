#include "game/com/nnetwork/NNetwork.h"

#include "runtime/display/Events.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace com::nnetwork {
namespace {

constexpr double kWidth = 560, kHeight = 300;

std::shared_ptr<rt::TextField> caption(const std::string& text, double y, double width, double size)
{
    auto field = rt::make<rt::TextField>();
    rt::TextFormat format;
    format.size = size;
    format.bold = true;
    format.color = 0xFFFFFF;
    format.align = "center";
    field->setDefaultTextFormat(format);
    field->setBoxSize(width, size * 1.6);
    field->setText(text);
    field->setY(y);
    field->setMouseEnabled(false);
    return field;
}

std::shared_ptr<rt::Sprite> button(const std::string& name, const std::string& label, double x, double y,
                                   double w, std::uint32_t colour)
{
    auto b = rt::make<rt::Sprite>();
    b->setName(name);
    b->setButtonMode(true);
    b->setMouseChildren(false);
    b->graphics().beginFill(colour);
    b->graphics().drawRoundRect(0, 0, w, 60, 24);
    b->graphics().endFill();
    b->setX(x);
    b->setY(y);
    b->addChild(caption(label, 14, w, 24));
    return b;
}

} // namespace

NNetwork& NNetwork::create(rt::Stage* stage)
{
    INS = std::make_shared<NNetwork>(stage);
    return *INS;
}

NNetwork::NNetwork(rt::Stage* stage)
    : m_stage(stage ? stage->weakAs<rt::Stage>() : std::weak_ptr<rt::Stage>{}), m_dialog(rt::make<rt::Sprite>())
{
    m_dialog->setName("nnetworkDialog");
    auto& g = m_dialog->graphics();
    g.lineStyle(4, 0xFFFFFF);
    g.beginFill(0x2F4158);
    g.drawRoundRect(0, 0, kWidth, kHeight, 40);
    g.endFill();
    m_dialog->addChild(caption("No network connection", 50, kWidth, 32));
    m_dialog->addChild(caption("Please check your connection and try again.", 110, kWidth, 20));
    m_dialog->addChild(button("okBtn", "OK", (kWidth - 180) / 2, 200, 180, 0x3DA35D));
    m_dialog->addChild(button("closeBtn", "X", kWidth - 70, 10, 60, 0xC0392B));
    auto close = [weak = std::weak_ptr<rt::Sprite>(m_dialog)](rt::Event&) {
        if (auto d = weak.lock())
            if (auto* p = d->parent())
                p->removeChild(d.get());
    };
    for (const char* name : {"okBtn", "closeBtn"})
        m_dialog->getChildByName(name)->addEventListener(rt::MouseEvent::CLICK, {this, "close"}, close);
}

NNetwork::~NNetwork()
{
    if (auto* p = m_dialog->parent())
        p->removeChild(m_dialog.get());
}

void NNetwork::showDialog()
{
    auto stage = m_stage.lock();
    if (!stage)
        return;
    m_dialog->setX((stage->stageWidth() - kWidth) / 2);
    m_dialog->setY((stage->stageHeight() - kHeight) / 2);
    stage->addChild(m_dialog);
}

} // namespace com::nnetwork
