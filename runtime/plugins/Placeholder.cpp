/*
 * Builds full-stage panels and strips from sprites and captions, puts them on the stage and hands
 * them to the caller. A listener on each moves it back to the end of its parent's child list, so
 * it is drawn last, until removePlaceholder() takes it off. Without a stage both builders log the
 * name and return null.
 */
#include "runtime/plugins/Placeholder.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <algorithm>

namespace rt {
namespace {

std::shared_ptr<TextField> caption(const std::string& text, double size, double width, double height)
{
    auto field = make<TextField>();
    TextFormat format;
    format.font = "DejaVu Sans";
    format.size = size;
    format.bold = true;
    format.color = 0xFFFFFF;
    format.align = "center";
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setBoxSize(width, height);
    field->setText(text);
    return field;
}

// Native views sit above the whole stage: the panel goes back to the top before each frame
// is drawn, also when the game has added something over it meanwhile.
void keepOnTop(const std::shared_ptr<Sprite>& panel)
{
    // The listener holds the panel weakly: a shared pointer stored in the panel's own listener
    // would form a cycle and keep the panel alive after its removal.
    panel->addEventListener(Event::EXIT_FRAME, {panel.get(), "keepOnTop"}, [weak = panel->weakAs<Sprite>()](Event&) {
        auto self = weak.lock();
        if (!self)
            return;
        auto* parent = self->parent();
        // The order is touched only when something else has become the last child. A panel that
        // has been taken down has no parent and is left alone.
        if (parent && parent->numChildren() > 0 && parent->getChildIndex(self.get()) != parent->numChildren() - 1)
            parent->setChildIndex(self.get(), parent->numChildren() - 1);
    });
}

Stage* stageOrLog(const std::string& name)
{
    auto* stage = services().stage;
    if (!stage)
        logf("[rt.plugins] no stage to show \"{}\" on", name);
    return stage;
}

} // namespace

std::shared_ptr<Sprite> showPlaceholder(const std::string& name, const std::string& text,
                                        const std::vector<PlaceholderButton>& buttons,
                                        std::function<void(const std::string&)> onButton)
{
    Stage* stage = stageOrLog(name);
    if (!stage)
        return nullptr;
    // The size is read once, so a panel that is already up keeps its layout.
    const double w = stage->stageWidth(), h = stage->stageHeight();
    auto panel = make<Sprite>();
    panel->setName(name);
    panel->graphics().beginFill(0x1E1E24, 0.94);
    panel->graphics().drawRect(0, 0, w, h);
    panel->graphics().endFill();

    auto title = caption(text, 40, w, h * 0.4);
    title->setY(h * 0.25);
    panel->addChild(title);

    constexpr double kButtonW = 280, kButtonH = 70, kGap = 30;
    // Two buttons take 2 * 280 + 30 = 590 units, so on a stage 1000 wide the row starts at x =
    // 205. The test for an empty list is needed because size() is unsigned and 0 - 1 would wrap to
    // a huge gap count.
    const double rowWidth = double(buttons.size()) * kButtonW + double(buttons.size() ? buttons.size() - 1 : 0) * kGap;
    double x = (w - rowWidth) / 2;
    // The click listeners share this one callback. It must be callable when there are buttons, as
    // a click invokes it without a check.
    auto shared = std::make_shared<std::function<void(const std::string&)>>(std::move(onButton));
    for (const auto& b : buttons) {
        auto button = make<Sprite>();
        button->setName(b.name);
        button->setButtonMode(true);
        // With the label out of mouse handling, the button itself is the target wherever it is
        // clicked.
        button->setMouseChildren(false);
        button->graphics().beginFill(0x3A7BD5);
        button->graphics().drawRoundRect(0, 0, kButtonW, kButtonH, 20);
        button->graphics().endFill();
        auto label = caption(b.label, 24, kButtonW, kButtonH);
        label->setY(kButtonH * 0.28);
        button->addChild(label);
        button->setX(x);
        button->setY(h * 0.65);
        // The name is copied into the listener, because the caller's button list may be gone by
        // the time of a click.
        button->addEventListener(MouseEvent::CLICK, {button.get(), "placeholder"},
                                 [shared, id = b.name](Event&) { (*shared)(id); });
        panel->addChild(button);
        x += kButtonW + kGap;
    }
    keepOnTop(panel);
    stage->addChild(panel);
    return panel;
}

std::shared_ptr<Sprite> showStrip(const std::string& name, const std::string& text, double height, bool atTop)
{
    Stage* stage = stageOrLog(name);
    if (!stage)
        return nullptr;
    const double w = stage->stageWidth();
    auto strip = make<Sprite>();
    strip->setName(name);
    strip->graphics().beginFill(0x2E2E38);
    strip->graphics().drawRect(0, 0, w, height);
    strip->graphics().endFill();
    // The text is 40% of the strip's height but at least 10: a strip 50 high gets 20, one 20 high
    // gets 10 instead of 8.
    auto label = caption(text, std::max(10.0, height * 0.4), w, height);
    label->setY(height * 0.2);
    strip->addChild(label);
    strip->setY(atTop ? 0 : stage->stageHeight() - height);
    keepOnTop(strip);
    stage->addChild(strip);
    return strip;
}

void removePlaceholder(const std::weak_ptr<Sprite>& placeholder)
{
    // The locked pointer keeps the sprite alive while its parent lets go of it.
    if (auto p = placeholder.lock())
        if (auto* parent = p->parent())
            parent->removeChild(p.get());
}

} // namespace rt
