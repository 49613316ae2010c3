/*
 * Tests the input elements of the consent popups: the parental task, the two age pickers and the
 * year wheel. Each test has the interpreter parse a small popup description, works the element
 * through taps, presses and moves, and then compares its fields and texts. Many values are also
 * read back through command strings, since that is how a popup's script sees them. A fixed seed
 * and a fixed date keep the random tasks and the years repeatable.
 */
#include "PrivacyFixture.h"

#include "game/com/privacy/VumAge20Btn.h"
#include "game/com/privacy/VumAge9Btn.h"
#include "game/com/privacy/VumParentsTask.h"
#include "game/com/privacy/VumScroll.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

#include <ctime>
#include <regex>

namespace privacytest {
namespace {

using namespace com::privacy;

// A missing value reads as "nothing", so it cannot be mistaken for an empty text or a 0.
std::string val(CtrlEU& c, const char* name)
{
    auto v = c.getVal(name);
    return v ? toText(*v) : "nothing";
}

// Opens a popup group whose page p holds the given elements. The empty page q is there to be
// switched to, which takes p off the screen.
struct Inputs : Interpreter {
    explicit Inputs(const std::string& elements, std::uint64_t seed = 1, double dateMs = 0) : Interpreter(options(seed))
    {
        // Set before the parse, so the elements find this date when they are built. With 0 the
        // clock stays as it is.
        if (dateMs > 0)
            harness.clock().setDateMs(dateMs);
        // The popup's origin; the drag test works out its finger positions from this point.
        ctrl->setX(640);
        ctrl->setY(384);
        ctrl->parse("popup_group g:{ p:{ " + elements + " } q:{} }");
    }
    std::string text(const std::string& path)
    {
        auto* f = harness.findAs<rt::TextField>(path);
        // A missing field gives a text of its own, which keeps it apart from an empty one.
        return f ? f->text() : "<none>";
    }
};

// ---- Parental task ----

std::string buttonWith(VumParentsTask& task, bool right)
{
    for (int i = 0; i < 6; ++i) {
        auto* b = task.mc()->childAs<rt::DisplayObjectContainer>("b" + std::to_string(i));
        const auto caption = b->childAs<rt::TextField>("txt")->text();
        // Comparing the match with the wish serves both cases. With a result of 12, right picks
        // the button captioned 12 and wrong picks the first one with another caption. An empty
        // path means that no button fits.
        if ((caption == std::to_string(task.result)) == right)
            return "root.curPopUp.prtask_t.mc.b" + std::to_string(i);
    }
    return "";
}

TEST(ConsentParentsTask, States)
{
    // State 1 is a right answer, 2 the first wrong one and 3 each wrong one after that.
    const struct {
        std::vector<bool> answers;   // Right or wrong, in order.
        std::vector<int> states;     // After each.
    } rows[] = {
        {{false, false}, {2, 3}},
        {{false, true}, {2, 1}},
        {{true}, {1}},
        {{false, false, true}, {2, 3, 1}},   // Never locked: the task on show still counts.
        {{false, false, false}, {2, 3, 3}},
    };
    for (const auto& row : rows) {
        Inputs it("prtask_t:{onPress:'int_s=prtask_t.state;'}");
        auto* task = it.find<VumParentsTask>("root.curPopUp.prtask_t");
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->state, -1);
        EXPECT_FALSE(it.find<rt::TextField>("root.curPopUp.prtask_t.mc.txt_wrong")->visible());
        for (std::size_t i = 0; i < row.answers.size(); ++i) {
            // Looked up before each tap against the result the task holds at that moment, since a
            // path from an earlier round may no longer fit.
            const auto path = buttonWith(*task, row.answers[i]);
            ASSERT_FALSE(path.empty());
            it.harness.tap(path);
            EXPECT_EQ(task->state, row.states[i]) << i;
            EXPECT_EQ(val(*it.ctrl, "int_s"), std::to_string(row.states[i])) << i;   // The string sees it.
        }
        // The notice stays up once the first answer was wrong, even if a later one is right, as in
        // the second row.
        EXPECT_EQ(it.find<rt::TextField>("root.curPopUp.prtask_t.mc.txt_wrong")->visible(), row.states[0] == 2);
    }
}

TEST(ConsentParentsTask, Versions)
{
    // The first form reads like "3 x 4 = ", with single digits; the second like "50 - X = 20",
    // where X is the result.
    const std::regex one(R"((\d) x (\d) = )"), two(R"((\d+) - X = (\d+))");
    for (std::uint64_t seed : {1u, 7u, 42u, 1234u}) {
        Inputs it("prtask_t:{}", seed);
        auto* task = it.find<VumParentsTask>("root.curPopUp.prtask_t");
        auto* taskText = it.find<rt::TextField>("root.curPopUp.prtask_t.mc.txt_task");
        auto* x = it.find<rt::TextField>("root.curPopUp.prtask_t.mc.txt_X");
        for (int draw = 0; draw < 60; ++draw) {
            // Even draws ask for the multiplication and odd ones for the subtraction, so each draw
            // also changes the version and replaces the task.
            const int version = draw % 2 ? 2 : 1;
            it.ctrl->parseCmdList("prtask_t.version=" + std::to_string(version) + ";");
            std::smatch m;
            const std::string shown = taskText->text();
            bool found = false;
            for (int i = 0; i < 6; ++i) {
                const int n = std::stoi(task->mc()->childAs<rt::DisplayObjectContainer>("b" + std::to_string(i))->childAs<rt::TextField>("txt")->text());
                found = found || n == task->result;
                // Every caption must be in range, the wrong ones included: 11 to 99 for the
                // subtraction, 0 to 99 for the multiplication.
                EXPECT_GE(n, version == 2 ? 11 : 0);
                EXPECT_LE(n, 99);
            }
            EXPECT_TRUE(found) << shown;
            if (version == 1) {
                ASSERT_TRUE(std::regex_match(shown, m, one)) << shown;
                EXPECT_EQ(std::stoi(m[1]) * std::stoi(m[2]), task->result);
                EXPECT_EQ(x->text(), "");
                // The task text sits 35 above the line for X here and 70 above it in the other
                // version, where that line is in use.
                EXPECT_EQ(taskText->y(), x->y() - 35);
            } else {
                ASSERT_TRUE(std::regex_match(shown, m, two)) << shown;
                EXPECT_GE(task->result, 11);
                EXPECT_LE(task->result, 60);
                EXPECT_EQ(std::stoi(m[1]) - task->result, std::stoi(m[2]));
                // Together with the check above, this keeps the number after the equals sign at 38
                // or less.
                EXPECT_LE(std::stoi(m[1]), task->result + 38);
                EXPECT_EQ(x->text(), "X=?");
                EXPECT_EQ(taskText->y(), x->y() - 70);
            }
        }
        it.ctrl->parseCmdList("prtask_t.version=5;");
        // The last draw, 59, was odd, so version 2 is the one that must remain.
        EXPECT_EQ(task->version(), 2);   // Other values keep the generator.
    }
}

// ---- Age keypad and buttons ----

TEST(ConsentAgeKeypad, Entries)
{
    // A third digit is ignored, and bb takes away the last one, so 42 becomes 4. Age 0 is shown in
    // red and is not correct, whereas "05" counts as 5. An empty field is not correct either but
    // keeps the normal colour.
    const struct {
        std::vector<const char*> keys;
        const char* shown;
        std::uint32_t colour;
        int correct, age;
    } rows[] = {
        {{"b1", "b2"}, "12", 0xCBCBCB, 1, 12},
        {{"b1", "b2", "b3"}, "12", 0xCBCBCB, 1, 12},
        {{"bb"}, "", 0xCBCBCB, 0, 0},
        {{"b0"}, "0", 0xFF0000, 0, 0},
        {{"b0", "b0"}, "00", 0xFF0000, 0, 0},
        {{"b0", "b5"}, "05", 0xCBCBCB, 1, 5},
        {{"b9", "b9"}, "99", 0xCBCBCB, 1, 99},
        {{"b9", "bb"}, "", 0xCBCBCB, 0, 0},
        {{"b4", "b2", "bb"}, "4", 0xCBCBCB, 1, 4},
    };
    for (const auto& row : rows) {
        Inputs it("agebtns9_k:{}");
        for (int d = 0; d <= 9; ++d)
            EXPECT_EQ(it.text("root.curPopUp.agebtns9_k.mc.b" + std::to_string(d) + ".txt"), std::to_string(d));
        EXPECT_EQ(it.text("root.curPopUp.agebtns9_k.mc.bb.txt"), "\u2190");
        for (const char* key : row.keys)
            it.harness.tap(std::string("root.curPopUp.agebtns9_k.mc.") + key);
        auto* field = it.find<rt::TextField>("root.curPopUp.agebtns9_k.mc.txt_age");
        EXPECT_EQ(field->text(), row.shown) << row.shown;
        EXPECT_EQ(field->textColor(), row.colour) << row.shown;
        // Read through the command string, which checks the names a popup's script would use.
        it.ctrl->parseCmdList("int_c=agebtns9_k.correctValue; int_u=agebtns9_k.userAge;");
        EXPECT_EQ(val(*it.ctrl, "int_c"), std::to_string(row.correct)) << row.shown;
        EXPECT_EQ(val(*it.ctrl, "int_u"), std::to_string(row.age)) << row.shown;
    }
}

TEST(ConsentAgeButtons, Entries)
{
    // The buttons count down from 19, so b12 stands for 7 and b19 for 0. A second press replaces
    // the first instead of adding a digit: b5 and then b12 leaves 7. The caption "18+" still gives
    // the age 18.
    const struct {
        std::vector<const char*> keys;
        const char* shown;
        std::uint32_t colour;
        int correct, age;
    } rows[] = {
        {{"b1"}, "18+", 0xCBCBCB, 1, 18},
        {{"b0"}, "19", 0xCBCBCB, 1, 19},
        {{"b19"}, "0", 0xFF0000, 0, 0},
        {{"b5", "b12"}, "7", 0xCBCBCB, 1, 7},
        {{"b5", "bb"}, "", 0xCBCBCB, 0, 0},
    };
    for (const auto& row : rows) {
        Inputs it("agebtns20_k:{}");
        EXPECT_EQ(it.text("root.curPopUp.agebtns20_k.mc.b0.txt"), "19");
        EXPECT_EQ(it.text("root.curPopUp.agebtns20_k.mc.b1.txt"), "18+");
        EXPECT_EQ(it.text("root.curPopUp.agebtns20_k.mc.b2.txt"), "17");
        EXPECT_EQ(it.text("root.curPopUp.agebtns20_k.mc.b19.txt"), "0");
        for (const char* key : row.keys)
            it.harness.tap(std::string("root.curPopUp.agebtns20_k.mc.") + key);
        auto* field = it.find<rt::TextField>("root.curPopUp.agebtns20_k.mc.txt_age");
        EXPECT_EQ(field->text(), row.shown) << row.shown;
        EXPECT_EQ(field->textColor(), row.colour) << row.shown;
        auto* e = it.find<VumAge20Btn>("root.curPopUp.agebtns20_k");
        EXPECT_EQ(e->correctValue, row.correct) << row.shown;
        EXPECT_EQ(e->yearUser, row.age) << row.shown;
    }
}

// ---- Year wheel ----

double dateOf(int year)
{
    // tm counts years from 1900 and months from 0, so this is 15 June at noon UTC. A day in
    // mid-year keeps the year the same in every time zone.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = 5;
    t.tm_mday = 15;
    t.tm_hour = 12;
    return double(timegm(&t)) * 1000;
}

constexpr const char* kWheel = "root.curPopUp.scroll_y";

TEST(ConsentWheel, Display)
{
    {
        Inputs it("scroll_y:{}", 1, dateOf(2026));
        auto* w = it.find<VumScroll>(kWheel);
        EXPECT_EQ(w->currentYear(), 2026);
        // The default year is the current one less the adult age: 2026 - 18 = 2008. Until the
        // wheel is moved, dashes stand between that year and the next.
        EXPECT_EQ(it.text("root.curPopUp.scroll_y.mc.txt"), "2008\n---\n2009\n");
        EXPECT_EQ(w->userAge(), 18);
        EXPECT_FALSE(w->yearMoved);
        it.harness.tap("root.curPopUp.scroll_y.mc.btnUp");   // First step up: the default year.
        EXPECT_EQ(it.text("root.curPopUp.scroll_y.mc.txt"), "2007\n2008\n2009\n");
        EXPECT_EQ(w->userAge(), 18);
        EXPECT_TRUE(w->yearMoved);
        it.harness.tap("root.curPopUp.scroll_y.mc.btnUp");
        // The first step just settled on 2008, so it takes the second one to change the year.
        EXPECT_EQ(w->yearUser, 2007);
    }
    {
        // An adult age of 1 puts the default at 2025, one step from the upper end.
        Inputs it("scroll_y:{ageAdult:'1'}", 1, dateOf(2026));
        auto* w = it.find<VumScroll>(kWheel);
        it.harness.tap("root.curPopUp.scroll_y.mc.btnDown");   // First step down: the next year.
        EXPECT_EQ(w->yearUser, 2026);
        EXPECT_EQ(it.text("root.curPopUp.scroll_y.mc.txt"), "2025\n2026\n\n");
        it.harness.tap("root.curPopUp.scroll_y.mc.btnDown");
        EXPECT_EQ(w->yearUser, 2026);   // Never past the current year.
        // A new adult age puts the wheel back on its default, 2026 - 30 = 1996 with the dashes,
        // although yearMoved still reads true.
        it.ctrl->parseCmdList("scroll_y.ageAdult=30; int_a=scroll_y.userAge; bol_m=scroll_y.yearMoved;");
        EXPECT_EQ(val(*it.ctrl, "int_a"), "30");
        EXPECT_EQ(val(*it.ctrl, "bol_m"), "true");
        EXPECT_EQ(it.text("root.curPopUp.scroll_y.mc.txt"), "1996\n---\n1997\n");
    }
}

TEST(ConsentWheel, HeldButtonStepsEveryEighthFrame)
{
    for (int frames : {7, 8, 15, 16}) {
        // With yearMoved set from the start, the first press already changes the year instead of
        // settling on the default.
        Inputs it("scroll_y:{yearMoved:'true'}", 1, dateOf(2026));
        auto* w = it.find<VumScroll>(kWheel);
        it.harness.press("root.curPopUp.scroll_y.mc.btnUp");   // The press frame counts.
        EXPECT_EQ(w->yearUser, 2007);
        it.harness.step(frames - 1);
        // One step for the press and one more for each eight full frames: 7 frames give 1, 8 and
        // 15 give 2, 16 give 3.
        const int steps = 1 + frames / 8;
        EXPECT_EQ(w->yearUser, 2008 - steps) << frames;
        it.harness.release("root.curPopUp.scroll_y.mc.btnUp");
        it.harness.step(10);
        EXPECT_EQ(w->yearUser, 2008 - steps) << frames;   // Released: no more steps.
    }
}

TEST(ConsentWheel, DragStepsAsTheFingerMovesOn)
{
    Inputs it("scroll_y:{yearMoved:'true'}", 1, dateOf(2026));
    auto* w = it.find<VumScroll>(kWheel);
    const rt::Point start = {640 + 0, 384 + 40};   // On the wheel's text, below its centre.
    it.harness.press(start);
    EXPECT_EQ(w->yearUser, 2008);
    // The press set the anchor without a step; a distance of 30 from it is enough for one.
    it.harness.move(rt::Point{start.x, start.y - 30});   // 30 above the anchor: one step up.
    EXPECT_EQ(w->yearUser, 2007);
    it.harness.step(5);   // The finger rests: the anchor moved with the step.
    EXPECT_EQ(w->yearUser, 2007);
    it.harness.move(rt::Point{start.x, start.y - 40});   // 10 further: 10, 20, 30 over three frames.
    EXPECT_EQ(w->yearUser, 2007);
    it.harness.step(1);
    EXPECT_EQ(w->yearUser, 2007);
    it.harness.step(1);
    EXPECT_EQ(w->yearUser, 2006);
    // The anchor is now at 40 above the start, so 20 below the start makes 60. Twice the distance
    // still gives one step, and the release adds none.
    it.harness.move(rt::Point{start.x, start.y + 20});   // 60 below the anchor: one step down.
    EXPECT_EQ(w->yearUser, 2007);
    it.harness.release(rt::Point{start.x, start.y + 20});
    it.harness.step(3);
    EXPECT_EQ(w->yearUser, 2007);
}

// The wheel listens on the stage, which outlives it. A handler left behind after the page change
// would still be called for a wheel that is gone.
TEST(ConsentWheel, DisposalDropsTheStageHandler)
{
    Inputs it("scroll_y:{}", 1, dateOf(2026));
    EXPECT_TRUE(it.harness.stage().hasEventListener(rt::MouseEvent::MOUSE_UP));
    it.ctrl->parseCmdList("goto=q;");
    EXPECT_FALSE(it.harness.stage().hasEventListener(rt::MouseEvent::MOUSE_UP));
}

} // namespace
} // namespace privacytest
