/*
 * Lays out and animates a full-stage advertising panel from JSON data, which is read from the
 * cache at construction and replaced by later server lists. Drawing data into the clips (redraw)
 * is separate from showing them: show() starts a timer, hideStage() swaps the stage's content for
 * a screenshot, a background and the panel, and the frame listener then drives the movement. The
 * closing paths meet in leave(), which restores the stage and dispatches the dismissal. The flags
 * redrawed, expectVisibleTrue and hideAnimation tie these stages together.
 */
#include "game/com/ombrix/InterstitialAds.h"

#include "game/boot/BootUp.h"
#include "game/com/ombrix/OmbRix.h"
#include "game/com/ombrix/localization/LocOMBRIX.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/device/Device.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Events.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace com::ombrix {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// hideStage() puts the panel's y here so that it slides up into view, and leave() parks the x of
// the panel and background here.
constexpr double kOffStage = 5000;

// A JSON null counts as missing, so callers fall back to their defaults for both.
const rt::Value* member(const rt::Value& v, const char* key)
{
    if (!v.is_object())
        return nullptr;
    const auto it = v.find(key);
    return it == v.end() || it->is_null() ? nullptr : &*it;
}

// A finite number, or a text that is one; none otherwise.
std::optional<double> numberOf(const rt::Value* v)
{
    if (!v)
        return std::nullopt;
    double d = 0;
    if (v->is_number()) {
        d = v->get<double>();
    } else if (v->is_string()) {
        const auto& text = v->get_ref<const std::string&>();
        char* end = nullptr;
        d = std::strtod(text.c_str(), &end);
        // The whole text must be consumed: "12.5" passes, while "12px" stops at the "p" and gives
        // none.
        if (text.empty() || end != text.c_str() + text.size())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

// Template values: a number within [lo, hi], anything else the default.
double num(const rt::Value& v, const char* key, double fallback, double lo = -kInf, double hi = kInf)
{
    const auto n = numberOf(member(v, key));
    // A number outside the bounds is moved to the nearer bound: with 0 to 100, 150 gives 100. The
    // fallback is used only when no finite number is found.
    return n ? std::clamp(*n, lo, hi) : fallback;
}

std::optional<bool> boolOf(const rt::Value* v)
{
    if (v && v->is_boolean())
        return v->get<bool>();
    return std::nullopt;
}

std::string textOf(const rt::Value& v, const char* key)
{
    const auto* m = member(v, key);
    return m && m->is_string() ? m->get<std::string>() : std::string{};
}

// The leading whole number of a value, as a ratio; none when it has none.
std::optional<int> integerOf(const rt::Value* v)
{
    if (!v)
        return std::nullopt;
    if (v->is_number()) {
        const double d = v->get<double>();
        // The bound keeps the conversion to int in range; within it 177.9 is cut to 177.
        if (!std::isfinite(d) || std::abs(d) > 1e9)
            return std::nullopt;
        return int(std::trunc(d));
    }
    if (v->is_string()) {
        const auto& t = v->get_ref<const std::string&>();
        char* end = nullptr;
        const long n = std::strtol(t.c_str(), &end, 10);
        // Text after the digits is allowed here, unlike in numberOf: "150x" gives 150, while
        // "x150" has no leading number and gives none.
        if (end == t.c_str() || std::labs(n) > 1000000000L)
            return std::nullopt;
        return int(n);
    }
    return std::nullopt;
}

rt::Filter filterOf(const rt::Value& f, bool glow)
{
    auto n = [&](const char* key, double fallback, double lo, double hi) { return num(f, key, fallback, lo, hi); };
    auto b = [&](const char* key) { return boolOf(member(f, key)).value_or(false); };
    if (glow) {
        rt::GlowFilter g;
        // Clamping before the cast matters, because converting a negative or too large double to
        // an unsigned integer is undefined.
        g.color = std::uint32_t(n("color", 0xFF0000, 0, 0xFFFFFF));
        g.alpha = n("alpha", 1, 0, 1);
        g.blurX = n("blurX", 6, 0, 255);
        g.blurY = n("blurY", 6, 0, 255);
        g.strength = n("strength", 2, 0, 255);
        g.quality = int(n("quality", 1, 0, 15));
        g.inner = b("inner");
        g.knockout = b("knockout");
        return rt::Filter::makeGlow(g);
    }
    rt::DropShadowFilter s;
    s.distance = n("distance", 4, -1000, 1000);
    s.angle = n("angle", 45, -1e6, 1e6);
    s.color = std::uint32_t(n("color", 0, 0, 0xFFFFFF));
    s.alpha = n("alpha", 1, 0, 1);
    s.blurX = n("blurX", 4, 0, 255);
    s.blurY = n("blurY", 4, 0, 255);
    s.strength = n("strength", 1, 0, 255);
    s.quality = int(n("quality", 1, 0, 15));
    s.inner = b("inner");
    return rt::Filter::makeShadow(s);
}

// What an extra element may set, besides the keys the layout reads itself.
void applyProperty(rt::DisplayObject& o, const std::string& key, const rt::Value& value)
{
    // Null for anything but a text field, which makes the text keys below do nothing on bitmaps.
    auto* tf = dynamic_cast<rt::TextField*>(&o);
    if (key == "visible") {
        if (const auto v = boolOf(&value))
            o.setVisible(*v);
        return;
    }
    if (key == "text" || key == "htmlText") {
        if (!tf || !value.is_string())
            return;
        if (key == "text")
            tf->setText(value.get<std::string>());
        else
            tf->setHtmlText(value.get<std::string>());
        return;
    }
    // The remaining keys are numeric, and a value that is no finite number leaves the property as
    // it was.
    const auto n = numberOf(&value);
    if (!n)
        return;
    if (key == "x")
        o.setX(*n);
    else if (key == "y")
        o.setY(*n);
    else if (key == "alpha")
        o.setAlpha(*n);
    else if (key == "rotation")
        o.setRotation(*n);
    else if (key == "scaleX")
        o.setScaleX(*n);
    else if (key == "scaleY")
        o.setScaleY(*n);
    else if (key == "width" && *n >= 0)
        o.setWidth(*n);
    else if (key == "height" && *n >= 0)
        o.setHeight(*n);
}

// A requested picture size as a whole number; template sizes are unbounded above.
int wholeSize(double v) { return int(std::clamp(v, 0.0, 1e6)); }

// Elements get their properties in this order, whatever the order in the JSON: sizes come after
// scales, and text comes last.
constexpr const char* kElementKeys[] = {"x",      "y",      "alpha", "rotation", "scaleX", "scaleY",
                                        "width",  "height", "visible", "text",   "htmlText"};

} // namespace

// Holds the state and behaviour behind the public class. It lives in a shared pointer so that the
// listeners and the timer can hold it weakly and do nothing once it is gone.
struct InterstitialAds::Core : std::enable_shared_from_this<InterstitialAds::Core> {
    ClickFn click;
    std::unique_ptr<PicLoader> pic;
    int screenRatio = 100;
    std::optional<rt::Value> data;

    std::shared_ptr<rt::Sprite> mc, mcBG, creativeMc, frameMc, closeMc;
    std::shared_ptr<rt::Bitmap> creativeBmp, frameBmp, closeBmp;
    std::vector<std::shared_ptr<rt::DisplayObject>> arrAdditionalElements;
    std::shared_ptr<rt::BitmapData> screenShotBmd;
    std::shared_ptr<rt::Bitmap> screenShot;
    // Stage children that were already hidden when the panel came up; leave() must not make these
    // visible.
    std::vector<std::weak_ptr<rt::DisplayObject>> arrUnvisibleDsp;
    rt::Value currentGame;
    // False while newly received data has not been drawn into the clips yet; show() and leave()
    // catch up when they find it so.
    bool redrawed = false;
    bool hideAnimation = false;
    double bgAlpha = 0;
    double bgAlphaNeed = 1;
    std::uint32_t bgColor = 0;
    // True from show() until the delay ends or is cancelled, so a second show() in that time
    // starts no second timer.
    bool expectVisibleTrue = false;
    std::uint32_t delayTimer = 0;
    std::weak_ptr<rt::Stage> stage;
    // Stays false until the first show(); before that leave() returns without touching anything.
    bool stageGiven = false;
    std::vector<rt::ListenerHandle> handles;

    // The class picks the built-in pictures: 123 gives 150 and 124 gives 177, so builtIn("frame")
    // is then "frame_default_177".
    int sizeClass() const { return screenRatio > 123 ? 177 : 150; }
    std::string builtIn(const char* kind) const { return std::string(kind) + "_default_" + std::to_string(sizeClass()); }

    void makeView()
    {
        mc = rt::make<rt::Sprite>();
        mc->setName(PANEL_NAME);
        mcBG = rt::make<rt::Sprite>();
        mcBG->setName("interstitialAdsBG");
        creativeMc = rt::make<rt::Sprite>();
        creativeMc->setName("creative");
        creativeMc->setButtonMode(true);
        frameMc = rt::make<rt::Sprite>();   // Lets presses through to the creative beneath.
        frameMc->setName("frame");
        frameMc->setMouseEnabled(false);
        closeMc = rt::make<rt::Sprite>();
        closeMc->setName("close");
        closeMc->setButtonMode(true);
        creativeBmp = rt::make<rt::Bitmap>(nullptr, true);
        frameBmp = rt::make<rt::Bitmap>(nullptr, true);
        closeBmp = rt::make<rt::Bitmap>(nullptr, true);
        creativeMc->addChild(creativeBmp);
        frameMc->addChild(frameBmp);
        closeMc->addChild(closeBmp);
        // Child order is stacking order: creative at the bottom, frame over it, close button above
        // both.
        mc->addChild(creativeMc);
        mc->addChild(frameMc);
        mc->addChild(closeMc);
        mc->setVisible(false);
        mcBG->setVisible(false);
        auto weak = weak_from_this();
        handles.push_back(mc->listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->frame();
        }));
        handles.push_back(creativeMc->listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->creativePressed();
        }));
        handles.push_back(closeMc->listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
            // A press only sets the flag; frame() then plays the closing movement and calls
            // leave() at its end.
            if (auto self = weak.lock())
                self->hideAnimation = true;
        }));
    }

    // A picture list or "default": the built-in by size class, else the nearest entry.
    std::string pictureRef(const rt::Value& tpl, const char* key, const char* kind) const
    {
        const auto* v = member(tpl, key);
        if (v && v->is_array() && !v->empty()) {
            std::vector<std::optional<int>> ratios;
            // An entry without a readable ratio still takes a slot, so the index from nearest()
            // fits the original list.
            for (const auto& ref : *v)
                ratios.push_back(ref.is_string() ? referenceRatio(ref.get_ref<const std::string&>()) : std::nullopt);
            const auto& chosen = (*v)[nearest(screenRatio, ratios)];
            if (chosen.is_string() && !chosen.get_ref<const std::string&>().empty())
                return chosen.get<std::string>();
        } else if (v && v->is_string() && v->get_ref<const std::string&>() != "default") {
            rt::logf("[InterstitialAds] {} is neither \"default\" nor a list; the built-in picture is used", key);
        }
        return builtIn(kind);
    }

    // Data, then template: the layout stays as it was when either is missing.
    void redraw()
    {
        const auto* games = data ? member(*data, "games") : nullptr;
        if (!games || !games->is_array() || games->empty())
            return;
        // Only the first game of the list is drawn, and a copy is kept for the click callback.
        currentGame = (*games)[0];
        redrawed = true;
        applyTemplate();
    }

    void applyTemplate()
    {
        const auto* tplPtr = member(*data, "frame_template");
        if (!tplPtr || !tplPtr->is_object() || !currentGame.is_object())
            return;
        const auto& tpl = *tplPtr;
        const double fillW = num(tpl, "fill_width", 100, 0);
        const double fillH = num(tpl, "fill_height", 100, 0);
        // The fills are percentages of the panel's default size, and the panel as a whole is
        // scaled to the stage later, in hideStage().
        const double w = std::floor(DEFAULT_MC_WIDTH * fillW / 100);
        const double h = std::floor(DEFAULT_MC_HEIGHT * fillH / 100);
        bgColor = std::uint32_t(num(tpl, "bg_color", 0, 0, 0xFFFFFF));
        bgAlphaNeed = num(tpl, "bg_alpha", 100, 0, 100) / 100;

        // The 2 added here insets the creative within the frame. With fill_width 80, a fifth of
        // the default width is free: "center" shifts by a tenth of that width and "right" by a
        // fifth.
        double cx = num(tpl, "x_offset", 0) + 2;
        double cy = num(tpl, "y_offset", 0) + 2;
        const std::string xAlign = textOf(tpl, "x_align"), yAlign = textOf(tpl, "y_align");
        if (xAlign == "center")
            cx += DEFAULT_MC_WIDTH * (1 - fillW / 100) * 0.5;
        else if (xAlign == "right")
            cx += DEFAULT_MC_WIDTH * (1 - fillW / 100);
        if (yAlign == "center")
            cy += DEFAULT_MC_HEIGHT * (1 - fillH / 100) * 0.5;
        else if (yAlign == "bottom")
            cy += DEFAULT_MC_HEIGHT * (1 - fillH / 100);

        creativeMc->setX(cx);
        creativeMc->setY(cy);
        std::string creativeUrl;
        if (const auto* set = member(currentGame, "creative_set"); set && set->is_array() && !set->empty()) {
            std::vector<std::optional<int>> ratios;
            for (const auto& c : *set)
                ratios.push_back(integerOf(member(c, "ratio")));
            creativeUrl = textOf((*set)[nearest(screenRatio, ratios)], "creative_url");
        }
        // The creative is 4 smaller than the frame in each direction, matching the inset of 2 per
        // side. Without an address the picture is cleared, so the previous game's creative does
        // not remain.
        if (creativeUrl.empty())
            creativeBmp->setBitmapData(nullptr);
        else
            pic->replaceBmd(creativeBmp, wholeSize(w - 4), wholeSize(h - 4), creativeUrl);

        // Takes the inset off again to get the frame's corner, which the close button and the
        // extra elements are measured from.
        const double fx = cx - 2, fy = cy - 2;
        frameBmp->setX(fx);
        frameBmp->setY(fy);
        pic->replaceBmd(frameBmp, wholeSize(w), wholeSize(h), pictureRef(tpl, "pic_frame", "frame"));

        // The built-in close stands in until (or unless) the template's picture arrives.
        pic->replaceBmd(closeBmp, -1, -1, builtIn("close"));
        pic->replaceBmd(closeBmp, -1, -1, pictureRef(tpl, "pic_btn_close", "close"));
        // A missing scale or 0 leaves the button's current scale alone; 50 sets it to 0.5.
        if (const double scale = num(tpl, "btn_close_scale", 0, 0); scale != 0) {
            closeMc->setScaleX(scale / 100);
            closeMc->setScaleY(scale / 100);
        }
        // The button's position is a percentage of the frame, and the defaults of 100 and 0 put
        // its centre on the top right corner.
        closeMc->setX(fx + w * num(tpl, "btn_close_x", 100) / 100);
        closeMc->setY(fy + h * num(tpl, "btn_close_y", 0) / 100);
        centreClose();

        // The previous layout's extras are taken off first, otherwise each redraw would add
        // another set on top.
        for (auto& e : arrAdditionalElements)
            if (auto* parent = e->parent())
                parent->removeChild(e.get());
        arrAdditionalElements.clear();
        if (const auto* list = member(tpl, "additional_elements"); list && list->is_array())
            for (const auto& entry : *list)
                if (auto e = element(entry, fx, fy, w, h)) {
                    // Added after the close button, so extra elements lie above the creative, the
                    // frame and the button.
                    mc->addChild(e);
                    arrAdditionalElements.push_back(std::move(e));
                }
    }

    // Builds one extra element, or gives null for a type other than "bmp" and "txt". Plain
    // properties are applied first, since the placement further down adds to the x and y that they
    // set.
    std::shared_ptr<rt::DisplayObject> element(const rt::Value& entry, double fx, double fy, double w, double h)
    {
        const std::string type = textOf(entry, "type");
        std::shared_ptr<rt::DisplayObject> o;
        std::shared_ptr<rt::Bitmap> bmp;
        std::shared_ptr<rt::TextField> tf;
        if (type == "bmp") {
            bmp = rt::make<rt::Bitmap>(nullptr, true);
            o = bmp;
        } else if (type == "txt") {
            tf = rt::make<rt::TextField>();
            tf->setSelectable(false);
            tf->setMouseEnabled(false);
            o = tf;
        } else {
            return nullptr;
        }
        for (const char* key : kElementKeys)
            if (const auto* v = member(entry, key))
                applyProperty(*o, key, *v);
        // The picture is requested at the element's own width and height; a missing or negative
        // size is passed as 0.
        if (bmp)
            pic->replaceBmd(bmp, wholeSize(num(entry, "width", 0)), wholeSize(num(entry, "height", 0)),
                            textOf(entry, "bmd"));
        if (tf) {
            rt::TextFormat f;
            if (const auto font = textOf(entry, "font"); !font.empty())
                f.font = font;
            if (const auto size = numberOf(member(entry, "size")))
                f.size = std::clamp(*size, 1.0, 1000.0);
            if (const auto color = numberOf(member(entry, "color")))
                f.color = std::uint32_t(std::clamp(*color, 0.0, double(0xFFFFFF)));
            f.bold = boolOf(member(entry, "bold"));
            f.italic = boolOf(member(entry, "italic"));
            f.underline = boolOf(member(entry, "underline"));
            if (const auto align = textOf(entry, "align"); !align.empty())
                f.align = align;
            // The loop above has already set the text, so the format is applied to the field as
            // well as merged into its default format.
            tf->setDefaultTextFormat(tf->defaultTextFormat().merged(f));
            tf->setTextFormat(f);
        }
        // The place is the frame's corner plus the element's own offset plus a percentage of the
        // frame: with fx 0, w 800, x 10 and xi 50 the result is 410.
        o->setX(o->x() + fx + w * num(entry, "xi", 0) / 100);
        o->setY(o->y() + fy + h * num(entry, "yi", 0) / 100);
        if (const auto* filters = member(entry, "filtersArr"); filters && filters->is_array()) {
            std::vector<rt::Filter> list;
            for (const auto& f : *filters) {
                const std::string kind = textOf(f, "type");
                // Entries of another kind are skipped, and the remaining filters keep their order.
                if (kind == "glow" || kind == "shadow")
                    list.push_back(filterOf(f, kind == "glow"));
            }
            o->setFilters(std::move(list));
        }
        return o;
    }

    // Puts the picture's middle on the button's origin, so a width of 60 gives x = -30. It runs
    // again in every active frame because a picture that arrives later may have another size.
    void centreClose()
    {
        closeBmp->setX(-closeBmp->width() / 2);
        closeBmp->setY(-closeBmp->height() / 2);
    }

    // Starts the delayed appearance and remembers the stage weakly. Nothing on the stage changes
    // until the timer runs hideStage(), so a call to leave() before that cancels the showing.
    void show(rt::DisplayObject* clip, int delayMs)
    {
        rt::Stage* st = clip ? clip->stage() : nullptr;
        stage = st ? st->weakAs<rt::Stage>() : std::weak_ptr<rt::Stage>{};
        stageGiven = true;
        if (!canShow())
            return;
        // Only a panel that is down and not already waiting gets a timer; a call while it is up
        // goes straight to clearing the closing flag.
        if (!mc->parent() && !expectVisibleTrue) {
            // Data kept for later while the panel was down: the panel shows what the
            // controller reports now.
            if (!redrawed)
                redraw();
            expectVisibleTrue = true;
            delayTimer = rt::setTimeout(
                [weak = weak_from_this()] {
                    if (auto self = weak.lock())
                        self->hideStage();
                },
                std::max(delayMs, 0));
        }
        // Also turns a panel that is already sliding out back towards its open position.
        hideAnimation = false;
    }

    // Asks for more than redraw() does: the first game must be an object, and a template object
    // must be present.
    bool canShow() const
    {
        const auto* games = data ? member(*data, "games") : nullptr;
        if (!games || !games->is_array() || games->empty() || !(*games)[0].is_object())
            return false;
        const auto* tpl = member(*data, "frame_template");
        return tpl && tpl->is_object();
    }

    void hideStage()
    {
        expectVisibleTrue = false;
        delayTimer = 0;
        auto st = stage.lock();
        // No stage was found by show(), or it has gone since; the stage is left as it is, and a
        // later show() can start again.
        if (!st)
            return;
        if (!screenShotBmd) {
            screenShotBmd = std::make_shared<rt::BitmapData>(boot::BootUp::STAGE_WIDTH, boot::BootUp::STAGE_HEIGHT,
                                                             false, 0xFF000000);
            screenShot = rt::make<rt::Bitmap>(screenShotBmd);
            screenShot->setName("interstitialAdsScreenShot");
        } else {
            // The bitmap is reused, so it is filled first to keep parts of the earlier screenshot
            // from remaining.
            screenShotBmd->fillRect(screenShotBmd->rect(), 0xFF000000);
        }
        // The picture must be taken before the loop below hides the children, or their content
        // would be missing from it.
        screenShotBmd->draw(*st);
        arrUnvisibleDsp.clear();
        for (const auto& child : st->children()) {
            // Children that are hidden already are only noted, so that leave() can tell them from
            // those hidden here.
            if (!child->visible())
                arrUnvisibleDsp.push_back(child);
            else
                child->setVisible(false);
        }
        screenShot->setVisible(true);
        // Added after the hiding loop, so these are not hidden by it. The order puts the
        // screenshot lowest, the background over it and the panel on top.
        st->addChild(screenShot);
        st->addChild(mcBG);
        st->addChild(mc);
        mc->setY(kOffStage);
        bgAlpha = 0;
        drawBackground();
        localization::LocOMBRIX::INS().loadCookiesOrUseOSlangOrSetDefault();
        // The layout uses the default panel size, and this stretches it to the stage: a stage
        // twice the default width gives a horizontal scale of 2.
        mc->setScaleX(double(st->stageWidth()) / DEFAULT_MC_WIDTH);
        mc->setScaleY(double(st->stageHeight()) / DEFAULT_MC_HEIGHT);
        mc->setVisible(true);
        mcBG->setVisible(true);
        mc->setX(0);
        mcBG->setX(0);
    }

    void drawBackground()
    {
        auto st = stage.lock();
        auto& g = mcBG->graphics();
        g.clear();
        if (!st)
            return;
        // The closing fade can step just below zero, for example from 0.01 to -0.011, so the value
        // is clamped for drawing.
        g.beginFill(bgColor, std::clamp(bgAlpha, 0.0, 1.0));
        g.drawRect(0, 0, st->stageWidth(), st->stageHeight());
        g.endFill();
    }

    // Opening: the background fades in, then the panel slides up. Closing: the panel slides
    // up and out, then the background fades away, then the panel leaves.
    void frame()
    {
        if (!mc->parent() || !mc->visible())
            return;
        centreClose();
        const double y = mc->y();
        if (!hideAnimation) {
            // Each step adds 0.02 plus a tenth of the gap: from 0 towards 1 the first step gives
            // 0.12. The panel waits off stage until the gap is 0.1 or less.
            if (bgAlphaNeed - bgAlpha > 0.1) {
                bgAlpha += 0.02 + (bgAlphaNeed - bgAlpha) / 10;
                drawBackground();
                return;
            }
            // Each frame leaves a third of the distance, so 5000 becomes about 1667 and then 556.
            // Movement stops within 3 of the top.
            if (!(std::abs(y) < 3))
                mc->setY(y + (0 - y) / 1.5);
            return;
        }
        // Closing covers a quarter of the way to -800 per frame: from 0 to -200, then -350. Within
        // 30 of it the background starts to fade, from 1 to 0.88 in its first step, and once it is
        // used up the panel leaves.
        if (std::abs(-800 - y) > 30) {
            mc->setY(y + (-800 - y) / 4);
        } else if (bgAlpha > 0) {
            bgAlpha += -0.02 + (0 - bgAlpha) / 10;
            drawBackground();
        } else {
            (void)leave();
        }
    }

    // If the click callback has already hidden the panel, the leave() that follows finds it down
    // and dispatches no second dismissal.
    void creativePressed()
    {
        if (!mc->parent())
            return;
        const rt::Value game = currentGame;   // The click may bring new data.
        if (click)
            click(&game);
        (void)leave();
    }

    // Ends the showing at once, without animation, and gives back whether the panel was on the
    // stage. Cancelling a showing that is still waiting for its delay returns false and sends no
    // event.
    bool leave()
    {
        if (!stageGiven)
            return false;
        expectVisibleTrue = false;
        // A timer id of 0 stands for no pending timer, which is why hideStage() sets it back to 0.
        if (delayTimer) {
            rt::clearTimeout(delayTimer);
            delayTimer = 0;
        }
        mc->setVisible(false);
        mcBG->setVisible(false);
        mc->setX(kOffStage);
        mcBG->setX(kOffStage);
        const bool wasUp = mc->parent() != nullptr;
        if (auto* st = mc->parent()) {
            for (const auto& child : st->children()) {
                if (child == mc || child == mcBG || child == screenShot)
                    continue;
                // Compares against the children noted by hideStage(); one that has been destroyed
                // since locks to null and matches nothing.
                const bool keptHidden = std::any_of(arrUnvisibleDsp.begin(), arrUnvisibleDsp.end(),
                                                    [&](const auto& w) { return w.lock() == child; });
                if (!keptHidden)
                    child->setVisible(true);
            }
        }
        arrUnvisibleDsp.clear();
        for (const auto& o : {std::shared_ptr<rt::DisplayObject>(screenShot), std::shared_ptr<rt::DisplayObject>(mcBG),
                              std::shared_ptr<rt::DisplayObject>(mc)})
            if (o && o->parent())
                o->parent()->removeChild(o.get());
        // Data that came in without being drawn while the panel was up is laid out now, ready for
        // the next showing.
        if (!redrawed)
            redraw();
        // Last, so that a listener showing the panel again finds it down.
        if (wasUp)
            OmbRix::DISPACHER().dispatch(OmbRix::INTERSTITIAL_DISMISSED);
        return wasUp;
    }
};

// Gives the screen's shape as a percentage of the panel's own. For a panel of 1280 x 960, a 1024 x
// 768 screen gives 100 and a 1920 x 1080 screen gives 133. Sizes that are zero, negative or not a
// number give 100.
int InterstitialAds::screenRatioFor(double fullWidth, double fullHeight)
{
    if (!(fullWidth > 0) || !(fullHeight > 0))
        return 100;
    // s = stage w / h cancels out of 1 / ((1280 / 960) / s * (s / f)).
    const double r = (double(DEFAULT_MC_HEIGHT) / DEFAULT_MC_WIDTH) * fullWidth / fullHeight;
    // The small addition keeps a value just under a whole number from dropping by one, such as
    // 99.9999999999 to 99. The cap keeps the conversion to int in range.
    return int(std::floor(std::min(r * 100, 1e6) + 1e-9));
}

// Gives the index of the ratio closest to the screen's. For 133, the list 150, 177 has distances
// 17 and 44 and gives 0. An empty list also gives 0, so callers check for entries before indexing.
std::size_t InterstitialAds::nearest(int screenRatio, const std::vector<std::optional<int>>& ratios)
{
    std::size_t best = 0;
    long bestDistance = 1000;   // Only a nearer one wins over the first.
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        if (!ratios[i])
            continue;
        const long d = std::labs(long(screenRatio) - long(*ratios[i]));
        // Equal distances go to the later entry: for 133, the list 100, 166 gives index 1. Ratios
        // 1000 or more away are not considered.
        if (d < 1000 && d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Reads the three characters before the last four, where a name such as "frame_177.png" carries
// its ratio, here 177. Shorter names and names without three digits there give none.
std::optional<int> InterstitialAds::referenceRatio(std::string_view reference)
{
    if (reference.size() < 7)
        return std::nullopt;
    const auto digits = reference.substr(reference.size() - 7, 3);
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The order matters: the picture loader, the screen ratio and the clips must exist before redraw()
// uses them. makeView() is called here and not in Core's own constructor because it needs
// weak_from_this(), which works only once the shared pointer exists.
InterstitialAds::InterstitialAds(std::string gameKey, ClickFn sendClickFun)
    : m_gameKey(std::move(gameKey)), m_cache(FOLDER), m_core(std::make_shared<Core>())
{
    auto& c = *m_core;
    c.click = std::move(sendClickFun);
    c.pic = std::make_unique<PicLoader>(m_cache.isExternal());
    if (auto* device = rt::services().device)
        c.screenRatio = screenRatioFor(device->screenResolutionX(), device->screenResolutionY());
    else if (auto* stage = OmbRix::STAGE() ? OmbRix::STAGE()->stage() : nullptr)
        c.screenRatio = screenRatioFor(stage->stageWidth(), stage->stageHeight());
    c.makeView();
    if (auto text = m_cache.readText(DATA_FILE); text && !text->empty()) {
        // Parsing is set not to throw; broken text comes back as a discarded value, and the panel
        // starts without data.
        auto parsed = rt::Value::parse(*text, nullptr, false);
        if (parsed.is_discarded())
            rt::log("[OmbRix] the stored interstitial data is not JSON; ignored");
        else
            c.data = std::move(parsed);
    }
    c.redraw();
}

// The stage shares ownership of clips that are on it, so they are taken off here and do not stay
// behind.
InterstitialAds::~InterstitialAds()
{
    if (m_core->delayTimer)
        rt::clearTimeout(m_core->delayTimer);
    for (const auto& o : {std::shared_ptr<rt::DisplayObject>(m_core->screenShot),
                          std::shared_ptr<rt::DisplayObject>(m_core->mcBG), std::shared_ptr<rt::DisplayObject>(m_core->mc)})
        if (o && o->parent())
            o->parent()->removeChild(o.get());
}

// Replaces the data and the cached copy only when the list holds at least one game; a refused list
// leaves both as they were.
void InterstitialAds::newGamesListFromServer(const rt::Value& list, bool redrawV)
{
    if (list.is_null()) {
        rt::log("\t!!!ERRROR!!!\t[InterstitialAds]::newGamesListFromServer(): got NULL data!");
        return;
    }
    const auto games = list.is_object() ? list.find("games") : list.end();
    // The object check comes first because the iterator above is an end iterator for anything else
    // and must not be read.
    if (!list.is_object() || games == list.end() || !games->is_array() || games->empty()) {
        rt::log("\t!!!ERRROR!!!\t[InterstitialAds]::newGamesListFromServer(): got corrupted data (!games or games "
                "total=0)!");
        return;
    }
    auto& c = *m_core;
    // Marks the data as not drawn. Without redrawV the clips keep the old layout until the next
    // show() or leave() draws the new one.
    c.redrawed = false;
    c.data = list;
    (void)m_cache.writeText(DATA_FILE, list.dump());
    if (redrawV)
        c.redraw();
}

void InterstitialAds::show(rt::DisplayObject* clip, int delayMs) { m_core->show(clip, delayMs); }

// Skips the closing animation that a press on the close button would play.
bool InterstitialAds::hide() { return m_core->leave(); }

// False while the delay of show() is still running, and true during the closing animation until
// the panel is taken off.
bool InterstitialAds::isShowing() const { return m_core->mc->parent() != nullptr; }

// Points into the stored data, so a later list from the server changes what the caller sees
// through it.
const rt::Value* InterstitialAds::DATA() const { return m_core->data ? &*m_core->data : nullptr; }

bool InterstitialAds::canShow() const { return m_core->canShow(); }

int InterstitialAds::screenRatio() const { return m_core->screenRatio; }

PicLoader& InterstitialAds::PIC() { return *m_core->pic; }

double InterstitialAds::bgAlpha() const { return m_core->bgAlpha; }

std::shared_ptr<rt::Sprite> InterstitialAds::panel() const { return m_core->mc; }

} // namespace com::ombrix
