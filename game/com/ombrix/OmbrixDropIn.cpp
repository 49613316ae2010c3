/*
 * Lays out the promotion banner in the box a designer gave this clip, through the static
 * controller, and hides it when the clip leaves the stage. Reaching the stage starts the layout
 * and then files the clip under its parent's name, which is how getInstance finds it from the
 * containing clip.
 */
#include "game/com/ombrix/OmbrixDropIn.h"

#include "game/com/ombrix/OmbRix.h"
#include "runtime/core/Log.h"
#include "runtime/library/ClassRegistry.h"

#include <cmath>
#include <map>

namespace com::ombrix {
namespace {

std::map<std::string, std::weak_ptr<OmbrixDropIn>>& registered()
{
    // Holds weak pointers, so being listed keeps no clip alive; looking up a destroyed one yields
    // null.
    static auto* m = new std::map<std::string, std::weak_ptr<OmbrixDropIn>>;
    return *m;
}

} // namespace

void OmbrixDropIn::afterCreate()
{
    MovieClip::afterCreate();
    auto weak = weakAs<OmbrixDropIn>();
    if (stage()) {
        onStage();
        return;
    }
    m_added = listen(rt::Event::ADDED_TO_STAGE, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            self->m_added.reset();
            self->onStage();
        }
    });
}

void OmbrixDropIn::onStage()
{
    m_removed = listen(rt::Event::REMOVED_FROM_STAGE, [](rt::Event&) { hide(); });
    show();
    if (auto* p = parent())
        registered()[p->name()] = weakAs<OmbrixDropIn>();
}

void OmbrixDropIn::show()
{
    // Size is read before the scale is reset, because the reset changes it. A 390 by 150 box is
    // horizontal with both ratios 0.5, so the content sits at 10, 10, measures 371 by 132 and has
    // thumbs of 121; a square box counts as vertical.
    const double w = width(), h = height();
    setScaleX(1);
    setScaleY(1);
    if (auto* button = getChildByName("ombrix_btn")) {
        button->setWidth(w);
        button->setHeight(h);
        button->setVisible(false);
    }
    const bool horizontal = w > h;
    const double rw = w / (horizontal ? h_b_w : v_b_w), rh = h / (horizontal ? h_b_h : v_b_h);
    OmbRix::show(horizontal ? "horizontal" : "vertical", 0, 0, w, h, this,
                 std::floor((horizontal ? h_c_x : v_c_x) * rw), std::floor((horizontal ? h_c_y : v_c_y) * rh),
                 std::floor((horizontal ? h_c_w : v_c_w) * rw), std::floor((horizontal ? h_c_h : v_c_h) * rh),
                 std::floor((horizontal ? h_t_s : v_t_s) * rh));
}

void OmbrixDropIn::setVisible(bool v)
{
    rt::log(v ? "[ombrix] set visible true" : "[ombrix] set visible false");
    MovieClip::setVisible(v);
}

void OmbrixDropIn::hide() { (void)OmbRix::hide(); }

OmbrixDropIn* OmbrixDropIn::getInstance(const rt::DisplayObject* clip)
{
    if (!clip)
        return nullptr;
    const auto it = registered().find(clip->name());
    return it == registered().end() ? nullptr : it->second.lock().get();
}

RT_REGISTER_CLASS(OmbrixDropIn, "Ombrix");

} // namespace com::ombrix
