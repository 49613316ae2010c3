/*
 * Feeds the script interpreter randomly damaged, self-restarting, very large and deeply nested
 * scripts, and checks that it returns from them and still works. The mutation test keeps one
 * Interpreter through all its rounds, so leftovers of one bad script meet the next. Limits are
 * seen from outside: in log lines, in the children of curPopUp and in the values that commands
 * leave behind.
 */
#include "PrivacyFixture.h"

#include "game/com/privacy/VumPopup.h"
#include "runtime/core/Random.h"

#include <string>

namespace privacytest {
namespace {

using namespace com::privacy;

// A valid script with a head, two popups that lead to each other by goto, and handlers that read
// values while frames run. The mutation test parses it undamaged at the end and looks for btn_ok,
// so that button has to stay in popup_age, the first popup of the group.
constexpr const char* kFixture =
    "btnMainConsent.scaleX:'1' popup_group group:{\n"
    "  popup_age:{\n"
    "    vec_bg:{defPic:'VecBgHoney' x:'-400' y:'-250' onEf:'int_f=1;'}\n"
    "    pic_dark:{width:'50' defPic:'BmpBgDark' color:'#808080'}\n"
    "    txt_title:{textSize:'30' width:'600' text:'Hi <a color=0xFF0000 onPress=[goto=popup_parent;]>there</a>'}\n"
    "    agebtns9_age:{x:'-120' y:'40' onPress:'if(agebtns9_age.correctValue==1)[int_age=agebtns9_age.userAge;];'}\n"
    "    btn_ok:{x:'100' y:'120' text:'OK' onPress:'int_age=agebtns9_age.userAge; goto=popup_parent;'}\n"
    "  }\n"
    "  popup_parent:{\n"
    "    prtask_task:{version:'2' onPress:'if(prtask_task.state==1)[goto=game;]; if(prtask_task.state==3)[goto=popup_age;];'}\n"
    "    agebtns20_b:{x:'-400'}\n"
    "    scroll_year:{x:'300' onEf:'int_y=scroll_year.userAge;'}\n"
    "    ctrl_loop:{onStart:'tr=int_age;' onEf:'if(int_f>=1)[int_g=1;];'}\n"
    "  }\n"
    "}";

// Single delimiters break the structure, while whole commands and elements add handlers that open
// popups during parsing. The index bound comes from std::size, so entries can be added freely.
const char* const kPieces[] = {
    "'", "'", "[", "]", "{", "}", ";", "=", "(", ")", ":", " ", "\n", ".", "_", "<a", "</a>", ">",
    "goto=popup_age;", "goto=popup_parent;", "goto=game;", "goto=privacy;", "zz_q:{x:'1'}", "if(", "==",
    "ctrl_s:{onStart:'goto=popup_age; goto=popup_age; goto=popup_parent;'}", "onEf:'goto=popup_parent;'",
    "onStart:'goto=popup_age;'", "popup_group", "cmd_", "str_", "frameS:'x'", "mc.frameP:'2'", "0x", "NaN",
    "onPress=[", "textSize=", "color=", "txt_u:{text:'<a onPress=[goto=popup_age;]></a>'}",
};

std::string mutate(rt::Random& random, std::string text)
{
    const int edits = random.between(1, 6);
    for (int e = 0; e < edits; ++e) {
        if (text.empty())
            break;
        // The position may equal the size: insert then appends, while substr and erase change
        // nothing. One past that would throw std::out_of_range.
        const auto at = std::size_t(random.between(0, int(text.size())));
        switch (random.between(0, 3)) {
        case 0: text = text.substr(0, at); break;   // Cut anywhere.
        case 1: text.insert(at, kPieces[random.between(0, int(std::size(kPieces)) - 1)]); break;
        case 2: text.erase(at, std::size_t(random.between(1, 12))); break;
        // The literal has nine characters, indices 0 to 8, so the bound must change along with it.
        default: text.insert(at, std::string(1, "'[]{}();="[random.between(0, 8)])); break;
        }
    }
    return text;
}

TEST(ConsentRobustness, MutatedScriptsNeitherCrashNorHang)
{
    Interpreter it;
    it.ctrl->setX(640);
    it.ctrl->setY(384);
    int closed = 0;
    it.ctrl->allFormsClosedFun = [&] { ++closed; };
    // The fixed seed makes a failing round come out the same on the next run.
    rt::Random random(20261229);
    for (int round = 0; round < 250; ++round) {
        const std::string script = "onStart:'int_first=7;' " + mutate(random, kFixture);
        // Without this, the 7 from the round before would satisfy the check below.
        it.ctrl->dicVal.erase("int_first");
        it.ctrl->parse(script);
        // In the prefix int_first begins at index 9, so a search from 10 skips it and finds just a
        // second mention in the mutated part.
        if (script.find("int_first", 10) == std::string::npos)   // Only the head's own command sets it.
            EXPECT_EQ(toText(*it.ctrl->getVal("int_first")), "7") << script;
        for (int tap = 0; tap < 3; ++tap)
            it.harness.tap(rt::Point{double(random.between(100, 1180)), double(random.between(80, 700))});
        it.harness.step(2);
        // The command list is damaged too, and runs against whatever popup the taps have left
        // open.
        it.ctrl->parseCmdList(mutate(random, "int_a=1; if(int_a==1)[goto=popup_parent;]; tr=int_a; btnMainConsent=0.5;"));
        it.harness.step(1);
    }
    it.ctrl->parse(kFixture);
    EXPECT_NE(it.harness.find("root.curPopUp.btn_ok"), nullptr);   // Still working afterwards.
}

TEST(ConsentRobustness, ManyGotosWhileBuildingStayBounded)
{
    Interpreter it;
    it.harness.log().clear();
    std::string gotos;
    for (int i = 0; i < 20; ++i)
        gotos += "goto=p;";
    // Building ctrl_a runs twenty gotos to the popup being built, and each nested build would run
    // twenty more, so without a bound this would not end.
    it.ctrl->parse("popup_group g:{ p:{ ctrl_a:{onStart:'int_n=int_n; " + gotos + "'} ctrl_b:{} } }");
    EXPECT_EQ(it.harness.log().count("\t!!!\t[CtrlEU]:makePopup:"), 1);
    // The children are ctrl_a and ctrl_b of a single build; nested builds must not leave theirs
    // behind.
    EXPECT_EQ(it.ctrl->curPopUp->numChildren(), 2);
    // Once the outermost build has returned, popups show again.
    it.ctrl->parse("popup_group g:{ q:{ ctrl_c:{} } }");
    EXPECT_NE(it.harness.find("root.curPopUp.ctrl_c"), nullptr);
}

TEST(ConsentRobustness, LargeScriptsScanInLinearTime)
{
    // A name never reaches back over an earlier value, so names stay short and scanning linear.
    std::string quotes, braces;
    // Each pair takes two quotes, so 100000 quotes give 50000 pairs. The text 'x'x'x'x reads as an
    // empty name with value x, then the name x with value x.
    for (int i = 0; i < 100000; ++i) {
        quotes += "'x";
        braces += "{}";
    }
    EXPECT_EQ(CtrlEU::parsePairs(quotes).size(), 50000u);
    EXPECT_EQ(CtrlEU::parseObj(braces).size(), 100000u);
    EXPECT_EQ(CtrlEU::parsePairs(quotes).back().first, "x");
    Interpreter it;
    it.ctrl->parse(quotes + " popup_group " + braces);
    EXPECT_EQ(it.ctrl->curPopUp->numChildren(), 0);
}

TEST(ConsentRobustness, DeeplyNestedBracketsAreCut)
{
    Interpreter it;
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "if(1==1)[";
    deep += "int_deep=1;";
    for (int i = 0; i < 200; ++i)
        deep += "];";
    it.harness.log().clear();
    // int_deep lies under two hundred blocks and must stay unset, while int_after follows the
    // outermost closing bracket and must still run: the cut drops the depth, not the rest of the
    // list.
    it.ctrl->parseCmdList(deep + " int_after=1;");
    EXPECT_EQ(toText(*it.ctrl->getVal("int_deep")), "null");
    EXPECT_EQ(toText(*it.ctrl->getVal("int_after")), "1");
    EXPECT_GE(it.harness.log().count("\t!!!\t[CtrlEU]:parseCmdList:"), 1);
}

} // namespace
} // namespace privacytest
