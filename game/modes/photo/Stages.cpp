/*
 * Tells three stages as frame scripts on designer timelines. PhotoStage::afterCreate takes a
 * clip's engine options first and then calls its scripts(). The scripts mostly alternate: one arms
 * a gesture, at which the timeline waits, and the frames after it start or stop sounds, show the
 * chosen kinds and reset the chef's face. The last script calls finish(), which brings up the
 * container's popup. A looping sound is ended by a later script, so its name must also be in the
 * clip's cleanup list for a player who leaves in between.
 */
#include "game/modes/photo/Stages.h"

#include "game/modes/photo/PhotoSupport.h"
#include "runtime/display/Events.h"
#include "runtime/library/ClassRegistry.h"

namespace photo {

// Built once and returned by reference; a stage that needs more names adds them to its own copy.
const std::vector<std::string>& sharedCleanupSounds()
{
    static const std::vector<std::string> names = {"Shijian", "Bingxiang", "Tan", "DianJi", "Xiao", "win2", "XiaoJi"};
    return names;
}

// --- Preparation ---

EngineOptions PreparationStage::engineOptions() const
{
    EngineOptions o;
    // Holds every sound this stage loops, so none of them plays on when the stage is left halfway.
    o.cleanupSounds = {"JiaoBan", "Bingxiang", "Tan", "Jidan", "Yeti", "win2", "Dao", "Ca2"};
    return o;
}

void PreparationStage::scripts()
{
    auto faceReset = [](PhotoStage& s) {
        s.engine().faceNeutral();
        s.engine().feedbackNone();
    };
    // The timeline holds the same preparation twice, 321 frames apart: F(7) is frame 7 in the
    // first pass and 328 in the second. The tests on pass mark where the two halves differ, and
    // pass is also the index into ToolMain.oneArr, so each half shows its own burger's kind.
    for (int pass = 0; pass < 2; ++pass) {
        const int o = 321 * pass;
        auto F = [o](int frame) { return frame + o; };
        if (pass == 0)
            at(1, [](PhotoStage& s) {
                s.engine().onGoToTimeline("aa");
                s.setUpChef();
                s.engine().reset(true);
            });
        else {
            // Frame 322 is the second half's F(1). The chef and the engine are already set up, so
            // only the tap is armed, and the face is reset one frame later.
            at(322, [](PhotoStage& s) { s.engine().onGoToTimeline("aa"); });
            at(323, faceReset);
        }
        // The pattern for the ingredients: the drag holds the timeline on F(7), its completion
        // plays on into the loop on F(8), and F(19) ends the sound just before F(20) arms the next
        // drag. Moving one of these frames means moving its neighbours too.
        at(F(7), [](PhotoStage& s) { s.engine().onOneTargetDownUp("btn3"); });
        at(F(8), [](PhotoStage&) { loopSound("Yeti"); });
        at(F(19), [](PhotoStage&) { stopSound("Yeti"); });
        at(F(20), [](PhotoStage& s) { s.engine().onOneTargetDownUp("btn4"); });
        at(F(21), [](PhotoStage&) { loopSound("Dao"); });
        at(F(33), [](PhotoStage&) { stopSound("Dao"); });
        at(F(34), [](PhotoStage& s) { s.engine().onOneTargetDownUp("btn1"); });
        at(F(35), [](PhotoStage&) { loopSound("Dao"); });
        at(F(47), [](PhotoStage&) { stopSound("Dao"); });
        at(F(48), [](PhotoStage& s) { s.engine().onOneTargetDownUp("btn0", "gensui2"); });
        at(F(49), [](PhotoStage&) { playSoundOnce("Jidan"); });
        at(F(58), [](PhotoStage&) { stopSound("Jidan"); });
        at(F(59), [](PhotoStage& s) { s.engine().onOneTargetDownUp("btn2"); });
        at(F(74), [](PhotoStage& s) { s.engine().onOneTargetDownUp("btn5"); });
        at(F(96), [](PhotoStage& s) {
            s.engine().onGoToTimeline("aa");
            s.engine().feedbackNone();
        });
        at(F(102), [faceReset](PhotoStage& s) {
            loopSound("JiaoBan");
            faceReset(s);
        });
        at(F(141), [](PhotoStage&) { stopSound("JiaoBan"); });
        at(F(146), [](PhotoStage& s) { s.engine().onGoToTimeline("aa"); });
        at(F(147), [faceReset, pass](PhotoStage& s) {
            loopSound("Yeti");
            if (pass == 0)
                faceReset(s);
        });
        at(F(167), [faceReset, pass](PhotoStage& s) {
            stopSound("Yeti");
            if (pass == 0)
                loopSound("Ca2");
            else
                faceReset(s);
        });
        if (pass == 1)
            at(488, [](PhotoStage&) { loopSound("Ca2"); });
        at(F(206), [](PhotoStage&) { stopSound("Ca2"); });
        at(F(232), [](PhotoStage& s) { s.engine().onlv515(); });
        at(F(244), [faceReset, pass](PhotoStage& s) {
            s.showKind("mc", kindAt(pass));
            faceReset(s);
        });
        at(F(257), [](PhotoStage& s) { s.engine().onl5(); });
        at(F(258), [](PhotoStage& s) {
            playSoundOnce("Bingxiang");
            s.engine().moveObj("Tan");
        });
        at(F(259), [faceReset, pass](PhotoStage& s) {
            s.showKind("mc1.mc", kindAt(pass));
            if (pass == 0)
                faceReset(s);
        });
        at(F(265), [](PhotoStage& s) { s.engine().onl5(); });
        at(F(266), [](PhotoStage& s) {
            playSoundOnce("Bingxiang");
            s.engine().onGoToTimeline("aa");
        });
        at(F(267), [faceReset, pass](PhotoStage& s) {
            s.showKind("mc2.mc", kindAt(pass));
            faceReset(s);
        });
        at(F(299), [](PhotoStage& s) { s.engine().onl5(); });
        at(F(300), [pass](PhotoStage& s) {
            // isEff is off only for the drag armed on this frame. The timeline waits here until
            // that drag is done, and F(301) turns the flag on again.
            s.engine().isEff = false;
            playSoundOnce("Bingxiang");
            s.engine().onOneTargetDownUp("aa", "", "hit");
            s.showKind("aa.mc", kindAt(pass));
        });
        at(F(301), [pass](PhotoStage& s) {
            s.engine().isEff = true;
            s.showKind("mc2.mc", kindAt(pass));
        });
        // "kind 1" and "kind 2" of the two passes: oneArr[0] and oneArr[1].
        at(F(309), [faceReset, pass](PhotoStage& s) {
            s.showKind(pass == 0 ? "mc3" : "mc4", kindAt(pass));
            faceReset(s);
        });
        at(F(320), [](PhotoStage& s) { s.engine().onl5(); });
    }
    // Ends the first half with a praise and no win popup, since the second half begins on the next
    // frame. Its counterpart is 642 = 321 + 321, which ends the stage.
    at(321, [](PhotoStage& s) {
        playSoundOnce("Bingxiang");
        s.engine().faceNeutral();
        s.engine().praise();
    });
    at(642, [](PhotoStage& s) { s.finish(); });
}
RT_REGISTER_CLASS(PreparationStage, "元件1copy2_1038");

// --- Cutting ---

EngineOptions CuttingStage::engineOptions() const
{
    EngineOptions o;
    // Added to swipeEndFace, which stays on by default, so a finished swipe resets both the face
    // and the feedback.
    o.swipeEndClearsFeedback = true;
    o.cleanupSounds = sharedCleanupSounds();
    return o;
}

void CuttingStage::scripts()
{
    auto drag = [](PhotoStage& s) { s.engine().onOneTargetDownUp("aa", "", "hit"); };
    // Makes one script for each sound name. Only the pointer is captured, so the name must be a
    // string literal or something else that lives as long as the clip.
    auto swipe = [](const char* sound) { return [sound](PhotoStage& s) { s.engine().moveObj(sound); }; };
    auto tap = [](PhotoStage& s) { s.engine().onGoToTimeline("aa"); };
    at(1, [drag](PhotoStage& s) {
        s.engine().reset(false);
        drag(s);
        s.setUpChef();
    });
    for (int f : {8, 15, 40, 47})
        at(f, swipe("Qie"));
    for (int f : {20, 52, 77})
        at(f, tap);
    // Five cuts follow each tap: the start 21 arms a swipe on each frame from 21 to 25, right
    // after the tap on 20, and the starts 53 and 78 do the same after 52 and 77.
    for (int first : {21, 53, 78})
        for (int f = first; f < first + 5; ++f)
            at(f, swipe("Qie2"));
    for (int f : {27, 59})
        at(f, swipe("Tan"));
    for (int f : {34, 70, 84})
        at(f, drag);
    at(98, [](PhotoStage& s) { s.finish(); });
}
RT_REGISTER_CLASS(CuttingStage, "元件14copy2_1107");

// --- Frying ---

EngineOptions FryingStage::engineOptions() const
{
    EngineOptions o;
    // Here the face is reset when a tap is pressed or a swipe is armed, and the end of a swipe
    // leaves it as it is.
    o.tapPressResetsFace = true;
    o.swipeArmResetsFace = true;
    o.swipeEndFace = false;
    // Copies the shared list, so the two names added below stay with this stage.
    o.cleanupSounds = sharedCleanupSounds();
    o.cleanupSounds.push_back("Yeti");
    o.cleanupSounds.push_back("Zha");
    return o;
}

void FryingStage::scripts()
{
    auto drag = [](const char* item) { return [item](PhotoStage& s) { s.engine().onOneTargetDownUp(item, "", "hit"); }; };
    auto tap = [](PhotoStage& s) { s.engine().onGoToTimeline("aa"); };
    auto swipe = [](PhotoStage& s) { s.engine().moveObj(); };
    auto loop = [](const char* name) { return [name](PhotoStage&) { loopSound(name); }; };
    auto silence = [](const char* name) { return [name](PhotoStage&) { stopSound(name); }; };
    at(1, [](PhotoStage& s) {
        s.engine().onOneTargetDownUp("aa", "gensui2", "hit");
        s.engine().reset(false);
        s.setUpChef();
    });
    // The sound fills the stretch between the drag on frame 1 and the one on 31.
    at(2, loop("Yeti"));
    at(30, silence("Yeti"));
    for (int f : {31, 155, 245, 371, 389})
        at(f, drag("aa"));
    for (int f : {38, 179, 253, 395})
        at(f, tap);
    // Each tap is followed by the frying loop on the next frame, as with 38 and 39. It sounds from
    // 39 to 131, 180 to 222, 254 to 346 and 396 to 488, and keeps sounding while the timeline
    // waits for a swipe in between. Each stop comes one frame after the gesture that ends that
    // stretch.
    for (int f : {39, 180, 254, 396})
        at(f, loop("Zha"));
    for (int f : {80, 130, 221, 295, 345, 437})
        at(f, swipe);
    for (int f : {131, 222, 346, 488})
        at(f, silence("Zha"));
    at(168, [](PhotoStage&) { playSoundOnce("Jidan"); });
    // This drag carries `bing` instead of `aa`, and completing it leads to frame 488, where the
    // last frying loop ends.
    at(487, drag("bing"));
    at(498, [](PhotoStage& s) { s.finish(); });
}
RT_REGISTER_CLASS(FryingStage, "元件15copy2_1125");

} // namespace photo
