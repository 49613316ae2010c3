// Frame 5: assembling the burgers.
#include "game/modes/photo/AssemblyStage.h"

#include "runtime/library/ClassRegistry.h"

#include <string>
#include <tuple>

namespace photo {

EngineOptions AssemblyStage::engineOptions() const
{
    EngineOptions o;
    o.dragItemFrame2 = false;
    o.rubStep = 2;
    o.rubEndFace = false;
    o.rubEndSound = true;
    o.cleanupSounds = sharedCleanupSounds();
    return o;
}

void AssemblyStage::showBurgerParts(int kind)
{
    for (const char* path : {"mc1.mc1", "mc1.mc2", "mc1.mc3"})
        showKind(path, kind);
}

void AssemblyStage::scripts()
{
    auto self = [](PhotoStage& s) -> AssemblyStage& { return static_cast<AssemblyStage&>(s); };
    auto drag = [](const char* item) { return [item](PhotoStage& s) { s.engine().onOneTargetDownUp(item, "", "hit"); }; };
    at(1, [self](PhotoStage& s) {
        auto& a = self(s);
        // id1 and id2 are known from here on. The scripts below look the kind up when their frame
        // runs, because both ids still hold the default 1 while the scripts are being set.
        std::tie(a.id1, a.id2) = a.startTwoBurgers("aa.mc", "ab", "aa");
    });
    at(101, drag("ab"));
    // The two burgers: the second is the first a hundred frames on, with the kind id2.
    for (int burger = 0; burger < 2; ++burger) {
        // The offset puts the first burger's scripts on frames 2 to 92 and the second's on 102 to
        // 192, just after the drag of `ab` on frame 101.
        const int o = 100 * burger;
        auto kind = [self, burger](PhotoStage& s) { return burger == 0 ? self(s).id1 : self(s).id2; };
        at(2 + o, [kind](PhotoStage& s) { s.showKind("mc1", kind(s)); });
        at(11 + o, [](PhotoStage& s) {
            // isEff is on for the drag of `a1` and goes off again on the next scripted frame, 12 +
            // o.
            s.engine().isEff = true;
            s.engine().onOneTargetDownUp("a1", "", "hit");
        });
        at(12 + o, [kind](PhotoStage& s) {
            s.showKind("mc5", kind(s));
            s.engine().isEff = false;
        });
        static const char* const parts[] = {"a2", "a3", "a4", "a5", "a6", "a7"};
        // The drags of `a2` to `a7` are ten frames apart: 21 to 71, then 121 to 171.
        for (int i = 0; i < 6; ++i)
            at(21 + 10 * i + o, drag(parts[i]));
        at(81 + o, [kind, burger, self](PhotoStage& s) {
            s.showKind("mc2", kind(s));
            // The first burger's run also readies `ab` with the second kind, ahead of its drag on
            // frame 101.
            if (burger == 0)
                s.showKind("ab.mc", self(s).id2);
        });
        at(91 + o, [kind, self](PhotoStage& s) {
            s.engine().onl5();
            self(s).showBurgerParts(kind(s));
        });
        at(92 + o, [kind, self](PhotoStage& s) { self(s).showBurgerParts(kind(s)); });
    }
    at(199, [](PhotoStage& s) { s.finish(); });
}

RT_REGISTER_CLASS(AssemblyStage, "元件17copy2_1181");

} // namespace photo
