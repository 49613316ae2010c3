/*
 * Lets the user pick a year by dragging or by holding a button. Setup waits until the element is
 * on the stage; from then on presses only set the mode, and everyFrame turns the mode into
 * movement, collecting it in m_accumulator until it is enough for one step. step changes yearUser
 * and redraws the three lines. A release anywhere on the stage returns the mode to Idle.
 */
#include "game/com/privacy/VumScroll.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"

#include <cmath>
#include <ctime>

namespace com::privacy {
namespace {

int yearNow()
{
    auto* clock = rt::services().clock;
    const double ms = clock ? clock->dateMs() : 0;
    const std::time_t t = std::time_t(std::floor(ms / 1000));
    std::tm local{};
    if (!localtime_r(&t, &local))
        return 2018;
    // tm_year counts from 1900, so 124 means 2024.
    return local.tm_year + 1900;
}

} // namespace

void VumScroll::afterCreate()
{
    VumEf::afterCreate();
    m_added = listen(rt::Event::ADDED_TO_STAGE, [weak = weakAs<VumScroll>()](rt::Event&) {
        // An element can be added to the stage more than once, and m_setUp keeps a second clip and
        // second listeners from being made.
        if (auto self = weak.lock(); self && !self->m_setUp && !self->isDisposed())
            self->setUp();
    });
}

void VumScroll::setUp()
{
    m_setUp = true;
    if (auto* library = rt::services().library; library && library->exists("McScroll"))
        m_mc = library->createAs<rt::MovieClip>("McScroll");
    if (!m_mc)
        return;
    m_mc->setName("mc");
    addChild(m_mc);
    auto weak = weakAs<VumScroll>();
    m_frame = listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->everyFrame();
    });
    // Listens on the stage because the pointer may have left the element by the time it is
    // released; otherwise the wheel would go on turning.
    if (auto* s = stage())
        m_release = s->listen(rt::MouseEvent::MOUSE_UP, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->m_mode = Mode::Idle;
        });
    auto button = [&](const char* name, Mode mode, int shift) {
        auto* b = m_mc->getChildByName(name);
        if (!b)
            return rt::ListenerHandle{};
        return b->listen(rt::MouseEvent::MOUSE_DOWN, [weak, mode, shift](rt::Event&) {
            if (auto self = weak.lock(); self && !self->isDisposed()) {
                self->m_mode = mode;
                self->m_accumulator = 0;
                // The first step comes with the press itself, and everyFrame adds the repeats
                // while the button is held.
                self->step(shift);
            }
        });
    };
    m_up = button("btnUp", Mode::Up, -1);
    m_down = button("btnDown", Mode::Down, +1);
    m_currentYear = yearNow();
    // Worked out here from the real year, so an ageAdult set before the element was on the stage
    // still counts. In 2024 with 18 this gives 2006.
    yearUser = m_currentYear - ageAdult;
    firstDisplay();
}

double VumScroll::pointerY() const
{
    const auto* s = stage();
    return s ? s->pointer().y : 0;
}

void VumScroll::takePress(rt::Event&)
{
    if (m_mode != Mode::Idle || !m_mc)
        return;   // A press on a button reaches the element after the button.
    m_mode = Mode::Drag;
    m_accumulator = 0;
    m_anchor = pointerY();
}

void VumScroll::everyFrame()
{
    switch (m_mode) {
    case Mode::Idle: return;
    // The distance from the anchor is added in every frame, so a pointer held further away steps
    // sooner. Held 10 above the anchor, the sum goes 10, 20, 30 and the third frame steps.
    case Mode::Drag: m_accumulator += m_anchor - pointerY(); break;
    case Mode::Up: m_accumulator += kButtonSpeed; break;
    case Mode::Down: m_accumulator -= kButtonSpeed; break;
    }
    // The sum must exceed 21, so a held button at 3 a frame steps on the eighth frame, at 24.
    // Moving the anchor to the pointer makes a drag that stands still stop after its step.
    if (m_accumulator > kSensitivity) {
        m_accumulator = 0;
        m_anchor = pointerY();
        step(-1);
    } else if (m_accumulator < -kSensitivity) {
        m_accumulator = 0;
        m_anchor = pointerY();
        step(+1);
    }
}

void VumScroll::step(int shift)
{
    // Before any move the centre line shows dashes with yearUser above it, so a step up needs no
    // change of year. A step down goes to the year shown below the dashes.
    if (!yearMoved && shift == -1)
        shift = 0;   // The first step up brings the default year into the centre.
    yearMoved = true;
    yearUser = std::min(yearUser + shift, m_currentYear);
    display();
}

void VumScroll::display()
{
    auto* txt = m_mc ? m_mc->childAs<rt::TextField>("txt") : nullptr;
    if (!txt)
        return;
    // At the current year the third line stays blank, as a later year cannot be chosen.
    const std::string next = yearUser + 1 > m_currentYear ? "" : std::to_string(yearUser + 1);
    txt->setText(std::to_string(yearUser - 1) + "\n" + std::to_string(yearUser) + "\n" + next + "\n");
}

void VumScroll::firstDisplay()
{
    auto* txt = m_mc ? m_mc->childAs<rt::TextField>("txt") : nullptr;
    if (txt)
        txt->setText(std::to_string(yearUser) + "\n---\n" + std::to_string(yearUser + 1) + "\n");
}

void VumScroll::setAgeAdult(int age)
{
    ageAdult = age;
    yearUser = m_currentYear - age;
    firstDisplay();
}

void VumScroll::dispose()
{
    // The handles go first, so that no listener, the one on the stage included, calls in while the
    // clip is taken away.
    m_added.reset();
    m_frame.reset();
    m_release.reset();
    m_up.reset();
    m_down.reset();
    m_mode = Mode::Idle;
    if (m_mc) {
        removeChild(m_mc.get());
        m_mc.reset();
    }
    VumEf::dispose();
}

rt::DisplayObject* VumScroll::scriptChild(std::string_view name) { return name == "mc" ? m_mc.get() : nullptr; }

MaybeValue VumScroll::scriptGet(std::string_view name)
{
    if (name == "userAge")
        return std::int32_t(userAge());
    if (name == "yearUser")
        return std::int32_t(yearUser);
    if (name == "yearMoved")
        return yearMoved;
    if (name == "ageAdult")
        return std::int32_t(ageAdult);
    return VumEf::scriptGet(name);
}

bool VumScroll::scriptSet(std::string_view name, const ConsentValue& value)
{
    if (name == "ageAdult") {
        setAgeAdult(toInt(value));
        return true;
    }
    if (name == "yearMoved") {
        // Setting it to false makes the next step up show yearUser in the centre again without
        // changing it.
        yearMoved = toBool(value);
        return true;
    }
    return VumEf::scriptSet(name, value);
}

} // namespace com::privacy
