/*
 * Attaches behaviour to frames of a clip: deferred actions, looping sounds, the tap-and-drop aid
 * and the closing menu event. The methods that take a label first pass it through
 * getFrameIndexByLabel, which gives an index from 0, whereas currentFrame() counts from 1. The
 * clip holds the installed callbacks, so those that need the clip refer to it weakly to avoid a
 * cycle.
 */
#include "game/com/drelm/webgame/utils/FrameUtils.h"

#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "game/com/drelm/webgame/common/MusicController.h"
#include "game/com/drelm/webgame/utils/FetchGoodHelp1.h"
#include "game/com/drelm/webgame/utils/IndexBoxHelp.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/MovieClip.h"
#include "runtime/sound/Mixer.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

#include <algorithm>

namespace com::drelm::webgame::utils {
namespace {

std::shared_ptr<rt::DisplayObject> childPtr(const rt::MovieClip& clip, std::string_view name)
{
    auto* child = clip.getChildByName(name);
    return child ? child->sharedSelf() : nullptr;
}

} // namespace

std::string FrameRef::toString() const
{
    if (auto* i = index())
        return std::to_string(*i);
    if (auto* l = label())
        return *l;
    return "null";
}

// Turns a label or an index into a frame index within the clip. With 10 frames, a label on frame 4
// gives 3, while an unknown label or the index 12 is logged and gives 9, the last frame.
int FrameUtils::getFrameIndexByLabel(const rt::MovieClip& clip, const FrameRef& label)
{
    const int last = clip.totalFrames() - 1;
    int index = -1;
    if (const int* i = label.index())
        index = *i;
    else if (const std::string* text = label.label()) {
        // Label frames count from 1, hence the subtraction. An unknown label leaves index at -1
        // for the fallback below.
        if (auto frame = clip.frameForLabel(*text))
            index = *frame - 1;
    } else
        rt::log("[FrameUtils],the label is not int or string");
    // Other negative indexes are not logged: -3 passes this test and is clamped to 0.
    if (index == -1 || index > last) {
        rt::log("[FrameUtils],the frame label is not exist:" + label.toString() + "  frame:" + std::to_string(index));
        index = last;
    }
    return std::clamp(index, 0, last);
}

void FrameUtils::frameHandler(rt::MovieClip& clip, const FrameRef& label,
                              std::shared_ptr<handler::IHandlerAction> handler)
{
    // The label is resolved now, at installation, not when the frame is reached.
    const int index = getFrameIndexByLabel(clip, label);
    clip.addFrameScript(index, [handler = std::move(handler)] {
        // The handler is not disposed after the call, so it can run again if the script does.
        if (handler)
            handler->excute();
    });
}

// 1. A sound that the assets lack is logged and nothing is installed.
// 2. Each frame: on the start frame the sound starts again from its beginning (10 loops); on
//    the end frame it stops and the check ends; the playing sound follows bgIsRunning.
void FrameUtils::playSound(rt::MovieClip& clip, std::string_view soundClassName, const FrameRef& startLabel,
                           const FrameRef& endLabel)
{
    // Both labels are resolved before the sound is checked, so a bad label is logged even when the
    // sound is missing.
    const int start = getFrameIndexByLabel(clip, startLabel);
    const int end = getFrameIndexByLabel(clip, endLabel);
    auto* mixer = rt::services().mixer;
    auto sound = mixer ? mixer->sound(soundClassName) : nullptr;
    if (!sound || sound->isMissing()) {
        rt::log("the music class name is not exist:" + std::string(soundClassName));
        return;
    }
    // Shared state lets the callback keep its channel between frames and end its own listening.
    struct Check {
        std::shared_ptr<rt::SoundChannel> channel;
        rt::ListenerHandle handle;
    };
    auto check = std::make_shared<Check>();
    // The clip holds the check through its listener; the check holds the clip weakly.
    check->handle = clip.listen(rt::Event::ENTER_FRAME, [check, weakClip = clip.weakAs<rt::MovieClip>(), sound, start,
                                                         end](rt::Event&) {
        auto c = weakClip.lock();
        if (!c)
            return;
        const int index = c->currentFrame() - 1;
        if (index == start) {
            // The earlier channel is stopped first, or the old and new playback would overlap.
            if (check->channel)
                check->channel->stop();
            check->channel = sound->play(0, 10);
        }
        // If both labels resolve to the same frame, as two unknown ones do on the last frame, the
        // sound is started and stopped in the same pass.
        if (index == end) {
            if (check->channel)
                check->channel->stop();
            // The reset may release this callback and its captures, so nothing may follow but the
            // return.
            check->handle.reset();
            return;
        }
        // Setting the volume on each pass lets a change of bgIsRunning take effect while the sound
        // keeps running.
        if (check->channel)
            check->channel->setVolume(common::MusicController::getInstance().bgIsRunning ? 1 : 0);
    });
}

void FrameUtils::FetchAndPutDown(rt::MovieClip& clip, const FrameRef& label, std::string indexName,
                                 std::string targetName, int moveFrame,
                                 std::shared_ptr<handler::IHandlerAction> endHandler, std::string tiltMode)
{
    const int index = getFrameIndexByLabel(clip, label);
    clip.addFrameScript(index, [weakClip = clip.weakAs<rt::MovieClip>(), indexName = std::move(indexName),
                                targetName = std::move(targetName), moveFrame, endHandler = std::move(endHandler),
                                tiltMode = std::move(tiltMode)] {
        auto c = weakClip.lock();
        if (!c)
            return;
        c->stop();
        // Children are looked up when the script runs, because the timeline may place them only on
        // that frame.
        auto good = childPtr(*c, indexName);
        auto target = childPtr(*c, targetName);
        auto shadow = childPtr(*c, indexName + "_shadow");
        // The index box is handled before the check for missing children, so it moves on even when
        // nothing can be armed. A moveFrame of 0 or less leaves it alone.
        if (moveFrame > 0)
            if (auto* box = c->childAs<rt::MovieClip>("IndexBox"))
                IndexBoxHelp::create()->setInit(*box, moveFrame);
        if (!good || !target) {
            rt::logf("[FrameUtils] {} has no child \"{}\"", c->name(), !good ? indexName : targetName);
            return;
        }
        // The new aid is not stored: its listener on the good keeps it alive. The handler is
        // passed as a copy, so the script still has it if it runs again.
        FetchGoodHelp1::create()->setInit(good.get(), target.get(), shadow.get(), endHandler, tiltMode);
    });
}

void FrameUtils::nextStepShowMenu(rt::MovieClip& clip, std::function<void()> endCallback)
{
    // Script indexes start at 0, so a clip of 10 frames gets its script at 9.
    clip.addFrameScript(clip.totalFrames() - 1,
                        [weakClip = clip.weakAs<rt::MovieClip>(), endCallback = std::move(endCallback)] {
                            // The callback runs before the clip is locked. If it releases the
                            // clip, the stop is skipped but the menu event still goes out.
                            if (endCallback)
                                endCallback();
                            if (auto c = weakClip.lock())
                                c->stop();
                            API::eventListener().send(common::GameType::MENU_CHANGE, 1, std::string("add"));
                        });
}

} // namespace com::drelm::webgame::utils
