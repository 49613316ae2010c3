// The restaurant's designer clips with scripts: clock, clock switch, panel holder and panel,
// seats, patience, spawner, leave clip, bins, bubbles, coin pop, coin shop buttons, intro
// clip and the help screen's back button. Each reaches the restaurant through hostOf.
#include "game/modes/serving/Symbol1copy4_88.h"

#include "game/shell/Main.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"

#include <functional>

namespace modes::serving {
namespace {

// A frame script that runs fn on the clip while it lives.
template <typename T>
std::function<void()> script(T& clip, std::function<void(T&)> fn)
{
    // The clip stores the returned function, so a shared pointer in it would keep the clip alive
    // for good. The locked pointer holds the clip until fn returns, even if fn takes it off its
    // parent. Callers name T explicitly because a lambda cannot be deduced as a std::function
    // parameter.
    return [weak = clip.template weakAs<T>(), fn = std::move(fn)] {
        if (auto self = weak.lock())
            fn(*self);
    };
}

// Runs fn with the clip's restaurant, when there is one.
template <typename T>
std::function<void()> hostScript(T& clip, std::function<void(T&, Symbol1copy4_88&)> fn)
{
    // The restaurant is looked up on each run, not when the script is added, so the clip need not
    // be inside one at creation. Without a restaurant the whole of fn is skipped, including any
    // stop() in it; script alone runs either way.
    return script<T>(clip, [fn = std::move(fn)](T& self) {
        if (auto* host = hostOf(&self))
            fn(self, *host);
    });
}

// A listener that runs fn with the clip's restaurant.
template <typename T>
rt::Listener hostListener(T& clip, std::function<void(T&, Symbol1copy4_88&, rt::Event&)> fn)
{
    // As with hostScript, the lookup happens when the event arrives, and an event without a living
    // clip or a restaurant is dropped.
    return [weak = clip.template weakAs<T>(), fn = std::move(fn)](rt::Event& e) {
        if (auto self = weak.lock())
            if (auto* host = hostOf(self.get()))
                fn(*self, *host, e);
    };
}

void makeButton(rt::Sprite& s)
{
    s.setButtonMode(true);
    s.setUseHandCursor(true);
    // Pointer events then report the sprite itself and not a child inside it.
    s.setMouseChildren(false);
}

// The clock: moved on by the run's interval; its last frame ends the run.
class EL_096_1815_187 final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        stop();
        addFrameScript(0, script<EL_096_1815_187>(*this, [](EL_096_1815_187& self) { self.stop(); }));
        // Script indexes count from 0, so kClockFrames - 1 is the last frame. The clock is stopped
        // before clockEnd, so it already rests there while the restaurant ends the run.
        addFrameScript(Symbol1copy4_88::kClockFrames - 1,
                       hostScript<EL_096_1815_187>(*this, [](EL_096_1815_187& self, Symbol1copy4_88& host) {
                           self.stop();
                           host.clockEnd();
                       }));
    }
};

// The clock switch: frame 1 on, frame 2 off; its child `timerMc` toggles.
class Symbol81copy_213 final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        addFrameScript(0, hostScript<Symbol81copy_213>(*this, [](Symbol81copy_213& self, Symbol1copy4_88& host) {
                           self.stop();
                           if (auto* button = self.childAs<rt::Sprite>("timerMc")) {
                               makeButton(*button);
                               button->addEventListener(rt::MouseEvent::CLICK, {&self, "toggle"},
                                                        [weak = self.weakAs<Symbol81copy_213>()](rt::Event&) {
                                                            if (auto me = weak.lock())
                                                                me->toggle();
                                                        });
                           }
                           // The flag is static, so the player's choice outlives this clip and is
                           // applied again whenever frame 1 runs. With the flag set, the switch
                           // goes to frame 2 and both clock clips are hidden; with it clear, the
                           // switch stays on frame 1 and both are shown.
                           const bool off = shell::isTruthy(&shell::Main::timerStop1);
                           if (off)
                               self.gotoAndStop(2);
                           for (const char* name : {"timeControl_mc", "timeMc"})
                               if (auto* c = host.getChildByName(name))
                                   c->setVisible(!off);
                       }));
        addFrameScript(1, script<Symbol81copy_213>(*this, [](Symbol81copy_213& self) { self.stop(); }));
    }

    void toggle()
    {
        auto* host = hostOf(this);
        // The frame shown is the switch's state: a click on frame 1 turns the clock off, a click
        // on another frame turns it on.
        if (currentFrame() == 1) {
            shell::Main::timerStop1 = true;
            gotoAndStop(2);
            if (host)
                for (const char* name : {"timeControl_mc", "timeMc"})
                    if (auto* c = host->getChildByName(name))
                        c->setVisible(false);
        } else {
            // The flag has to be cleared before the jump, because frame 1's script reads it. That
            // script also shows the two clock clips again, which is why this branch has no loop of
            // its own.
            shell::Main::timerStop1 = false;
            gotoAndStop(1);
        }
    }
};

// The panel holder: frame 1 runs the level start state; 2-10 open, 11-20 close.
class zc_221 final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        // Each arrival at frame 1 runs init1 again, so sending the holder back here resets the
        // level start state. The holder stops even when there is no restaurant.
        addFrameScript(0, script<zc_221>(*this, [](zc_221& self) {
                           self.stop();
                           if (auto* host = hostOf(&self))
                               host->init1();
                       }));
        // Indexes 9 and 19 are frames 10 and 20, the resting points at the end of opening and of
        // closing. Without the first stop the panel would run straight on into its closing frames.
        addFrameScript(9, script<zc_221>(*this, [](zc_221& self) { self.stop(); }));
        addFrameScript(19, script<zc_221>(*this, [](zc_221& self) { self.stop(); }));
    }
};

// The panel: one page per frame, each page's set-up done by the restaurant.
class PanelPages final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        stop();
        // The page number is captured by value, so each script keeps its own: page 3 is added at
        // index 2 and calls panelPage(3).
        for (int page = 1; page <= 8; ++page)
            addFrameScript(page - 1, script<PanelPages>(*this, [page](PanelPages& self) {
                               self.stop();
                               if (auto* host = hostOf(&self))
                                   host->panelPage(page);
                           }));
    }
};

// A seat: frames 1-4 a customer, frame 5 empty.
class SeatClip final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        stop();
        for (int frame = 1; frame <= Symbol1copy4_88::kEmptySeatFrame; ++frame)
            addFrameScript(frame - 1, hostScript<SeatClip>(*this, [frame](SeatClip& self, Symbol1copy4_88& host) {
                               self.stop();
                               // The empty frame only stops. A customer frame also reports its
                               // seat, whose number is taken from the end of the instance name, so
                               // seat instances have to keep their digit.
                               if (frame != Symbol1copy4_88::kEmptySeatFrame)
                                   host.seatShown(lastDigit(self.name()));
                           }));
    }
};

// The patience timeline of a seated customer.
class PatienceClip final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        // The patience clip sits directly inside its seat, so the parent's name gives the seat
        // number; without a parent the number is 0.
        auto seatOf = [](const rt::DisplayObject& self) { return self.parent() ? lastDigit(self.parent()->name()) : 0; };
        // The three scripts are on frames 565, 763 and 850 and pass 3, 4 and 5. In a seat whose
        // name ends in 2, the first calls lkFun(2, 3, false). The first two do not stop, so the
        // timeline runs on, 198 frames to the second call and 87 more to the third.
        addFrameScript(564, hostScript<PatienceClip>(*this, [seatOf](PatienceClip& self, Symbol1copy4_88& host) {
                           host.lkFun(seatOf(self), 3, false);
                       }));
        addFrameScript(762, hostScript<PatienceClip>(*this, [seatOf](PatienceClip& self, Symbol1copy4_88& host) {
                           host.lkFun(seatOf(self), 4, false);
                       }));
        // Only this last step stops the clip, so that patience does not start over by itself.
        addFrameScript(849, hostScript<PatienceClip>(*this, [seatOf](PatienceClip& self, Symbol1copy4_88& host) {
                           self.stop();
                           host.lkFun(seatOf(self), 5, false);
                       }));
    }
};

// The spawner: frame 10 seats a customer; 110, 135, 163 and 194 may turn back to frame 2.
class SpawnerClip final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        stop();
        // Does not stop, so the playhead goes on from frame 10 towards the turning points below.
        addFrameScript(9, hostScript<SpawnerClip>(*this, [](SpawnerClip&, Symbol1copy4_88& host) { host.createCus(); }));
        for (int frame : {110, 135, 163, 194})
            addFrameScript(frame - 1, hostScript<SpawnerClip>(*this, [frame](SpawnerClip& self, Symbol1copy4_88& host) {
                               // Going back to frame 2 leads through frame 10 again, so every turn
                               // brings another createCus. A turn at 110 makes a round of 109
                               // frames, one at 194 a round of 193; where the restaurant declines,
                               // the clip plays on towards the next point.
                               if (host.spawnerTurnsBack(frame))
                                   self.gotoAndPlay(2);
                           }));
    }
};

// The leave clip: played from frame 2, its frame 25 frees the seat of the customer it left with.
class LKMC final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        addFrameScript(0, script<LKMC>(*this, [](LKMC& self) { self.stop(); }));
        addFrameScript(24, script<LKMC>(*this, [](LKMC& self) {
                           self.stop();
                           // Both properties have to be set on the clip before it reaches this
                           // frame. The serial goes along with the seat number so that the
                           // restaurant can tell which customer the clip belongs to.
                           if (auto* host = hostOf(&self))
                               host->leaveEnd(self.propAs<int>("num"), self.propAs<std::uint64_t>("serial"));
                           // Done with or without a restaurant, so a finished clip does not stay
                           // on the display list. The script's locked pointer keeps self alive
                           // through the removal.
                           if (auto* parent = self.parent())
                               parent->removeChild(&self);
                       }));
    }
};

// A bin of three items of one layer.
template <int Layer>
class BinClip final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        addFrameScript(0, script<BinClip>(*this, [](BinClip& self) {
                           self.stop();
                           for (int n = 1; n <= 3; ++n) {
                               auto* item = self.template childAs<rt::Sprite>("p" + std::to_string(n));
                               // A bin may lack some of its items; the ones present are still
                               // wired.
                               if (!item)
                                   continue;
                               // tgShowHandler receives nothing but the pressed item, so these two
                               // properties carry its identity: p2 in a layer 3 bin has n = 2 and
                               // m = 3.
                               item->setProp("n", n);
                               item->setProp("m", Layer);
                               makeButton(*item);
                               const rt::ListenerKey key{&self, "item"};
                               item->addEventListener(rt::MouseEvent::MOUSE_OVER, key, [](rt::Event& e) {
                                   // currentTarget is the item the listener was added to, so one
                                   // handler without captures serves all three items.
                                   if (auto* target = dynamic_cast<rt::DisplayObject*>(e.currentTarget()))
                                       target->setFilters({rt::Filter::makeGlow({0xFFFF00, 1, 15, 15, 2, 3, false, false})});
                               });
                               // The empty list takes off every filter on the item, not just the
                               // yellow glow.
                               item->addEventListener(rt::MouseEvent::MOUSE_OUT, key, [](rt::Event& e) {
                                   if (auto* target = dynamic_cast<rt::DisplayObject*>(e.currentTarget()))
                                       target->setFilters({});
                               });
                               item->addEventListener(rt::MouseEvent::MOUSE_DOWN, key,
                                                      hostListener<BinClip>(self, [](BinClip&, Symbol1copy4_88& host, rt::Event& e) {
                                                          host.tgShowHandler(dynamic_cast<rt::DisplayObject*>(e.currentTarget()));
                                                      }));
                           }
                       }));
    }
};

// An order bubble: its tick is hidden until the order is served.
class BubbleClip final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        // Hidden by the frame script, so a return to frame 1 hides the tick again for the next
        // order.
        addFrameScript(0, script<BubbleClip>(*this, [](BubbleClip& self) {
                           self.stop();
                           if (auto* tick = self.getChildByName("ok_mc"))
                               tick->setVisible(false);
                       }));
    }
};

// A bubble's content: frame 1 a burger, frame 2 a drink, frame 3 nothing.
class BubbleContent final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        // Both frames share one script that does not pass the frame number; the restaurant gets
        // the clip itself and can read the frame from it.
        for (int frame = 1; frame <= 2; ++frame)
            addFrameScript(frame - 1, hostScript<BubbleContent>(*this, [](BubbleContent& self, Symbol1copy4_88& host) {
                               self.stop();
                               // The names of the two clips above identify the order: content in a
                               // bubble ending in 1, in a seat ending in 3, is drawn with (self,
                               // 3, 1). Without a seat nothing is drawn.
                               auto* bubble = self.parent();
                               auto* seat = bubble ? bubble->parent() : nullptr;
                               if (seat)
                                   host.drawBubbleContent(self, lastDigit(seat->name()), lastDigit(bubble->name()));
                           }));
        addFrameScript(2, script<BubbleContent>(*this, [](BubbleContent& self) { self.stop(); }));
    }
};

// The coin pop of a right serve.
class CoinPop final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        // Frame 1 holds the clip at rest until it is played.
        addFrameScript(0, script<CoinPop>(*this, [](CoinPop& self) { self.stop(); }));
        // Index 2 is frame 3, so coinCall comes two frames after the resting frame and not at the
        // moment of the serve.
        addFrameScript(2, hostScript<CoinPop>(*this, [](CoinPop&, Symbol1copy4_88& host) { host.coinCall(); }));
    }
};

// The coin shop's plus (`next_btn`) and minus (`prev_btn`), on the texts of the panel.
class PlusMinus final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        stop();
        const struct {
            const char* name;
            bool plus;
        } buttons[] = {{"next_btn", true}, {"prev_btn", false}};
        // The buttons are wired once at creation and not by a frame script, so they have to be
        // present by then; a missing one is skipped.
        for (const auto& b : buttons)
            if (auto* button = childAs<rt::Sprite>(b.name)) {
                makeButton(*button);
                // Copied into a local for the listener to capture, since the buttons array is gone
                // when afterCreate returns.
                const bool plus = b.plus;
                button->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, b.name},
                                         hostListener<PlusMinus>(*this, [plus](PlusMinus& self, Symbol1copy4_88& host, rt::Event&) {
                                             // The parent is passed because the texts to change
                                             // belong to the panel around this clip.
                                             if (plus)
                                                 host.plusHandler(self.parent());
                                             else
                                                 host.minusHandler(self.parent());
                                         }));
            }
    }
};

// A page button: a press shows the next (or previous) frame of the clip that holds it.
template <bool Next>
class PageButton final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        stop();
        makeButton(*this);
        m_press = listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<PageButton>()](rt::Event&) {
            auto self = weak.lock();
            // The holder is looked up at the press, so the button turns whichever clip holds it
            // then; a parent that is not a MovieClip has no frames and the press is ignored.
            auto* holder = self ? dynamic_cast<rt::MovieClip*>(self->parent()) : nullptr;
            if (!holder)
                return;
            if (Next)
                holder->nextFrame();
            else
                holder->prevFrame();
        });
    }

private:
    // Kept as a member so that the listener's handle lives as long as the button.
    rt::ListenerHandle m_press;
};

// The menu page's resume button.
class ResumeButton final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        stop();
        makeButton(*this);
        // Without a restaurant hostListener drops the click, so the button then does nothing.
        m_click = listen(rt::MouseEvent::CLICK, hostListener<ResumeButton>(*this, [](ResumeButton&, Symbol1copy4_88& host, rt::Event&) {
                             host.resumeHandler1();
                         }));
    }

private:
    rt::ListenerHandle m_click;
};

// The intro clip after a purchase: frames 2-170, then its play button starts the run.
class IntroClip final : public rt::MovieClip {
public:
    // Counted from 1 like the timeline, so the script below is added at index 169.
    static constexpr int kPlayFrame = 170;
    void afterCreate() override
    {
        MovieClip::afterCreate();
        addFrameScript(0, script<IntroClip>(*this, [](IntroClip& self) { self.stop(); }));
        addFrameScript(kPlayFrame - 1, script<IntroClip>(*this, [](IntroClip& self) {
                           self.stop();
                           // The listener is added only on this frame, so introPlay cannot be
                           // reached from here while the intro is still running.
                           if (auto* play = self.childAs<rt::Sprite>("play_btn"))
                               play->addEventListener(rt::MouseEvent::CLICK, {&self, "play_btn"},
                                                      hostListener<IntroClip>(self, [](IntroClip&, Symbol1copy4_88& host, rt::Event&) {
                                                          host.introPlay();
                                                      }));
                       }));
    }
};

// The help screen's back button: the restaurant's previous frame, the game frame.
class HelpBack final : public rt::MovieClip {
public:
    void afterCreate() override
    {
        MovieClip::afterCreate();
        stop();
        makeButton(*this);
        // Steps the restaurant's own timeline back by one, so the help frame has to stay directly
        // after the game frame.
        m_click = listen(rt::MouseEvent::CLICK, hostListener<HelpBack>(*this, [](HelpBack&, Symbol1copy4_88& host, rt::Event&) {
                             host.prevFrame();
                         }));
    }

private:
    rt::ListenerHandle m_click;
};

using BunBin = BinClip<1>;
using MeatBin = BinClip<2>;
using VegBin = BinClip<3>;
using TopBin = BinClip<4>;
using NextPage = PageButton<true>;
using PrevPage = PageButton<false>;

} // namespace

// The string, not the C++ name, is the key under which a clip's class is found, so it has to match
// the library's symbol class name exactly. The C++ types can be renamed freely.
RT_REGISTER_CLASS(EL_096_1815_187, "EL_096_1815_187");
RT_REGISTER_CLASS(Symbol81copy_213, "Symbol81copy_213");
RT_REGISTER_CLASS(zc_221, "zc_221");
RT_REGISTER_CLASS(PanelPages, "元件1_222");
RT_REGISTER_CLASS(SeatClip, "元件10copy_114");
RT_REGISTER_CLASS(PatienceClip, "元件15copy_116");
RT_REGISTER_CLASS(SpawnerClip, "元件57copy_189");
RT_REGISTER_CLASS(LKMC, "LKMC");
// The four bins are one template under four names; the alias chosen here decides the layer, 1 to
// 4, that its items carry in m.
RT_REGISTER_CLASS(BunBin, "元件27copy_146");
RT_REGISTER_CLASS(MeatBin, "元件31_150");
RT_REGISTER_CLASS(VegBin, "元件35_154");
RT_REGISTER_CLASS(TopBin, "元件39_158");
// Two symbols share each of these classes, so the names are registered in a loop. The makers
// capture nothing, as the object built does not depend on the name; the flag is there to run the
// lambda during static initialization.
static const bool s_bubbles = [] {
    for (const char* name : {"元件23copy2_117", "元件23复制_136"})
        rt::ClassRegistry::instance().add(name, [] { return rt::make<BubbleClip>(); });
    for (const char* name : {"元件21复制_118", "元件21copy_137"})
        rt::ClassRegistry::instance().add(name, [] { return rt::make<BubbleContent>(); });
    return true;
}();
RT_REGISTER_CLASS(CoinPop, "元件40_191");
RT_REGISTER_CLASS(PlusMinus, "元件76_237");
// The two directions are separate types made from one template, so each symbol name fixes which
// way its button turns.
RT_REGISTER_CLASS(NextPage, "元件56_103");
RT_REGISTER_CLASS(PrevPage, "元件58_108");
RT_REGISTER_CLASS(ResumeButton, "元件75复制_234");
RT_REGISTER_CLASS(IntroClip, "元件82_1_243");
RT_REGISTER_CLASS(HelpBack, "元件75复制2_105");

} // namespace modes::serving
