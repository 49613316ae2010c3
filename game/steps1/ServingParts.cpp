/*
 * Makes an order, shows it, counts its patience, and drives the counter digits and the serving
 * plate. OrderCard::Rand draws ingredients from the lists in Tool, picks a layout and sets the
 * layer frames; Reset then reads those frames back to derive the expected lists and the price, so
 * the frames must be set first. After that, loadUpdate counts ticks until the patience is used up.
 * ServingPlate::win and low share one slide, during which isAction is true, and endSlide restores
 * the plate for the next order.
 */
#include "game/steps1/ServingParts.h"

#include "game/modes/serving/Tool.h"
#include "game/steps1/NumberClips.h"
#include "runtime/core/Random.h"
#include "runtime/core/Services.h"
#include "runtime/tween/TweenEngine.h"

#include <chrono>
#include <cmath>

namespace steps1 {

using modes::serving::Tool;
using namespace std::chrono_literals;

namespace {

// Side slot frames 1 to 6 and the items they show.
const char* const kSlotItems[] = {"LV10_1", "LV10_2", "LV11_1", "LV11_2", "LV12_1", "LV12_2"};

rt::MovieClip* childClip(const rt::DisplayObjectContainer* parent, const std::string& name)
{
    return parent ? parent->childAs<rt::MovieClip>(name) : nullptr;
}

// Shows the frame and stops there; 0 leaves the clip where it is.
void setFrame(rt::MovieClip* clip, int frame)
{
    if (clip && frame != 0)
        clip->gotoAndStop(frame);
}

} // namespace

// --- Order card ---

void OrderCard::afterCreate()
{
    MovieClip::afterCreate();
    stop();
    if (auto* c = conter()) {
        c->stop();
        c->setAlpha(0);
        // The card waits transparent at this x; Input slides it from here to 0.
        c->setX(-185);
    }
}

rt::MovieClip* OrderCard::layer(const std::string& name) const { return childClip(conter(), name); }

// The result becomes tot, the number of loadUpdate calls an order lasts: level 9 gets 30, level 10
// gets 40.
int OrderCard::patienceFor(int level)
{
    if (level < 5)
        return 20;
    if (level <= 9)
        return 30;
    if (level <= 12)
        return 40;
    return 50;
}

std::vector<int> OrderCard::candidates(int stackCount, int sideCount)
{
    // The result is always the run 1 to last. Five stack ingredients with three side items allow
    // layouts 1 to 12; side items with four or fewer stack ingredients leave last at 0 and the
    // list empty.
    int last = 0;
    if (sideCount == 0)
        last = stackCount == 2 ? 2 : stackCount == 3 ? 3 : 4;
    else if (stackCount > 4)
        last = sideCount <= 2 ? 8 : sideCount <= 4 ? 12 : 16;
    std::vector<int> out;
    for (int n = 1; n <= last; ++n)
        out.push_back(n);
    return out;
}

std::vector<std::string> OrderCard::stackNames(int layout)
{
    static const char* const names[] = {"LV5", "LV4", "LV3", "LV2", "LV1", "LV0"};
    // The height repeats every four layouts, from three to six clips. Layout 7 gives 3 + 6 % 4 =
    // 5, so the names run from LV5 to LV1.
    const int height = 3 + (layout - 1) % 4;
    return {names, names + height};
}

int OrderCard::draw(std::vector<int>& list)
{
    if (list.empty())
        return 0;
    // With four entries and a random value of 0.6 the index is 2. The minimum keeps the index
    // inside the list should the product reach its size.
    const auto i = std::min(list.size() - 1, std::size_t(std::floor(rt::random() * double(list.size()))));
    const int value = list[i];
    // Removing the entry means one order cannot draw the same entry twice.
    list.erase(list.begin() + std::ptrdiff_t(i));
    return value;
}

int OrderCard::coin() { return int(std::lround(rt::random())); }

void OrderCard::getRandFrame()
{
    // A working copy: the draws use harr up and leave the list in Tool as it is.
    harr = Tool::caiArr;
    const int d = int(Tool::liaoArr.size());
    larr.clear();
    // Takes one of each pair, so the two never appear together. Four side items give two entries,
    // for example 2 and 3; three side items give 1 or 2, then 3.
    auto pick = [this](int a, int b) { larr.push_back(coin() == 0 ? a : b); };
    if (d >= 2)
        pick(1, 2);
    if (d >= 4)
        pick(3, 4);
    if (d == 6)
        pick(5, 6);
    if (d == 3)
        larr.push_back(3);
    if (d == 5)
        larr.push_back(5);
}

void OrderCard::randSetFrame(int layout)
{
    const auto stack = stackNames(layout);
    setFrame(layer("LV5"), 1);
    setFrame(layer(stack.back()), 1);
    // LV4 shows one frame less than the drawn value: a drawn 3 shows frame 2. The layers above it
    // use the value unchanged.
    setFrame(layer("LV4"), draw(harr) - 1);
    // Skips LV5, LV4 and the topmost clip, which are set above. A stack of three has nothing left
    // to fill; a stack of six fills LV3, LV2 and LV1.
    for (std::size_t i = 2; i + 1 < stack.size(); ++i)
        setFrame(layer(stack[i]), draw(harr));
    if (layout >= 5 && layout <= 8) {
        setFrame(layer("LV9"), draw(larr));
    } else if (layout >= 9 && layout <= 12) {
        setFrame(layer("LV8"), draw(larr));
        setFrame(layer("LV9"), draw(larr));
    } else if (layout >= 13) {
        const bool two = larr.size() == 2 || larr.size() == 3;
        setFrame(layer("LV10"), coin() + (two ? 1 : 0));
        setFrame(layer("LV11"), coin());
        setFrame(layer("LV12"), coin());
    }
    harr.clear();
    larr.clear();
}

void OrderCard::Rand(int level)
{
    if (auto* wrong = childClip(this, "cuowu"))
        wrong->gotoAndStop(1);
    meny = 0;
    tot = patienceFor(level);
    cur = 0;
    isDie = false;
    if (auto* bar = loading()) {
        bar->setVisible(true);
        bar->gotoAndStop(100);
    }
    // The list sizes are read before randSetFrame, which empties harr and larr.
    getRandFrame();
    auto layouts = candidates(int(harr.size()), int(Tool::liaoArr.size()));
    const int layout = draw(layouts);
    // conter has to be on the layout's frame before randSetFrame, because layer() looks the clips
    // up among its current children.
    if (auto* c = conter())
        c->gotoAndStop(layout);
    randSetFrame(layout);
    Reset();
    Input();
}

void OrderCard::Reset()
{
    getArr.clear();
    getArr1.clear();
    getArr2.clear();
    int sum = 0;
    // Counting down makes getArr start with LV5 and run up the stack. Layers missing from the
    // layout are skipped, and getArr1 and getArr2 grow together, so equal indexes describe the
    // same side item.
    for (int i = 12; i >= 0; --i) {
        const std::string name = "LV" + std::to_string(i);
        auto* clip = layer(name);
        if (!clip)
            continue;
        const int f = clip->currentFrame();
        if (i == 8 || i == 9) {
            getArr2.push_back(name);
            // The clamp keeps the table index within 0 to 5. Frames 3 and 4 are the LV11 items and
            // count 2, the same as an LV11 layer below.
            getArr1.push_back(kSlotItems[std::clamp(f, 1, 6) - 1]);
            sum += (f == 3 || f == 4) ? 2 : 1;
        } else if (i >= 10) {
            getArr2.push_back(name);
            // Gives the same spelling as kSlotItems: LV12 on frame 2 becomes LV12_2.
            getArr1.push_back(name + "_" + std::to_string(f));
            sum += i == 11 ? 2 : 1;
        } else if (i == 5) {
            getArr.push_back(name);
        } else if (i <= 4) {
            getArr.push_back(name);
            sum += 1;
        }
    }
    // LV5 adds nothing to the sum, and one more layer is taken off here. LV5, LV4 and LV3 with LV9
    // on frame 3 give 1 + 1 + 2 - 1 = 3.
    meny = sum - 1;
}

int OrderCard::loadUpdate()
{
    if (isDie)
        return 0;
    ++cur;
    Tool::on_scale_Change(loading(), cur, tot);
    // With tot at 20 the twentieth call returns 1, and later calls return 0 until Rand clears
    // isDie.
    if (cur >= tot) {
        isDie = true;
        return 1;
    }
    return 2;
}

void OrderCard::showNum(int level)
{
    showDigit(this, "a2", level % 10, false);
    showDigit(this, "a1", level / 10 % 10, false);
    if (auto* bar = loading())
        bar->setVisible(false);
}

void OrderCard::Input()
{
    auto* tweens = rt::services().tweens;
    auto* c = conter();
    if (tweens && c)
        tweens->to(c->sharedSelf(), {.x = 0.0, .alpha = 1.0}, 300ms);
}

void OrderCard::Out()
{
    auto* tweens = rt::services().tweens;
    auto* c = conter();
    if (!tweens || !c)
        return;
    // The callback holds the clip weakly, so a running slide does not keep it alive. It then moves
    // the transparent card back to where Input starts.
    std::weak_ptr<rt::DisplayObject> weak = c->sharedSelf();
    tweens->to(c->sharedSelf(), {.x = 240.0, .alpha = 0.0}, 300ms, nullptr, [weak] {
        if (auto clip = weak.lock())
            clip->setX(-185);
    });
}

void OrderCard::onCuo()
{
    if (auto* wrong = childClip(this, "cuowu"))
        wrong->gotoAndPlay(2);
}

// --- Counter panel ---

void CounterPanel::afterCreate()
{
    MovieClip::afterCreate();
    showNum1(0);
    showNum2(0);
}

void CounterPanel::showNum1(int minutes)
{
    const int m = std::abs(minutes) % 100;
    // The digit frames sit on the child mc of each digit clip, hence the true.
    showDigit(this, "a1", m / 10, true);
    showDigit(this, "a2", m % 10, true);
}

void CounterPanel::showNum2(int seconds)
{
    const int s = std::abs(seconds) % 100;
    showDigit(this, "a3", s / 10, true);
    showDigit(this, "a4", s % 10, true);
}

void CounterPanel::showCur(int target)
{
    if (auto* clip = childAs<FourDigits>("curmc"))
        clip->showNum(target);
}

void CounterPanel::showTot(int money)
{
    if (auto* clip = childAs<FourDigits>("totmc"))
        clip->showNum(money);
}

void CounterPanel::showMC(int price)
{
    if (auto* clip = childAs<NumberMC>("mc"))
        clip->showNum(price);
}

// --- Serving plate ---

void ServingPlate::afterCreate()
{
    MovieClip::afterCreate();
    isAction = false;
    iniX = kIniX;
}

void ServingPlate::init()
{
    isAction = false;
    setX(kIniX);
    if (auto* m = mc())
        m->gotoAndStop(1);
    if (auto* m = mc1())
        m->setVisible(false);
    onReset();
}

void ServingPlate::win() { slideTo(-630); }
void ServingPlate::low() { slideTo(1340); }

void ServingPlate::slideTo(double x)
{
    isAction = true;
    auto* tweens = rt::services().tweens;
    // Without a tween engine the slide ends at once, so isAction cannot stay true.
    if (!tweens) {
        endSlide();
        return;
    }
    tweens->to(sharedSelf(), {.x = x}, 400ms, nullptr, [weak = weakAs<ServingPlate>()] {
        if (auto self = weak.lock())
            self->endSlide();
    });
}

void ServingPlate::endSlide()
{
    isAction = false;
    if (auto* m = mc1())
        m->setVisible(false);
    onReset();
    setX(kIniX);
    if (auto* m = mc())
        m->gotoAndStop(1);
    // The screen's clips are reset here as well, so each finished slide leaves the face on frame 1
    // and fb on its label "none". Clips that are absent are skipped.
    if (auto* screen = parent()) {
        if (auto* chef = screen->childAs<rt::MovieClip>("charMc"))
            if (auto* face = chef->childAs<rt::MovieClip>("mc"))
                face->gotoAndStop(1);
        if (auto* fb = screen->childAs<rt::MovieClip>("fb"))
            fb->gotoAndStop("none");
    }
}

void ServingPlate::onReset()
{
    auto* set = mc1();
    if (!set)
        return;
    for (int i = 0; i <= 12; ++i) {
        auto* clip = childClip(set, "LV" + std::to_string(i));
        if (!clip)
            continue;
        clip->setVisible(false);
        clip->gotoAndStop(1);
        // A layer may carry its own inner timeline, which gotoAndStop on the layer does not
        // rewind.
        if (auto* inner = clip->childAs<rt::MovieClip>("mc"))
            inner->gotoAndStop(1);
    }
}

void PlateArrival::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(0, [weak = weakAs<PlateArrival>()] {
        if (auto self = weak.lock())
            self->stop();
    });
    // Frame scripts count from 0, so index 9 is frame 10. The layer set appears only if the parent
    // is a ServingPlate and its mc1 is a PlateLayers.
    addFrameScript(9, [weak = weakAs<PlateArrival>()] {
        auto self = weak.lock();
        if (!self)
            return;
        self->stop();
        if (auto* plate = dynamic_cast<ServingPlate*>(self->parent()))
            if (auto* set = dynamic_cast<PlateLayers*>(plate->mc1()))
                set->init();
    });
}

} // namespace steps1
