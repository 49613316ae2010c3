// Frame 4: cooking the fillings. The two kinds chosen in the preparation are fried one after
// the other: a drag into the pan, a rub that fills a progress bar, a 500 ms pause and a swipe
// onto the plate. The chef and the feedback are the container's.
#include "game/modes/photo/FillingStage.h"

#include "game/modes/photo/StageContainer.h"
#include "game/modes/photo/Stages.h"
#include "runtime/core/Scheduler.h"
#include "runtime/library/ClassRegistry.h"

#include <tuple>

namespace photo {

// Nothing here finds the chef or feedback among this stage's own children, so faceClip redirects
// the engine's lookups to the container.
EngineOptions FillingStage::engineOptions() const
{
    EngineOptions o;
    o.dragItemFrame2 = false;
    o.dragArmResetsFace = true;
    o.swipeEndFace = false;
    o.rubStep = 2;
    o.rubArmFace = false;
    o.rubEndFace = false;
    o.rubEndSound = true;
    // HolderChild has to agree with rub(), which points curMC at the same child "mc" of the
    // holder.
    o.rubProgress = RubProgress::HolderChild;
    o.cleanupSounds = sharedCleanupSounds();
    // The lambda keeps a bare this, so these options must not be used after the stage is gone. It
    // gives null without a container, which faceNeutral() and feedbackNone() accept by doing
    // nothing.
    o.faceClip = [this](const char* name) -> rt::MovieClip* {
        auto* box = container();
        return box ? box->childAs<rt::MovieClip>(name) : nullptr;
    };
    return o;
}

void FillingStage::rub(const char* holder)
{
    engine().onl5(holder);
    // rubArmFace is off, so onl5() leaves both face and feedback alone; this resets the feedback
    // and keeps the chef's expression.
    engine().feedbackNone();
    if (auto* clip = childAs<rt::MovieClip>(holder))
        if (auto* progress = clip->childAs<rt::MovieClip>("mc"))
            engine().curMC = progress->weakAs<rt::DisplayObject>();
}

void FillingStage::pause(int kind)
{
    stop();
    showKind("mc", kind);
    if (auto* cooked = childAs<rt::MovieClip>("mc"))
        if (auto* steam = cooked->childAs<rt::MovieClip>("mc"))
            steam->gotoAndPlay(2);
    auto& e = engine();
    // One timer at most may be pending, or a leftover one would play the clip on too early.
    if (e.timeID)
        rt::clearTimeout(e.timeID);
    // The id is kept in the engine so that its distory() or destructor cancels the pause; the weak
    // capture covers a stage that dies first.
    e.timeID = rt::setTimeout(
        [weak = weakAs<FillingStage>()] {
            if (auto self = weak.lock()) {
                self->engine().timeID = 0;
                self->play();
            }
        },
        kPauseMs);
}

void FillingStage::scripts()
{
    // Member pointers are stored instead of values because the ids are read from the stage when a
    // frame runs, after frame 1 has set them. The vector copy is needed since the initializer
    // list's storage does not outlive the call.
    auto kinds = [](std::initializer_list<std::pair<const char*, int FillingStage::*>> list) {
        return [list = std::vector(list)](PhotoStage& s) {
            auto& self = static_cast<FillingStage&>(s);
            for (auto [name, id] : list)
                self.showKind(name, self.*id);
        };
    };
    at(1, [](PhotoStage& s) {
        auto& self = static_cast<FillingStage&>(s);
        std::tie(self.id1, self.id2) = self.startTwoBurgers("mc1", "mc2", "mc1");
    });
    at(2, kinds({{"mc1", &FillingStage::id1}, {"mc2", &FillingStage::id2}}));
    // Both kinds share four steps: rub, pause, swipe, show. The first uses frames 13 to 16 with
    // id1, the second 38 to 41 with id2.
    for (auto [first, id] : {std::pair{13, &FillingStage::id1}, {38, &FillingStage::id2}}) {
        at(first, [id](PhotoStage& s) {
            auto& self = static_cast<FillingStage&>(s);
            self.stop();
            self.showKind("mc3", self.*id);
            self.rub("mc3");
        });
        at(first + 1, [id](PhotoStage& s) {
            auto& self = static_cast<FillingStage&>(s);
            self.pause(self.*id);
        });
        at(first + 2, [id](PhotoStage& s) {
            auto& self = static_cast<FillingStage&>(s);
            self.stop();
            self.showKind("mc", self.*id);
            self.engine().moveObj("Tan");
        });
        at(first + 3, kinds({{"mc", id}}));
    }
    at(21, kinds({{"mc4", &FillingStage::id1}}));
    at(26, [](PhotoStage& s) {
        auto& self = static_cast<FillingStage&>(s);
        self.showKind("mc4", self.id1);
        self.showKind("mc7", self.id2);
        // With no follower named, "mc7" itself is dragged; a hit plays on from frame 27.
        self.engine().onOneTargetDownUp("mc7", "", "hit");
    });
    at(27, kinds({{"mc3", &FillingStage::id2}, {"mc4", &FillingStage::id1}}));
    at(46, kinds({{"mc6", &FillingStage::id2}}));
    at(50, [](PhotoStage& s) { s.finish(); });
}
RT_REGISTER_CLASS(FillingStage, "元件16copy_1161");

} // namespace photo
