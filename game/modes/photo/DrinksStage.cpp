// Frame 6: the drinks.
#include "game/modes/photo/DrinksStage.h"

#include "game/modes/photo/PhotoSupport.h"
#include "game/shell/ToolMain.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/ClassRegistry.h"

#include <charconv>

namespace photo {

using shell::ToolMain;

RT_REGISTER_CLASS(DrinksStage, "元件19copy_1213");
RT_REGISTER_CLASS(DrinksList, "元件185_1216");

std::optional<int> drinkNumber(std::string_view name)
{
    if (name.size() < 2 || name[0] != 'a')
        return std::nullopt;
    const auto digits = name.substr(1);
    int k = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    // The whole rest of the name must be a number above 0: "a3" gives 3 and "a07" gives 7, while
    // "a0" and "a3x" give nothing.
    if (error != std::errc{} || end != digits.data() + digits.size() || k < 1)
        return std::nullopt;
    return k;
}

// --- The stage ---

void DrinksStage::scripts()
{
    // Two rounds of the same path: a list drag on frame 5 or 16, then a rub on frame 11 or 22. The
    // stage stops at each and plays on when the gesture succeeds, from endListDrag or onRubMove;
    // frame 23 finishes it.
    auto self = [](PhotoStage& s) -> DrinksStage& { return static_cast<DrinksStage&>(s); };
    at(1, [self](PhotoStage& s) { self(s).frame1(); });
    at(5, [self](PhotoStage& s) { self(s).onlv2(); });
    at(11, [self](PhotoStage& s) {
        s.stop();
        // The cup can show the drink now, because the release over `hit` in the drag before has
        // set curID.
        self(s).showDrink("mc1.mc");
        self(s).onl5("mc1");
    });
    at(12, [self](PhotoStage& s) { self(s).showDrink("mc3.mc"); });
    at(16, [self](PhotoStage& s) { self(s).onlv2(); });
    at(22, [self](PhotoStage& s) {
        s.stop();
        self(s).showDrink("mc2.mc");
        self(s).onl5("mc2");
    });
    at(23, [self](PhotoStage& s) {
        s.stop();
        self(s).showDrink("mc4.mc");
        s.finish();
    });
}

void DrinksStage::frame1()
{
    id1 = kindAt(0);
    id2 = kindAt(1);
    for (auto [name, kind] : {std::pair{"b1", id1}, {"b2", id2}})
        if (auto* burger = childAs<rt::MovieClip>(name)) {
            burger->gotoAndStop(kind);
            quiet(burger);
        }
    setUpChef();
}

void DrinksStage::showDrink(const char* cup) { showKind(cup, curID); }

// `tip` while the list drag waits for a press, `tip2` once a drink is carried.
void DrinksStage::showHints(bool carrying)
{
    if (auto* tip = getChildByName("tip"))
        tip->setVisible(!carrying);
    if (auto* tip2 = getChildByName("tip2"))
        tip2->setVisible(carrying);
}

// --- List drag ---

void DrinksStage::onlv2()
{
    engine().faceNeutral();
    engine().feedbackNone();
    stop();
    if (auto* list = childAs<rt::MovieClip>("List")) {
        m_list = list->weakAs<rt::MovieClip>();
        m_listPress = list->listen(rt::MouseEvent::MOUSE_DOWN,
                                   boundTo(*this, [](DrinksStage& s, rt::Event& e) { s.onListPress(e); }));
    }
    if (auto* follower = childAs<rt::MovieClip>("gensui")) {
        gensuiMC = follower->weakAs<rt::MovieClip>();
        quiet(follower);
        // The follower's last frame is its look while nothing is carried. It is dragged from here
        // on, before any press, with its centre locked to the pointer.
        follower->gotoAndStop(follower->totalFrames());
        follower->startDrag(true);
    }
    showHints(false);
}

void DrinksStage::onListPress(rt::Event& e)
{
    rt::log("dd");
    auto* pressed = dynamic_cast<rt::DisplayObject*>(e.target());
    const auto k = pressed ? drinkNumber(pressed->name()) : std::nullopt;
    if (!k)
        return;
    rt::log(pressed->name());
    showHints(true);
    if (auto follower = gensuiMC.lock())
        follower->gotoAndStop(*k);
    m_pressed = *k;
    // The release is heard on the whole stage, so letting go outside the list counts too.
    if (auto* st = stage())
        m_release = st->listen(rt::MouseEvent::MOUSE_UP,
                               boundTo(*this, [](DrinksStage& s, rt::Event& up) { s.onRelease(up); }));
}

void DrinksStage::onRelease(rt::Event& e)
{
    m_release.reset();
    auto follower = gensuiMC.lock();
    auto* under = dynamic_cast<rt::DisplayObject*>(e.target());
    if (!under || under->name() != "hit") {
        // A miss leaves m_listPress armed, so the next press on a drink starts another try.
        if (follower)
            follower->gotoAndStop(follower->totalFrames());
        showHints(false);
        return;
    }
    engine().faceNeutral();
    const int praise = engine().praise();
    rt::log(std::to_string(praise) + " ran ");
    curID = follower ? follower->currentFrame() : m_pressed;
    // Appended, not assigned: drinkAt(0) reads the first round's drink and drinkAt(1) the
    // second's, provided the list was empty when the stage began.
    ToolMain::treeArr.push_back(curID);
    endListDrag();
}

// Shared by the finished drag and by distory. It drops the listeners and pointers without touching
// curID or ToolMain.treeArr, so a drag cut short leaves no result.
void DrinksStage::releaseListDrag()
{
    if (auto follower = gensuiMC.lock())
        follower->stopDrag();
    gensuiMC.reset();
    m_release.reset();
    m_listPress.reset();
    m_list.reset();
}

void DrinksStage::endListDrag()
{
    // The follower must be emptied before releaseListDrag, which drops gensuiMC.
    if (auto follower = gensuiMC.lock())
        follower->gotoAndStop(follower->totalFrames());
    releaseListDrag();
    ToolMain::stopTip(this);
    play();
}

// --- Rub ---

void DrinksStage::onl5(const std::string& cup)
{
    stop();
    auto* progress = childAs<rt::MovieClip>(cup);
    // A missing cup leaves curMC empty; the rub still counts and just shows no progress.
    curMC = progress ? progress->weakAs<rt::MovieClip>() : std::weak_ptr<rt::MovieClip>{};
    engine().feedbackNone();
    if (auto* mca = childAs<rt::MovieClip>("mca"))
        m_rubMove = mca->listen(rt::MouseEvent::MOUSE_MOVE,
                                boundTo(*this, [](DrinksStage& s, rt::Event& e) { s.onRubMove(e); }));
}

void DrinksStage::onRubMove(rt::Event& e)
{
    auto* mca = dynamic_cast<rt::MovieClip*>(e.currentTarget());
    if (!mca || mca->currentFrame() >= mca->totalFrames())
        return;
    auto* under = dynamic_cast<rt::DisplayObject*>(e.target());
    // The pointer must be over the `aa` that is a direct child of `mca`. One move event then gives
    // one frame, however far the pointer went.
    if (!under || under->name() != "aa" || under->parent() != mca)
        return;
    mca->gotoAndStop(mca->currentFrame() + 1);
    const int f = mca->currentFrame();
    // Multiplying first keeps the whole-number division useful: frame 10 gives 1000 / 30 = 33 and
    // frame 30 gives 100, where 10 / 30 alone would be 0.
    if (auto progress = curMC.lock())
        progress->gotoAndStop(f * 100 / 30);
    if (f < mca->totalFrames())
        return;
    // The listener goes before the stage plays on, so further moves cannot sound "Tan" again or
    // push the stage on twice.
    m_rubMove.reset();
    playSoundOnce("Tan");
    play();
}

// --- Clean-up ---

void DrinksStage::distory()
{
    stop();
    ToolMain::stopAlls(this);
    releaseListDrag();
    m_rubMove.reset();
}

// --- The list ---

void DrinksList::afterCreate()
{
    MovieClip::afterCreate();
    addFrameScript(0, [weak = weakAs<DrinksList>()] {
        if (auto self = weak.lock())
            self->wire();
    });
}

void DrinksList::wire()
{
    for (int n = 1; n <= 2; ++n) {
        auto* button = dynamic_cast<rt::Sprite*>(getChildByName("btn" + std::to_string(n)));
        if (!button)
            continue;
        button->setButtonMode(true);
        m_page[n - 1] = button->listen(rt::MouseEvent::MOUSE_DOWN,
                                       boundTo(*this, [n](DrinksList& list, rt::Event&) { list.showPage(n); }));
    }
    setMouseEnabled(false);
    quietPage();
}

void DrinksList::showPage(int page)
{
    if (auto* pages = childAs<rt::MovieClip>("mc"))
        pages->gotoAndStop(page);
    // The page now shown has items of its own, so the mouse settings must be made again after a
    // page change.
    quietPage();
}

// The items of the page shown are hit as a whole; the page clip itself is no target.
void DrinksList::quietPage()
{
    auto* pages = childAs<rt::MovieClip>("mc");
    if (!pages)
        return;
    pages->setMouseEnabled(false);
    // The item itself becomes the target of a press, so onListPress finds its number in the name
    // and not the name of some inner artwork.
    for (const auto& item : pages->children())
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(item.get()))
            holder->setMouseChildren(false);
}

} // namespace photo
