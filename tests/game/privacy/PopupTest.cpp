/*
 * Feeds small consent scripts to the interpreter and checks what appears on screen, what its
 * variables hold and when it calls its owner back. Popups and OnePopup put a CtrlEU in the harness
 * as root; the tests then send text through parse or parseCmdList, look elements up by dotted path
 * and read variables through val. Elements live inside curPopUp, and a goto replaces them, so a
 * pointer from find must be fetched again after a popup change. Strings under onEf run in the
 * frame pass, so their effects are checked after harness steps or after taps.
 */
#include "PrivacyFixture.h"

#include "game/com/privacy/GM.h"
#include "game/com/privacy/VumButton.h"
#include "game/com/privacy/VumPicture.h"
#include "game/com/privacy/VumPopup.h"
#include "game/com/privacy/VumText.h"
#include "game/com/privacy/VumVector.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace privacytest {
namespace {

using namespace com::privacy;

// Gives a variable as text for comparing. An empty result from getVal becomes "nothing", which is
// kept apart from "null", the text these tests see for a variable that was never set or was
// erased.
std::string val(CtrlEU& c, const char* name)
{
    auto v = c.getVal(name);
    return v ? toText(*v) : "nothing";
}

// Placed as the privacy facade places it: at the design stage's centre.
struct Popups : Interpreter {
    Popups()
    {
        // Half of the 1280 by 768 design stage.
        ctrl->setX(640);
        ctrl->setY(384);
        // Counted rather than flagged, so a test can tell one ending from two.
        ctrl->allFormsClosedFun = [this] { ++closed; };
    }
    int closed = 0;
};

// Two popups in one group; no goto opens the first, since parse shows the group's first popup by
// itself. In btn_ok the age is stored before the goto: once popup_parent is up, agebtns9_age is
// gone and could no longer be read.
constexpr const char* kScript =
    "btnMainConsent.scaleX:'0' onStart:'int_seen=1;' popup_group group:{\n"
    "  popup_age:{\n"
    "    vec_bg:{defPic:'VecBgHoney' x:'-400' y:'-250'}\n"
    "    pic_dark:{width:'50' defPic:'BmpBgDark' x:'-390' y:'-240'}\n"
    "    txt_title:{textSize:'30' width:'600' height:'60' x:'-300' y:'-240' text:'12?'}\n"
    "    agebtns9_age:{x:'-120' y:'40' scaleX:'0.5' scaleY:'0.5'}\n"
    "    btn_ok:{x:'100' y:'120' text:'OK' onPress:'int_age=agebtns9_age.userAge; goto=popup_parent;'}\n"
    "  }\n"
    "  popup_parent:{\n"
    "    prtask_task:{version:'2' y:'-40' scaleX:'0.5' scaleY:'0.5'}\n"
    "    agebtns20_b:{x:'-400' scaleX:'0.4' scaleY:'0.4'}\n"
    "    scroll_year:{x:'300' scaleX:'0.5' scaleY:'0.5'}\n"
    "    ctrl_loop:{onEf:'int_frames=1;'}\n"
    "    txt_link:{width:'500' x:'-250' y:'200' text:'Read <a onPress=[goto=game;]>more</a>.'}\n"
    "  }\n"
    "}";

// Plays the script the way a player would, from typing the age through OK to the link, and checks
// the tree and the variables after each step.
TEST(ConsentPopups, PlayedByPaths)
{
    Popups it;
    it.ctrl->parse(kScript);
    EXPECT_EQ(val(*it.ctrl, "int_seen"), "1");
    ASSERT_NE(it.harness.find("root.shadow"), nullptr);
    // The shadow must lie directly beneath the popup: its child index plus one is the popup's
    // index.
    EXPECT_EQ(it.ctrl->getChildIndex(it.harness.find("root.shadow")) + 1, it.ctrl->getChildIndex(it.ctrl->curPopUp.get()));
    for (const char* name : {"vec_bg", "pic_dark", "txt_title", "agebtns9_age", "btn_ok"})
        EXPECT_NE(it.harness.find(std::string("root.curPopUp.") + name), nullptr) << name;

    // Digits are appended in the order they are tapped, so 1 and then 2 make 12.
    it.harness.tap("root.curPopUp.agebtns9_age.mc.b1");
    it.harness.tap("root.curPopUp.agebtns9_age.mc.b2");
    EXPECT_EQ(it.find<rt::TextField>("root.curPopUp.agebtns9_age.mc.txt_age")->text(), "12");
    // One press runs the whole onPress string: int_age is stored and the next popup takes the
    // first one's place.
    it.harness.tap("root.curPopUp.btn_ok");
    EXPECT_EQ(val(*it.ctrl, "int_age"), "12");
    EXPECT_EQ(it.harness.find("root.curPopUp.agebtns9_age"), nullptr);
    EXPECT_NE(it.harness.find("root.curPopUp.prtask_task"), nullptr);
    EXPECT_EQ(val(*it.ctrl, "int_frames"), "1");   // The per-frame pass runs.

    // The link's command is goto=game, which ends the consent flow: the owner is called once, the
    // popup is emptied, the shadow goes and int_callback becomes 1.
    it.harness.tap("root.curPopUp.txt_link.btn");
    EXPECT_EQ(it.closed, 1);
    EXPECT_EQ(it.ctrl->curPopUp->numChildren(), 0);
    EXPECT_EQ(it.harness.find("root.shadow"), nullptr);
    EXPECT_EQ(it.harness.find("root.ctrlEU"), nullptr);   // Paths start at "root": the interpreter.
    EXPECT_EQ(it.harness.find("root"), it.ctrl.get());
    EXPECT_EQ(val(*it.ctrl, "int_callback"), "1");
    // The earlier pass left int_frames at 1. Erasing it first makes the check mean something,
    // since only a pass that still runs could set it again within the three frames.
    it.ctrl->dicVal.erase("int_frames");
    it.harness.step(3);
    EXPECT_EQ(val(*it.ctrl, "int_frames"), "null");   // The pass stopped.
}

// Covers how a popup's elements are kept and reached: refused attributes, repeated names, unknown
// kinds, assignments by path, and goto to a popup that is already shown or does not exist.
TEST(ConsentPopups, ElementTable)
{
    Popups it;
    // Emptied so that the messages looked for below come from this script alone.
    it.harness.log().clear();
    it.ctrl->parse("popup_group g:{ p1:{ ctrl_a:{onEf:'int_a=1;'} ctrl_a:{onEf:'int_b=1;'} zzz_q:{x:'1'} "
                   "txt_t:{tf.x:'5' nothing:'1' text:'hi' tf.text:'no'} } p2:{ ctrl_c:{} } }");
    // Each refused attribute gets its own log line with the element's name, and the element's
    // other attributes still apply: text:'hi' sits between refused ones and arrives. Refusing
    // tf.text as an attribute does not stop commands from reading that path, as str_w shows
    // further down.
    EXPECT_TRUE(it.harness.log().contains("\t!!!\t[CtrlEU]:no parameter in element 'txt_t'->tf.x"));
    EXPECT_TRUE(it.harness.log().contains("\t!!!\t[CtrlEU]:no parameter in element 'txt_t'->nothing"));
    EXPECT_TRUE(it.harness.log().contains("\t!!!\t[CtrlEU]:no parameter in element 'txt_t'->tf.text"));
    EXPECT_EQ(it.find<VumText>("root.curPopUp.txt_t")->tf()->text(), "hi");
    EXPECT_EQ(it.ctrl->curPopUp->numChildren(), 3);   // Two "ctrl_a" and the text; no unknown kind.
    // An onEf string waits for the frame pass, so one frame has to go by. Both ctrl_a elements are
    // on screen, but the pass reaches only the one that the table holds under that name.
    it.harness.step();
    EXPECT_EQ(val(*it.ctrl, "int_a"), "null");   // Only the later ctrl_a is in the table.
    EXPECT_EQ(val(*it.ctrl, "int_b"), "1");

    // Assignments reach element paths; readable state is read back in values.
    it.ctrl->parseCmdList("txt_t.text=str_new; int_r=txt_t.textSize; str_w=txt_t.tf.text;");
    // No variable str_new was set: the word is a text value whose prefix gives its type, and only
    // "new" reaches the element.
    EXPECT_EQ(it.find<VumText>("root.curPopUp.txt_t")->tf()->text(), "new");
    EXPECT_EQ(val(*it.ctrl, "str_w"), "new");

    // A second goto to the popup on screen rebuilds it.
    auto* before = it.harness.find("root.curPopUp.txt_t");
    it.ctrl->parseCmdList("goto=p1;");
    EXPECT_NE(it.harness.find("root.curPopUp.txt_t"), before);
    // A popup name the group lacks: logged, the shadow stays over an empty container.
    it.ctrl->parseCmdList("goto=nowhere;");
    EXPECT_TRUE(it.harness.log().contains("\t!!!\t[CtrlEU]:findBody >> no key in arr "));
    EXPECT_EQ(it.ctrl->curPopUp->numChildren(), 0);
    EXPECT_NE(it.harness.find("root.shadow"), nullptr);
    // "this" names the popup container itself, and still does when the container has nothing in
    // it.
    EXPECT_EQ(it.ctrl->element("this"), it.ctrl->curPopUp.get());
}

// A boolean attribute is true for a text that is not empty, whatever the text says: 'false' and
// '0' both give true, and '' gives false. Assignments in a command go by the value instead, so
// visible=false there does hide the element.
TEST(ConsentPopups, BooleanAttributesReadTexts)
{
    Popups it;
    it.ctrl->parse("popup_group g:{ p:{ ctrl_a:{visible:'false' clicked:'0'} ctrl_b:{visible:'' clicked:''} } }");
    auto* a = it.find<VumEf>("root.curPopUp.ctrl_a");
    auto* b = it.find<VumEf>("root.curPopUp.ctrl_b");
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(a->clicked());
    EXPECT_FALSE(b->visible());
    EXPECT_FALSE(b->clicked());
    it.ctrl->parseCmdList("ctrl_a.visible=false; ctrl_b.clicked=1;");
    EXPECT_FALSE(a->visible());
    EXPECT_TRUE(b->clicked());
}

// The owner's privacyFun is reached in two ways, by a press on the privacy button and by
// goto=privacy in a script. Each adds one to the count, hence 2 at the end.
TEST(ConsentPopups, PrivacyButtonAndCommandCallTheOwner)
{
    Popups it;
    int privacy = 0;
    it.ctrl->privacyFun = [&] { ++privacy; };
    // With no script run yet the consent button is scaled to 0; a script or the owner has to bring
    // it up.
    EXPECT_EQ(it.ctrl->btnMainConsent->scaleX(), 0);
    EXPECT_EQ(it.ctrl->btnMainPrivacy->name(), "btnMainPrivacy");
    // Sent straight to the button, so the test depends on no path or stage position. MOUSE_DOWN is
    // enough; no release follows.
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true, 0, 0, true);
    it.ctrl->btnMainPrivacy->dispatchEvent(down);
    it.ctrl->parse("onStart:'goto=privacy;'");
    EXPECT_EQ(privacy, 2);
}

// frameS goes to a frame and stops there, while frameP goes to a frame and plays on from it.
TEST(ConsentPopups, FramesOfAClip)
{
    Popups it;
    auto clip = rt::make<rt::MovieClip>();
    clip->setTotalFramesForCode(3);
    // Swapped in before the parse, because the script's path btnMainConsent has to lead to an
    // object that has frames.
    it.ctrl->btnMainConsent = clip;
    it.ctrl->parse("btnMainConsent.frameS:'2'");
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    it.ctrl->parse("btnMainConsent.frameP:'3'");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_TRUE(clip->isPlaying());
}

// The goto in onStart runs while its own popup is still being built, so each build starts another
// before it finishes. The chain has to end by itself, with one makePopup message for all of it. If
// the outer builds went on afterwards, they would add further children beyond the two expected.
TEST(ConsentPopups, SelfShowingPopupStopsNesting)
{
    Popups it;
    it.harness.log().clear();
    // int_n=int_n copies a variable that was never set, and must leave it reading as null.
    it.ctrl->parse("popup_group g:{ popup_a:{ ctrl_x:{onStart:'int_n=int_n; goto=popup_a;'} ctrl_y:{} } }");
    EXPECT_EQ(it.harness.log().count("\t!!!\t[CtrlEU]:makePopup:"), 1);
    // The innermost build, whole; the outer ones ended when it began.
    ASSERT_EQ(it.ctrl->curPopUp->numChildren(), 2);
    EXPECT_EQ(it.ctrl->curPopUp->getChildAt(0)->name(), "ctrl_x");
    EXPECT_EQ(it.ctrl->curPopUp->getChildAt(1)->name(), "ctrl_y");
    EXPECT_EQ(val(*it.ctrl, "int_n"), "null");
}

// ctrl_a's string replaces p1 in the middle of the pass. ctrl_b belonged to p1, so its string must
// not run any more, not even for the rest of that frame. The new popup gets its own pass, seen
// after the second step.
TEST(ConsentPopups, FramePassStopsWhenThePopupChanges)
{
    Popups it;
    it.ctrl->parse("popup_group g:{ p1:{ ctrl_a:{onEf:'goto=p2;'} ctrl_b:{onEf:'int_b=1;'} } p2:{ ctrl_c:{onEf:'int_c=1;'} } }");
    it.harness.step();
    EXPECT_EQ(val(*it.ctrl, "int_b"), "null");
    EXPECT_NE(it.harness.find("root.curPopUp.ctrl_c"), nullptr);
    it.harness.step();
    EXPECT_EQ(val(*it.ctrl, "int_c"), "1");
}

// The popup keeps popupSize as its height scale, and its width scale is corrected by the stage's
// aspect over the screen's. A 2000 by 1000 screen has aspect 2, so x gets 1.19 * 1.6667 / 2, about
// 0.992, while y stays at 1.19.
TEST(ConsentPopups, ScreenFit)
{
    const struct { int w, h; double sx, sy; } rows[] = {
        {1280, 768, 1.19, 1.19},
        {2000, 1000, 1.19 * (1280.0 / 768) / 2, 1.19},
    };
    for (const auto& row : rows) {
        // The screen size goes into the options first, because the harness takes them over when it
        // is constructed.
        auto o = options();
        o.settings.set("device.screenWidth", row.w);
        o.settings.set("device.screenHeight", row.h);
        Interpreter it(std::move(o));
        it.ctrl->popupSize = 1.19;
        it.ctrl->aspectStageWH = 1280.0 / 768;
        it.ctrl->parse("curPopUp.x:'10'");
        EXPECT_NEAR(it.ctrl->curPopUp->scaleY(), row.sy, 1e-9) << row.w;
        EXPECT_NEAR(it.ctrl->curPopUp->scaleX(), row.sx, 1e-9) << row.w;
        // A position given in the script is scaled along with the popup: 10 becomes 11.9 on the
        // first screen and about 9.92 on the second.
        EXPECT_NEAR(it.ctrl->curPopUp->x(), 10 * row.sx, 1e-9) << row.w;
    }
}

// goto=game calls the owner each time it runs, with or without a popup on screen: first straight
// from onStart, then from a popup that the owner opened through gotoPopup.
TEST(ConsentPopups, ShownFromSettingsEndsWithTheCallbackToo)
{
    Popups it;
    it.ctrl->parse("onStart:'goto=game;'");
    EXPECT_EQ(it.closed, 1);
    it.ctrl->parse("popup_group g:{ popup_parents_flag:{ btn_ok:{onPress:'goto=game;'} } }");
    it.ctrl->gotoPopup("popup_parents_flag");
    it.harness.tap("root.curPopUp.btn_ok");
    EXPECT_EQ(it.closed, 2);
}

// ---- Elements ----

struct OnePopup : Popups {
    // Wraps the elements in a group with the single popup p and shows it at once, so they are
    // found under root.curPopUp as soon as the object exists. A goto=p inside them rebuilds that
    // same popup.
    explicit OnePopup(const std::string& elements) { ctrl->parse("popup_group g:{ p:{ " + elements + " } }"); }
};

TEST(ConsentText, Links)
{
    // Markup is taken out only when the opening tag is ended by ">" and an "</a>" comes after it;
    // otherwise the text is shown as written. A button also needs a command in closed brackets and
    // a label that is not empty. Only the first link is handled, so a second one stays as plain
    // text.
    const struct {
        const char* text;
        const char* shown;
        bool button;
    } rows[] = {
        {"plain", "plain", false},
        {"Read <a onPress=[int_x=1;]>more</a> here", "Read more here", true},
        {"Read <a onPress=[int_x=1;]>more</a>", "Read more", true},   // The label ends the text.
        {"Read <a color=0xFF0000>more</a> here", "Read more here", false},
        {"Read <a onPress=[int_x=1;] more here", "Read <a onPress=[int_x=1;] more here", false},
        {"Read <a onPress=[int_x=1;]>more here", "Read <a onPress=[int_x=1;]>more here", false},
        {"Read </a> then <a onPress=[int_x=1;]", "Read </a> then <a onPress=[int_x=1;]", false},
        {"Read <a onPress=[int_x=1;]></a> here", "Read  here", false},   // Empty label: no button.
        {"<a onPress=[int_x=1;]>one</a> <a>two</a>", "one <a>two</a>", true},
        {"<a onPress=[int_x=1;>x</a>", "x", false},   // No "]": no command.
        {"<a", "<a", false},
        {"x color=", "x color=", false},
    };
    for (const auto& row : rows) {
        OnePopup it("txt_t:{width:'600' height:'80' text:'" + std::string(row.text) + "'}");
        auto* t = it.find<VumText>("root.curPopUp.txt_t");
        ASSERT_NE(t, nullptr) << row.text;
        EXPECT_EQ(t->tf()->text(), row.shown) << row.text;
        EXPECT_EQ(t->btn() != nullptr, row.button) << row.text;
    }
}

TEST(ConsentText, LinkButtonCoversTheLabel)
{
    OnePopup it("txt_t:{textSize:'30' width:'600' height:'80' text:'Read <a textSize=40 color=0xFF0000 underline=1 onPress=[int_x=1;]>more</a> here'}");
    auto* t = it.find<VumText>("root.curPopUp.txt_t");
    ASSERT_NE(t->btn(), nullptr);
    // "Read " fills places 0 to 4 and "more" 5 to 8, so place 9 is the blank after the label. The
    // distance between the two left edges is the label's width.
    const auto first = *t->tf()->getCharBoundaries(5), after = *t->tf()->getCharBoundaries(9);
    EXPECT_DOUBLE_EQ(t->btn()->x(), first.x);
    EXPECT_DOUBLE_EQ(t->btn()->y(), first.y);
    EXPECT_NEAR(t->btn()->width(), after.x - first.x, 1e-6);
    // Invisible, so that the text beneath shows, yet it still takes presses.
    EXPECT_EQ(t->btn()->alpha(), 0);
    const auto format = t->tf()->getTextFormat(5, 9);
    EXPECT_EQ(format.size, 40);
    EXPECT_EQ(format.color, 0xFF0000u);
    EXPECT_EQ(format.underline, true);
    // The link's own size of 40 covers its label alone; the words around it keep the element's 30.
    EXPECT_EQ(t->tf()->getTextFormat(0, 4).size, 30);
    // textSize after the text puts the element's size on the link too.
    it.ctrl->parseCmdList("txt_t.textSize=20;");
    EXPECT_EQ(t->tf()->getTextFormat(5, 9).size, 20);
    // A text without a link command takes the kept button off.
    it.ctrl->parseCmdList("txt_t.text=str_plain;");
    EXPECT_EQ(t->btn(), nullptr);
}

// The text comes before the width here, so the link is first laid out in a field of another width.
// The button must be placed again when the width changes, or it would no longer lie over its
// label.
TEST(ConsentText, LinkButtonFollowsTheFieldsWidth)
{
    OnePopup it("txt_t:{text:'Please read the words before <a onPress=[int_x=1;]>more</a> here' width:'900' height:'80'}");
    auto* t = it.find<VumText>("root.curPopUp.txt_t");
    ASSERT_NE(t->btn(), nullptr);
    // "Please read the words before " is 29 characters long, so the label starts at place 29.
    const auto first = *t->tf()->getCharBoundaries(29);
    EXPECT_DOUBLE_EQ(t->btn()->x(), first.x);
    EXPECT_DOUBLE_EQ(t->btn()->y(), first.y);
    it.harness.tap("root.curPopUp.txt_t.btn");
    EXPECT_EQ(val(*it.ctrl, "int_x"), "1");
}

TEST(ConsentText, PressOrder)
{
    {
        // int_outer copies int_inner, so it can be 1 only if the link's string ran before the
        // element's own. Run the other way round, it would read null.
        OnePopup it("txt_t:{width:'600' height:'80' onPress:'int_outer=int_inner;' text:'Read <a onPress=[int_inner=1;]>more</a> here'}");
        it.harness.tap("root.curPopUp.txt_t.btn");
        EXPECT_EQ(val(*it.ctrl, "int_outer"), "1");   // The link's string ran first.
        auto* t = it.find<VumText>("root.curPopUp.txt_t");
        EXPECT_TRUE(t->clicked());
        EXPECT_TRUE(t->btn()->clicked());
    }
    {
        // goto=p rebuilds the popup, and the text element being pressed goes with the old one.
        OnePopup it("txt_t:{width:'600' height:'80' onPress:'int_outer=5;' text:'Read <a onPress=[goto=p;]>more</a> here'}");
        it.harness.tap("root.curPopUp.txt_t.btn");
        EXPECT_EQ(val(*it.ctrl, "int_outer"), "null");   // The popup changed: the outer string is skipped.
    }
    {
        // A press is recorded on an element even without onPress, and on that element alone: its
        // neighbour stays unclicked.
        OnePopup it("ctrl_c:{} txt_t:{width:'600' height:'80' text:'Read'}");
        it.harness.tap("root.curPopUp.txt_t");
        EXPECT_TRUE(it.find<VumText>("root.curPopUp.txt_t")->clicked());
        EXPECT_FALSE(it.find<VumEf>("root.curPopUp.ctrl_c")->clicked());
    }
}

// A colour multiplies the picture's channels, from 1 for FF down to 0 for 00. It may be written
// with "#", with "0x" or in decimal (16777215 is 0xFFFFFF), and text that is no number counts as
// 0, which is black.
TEST(ConsentPictures, TintAndSize)
{
    const struct { const char* color; double m; } rows[] = {
        {"#FFFFFF", 1}, {"0x000000", 0}, {"garbage", 0}, {"0x808080", 0.5}, {"16777215", 1},
    };
    for (const auto& row : rows) {
        OnePopup it(std::string("pic_p:{defPic:'BmpBgDark' color:'") + row.color + "'} vec_v:{defPic:'VecBgBlue' color:'" + row.color + "'}");
        for (const char* path : {"root.curPopUp.pic_p", "root.curPopUp.vec_v"}) {
            const auto& ct = it.harness.find(path)->colorTransform();
            EXPECT_EQ(ct.redMultiplier, row.m) << row.color << path;
            EXPECT_EQ(ct.greenMultiplier, row.m) << row.color << path;
            EXPECT_EQ(ct.blueMultiplier, row.m) << row.color << path;
        }
    }
    // The sizes stand before defPic, so they must be kept until the picture arrives. An unknown
    // defPic leaves the element in place without a picture.
    OnePopup it("pic_p:{width:'50' height:'20' defPic:'BmpBgDark'} pic_q:{defPic:'Nope'} vec_v:{width:'100' defPic:'VecBgHoney' scale:'2'} vec_w:{defPic:'Nope'}");
    EXPECT_EQ(it.find<VumPicture>("root.curPopUp.pic_p")->bmp()->width(), 50);
    EXPECT_EQ(it.find<VumPicture>("root.curPopUp.pic_p")->bmp()->height(), 20);
    EXPECT_EQ(it.find<VumPicture>("root.curPopUp.pic_q")->bmp()->bitmapData(), nullptr);
    // The width of 100 is set on the inner clip and the scale of 2 on the element around it, so
    // neither changes the other's reading.
    EXPECT_EQ(it.find<VumVector>("root.curPopUp.vec_v")->mc()->width(), 100);
    EXPECT_EQ(it.find<VumVector>("root.curPopUp.vec_v")->scaleY(), 2);
    EXPECT_EQ(it.find<VumVector>("root.curPopUp.vec_w")->mc(), nullptr);
    it.ctrl->parseCmdList("num_w=vec_w.width; num_p=pic_p.width;");
    // With no picture inside, the width reads as 0 and the command list goes on to num_p.
    EXPECT_EQ(val(*it.ctrl, "num_w"), "0");
    EXPECT_EQ(val(*it.ctrl, "num_p"), "50");
    // Exactly 0.5, although 128 / 255 is about 0.502: the multiplier is not the plain quotient.
    EXPECT_EQ(GM::multiplier(0x80), 0.5);
}

TEST(ConsentButtons, CaptionLayout)
{
    OnePopup it("btn_a:{} btn_b:{textSize:'36' bg.defPic:'BmpBgHoney' text:'Yes'} btn_c:{textSize:'20'}");
    auto* a = it.find<VumButton>("root.curPopUp.btn_a");
    // btn_a's height serves as the measure for all three buttons. btn_b sets textSize before it
    // changes its background, so its caption was placed against the default one.
    const double h = a->bg()->height();
    EXPECT_EQ(a->txt()->text(), "Accept");
    EXPECT_DOUBLE_EQ(a->txt()->y(), (h - 46) / 2);
    EXPECT_DOUBLE_EQ(a->txt()->tf()->width(), a->bg()->width() * 0.9);
    EXPECT_DOUBLE_EQ(a->txt()->tf()->height(), 46);
    auto* c = it.find<VumButton>("root.curPopUp.btn_c");
    // A given textSize makes the field size + 10 high and places it at 3 + (h - (size + 20)) / 2.
    // For 20 that is a height of 30 and an offset counted from 40; for 36 the offset is counted
    // from 56.
    EXPECT_DOUBLE_EQ(c->txt()->y(), 3 + (h - 40) / 2);
    EXPECT_DOUBLE_EQ(c->txt()->tf()->height(), 30);
    auto* b = it.find<VumButton>("root.curPopUp.btn_b");
    EXPECT_EQ(b->txt()->tf()->text(), "Yes");
    EXPECT_DOUBLE_EQ(b->txt()->y(), 3 + (h - 56) / 2);   // Set before the background changed.
}

} // namespace
} // namespace privacytest
