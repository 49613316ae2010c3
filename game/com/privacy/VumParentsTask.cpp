/*
 * Shows an arithmetic question with one right number among the answer buttons and records the
 * outcome in `state`. afterCreate loads the clip and draws the first task; a press then goes to
 * answer, which either settles the state or draws again through newTask. Scripts follow the
 * progress by reading `state` and can choose the kind of task and the number of errors allowed. If
 * the library lacks the clip, no task is drawn and no answer is taken.
 */
#include "game/com/privacy/VumParentsTask.h"

#include "runtime/core/Random.h"
#include "runtime/core/Services.h"
#include "runtime/display/Events.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"

#include <string>

namespace com::privacy {
namespace {

int whole(double d) { return int(d); }

rt::TextField* field(rt::DisplayObjectContainer* c, std::string_view name)
{
    return c ? c->childAs<rt::TextField>(name) : nullptr;
}

void put(rt::TextField* f, const std::string& text)
{
    if (f)
        f->setText(text);
}

} // namespace

void VumParentsTask::afterCreate()
{
    VumEf::afterCreate();
    if (auto* library = rt::services().library; library && library->exists("McParentsTask"))
        m_mc = library->createAs<rt::MovieClip>("McParentsTask");
    if (!m_mc)
        return;
    m_mc->setName("mc");
    addChild(m_mc);
    if (auto* wrong = field(m_mc.get(), "txt_wrong"))
        wrong->setVisible(false);
    // Listens on the inner clip, which a bubbling press reaches before the element itself, so
    // `state` is already up to date when the base runs the onPress commands. This handle is
    // separate from the private one of the same name in VumEf.
    m_press = m_mc->listen(rt::MouseEvent::MOUSE_DOWN, [weak = weakAs<VumParentsTask>()](rt::Event& e) {
        if (auto self = weak.lock())
            self->answer(e);
    });
    newTask();
}

void VumParentsTask::newTask()
{
    if (!m_mc)
        return;
    auto* task = field(m_mc.get(), "txt_task");
    auto* x = field(m_mc.get(), "txt_X");
    int lo = 0, span = 100;
    if (m_version == 2) {
        // The hidden number is 11 to 60 and the first is at most 38 more, so the difference is
        // never negative. With both random values at 0.5, missing is 36, first is int(36 + 19.5) =
        // 55 and the text reads "55 - X = 19".
        const int missing = whole(11 + rt::random() * 50);
        const int first = whole(missing + rt::random() * 39);
        result = missing;
        put(task, std::to_string(first) + " - " + "X" + " = " + std::to_string(first - missing));
        put(x, "X=?");
        // Placed relative to the X field and not to its own last position, so switching versions
        // back and forth does not make it drift.
        if (task && x)
            task->setY(x->y() - 70);
        lo = 11;
        span = 89;
    } else {
        // Both factors are 1 to 9, so the product is 1 to 81, inside the 0 to 99 range of the
        // other captions.
        const int left = whole(1 + rt::random() * 9);
        const int right = whole(1 + rt::random() * 9);
        result = left * right;
        put(task, std::to_string(left) + " x " + std::to_string(right) + " = ");
        put(x, "");
        if (task && x)
            task->setY(x->y() - 35);
    }
    for (int i = 5; i >= 0; --i)
        if (auto* b = m_mc->childAs<rt::DisplayObjectContainer>("b" + std::to_string(i)))
            if (auto* caption = field(b, "txt")) {
                // With the caption deaf to the mouse, the press has the button as its target,
                // which answer relies on when it looks for "txt" inside the target.
                caption->setMouseEnabled(false);
                caption->setText(std::to_string(lo + whole(rt::random() * span)));
            }
    // Written last, over one of the random captions. Another button may show the same number by
    // chance, and it is then accepted too, since answer compares numbers and not buttons.
    const int pick = whole(rt::random() * 6);
    if (auto* b = m_mc->childAs<rt::DisplayObjectContainer>("b" + std::to_string(pick)))
        put(field(b, "txt"), std::to_string(result));
}

void VumParentsTask::answer(rt::Event& event)
{
    auto* button = dynamic_cast<rt::MovieClip*>(event.target());
    auto* caption = button ? field(button, "txt") : nullptr;
    // Presses that hit something without a "txt" field inside, such as the task text, are not
    // counted as answers.
    if (!caption || isDisposed())
        return;
    if (toInt(ConsentValue(caption->text())) == result && !caption->text().empty()) {
        state = 1;
        return;
    }
    // The count runs on across tasks, as newTask does not clear it. With errorMax at 2 the first
    // wrong answer gives state 2 and a new task, and the second gives state 3.
    ++errorK;
    if (errorK < errorMax) {
        state = 2;
        if (auto* wrong = field(m_mc.get(), "txt_wrong"))
            wrong->setVisible(true);
        newTask();
    } else {
        state = 3;
    }
}

void VumParentsTask::setVersion(int version)
{
    // Other numbers keep the present version but still redraw the task.
    if (version == 1 || version == 2)
        m_version = version;
    newTask();
}

void VumParentsTask::dispose()
{
    m_press.reset();
    if (m_mc) {
        removeChild(m_mc.get());
        m_mc.reset();
    }
    VumEf::dispose();
}

rt::DisplayObject* VumParentsTask::scriptChild(std::string_view name) { return name == "mc" ? m_mc.get() : nullptr; }

MaybeValue VumParentsTask::scriptGet(std::string_view name)
{
    if (name == "state")
        return std::int32_t(state);
    if (name == "result")
        return std::int32_t(result);
    if (name == "errorK")
        return std::int32_t(errorK);
    if (name == "errorMax")
        return std::int32_t(errorMax);
    if (name == "version")
        return std::int32_t(m_version);
    return VumEf::scriptGet(name);
}

bool VumParentsTask::scriptSet(std::string_view name, const ConsentValue& value)
{
    if (name == "version") {
        setVersion(toInt(value));
        return true;
    }
    if (name == "errorMax") {
        errorMax = toInt(value);
        return true;
    }
    if (name == "state") {
        state = toInt(value);
        return true;
    }
    return VumEf::scriptSet(name, value);
}

} // namespace com::privacy
