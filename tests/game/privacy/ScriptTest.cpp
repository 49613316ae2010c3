/*
 * Pins down the script language from the scanner up: how text splits into pairs and blocks, how
 * command lists and conditions run, and what a whole parse does with the head and the popup group.
 * The scanner tests call static functions and need no interpreter. The others run a script on an
 * Interpreter and then read values, display properties or log lines. Table rows put their own
 * input into the failure message.
 */
#include "PrivacyFixture.h"

#include "game/com/privacy/VumPopup.h"
#include "runtime/display/Stage.h"

namespace privacytest {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A typed name such as int_x that was never set reads as "null", while a name that getVal has no
// value for reads as "nothing". Comparing text hides the stored type, so 1 and 1.0 look alike
// here.
std::string text(CtrlEU& c, const char* name)
{
    auto v = c.getVal(name);
    return v ? com::privacy::toText(*v) : "nothing";
}

TEST(ScriptScanner, PairsAndBlocks)
{
    // A name runs from the last divider (space, comma or tab) to the colon, so a space before the
    // colon leaves it empty, while one after the colon does no harm. A value whose quote never
    // closes yields no pair.
    const struct {
        const char* text;
        Pairs pairs;
    } rows[] = {
        {"a:'1' b:'2'", {{"a", "1"}, {"b", "2"}}},
        {"a:'1',b:'2'\tc: '3'", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"a:''", {{"a", ""}}},
        {"a :'1'", {{"", "1"}}},
        {"a:'1'\nb:'2'", {{"a", "1"}, {"\nb", "2"}}},   // A line break does not divide.
        {"a:'1' b:'open", {{"a", "1"}}},
        {"x.y.z:'-450'", {{"x.y.z", "-450"}}},
        {"'1'", {{"", "1"}}},
        {"", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CtrlEU::parsePairs(row.text), row.pairs) << row.text;

    // Only the outermost braces split the text. What is inside comes back untouched, spaces
    // included, ready to be scanned again. Surplus closing braces are skipped, and a block that
    // never closes yields nothing.
    const struct {
        const char* text;
        Pairs blocks;
    } blockRows[] = {
        {"g:{ p1:{ e:{a:'1'} } p2:{} }", {{"g", " p1:{ e:{a:'1'} } p2:{} "}}},
        {"p1:{x} p2:{y}", {{"p1", "x"}, {"p2", "y"}}},
        {"} p:{x", {}},
        {"p:{x}}} q:{y}", {{"p", "x"}, {"q", "y"}}},
    };
    for (const auto& row : blockRows)
        EXPECT_EQ(CtrlEU::parseObj(row.text), row.blocks) << row.text;
}

TEST(ScriptCommands, Splitting)
{
    // A plain command runs only once its ";" is reached. A block takes the one character after its
    // "]" with it, whether ";" or a space, so "]int_b=2;" leaves "nt_b=2;" and int_b stays null.
    // An unclosed block is dropped whole, but commands before it have already run.
    const struct {
        const char* commands;
        const char* a;
        const char* b;
    } rows[] = {
        {"int_a=1; int_b=2", "1", "null"},                          // The unterminated last is not run.
        {"int_a=1;int_b=2;", "1", "2"},
        {"int_a = 1 ; int_b= 2;", "1", "2"},
        {"if(int_x==null)[int_a=1;]int_b=2;", "1", "null"},         // "i" goes with the block.
        {"if(int_x==null)[int_a=1;] int_b=2;", "1", "2"},
        {"if(int_x==null)[if(int_x!=1)[int_a=3;];] int_b=4;", "3", "4"},
        {"if(int_x==1)[int_a=3;]; int_b=4;", "null", "4"},
        {"int_a=1 int_b=2;", "1", "null"},   // One command: cut at its first "=", the rest ignored.
        {"noequals; int_b=2;", "null", "2"},
        {"if(int_x==null)[int_a=1;", "null", "null"},
        {"int_a=5;[", "5", "null"},
        {"int_a=0x10;int_b=.5;", "16", "0"},
    };
    for (const auto& row : rows) {
        // A new interpreter for each row, since int_a and int_b would otherwise keep the values of
        // the row before.
        Interpreter it;
        it.ctrl->parseCmdList(row.commands);
        EXPECT_EQ(text(*it.ctrl, "int_a"), row.a) << row.commands;
        EXPECT_EQ(text(*it.ctrl, "int_b"), row.b) << row.commands;
    }
}

TEST(ScriptCommands, Conditions)
{
    Interpreter it;
    it.ctrl->parseCmdList("int_one=1; num_nan=abc; str_country=str_EU; bol_t=true;");
    // A null left side meets only "==null"; the four order comparisons are false for it. NaN fails
    // "<" and ">=" and passes "!=". A condition without an operator is false, even when the value
    // it names is 1.
    const struct {
        const char* condition;
        bool holds;
    } rows[] = {
        {"int_missing==null", true},
        {"int_missing<5", false},
        {"int_missing>5", false},
        {"int_missing<=5", false},
        {"int_missing>=5", false},
        {"int_missing!=null", false},
        {"int_one==1", true},
        {"int_one==1.0", true},
        {"int_one == 1 <0", true},   // "==" is looked for before "<".
        {"int_one<=1", true},        // "<=" before "<".
        {"int_one<1", false},
        {"int_one>0.5", true},
        {"int_one>=2", false},
        {"num_nan<1", false},
        {"num_nan>=1", false},
        {"num_nan!=1", true},
        {"str_country==str_EU", false},        // The word is a literal: "country".
        {"str_country==str_country", true},
        {"bol_t==true", true},
        {"bol_t>0", true},
        {"true==1", false},
        {"int_one", false},
        {"", false},
    };
    for (const auto& row : rows) {
        // The rows share the interpreter for the values set above, so the result of the last row
        // has to go first.
        it.ctrl->dicVal.erase("int_r");
        it.ctrl->parseCmdList(std::string("if(") + row.condition + ")[int_r=1;];");
        EXPECT_EQ(text(*it.ctrl, "int_r"), row.holds ? "1" : "null") << row.condition;
    }
}

TEST(ScriptCommands, StaticCommandsAndValues)
{
    Interpreter it;
    it.harness.log().clear();
    it.ctrl->parseCmdList("int_a=12; tr=int_a; tr=str_hi; str_c=cmd_goto=x; int_d=-5; int_e=int_a; popup.int_f=3;");
    EXPECT_TRUE(it.harness.log().contains("\tint_a = 12"));
    EXPECT_TRUE(it.harness.log().contains("\tstr_hi = hi"));
    // The command is cut at its first "=", leaving cmd_goto=x as the value. The prefix is then
    // dropped and a ";" added, so the stored text can itself be run as a command.
    EXPECT_EQ(text(*it.ctrl, "str_c"), "goto=x;");
    EXPECT_EQ(text(*it.ctrl, "int_d"), "null");   // No negative literal: "-5" names a value.
    EXPECT_EQ(text(*it.ctrl, "int_e"), "12");
    EXPECT_EQ(text(*it.ctrl, "int_f"), "3");      // No element "popup": the global after the dot.
}

TEST(ScriptHead, ConsentButtonPathAndCommand)
{
    Interpreter it;
    it.ctrl->parse("btnMainConsent.scaleX:'1'");
    EXPECT_EQ(it.ctrl->btnMainConsent->scaleX(), 1);
    EXPECT_FALSE(it.ctrl->dicVal.contains("int_btn_consent"));
    // The path sets the scale to 0 and the command has the last word with 1. The command also
    // records int_btn_consent, as a real despite its int_ prefix, which the path alone did not do
    // above.
    it.ctrl->parse("btnMainConsent.scaleX:'0' onStart:'btnMainConsent=1;'");
    EXPECT_EQ(it.ctrl->btnMainConsent->scaleX(), 1);
    EXPECT_EQ(std::get<double>(it.ctrl->dicVal.at("int_btn_consent")), 1.0);
}

TEST(ScriptHead, PathsReachOnlyTheClosedTable)
{
    Interpreter it;
    it.harness.log().clear();
    it.ctrl->parse("curPopUp.y:'-450' dicVal.x:'1' parent.x:'1' root.x:'1' stage.x:'1' INS.x:'1' "
                   "defaultSettingsData:'x' btnMainConsent.parent.x:'1' popup_group g:{}");
    // The one path that is allowed takes effect, and each refused one after it is logged by name,
    // which shows that a refusal does not end the head.
    EXPECT_EQ(it.ctrl->curPopUp->y(), -450);
    for (const char* name : {"dicVal.x", "parent.x", "root.x", "stage.x", "INS.x", "defaultSettingsData",
                             "btnMainConsent.parent.x"})
        EXPECT_TRUE(it.harness.log().contains(std::string("\t!!!\t[CtrlEU]:mainParse: no parameter in element ''->popup_group g:{} ") +
                                              name))
            << name;
    // The refused root, stage and parent paths all tried to write 1 here.
    EXPECT_EQ(it.harness.stage().x(), 0);
    EXPECT_EQ(it.ctrl->x(), 0);
}

TEST(ScriptHead, PopupGroupInAValueEndsTheHead)
{
    Interpreter it;
    // The head ends at the first "popup_group", even inside quotes. What remains is
    // onStart:'str_a= with no closing quote, so the pair is lost and the command never runs, while
    // the scale before it is still applied.
    it.ctrl->parse("btnMainConsent.scaleX:'1' onStart:'str_a=popup_group;'");
    EXPECT_EQ(it.ctrl->btnMainConsent->scaleX(), 1);
    EXPECT_EQ(text(*it.ctrl, "str_a"), "null");
}

TEST(ScriptParse, BuiltInScript)
{
    Interpreter it;
    int closed = 0;
    it.ctrl->allFormsClosedFun = [&] { ++closed; };
    it.ctrl->parse(CtrlEU::BUILT_IN_SCRIPT);
    // One parse runs the whole script through to the closing callback, with no tap or frame in
    // between.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(it.ctrl->btnMainConsent->scaleX(), 0);
    EXPECT_EQ(it.ctrl->curPopUp->numChildren(), 0);
    EXPECT_EQ(it.harness.find("root.shadow"), nullptr);
    // A "null" row does not tell a stored null from a missing entry, as both read the same through
    // getVal.
    const struct { const char* name; const char* value; } rows[] = {
        {"int_callback", "0"}, {"int_iba", "0"}, {"int_age", "null"}, {"str_country", "null"}, {"int_agree", "null"},
        {"int_coppa", "1"}, {"int_coppa_wr", "1"}, {"int_coppa_eu", "1"}, {"int_parental_check", "0"},
        {"int_fundingchoice", "1"}, {"int_skip_fundingchoice", "1"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(text(*it.ctrl, row.name), row.value) << row.name;
    // Saved by goto=game: the next launch has them.
    it.relaunch();
    EXPECT_EQ(text(*it.ctrl, "int_coppa"), "1");
}

TEST(ScriptParse, AgreedRunsTheHeadAndShowsNothing)
{
    Interpreter it;
    // int_agree is set before the parse, so the group is passed over and the new text does not
    // replace defaultSettingsData, yet commands in the head still run.
    it.ctrl->parseCmdList("int_agree=1;");
    const std::string before = it.ctrl->defaultSettingsData;
    it.ctrl->parse("onStart:'int_a=2;' popup_group g:{ p1:{ ctrl_x:{} } }");
    EXPECT_EQ(text(*it.ctrl, "int_a"), "2");
    EXPECT_EQ(it.ctrl->curPopUp->numChildren(), 0);
    EXPECT_EQ(it.ctrl->defaultSettingsData, before);
}

TEST(ScriptParse, GotoInTheHeadFindsNoPopupOfThisScript)
{
    Interpreter it;
    it.harness.log().clear();
    // The head runs before the popups of its own script can be found, so goto=p2 is logged and
    // dropped, and the parse goes on to show the first popup, p1, as usual.
    it.ctrl->parse("onStart:'goto=p2;' popup_group g:{ p1:{ ctrl_a:{} } p2:{ ctrl_b:{} } }");
    EXPECT_TRUE(it.harness.log().contains("\t!!!\t[CtrlEU]:findBody >> no key in arr "));
    EXPECT_NE(it.harness.find("root.curPopUp.ctrl_a"), nullptr);
}

} // namespace
} // namespace privacytest
