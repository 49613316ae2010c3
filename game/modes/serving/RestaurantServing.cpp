// The restaurant's customers (seats, spawner, patience, leaves) and serving (orders, the
// tray, the cups, the judge).
#include "game/modes/serving/Symbol1copy4_88.h"

#include "game/shell/Main.h"
#include "runtime/core/Random.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/sound/Sound.h"

#include <algorithm>
#include <cmath>

namespace modes::serving {

namespace {

const rt::GlowFilter kHoverGlow{0xFFFF00, 1, 15, 15, 2, 3, false, false};

// Accepts a null parent, so calmChef and tangguoJudge can pass the result of a failed charMc
// lookup straight in.
rt::MovieClip* clipIn(const rt::DisplayObjectContainer* parent, const std::string& name)
{
    return parent ? parent->childAs<rt::MovieClip>(name) : nullptr;
}

} // namespace

// Seats are numbered from 1 to kSeats, and a number outside that range gives null. Callers test
// the result before use, which covers both a bad number and a seat clip that is not there.
rt::MovieClip* Symbol1copy4_88::seatMc(int seat) const
{
    if (seat < 1 || seat > kSeats)
        return nullptr;
    return childAs<rt::MovieClip>("person_mc" + std::to_string(seat));
}

int Symbol1copy4_88::randRange(int min, int max) const
{
    // Both ends are included: for 1 to 4, a random value of 0.99 gives floor(3.96) + 1 = 4, and 0
    // gives 1. Without the + 1 in the width, max could not be drawn.
    return int(std::floor(rt::random() * double(max - min + 1))) + min;
}

void Symbol1copy4_88::addFree(int seat)
{
    // The search starts at index 1 because cusArr[0] is a leading value and not a seat. A fresh
    // list is {4, 1, 2, 3, 4}, so a search from the front could take that first 4 for seat 4. A
    // seat listed twice could be drawn by createCus while somebody still sits there.
    if (std::find(cusArr.begin() + 1, cusArr.end(), seat) == cusArr.end())
        cusArr.push_back(seat);
}

// A seat emptied by the run (level start state, level start, clock's end) keeps no order to
// pay for, and any leave still running for its last customer no longer applies.
void Symbol1copy4_88::seatsEmpty()
{
    for (int s = 1; s <= kSeats; ++s) {
        if (auto* seat = seatMc(s))
            seat->gotoAndStop(kEmptySeatFrame);
        auto& r = record(s);
        if (!r.isEmpty)
            r.count = 0;
        m_leaving[std::size_t(s - 1)] = false;
        // Moving the serial on makes leaveEnd reject a leave started for the earlier customer,
        // even if it finishes after somebody new has sat down. The free list is not touched here,
        // so a caller that starts a run has to refill cusArr itself, as initGame does.
        ++m_serial[std::size_t(s - 1)];
    }
}

// The two thresholds follow createServer: orders gain a third burger layer at level 2 and a fourth
// at level 4. Changing the levels in one place means changing them in the other.
void Symbol1copy4_88::showBins()
{
    if (auto* g1 = getChildByName("g1"))
        g1->setVisible(gameLevel >= 2);
    if (auto* g2 = getChildByName("g2"))
        g2->setVisible(gameLevel >= 4);
    for (const char* name : {"bread_mc", "meat_mc", "yl_mc"})
        if (auto* bin = getChildByName(name))
            bin->setVisible(true);
}

// --- Customers ---

bool Symbol1copy4_88::spawnerTurnsBack(int frame) const
{
    // A missing seat clip counts as empty. With nobody seated the answer is true at whatever frame
    // is passed; otherwise only the frame that belongs to the level counts. At level 2, for
    // example, 110 gives false and 135 gives true.
    bool allEmpty = true;
    for (int s = 1; s <= kSeats; ++s)
        if (auto* seat = seatMc(s); seat && seat->currentFrame() != kEmptySeatFrame)
            allEmpty = false;
    if (allEmpty)
        return true;
    switch (frame) {
    case 110: return gameLevel == 1;
    case 135: return gameLevel == 2;
    case 163: return gameLevel == 3;
    case 194: return gameLevel >= 4;
    default: return false;
    }
}

// Draws one free seat at random and removes it from cusArr before filling it, so the seat cannot
// be drawn again until leaveEnd returns it or the list is rebuilt. customFlag ends up as the
// chosen seat, or 0 when only the leading element is left.
void Symbol1copy4_88::createCus()
{
    if (cusArr.size() < 2) {
        customFlag = 0;
        return;
    }
    // Index 0 is left out of the draw: with {4, 2, 3} the index is 1 or 2, which gives seat 2 or
    // seat 3.
    const int index = randRange(1, int(cusArr.size()) - 1);
    const int seat = cusArr[std::size_t(index)];
    cusArr.erase(cusArr.begin() + index);
    customFlag = seat;
    // The record is written before the clip is shown, because seatShown and drawBubbleContent read
    // the bubbles' content from it.
    createServer(seat);
    showCus(seat);
    playIfOn(m_tyq);
}

void Symbol1copy4_88::showCus(int seat)
{
    auto* clip = seatMc(seat);
    if (!clip)
        return;
    // The new customer gets a serial of its own and a cleared leaving flag, so the previous
    // customer's leave can neither empty this seat nor block a later leave from it.
    ++m_serial[std::size_t(seat - 1)];
    m_leaving[std::size_t(seat - 1)] = false;
    const int look = randRange(1, 4);
    clip->gotoAndStop(look);
    if (auto* face = clip->childAs<rt::MovieClip>("p"))
        face->gotoAndStop(1);
}

// Brings a seat's clip in line with its order record: the face back to frame 1, the bubbles placed
// for one or two orders, the ticks hidden and the contents drawn. An empty record is treated as
// having no orders.
void Symbol1copy4_88::seatShown(int seat)
{
    auto* clip = seatMc(seat);
    if (!clip || clip->currentFrame() == kEmptySeatFrame)
        return;
    const auto& r = record(seat);
    const int count = r.isEmpty ? 0 : r.count;
    if (auto* face = clip->childAs<rt::MovieClip>("p"))
        face->gotoAndStop(1);
    auto* b1 = clip->childAs<rt::MovieClip>("server_mc1");
    auto* b2 = clip->childAs<rt::MovieClip>("server_mc2");
    if (count == 2) {
        if (b1)
            b1->setX(-89.4);
        if (b2)
            b2->setX(-15.5);
    } else if (b1) {
        b1->setX(-60);
    }
    // A one-order customer shows one bubble.
    if (b2)
        b2->setVisible(count == 2);
    for (int n = 1; n <= 2; ++n) {
        auto* bubble = n == 1 ? b1 : b2;
        if (!bubble)
            continue;
        // lkFun1 reads the visibility of these ticks to decide whether both orders are served. A
        // tick left over from the last customer would send the new one away after a single serve.
        if (auto* tick = bubble->getChildByName("ok_mc"))
            tick->setVisible(false);
        auto* content = bubble->childAs<rt::MovieClip>("server_mc");
        if (!content)
            continue;
        const bool shown = n == 1 ? count >= 1 : count == 2;
        const int kind = shown ? r.isEmpty ? 0 : (n == 1 ? r.order1.kind : r.order2.kind) : 0;
        // Kinds 1 and 2 are also the frame numbers of the burger and the drink. With no order for
        // this bubble, kind is 0 and the content goes to its last frame.
        const int frame = kind == 1 || kind == 2 ? kind : content->totalFrames();
        if (content->currentFrame() != frame)
            content->gotoAndStop(frame);
        // Called directly even when the frame did not change, since the new order may be of the
        // same kind as the old one but with other values.
        drawBubbleContent(*content, seat, n);
    }
}

void Symbol1copy4_88::drawBubbleContent(rt::MovieClip& content, int seat, int n)
{
    if (seat < 1 || seat > kSeats || (n != 1 && n != 2))
        return;
    const auto& r = record(seat);
    if (r.isEmpty || r.count < n)
        return;
    const Order& o = n == 1 ? r.order1 : r.order2;
    // The frame and the order's kind must agree before anything is drawn, because the children
    // differ: p1 to p4 and p1n for a burger, a single p for a drink. A layer value of 0 selects
    // that layer's last frame.
    if (content.currentFrame() == 1 && o.kind == 1) {
        auto show = [&](const char* name, int variant) {
            if (auto* layer = content.childAs<rt::MovieClip>(name))
                layer->gotoAndStop(variant > 0 ? variant : layer->totalFrames());
        };
        show("p1", o.values[0]);
        show("p1n", o.values[0]);
        show("p2", o.values[1]);
        show("p3", o.values[2]);
        show("p4", o.values[3]);
    } else if (content.currentFrame() == 2 && o.kind == 2) {
        if (auto* drink = content.childAs<rt::MovieClip>("p"))
            drink->gotoAndStop(std::max(1, o.values[0]));
    }
}

// Moods 2 to 4 only change the face to that frame. Mood 5 starts the leave: it stops the patience
// clip, shows face 2 if pleased or 4 if not, and hands the seat to personLkFun through lkNum.
// Other moods change nothing on the clip.
void Symbol1copy4_88::lkFun(int seat, int mood, bool pleased)
{
    auto* clip = seatMc(seat);
    if (!clip || clip->currentFrame() == kEmptySeatFrame)
        return;
    // Cleared first, so that a seat number from an earlier call does not linger when this one
    // starts no leave.
    lkNum = 0;
    auto* face = clip->childAs<rt::MovieClip>("p");
    auto* patience = clip->childAs<rt::MovieClip>("jdt_mc");
    // A customer already on the way out keeps its leave; nothing starts a second one.
    if (isLeaving(seat)) {
        if (mood == 5 && patience)
            patience->stop();
        return;
    }
    if (mood >= 2 && mood <= 4) {
        if (face)
            face->gotoAndStop(mood);
    } else if (mood == 5) {
        lkNum = seat;
        if (patience)
            patience->stop();
        if (face)
            face->gotoAndStop(pleased ? 2 : 4);
        personLkFun();
    }
}

// Serves the two-order customer. It ticks the bubble of the given order and starts the pleased
// leave only once both ticks are visible, so the first correct serve leaves the customer seated.
// The second and third arguments are not used.
void Symbol1copy4_88::lkFun1(int seat, int, bool, int order)
{
    auto* clip = seatMc(seat);
    if (!clip || clip->currentFrame() == kEmptySeatFrame)
        return;
    lkNum = 0;
    auto tickOf = [&](int n) {
        auto* bubble = clip->childAs<rt::DisplayObjectContainer>("server_mc" + std::to_string(n));
        return bubble ? bubble->getChildByName("ok_mc") : nullptr;
    };
    if (auto* tick = tickOf(order))
        tick->setVisible(true);
    auto* t1 = tickOf(1);
    auto* t2 = tickOf(2);
    // The leaving test keeps a further call from creating a second leave clip for a seat whose two
    // ticks are already showing.
    if (t1 && t2 && t1->visible() && t2->visible() && !isLeaving(seat)) {
        lkNum = seat;
        if (auto* patience = clip->childAs<rt::MovieClip>("jdt_mc"))
            patience->stop();
        if (auto* face = clip->childAs<rt::MovieClip>("p"))
            face->gotoAndStop(2);
        personLkFun();
    }
}

// Takes its seat from lkNum, which lkFun or lkFun1 must set just before. The leave is a separate
// LKMC clip placed at -100, -100, and it carries the seat and the current serial as properties,
// the pair that leaveEnd checks.
void Symbol1copy4_88::personLkFun()
{
    if (lkNum < 1 || lkNum > kSeats)
        return;
    auto* library = rt::services().library;
    auto leave = library ? library->createAs<rt::MovieClip>("LKMC") : nullptr;
    if (!leave)
        return;
    // Set only after the clip has been created. If it were set earlier, a failed creation would
    // mark the seat as leaving with no clip to finish the leave.
    m_leaving[std::size_t(lkNum - 1)] = true;
    leave->setProp("num", lkNum);
    leave->setProp("serial", m_serial[std::size_t(lkNum - 1)]);
    leave->setX(-100);
    leave->setY(-100);
    addChild(leave);
    leave->gotoAndPlay(2);
}

void Symbol1copy4_88::leaveEnd(int seat, std::uint64_t serial)
{
    if (seat < 1 || seat > kSeats)
        return;
    const auto i = std::size_t(seat - 1);
    // Both tests must hold: the serial shows that this is still the same customer, and the flag
    // shows that a leave is under way. If a seat's serial has moved from 7 to 8, an end reported
    // with 7 is ignored.
    if (m_serial[i] != serial || !m_leaving[i])
        return;
    if (auto* clip = seatMc(seat))
        clip->gotoAndStop(kEmptySeatFrame);
    auto& r = record(seat);
    r.isEmpty = false;
    // A count of 0 is what closes the record to serving, since tangguoJudge accepts only 1 or 2.
    // The serial is then advanced, so a repeated end for the same leave does nothing.
    r.count = 0;
    m_leaving[i] = false;
    ++m_serial[i];
    addFree(seat);
}

void Symbol1copy4_88::cgSoundFun(int seat)
{
    auto* clip = seatMc(seat);
    if (!clip || clip->currentFrame() == kEmptySeatFrame)
        return;
    // showCus picks looks 1 to 4 as the clip's frame, so looks 1 and 2 play m_nv, and 3 and 4 play
    // m_nan.
    playIfOn(clip->currentFrame() <= 2 ? m_nv : m_nan);
}

// --- Orders ---

void Symbol1copy4_88::createServer(int seat)
{
    if (seat < 1 || seat > kSeats)
        return;
    OrderRecord r;
    r.isEmpty = false;
    // Two orders are possible only from level 3. Burgers have 2 layers at level 1, 3 at levels 2
    // and 3, and 4 from level 4; drink 1 is ordered only from level 3. So a level 2 burger might
    // be {3, 1, 2, 0}.
    r.count = gameLevel >= 3 ? randRange(1, 2) : 1;
    const int layers = gameLevel == 1 ? 2 : gameLevel <= 3 ? 3 : 4;
    const int firstDrink = gameLevel <= 2 ? 2 : 1;
    for (int n = 1; n <= r.count; ++n) {
        Order& o = r.order(n);
        o.kind = randRange(1, 2);
        if (o.kind == 1) {
            // Unused layers are stored as 0, because the judge compares all four values and an
            // empty tray layer is also 0.
            for (int k = 0; k < 4; ++k)
                o.values[std::size_t(k)] = k < layers ? randRange(1, 3) : 0;
        } else {
            o.values[0] = randRange(firstDrink, 3);
        }
    }
    record(seat) = r;
}

// --- Building ---

void Symbol1copy4_88::tgShowHandler(rt::DisplayObject* item)
{
    if (!item)
        return;
    const int layer = item->propAs<int>("m");
    const int variant = item->propAs<int>("n");
    if (layer < 1 || layer > 4 || variant < 1 || variant > 3)
        return;
    // Only one piece is carried at a time, so one still in hand is taken off the screen before its
    // pointer is replaced.
    if (m_piece) {
        removeChild(m_piece.get());
        m_piece.reset();
    }
    auto* library = rt::services().library;
    auto piece = library ? library->createAs<rt::Sprite>("p" + std::to_string(layer) + "c" + std::to_string(variant)) : nullptr;
    if (!piece)
        return;
    m_pieceLayer = layer;
    m_pieceVariant = variant;
    piece->setX(mouseX());
    piece->setY(mouseY());
    piece->setFilters(item->filters());
    // With the mouse switched off for the piece and its children, the thing being dragged does not
    // catch the mouse events itself.
    piece->setMouseEnabled(false);
    piece->setMouseChildren(false);
    addChild(piece);
    piece->startDrag(true);
    m_piece = piece;
    calmChef();
    if (auto* st = stage())
        m_pieceUp = st->listen(rt::MouseEvent::MOUSE_UP, [weak = weakAs<Symbol1copy4_88>()](rt::Event&) {
            if (auto self = weak.lock())
                self->aaUpHandler();
        });
}

void Symbol1copy4_88::aaUpHandler()
{
    m_pieceUp.reset();
    // Moved into a local so that m_piece is already empty, while the object stays alive until it
    // has been hit-tested and removed below.
    auto piece = std::move(m_piece);
    if (!piece)
        return;
    if (auto* sprite = dynamic_cast<rt::Sprite*>(piece.get()))
        sprite->stopDrag();
    auto* zone = getChildByName("hit_mc");
    if (zone && piece->hitTestObject(*zone)) {
        auto& tray = tangguoArr;
        // The first layer must be in place before any other, and a filled layer is not
        // overwritten. From {4, 0, 0, 0, 0}, dropping layer 3 does nothing; dropping layer 1,
        // variant 2 gives {4, 2, 0, 0, 0}, after which layer 3 is accepted.
        if (m_pieceLayer == 1) {
            if (tray[1] == 0)
                tray[1] = m_pieceVariant;
        } else if (tray[1] != 0 && tray[std::size_t(m_pieceLayer)] == 0) {
            tray[std::size_t(m_pieceLayer)] = m_pieceVariant;
        }
    }
    showTg();
    removeChild(piece.get());
}

void Symbol1copy4_88::showTg() { displayPerson(tangguoArr, childAs<rt::MovieClip>("tangguo_mc")); }

void Symbol1copy4_88::displayPerson(const std::array<int, 5>& rec, rt::MovieClip* tray)
{
    if (!tray)
        return;
    for (int k = 1; k <= 4; ++k) {
        const int variant = rec[std::size_t(k)];
        // Layer 1 is drawn by two clips, p1 and p1n, which must show the same variant. For the
        // other layers the second name is empty and is skipped.
        for (const std::string& name : {"p" + std::to_string(k), k == 1 ? std::string("p1n") : std::string()}) {
            if (auto* layer = name.empty() ? nullptr : tray->childAs<rt::MovieClip>(name))
                layer->gotoAndStop(variant > 0 ? variant : layer->totalFrames());
        }
    }
}

// --- Serving ---

void Symbol1copy4_88::trayHome()
{
    auto* tray = childAs<rt::Sprite>("tangguo_mc");
    if (!tray)
        return;
    tray->stopDrag();
    m_trayUp.reset();
    m_trayDragging = false;
    // Until initA has recorded the home position there is nothing to return to, so the tray stays
    // where it is.
    if (m_trayHomeKnown) {
        tray->setX(m_trayHomeX);
        tray->setY(m_trayHomeY);
    }
}

// Carried things pass over the screen but under the panel and the intro clip.
static void raiseUnderPanel(rt::DisplayObjectContainer& host, rt::DisplayObject& object)
{
    auto* panelHolder = host.getChildByName("fankui_mc");
    // If the panel is child 12, top is 12 and the object moves to index 11, just below it. Without
    // a panel it goes to the end of the list. An object already at or above that place is left
    // alone, and so is one that is not a direct child of the host.
    const int top = panelHolder ? host.getChildIndex(panelHolder) : host.numChildren();
    if (object.parent() == &host && host.getChildIndex(&object) < top - 1)
        host.setChildIndex(&object, std::max(0, top - 1));
}

void Symbol1copy4_88::tangguoDown()
{
    auto* tray = childAs<rt::Sprite>("tangguo_mc");
    if (!tray)
        return;
    raiseUnderPanel(*this, *tray);
    tray->startDrag(true);
    m_trayDragging = true;
    calmChef();
    if (auto* st = stage())
        m_trayUp = st->listen(rt::MouseEvent::MOUSE_UP, [weak = weakAs<Symbol1copy4_88>()](rt::Event&) {
            if (auto self = weak.lock())
                self->tangguoUp();
        });
}

void Symbol1copy4_88::tangguoUp()
{
    m_trayUp.reset();
    if (!m_trayDragging)
        return;
    m_trayDragging = false;
    auto* tray = childAs<rt::Sprite>("tangguo_mc");
    if (!tray)
        return;
    // The burger is copied out before the tray is cleared, because the judge compares currentArr.
    // Index 0 is a leading value, so layers sit at 1 to 4.
    currentArr = {4, tangguoArr[1], tangguoArr[2], tangguoArr[3], tangguoArr[4], 0};
    auto* bin = getChildByName("rush_mc");
    // Worked out while the tray is still at the drop point; trayHome would move it away first.
    const int seatHit = seatUnder(*tray);
    // The bin is tested before the seats, so a tray touching both is thrown away and not served.
    if (bin && tray->hitTestObject(*bin)) {
        tangguoArr = {4, 0, 0, 0, 0};
        currentArr = {5, 0, 0, 0, 0, 0};
        trayHome();
        calmChef();
    } else if (seatHit) {
        // The tray is emptied whether the serve was right or wrong. calmChef is not called on this
        // path, because it would wipe the face and the fb frame that the judge has just set.
        tangguoJudge(seatHit, 1);
        tangguoArr = {4, 0, 0, 0, 0};
        currentArr = {5, 0, 0, 0, 0, 0};
    } else {
        trayHome();
        calmChef();
    }
    showTg();
}

void Symbol1copy4_88::tangguoDown1(rt::DisplayObject* cupObject)
{
    auto* cup = dynamic_cast<rt::Sprite*>(cupObject);
    if (!cup)
        return;
    calmChef();
    if (auto* cups = cup->parent()) {
        // Raised first within its own container and then together with the container, since depth
        // inside yl_mc alone does not lift the cup over things outside it.
        cups->setChildIndex(cup, cups->numChildren() - 1);
        raiseUnderPanel(*this, *cups);
    }
    m_cup = cup->weakAs<rt::DisplayObject>();
    m_cupHomeX = cup->x();
    m_cupHomeY = cup->y();
    cup->startDrag(true);
    if (auto* st = stage())
        m_cupUp = st->listen(rt::MouseEvent::MOUSE_UP, [weak = weakAs<Symbol1copy4_88>()](rt::Event&) {
            if (auto self = weak.lock())
                self->tangguoUp1();
        });
}

void Symbol1copy4_88::tangguoUp1()
{
    m_cupUp.reset();
    auto cupPtr = m_cup.lock();
    m_cup.reset();
    auto* cup = dynamic_cast<rt::Sprite*>(cupPtr.get());
    if (!cup)
        return;
    const int number = cup->propAs<int>("n", lastDigit(cup->name()));
    // Cup 4 pours drink 1, the others their own number. The number comes from the n property that
    // initA sets, with the last digit of the name as fallback.
    const int drink = number == 4 ? 1 : number;
    currentArr = {5, drink, 0, 0, 0, 0};
    // Must come before the judge: a later call would reset the face and the fb frame for this
    // serve.
    calmChef();
    auto* asClip = dynamic_cast<rt::MovieClip*>(cup);
    auto* bin = getChildByName("rush_mc");
    const int seatHit = seatUnder(*cup);
    // The bin and a seat both put the cup back to frame 1. Dropped anywhere else, the cup goes
    // home with its current frame unchanged.
    if (bin && cup->hitTestObject(*bin)) {
        if (asClip)
            asClip->gotoAndStop(1);
    } else if (seatHit) {
        tangguoJudge(seatHit, 2);
        if (asClip)
            asClip->gotoAndStop(1);
    }
    cup->stopDrag();
    cup->setX(m_cupHomeX);
    cup->setY(m_cupHomeY);
}

int Symbol1copy4_88::seatUnder(const rt::DisplayObject& carried) const
{
    // The lowest seat number wins when the carried thing touches several. A seat counts even with
    // nobody in it, and tangguoJudge sorts that out; 0 means no seat was touched.
    for (int s = 1; s <= kSeats; ++s)
        if (auto* seat = seatMc(s); seat && carried.hitTestObject(*seat))
            return s;
    return 0;
}

void Symbol1copy4_88::calmChef()
{
    if (auto* face = clipIn(childAs<rt::DisplayObjectContainer>("charMc"), "mc"))
        face->gotoAndStop(1);
    if (auto* fb = childAs<rt::MovieClip>("fb"))
        fb->gotoAndStop("none");
}

void Symbol1copy4_88::praise()
{
    if (auto* fb = childAs<rt::MovieClip>("fb"))
        fb->gotoAndStop(1 + int(std::floor(rt::random() * 5)));
}

// 1. A one-order customer: the kind must match, then the values (a burger's empty layer
//    meets a 0). 2. Two orders: the first unserved order that matches. 3. Anything else
//    (an empty record, count 0, a seat with nobody) takes no serve. A right serve pays and
//    praises; a wrong one costs 5 and the customer leaves angry.
void Symbol1copy4_88::tangguoJudge(int seat, int what)
{
    auto* clip = seatMc(seat);
    // A reference must be bound to something, so a bad seat number falls back to element 0.
    // Nothing is judged on it, since seatMc gives null for such a number.
    auto& r = seat >= 1 && seat <= kSeats ? record(seat) : customerServerArr[0];
    bool judged = false, right = false;
    int points = 0;
    const int drink = currentArr[1];
    auto burgerMatches = [&](const Order& o) {
        if (o.kind != 1 || o.emptied)
            return false;
        // Layers are offset by one: currentArr {4, 2, 1, 3, 0, 0} matches the order values {2, 1,
        // 3, 0}.
        for (int k = 0; k < 4; ++k)
            if (currentArr[std::size_t(k + 1)] != o.values[std::size_t(k)])
                return false;
        return true;
    };
    auto drinkPoints = [&] { return drink == 1 ? 4 : 2; };
    if (clip && clip->currentFrame() != kEmptySeatFrame && !r.isEmpty && (r.count == 1 || r.count == 2)) {
        judged = true;
        if (r.count == 1) {
            const Order& o = r.order1;
            if (o.kind == what) {
                if (what == 1 && burgerMatches(o)) {
                    right = true;
                    // Here the first two layers are worth 4 each and the last two 1 each, so a
                    // three-layer burger pays 5 + 4 + 4 + 1 = 14. For a two-order customer the
                    // same burger pays 5 + 3 * 5 = 20.
                    points = 5 + (currentArr[1] ? 4 : 0) + (currentArr[2] ? 4 : 0) + (currentArr[3] ? 1 : 0) +
                             (currentArr[4] ? 1 : 0);
                } else if (what == 2 && drink != 0 && drink == o.values[0]) {
                    right = true;
                    points = drinkPoints();
                }
            }
            if (right)
                lkFun(seat, 5, true);
        } else {
            // The loop stops at the first match, so one serve fills one order even when both are
            // the same. A served burger is marked by emptied and a served drink by the value 0,
            // and neither can match again.
            for (int n = 1; n <= 2 && !right; ++n) {
                Order& o = r.order(n);
                if (what == 1 && burgerMatches(o)) {
                    right = true;
                    points = 5;
                    for (int k = 1; k <= 4; ++k)
                        points += currentArr[std::size_t(k)] ? 5 : 0;
                    o.emptied = true;
                    lkFun1(seat, 6, true, n);
                } else if (what == 2 && o.kind == 2 && drink != 0 && drink == o.values[0]) {
                    right = true;
                    points = drinkPoints();
                    o.values[0] = 0;
                    lkFun1(seat, 6, true, n);
                }
            }
        }
    }
    if (judged) {
        auto* face = clipIn(childAs<rt::DisplayObjectContainer>("charMc"), "mc");
        if (right) {
            cgSoundFun(seat);
            if (auto* coin = childAs<rt::MovieClip>("coin_mc" + std::to_string(seat)))
                coin->gotoAndPlay(2);
            changeScore(points);
            if (face)
                face->gotoAndStop(1);
            praise();
        } else {
            if (face)
                face->gotoAndStop(3);
            if (auto* fb = childAs<rt::MovieClip>("fb"))
                fb->gotoAndStop(7);
            changeScore(-5);
            lkFun(seat, 5, false);
        }
    }
    trayHome();
    showTg();
}

} // namespace modes::serving
