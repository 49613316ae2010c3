/*
 * Runs the consent flow at start and shows the privacy text in a scrollable window; INS gives the
 * one shared instance. init either runs the stored script, when int_agree is 1, or requests one
 * while a frame counter limits the wait; the answer, a failure and the timeout compete, and
 * m_scriptInHand lets the first of them win. The control m_ctrl runs the script and calls back
 * through formsClosed. Separately, afterCreate fills the window from the cached page and asks for
 * the current one, retrying by frame count while no usable text is there. The window's handlers
 * live only between show and hide.
 */
#include "game/com/privacy/PrivacyPolicy.h"

#include "game/com/privacy/PrivacyBottomBar.h"
#include "game/com/privacy/TextFile.h"
#include "game/com/privacy/VumPopup.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/core/Utf8.h"
#include "runtime/display/Events.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/ClassRegistry.h"
#include "runtime/library/Library.h"
#include "runtime/net/URLLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace com::privacy {
namespace {

std::shared_ptr<PrivacyPolicy>& slot()
{
    // The pointer is allocated once and never deleted, so the window is not destroyed among the
    // statics at exit, when the services it uses may already be gone.
    static auto* s = new std::shared_ptr<PrivacyPolicy>;
    return *s;
}

std::string kitPath(const char* file) { return std::string(PrivacyPolicy::kFolder) + "/" + file; }

// Counts characters by leaving out UTF-8 continuation bytes, so kMinTextLength is compared with
// characters, not bytes.
int characterCount(const std::string& s)
{
    int n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Links bold and orange.
const std::shared_ptr<rt::StyleSheet>& linkSheet()
{
    // One sheet is shared for the whole run, which lets fillText recognise it by its address.
    static const auto* sheet = new std::shared_ptr<rt::StyleSheet>([] {
        auto s = std::make_shared<rt::StyleSheet>();
        rt::TextFormat link;
        link.bold = true;
        link.color = 0xFF9715;
        s->styles["a"] = link;
        return s;
    }());
    return *sheet;
}

std::string errorText(rt::Event& e)
{
    auto* error = dynamic_cast<rt::ErrorEvent*>(&e);
    return error ? error->text : e.type();
}

} // namespace

// Creates the window on first use, from the library clip if there is one. The slot is filled only
// after creation, so nothing that runs during construction may call INS(); it would start a second
// window.
PrivacyPolicy& PrivacyPolicy::INS()
{
    auto& s = slot();
    if (!s) {
        auto* library = rt::services().library;
        if (library && library->symbol("McPolicy"))
            s = library->createAs<PrivacyPolicy>("McPolicy");
        if (!s)
            s = rt::make<PrivacyPolicy>();
    }
    return *s;
}

// Asks without creating, unlike INS().
bool PrivacyPolicy::hasInstance() { return slot() != nullptr; }

void PrivacyPolicy::resetForTests()
{
    // The local copy keeps the window alive while it and its control are taken off the display;
    // only then is the slot emptied.
    if (auto s = slot()) {
        s->hide();
        if (s->m_ctrl && s->m_ctrl->parent())
            s->m_ctrl->parent()->removeChild(s->m_ctrl.get());
    }
    slot().reset();
}

PrivacyPolicy::PrivacyPolicy()
{
    setName("privacyPolicy");
    stop();
    // A window made without its library clip still has the three parts it relies on.
    if (!getChildByName("txt")) {
        auto field = rt::make<rt::TextField>();
        field->setName("txt");
        field->setMultiline(true);
        field->setWordWrap(true);
        field->setBoxSize(1000, 600);
        field->setX(-500);
        field->setY(-340);
        addChild(field);
    }
    for (const char* name : {"btnScroll", "btnClose"})
        if (!getChildByName(name)) {
            auto part = rt::make<rt::Sprite>();
            part->setName(name);
            part->graphics().beginFill(0x888888);
            part->graphics().drawRect(-20, -20, 40, 40);
            part->graphics().endFill();
            addChild(part);
        }
    // The field's starting y is the upper scroll limit that dragFrame and placeKnob measure from.
    if (auto* field = txt())
        m_top = field->y();
}

PrivacyPolicy::~PrivacyPolicy() = default;

// 1. The platform probe and the (hidden) EU bar.
// 2. The retry loop, every frame from now on.
// 3. The window from the cache, then the current text is asked for.
void PrivacyPolicy::afterCreate()
{
    MovieClip::afterCreate();
    m_bar = PrivacyBottomBar::create();
    auto weak = weakAs<PrivacyPolicy>();
    m_retryLoop = listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->retryFrame();
    });
    if (auto* field = txt())
        m_top = field->y();
    // The cached text was cleaned before it was stored, so it goes in as not downloaded. A missing
    // cache shows the connect message, which also arms the retries.
    fillText(readTextFile(rt::FileRoot::AppStorage, kitPath(kCacheFile)), false);
    requestText();
}

rt::TextField* PrivacyPolicy::txt() const { return childAs<rt::TextField>("txt"); }
rt::DisplayObject* PrivacyPolicy::knob() const { return getChildByName("btnScroll"); }

// An empty result means that no server is set, and callers test for it before sending. All
// trailing slashes are dropped, so the join always has exactly one.
std::string PrivacyPolicy::endpoint(const std::string& pathAndQuery) const
{
    const auto* settings = rt::services().settings;
    std::string base = settings ? settings->getString("servers.consent.url") : std::string();
    if (base.empty())
        return {};
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/" + pathAndQuery;
}

// ---- Consent script ----------------------------------------------------------------------

void PrivacyPolicy::init(rt::DisplayObjectContainer* root, int stageWidth, int stageHeight)
{
    // The control is made once. A further init keeps it with its values and only attaches and
    // places it again.
    if (!m_ctrl) {
        m_ctrl = rt::make<CtrlEU>(DEBUG_POPUP_ALWAYS_ASK_AGE != 1);
        auto weak = weakAs<PrivacyPolicy>();
        m_ctrl->allFormsClosedFun = [weak] {
            if (auto self = weak.lock())
                self->formsClosed();
        };
        m_ctrl->privacyFun = [weak] {
            if (auto self = weak.lock())
                if (auto* st = rt::services().stage)
                    self->show(st);
        };
    }
    m_root = root ? root->weakAs<rt::DisplayObjectContainer>() : std::weak_ptr<rt::DisplayObjectContainer>{};
    if (root)
        root->addChild(m_ctrl);
    // The fallback height keeps the aspect ratio below from dividing by zero. A stage of 1024 by
    // 768 gives scale 1, x 512 and an aspect of about 1.33.
    const double h = stageHeight > 0 ? stageHeight : 768;
    m_ctrl->setScaleX(h / 768);
    m_ctrl->setScaleY(h / 768);
    m_ctrl->setX(stageWidth / 2.0);
    m_ctrl->setY(stageHeight / 2.0);
    m_ctrl->aspectStageWH = double(stageWidth) / h;

    // Consent already given: the stored script runs at once, with no request and no waiting.
    if (intValue("int_agree") == 1) {
        runStored();
        return;
    }
    // Noted before any script runs, since a script may set int_agree itself; onScriptAnswer needs
    // the state from before.
    m_agreeUnsetAtInit = isUnset("int_agree");
    requestScript();
    auto weak = weakAs<PrivacyPolicy>();
    m_wait = 0;
    m_waitLoop = listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
        if (auto self = weak.lock())
            self->waitFrame();
    });
}

void PrivacyPolicy::requestScript()
{
    const std::string url = endpoint("consent.php?&application_id=" + m_platform.applicationID() +
                                     "&os=" + m_platform.platformOS());
    if (url.empty() || !rt::services().http) {
        // Offline by configuration: the request fails on the next frame, as a refused one would.
        auto weak = weakAs<PrivacyPolicy>();
        m_offlineFail = listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
            if (auto self = weak.lock()) {
                // Dropped first, so that the failure is reported for one frame only.
                self->m_offlineFail.reset();
                self->onScriptFailed("no consent endpoint set");
            }
        });
        return;
    }
    rt::log("url request : " + url);
    m_scriptLoader = rt::URLLoader::create();
    auto weak = weakAs<PrivacyPolicy>();
    m_scriptDone = m_scriptLoader->listen(rt::Event::COMPLETE, [weak](rt::Event&) {
        if (auto self = weak.lock())
            if (auto loader = self->m_scriptLoader)   // Kept alive through the answer's handling.
                self->onScriptAnswer(loader->data());
    });
    m_scriptFailed = m_scriptLoader->listen(rt::Event::IO_ERROR, [weak](rt::Event& e) {
        if (auto self = weak.lock()) {
            auto keep = self->m_scriptLoader;
            self->onScriptFailed(errorText(e));
        }
    });
    m_scriptLoader->load({.url = url});
}

// A 2xx answer that shows no popup and closes nothing, while consent was open at init,
// would leave the start waiting on a blank screen: it counts as a failed request.
void PrivacyPolicy::onScriptAnswer(const std::string& text)
{
    // The callbacks below may release the window; this reference holds it until the method ends.
    auto keep = sharedAs<PrivacyPolicy>();
    // The timeout or a failure got here first and the built-in script has run, so a late answer is
    // ignored.
    if (m_scriptInHand)
        return;
    if (severStringLoaded)
        severStringLoaded();
    // Set before the script runs, because the script can call owner code that leads back here.
    // m_closedDuringParse is cleared at the same point, so that afterwards it speaks for this
    // script alone.
    m_scriptInHand = true;
    m_closedDuringParse = false;
    runScript(DEBUG_POPUPS_DATA ? std::string(DEBUG_POPUPS_DATA) : text);
    if (m_scriptLoader)
        m_scriptLoader->close();
    const bool popupShown = m_ctrl && m_ctrl->isShowing();
    if (m_agreeUnsetAtInit && !popupShown && !m_closedDuringParse) {
        // Must be cleared before onScriptFailed, which otherwise returns without running the
        // built-in script.
        m_scriptInHand = false;
        if (m_ctrl) {
            // The rejected script may have moved or scaled the popup holder; the built-in one
            // starts from the neutral place and size.
            if (m_ctrl->curPopUp) {
                m_ctrl->curPopUp->setX(0);
                m_ctrl->curPopUp->setY(0);
                m_ctrl->curPopUp->setScaleX(1);
                m_ctrl->curPopUp->setScaleY(1);
            }
        }
        onScriptFailed("the answer holds no consent script");
    }
}

// If a script is already in hand, the failure is only logged and the loader closed. Otherwise the
// built-in script runs, and if int_agree is still unset after it, a report is sent without looking
// at int_callback.
void PrivacyPolicy::onScriptFailed(const std::string& why)
{
    auto keep = sharedAs<PrivacyPolicy>();
    rt::log("\t!!!!\tERROR [PrivacyPolice] loadPopupData: " + why);
    if (m_scriptLoader)
        m_scriptLoader->close();
    if (m_scriptInHand)
        return;
    runBuiltIn();
    if (isUnset("int_agree"))
        makeCallbackToServer(false);
}

// Counts frames, not time, so the wait lasts longer at a lower frame rate. On timeout both the
// request and the pending offline failure are cancelled before the built-in script runs, so
// neither can report afterwards.
void PrivacyPolicy::waitFrame()
{
    ++m_wait;
    if (m_scriptInHand) {
        m_waitLoop.reset();
        return;
    }
    if (m_wait > kScriptWaitFrames) {
        m_waitLoop.reset();
        m_offlineFail.reset();
        if (m_scriptLoader)
            m_scriptLoader->close();
        runBuiltIn();
    }
}

void PrivacyPolicy::runStored()
{
    rt::log("[ccccccccccccccccccccc LOADPOPUPSETTINGS]:");
    m_scriptInHand = true;
    runScript(m_ctrl->defaultSettingsData);
    // The button's scale is restored after the script, which may have set its own. A missing or
    // null int_btn_consent gives 0, as does a value that is not finite, and hides the button.
    double scale = 0;
    if (m_ctrl)
        if (auto it = m_ctrl->dicVal.find("int_btn_consent"); it != m_ctrl->dicVal.end() && !isNull(it->second))
            scale = toNumber(it->second);
    if (auto* b = btnMainConsent())
        b->setScaleX(std::isfinite(scale) ? scale : 0);
}

void PrivacyPolicy::runBuiltIn()
{
    // Failure and timeout both end here, and this test lets only the first of them run the script.
    if (m_scriptInHand)
        return;
    rt::log("[PrivacyPolicy] loadDefaultGlobVar()");
    m_scriptInHand = true;
    runScript(kBuiltInScript);
    // An int_agree of 1 shows the consent button at full size; 0 or an unset value hides it.
    if (auto* b = btnMainConsent())
        b->setScaleX(intValue("int_agree").value_or(0));
}

void PrivacyPolicy::runScript(const std::string& text)
{
    if (!m_ctrl)
        return;
    // A script can close the forms while parse is still running, and the owner's reaction may drop
    // m_ctrl; the local reference keeps the control alive. popupSize is handed over first, so it
    // is in place for popups the script opens.
    auto ctrl = m_ctrl;
    ctrl->popupSize = popupSize;
    ctrl->parse(text);
}

void PrivacyPolicy::formsClosed()
{
    // Set before the owner is told, and even when there is no callback, because onScriptAnswer
    // takes it as proof that the script did something.
    m_closedDuringParse = true;
    if (allFormsClosedFun) {
        auto keep = sharedAs<PrivacyPolicy>();
        auto fn = allFormsClosedFun;   // The callee may set another.
        fn();
    }
}

// ---- Values --------------------------------------------------------------------------------

MaybeValue PrivacyPolicy::getGlobalValue(const std::string& name) const
{
    // Before init the answer is a held null rather than an empty result; intValue, textValue and
    // isUnset treat both as unset.
    return m_ctrl ? m_ctrl->getVal(name) : MaybeValue(ConsentValue(nullptr));
}

void PrivacyPolicy::setGlobalValue(const std::string& name, const MaybeValue& value)
{
    if (m_ctrl)
        m_ctrl->setVal(name, value);
}

void PrivacyPolicy::makeCallbackToServer(bool checkCallBackVar)
{
    if (m_ctrl)
        m_ctrl->makeCallbackToServer(checkCallBackVar);
}

// Unset stays apart from 0, so a test such as intValue("int_agree") == 1 is simply false while
// nothing has been chosen.
std::optional<int> PrivacyPolicy::intValue(const std::string& name) const
{
    const MaybeValue v = getGlobalValue(name);
    if (!v || isNull(*v))
        return std::nullopt;
    return toInt(*v);
}

std::optional<std::string> PrivacyPolicy::textValue(const std::string& name) const
{
    const MaybeValue v = getGlobalValue(name);
    if (!v || isNull(*v))
        return std::nullopt;
    return toText(*v);
}

// A stored 0 counts as set: a refusal is not the same as no answer.
bool PrivacyPolicy::isUnset(const std::string& name) const
{
    const MaybeValue v = getGlobalValue(name);
    return !v || isNull(*v);
}

// Null until init has made the control. The control owns both buttons, so callers should not keep
// the pointers past its life.
rt::DisplayObject* PrivacyPolicy::btnMainPrivacy() const { return m_ctrl ? m_ctrl->btnMainPrivacy.get() : nullptr; }
rt::DisplayObject* PrivacyPolicy::btnMainConsent() const { return m_ctrl ? m_ctrl->btnMainConsent.get() : nullptr; }

// ---- Privacy text --------------------------------------------------------------------------

void PrivacyPolicy::requestText()
{
    const std::string url = endpoint("privacy.mobile.html?application_id=" + m_platform.applicationID() +
                                     "&os=" + m_platform.platformOS());
    if (url.empty() || !rt::services().http) {
        m_loadingOn = false;   // Offline by configuration: nothing to retry.
        return;
    }
    // Retries reuse one loader, so its two listeners are attached once and an answer is not
    // handled twice.
    if (!m_textLoader) {
        m_textLoader = rt::URLLoader::create();
        auto weak = weakAs<PrivacyPolicy>();
        m_textDone = m_textLoader->listen(rt::Event::COMPLETE, [weak](rt::Event&) {
            if (auto self = weak.lock()) {
                auto loader = self->m_textLoader;
                // The first completed request ends the retries, whatever it holds. A failure only
                // closes the loader and leaves the loop to try again.
                self->disposeLoading();
                self->fillText(loader->data(), true);
            }
        });
        m_textFailed = m_textLoader->listen(rt::Event::IO_ERROR, [weak](rt::Event& e) {
            if (auto self = weak.lock()) {
                self->m_textLoader->close();
                rt::log("[errorPrivacyLoad]:" + errorText(e));
            }
        });
    }
    m_textLoader->load({.url = url});
}

void PrivacyPolicy::retryFrame()
{
    // Once the clip passed to EUzone has moved to another frame, its screen is taken as left and
    // loading stops for good.
    if (auto host = m_barHost.lock()) {
        auto* clip = dynamic_cast<rt::MovieClip*>(host.get());
        if (clip && clip->currentFrame() != m_barHostFrame) {
            disposeLoading();
            return;
        }
    }
    // Retries run only while the connect message is showing. With a cached page in the window, a
    // failed request is not repeated.
    if (!m_loadingOn || !m_pleaseConnect || m_retries >= kMaxRetries)
        return;
    if (--m_countdown > 0)
        return;
    m_countdown = kRetryFrames;
    ++m_retries;
    requestText();
}

void PrivacyPolicy::disposeLoading()
{
    // Dropping the loop also ends the host check in retryFrame; nothing starts it again for this
    // window.
    m_loadingOn = false;
    m_retryLoop.reset();
}

// Each pass removes the first of each pattern. A pattern's next occurrence can only start
// at or after where its last search ended, or next to a later edit, so each search starts
// from a bound: the same result as searching from the start, without rescanning the page.
std::string PrivacyPolicy::cleanPage(std::string text)
{
    struct Rule {
        std::string_view find, put;
        std::size_t from = 0;
    };
    // The order matters within a pass: two breaks first shrink to one, which the last rule then
    // removes, so "a<br /><br />b" becomes "ab" in one pass. Each rule edits at most one place per
    // pass, so 500 passes bound the work, and matches beyond that remain.
    std::array<Rule, 4> rules{{{"  ", ""}, {"\t", ""}, {"<br /><br />", "<br />"}, {"<br />", ""}}};
    for (int pass = 0; pass < 500; ++pass) {
        for (auto& rule : rules) {
            const auto at = text.find(rule.find, std::min(rule.from, text.size()));
            if (at == std::string::npos) {
                rule.from = text.size();
                continue;
            }
            text.replace(at, rule.find.size(), rule.put);
            // Text from `at` on changed: every pattern may now start a little before it.
            for (auto& other : rules) {
                // A match touching the edit can start at most its length less 1 before it: for
                // "<br />" and an edit at 100, that is 95. A bound that already lies lower is
                // kept, since the text from there on has not been searched yet.
                const std::size_t back = other.find.size() - 1;
                const std::size_t edge = at > back ? at - back : 0;
                if (other.from > at)
                    other.from = edge;
                else
                    other.from = std::min(other.from, edge);
            }
        }
    }
    // Keeps the body with both its tags; the 7 is the length of "</body>". In "x<body>hi</body>y"
    // begin is 1 and end is 9, so 15 characters are taken. A missing tag leaves that side uncut.
    const auto body = text.find("<body>");
    const std::size_t begin = body == std::string::npos ? 0 : body;
    const auto end = text.find("</body>", begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end + 7 - begin);
}

void PrivacyPolicy::fillText(const std::optional<std::string>& text, bool downloaded)
{
    auto* field = txt();
    if (!field)
        return;
    // Missing or very short text is treated as no page: the connect message is shown and
    // m_pleaseConnect lets retryFrame ask again.
    if (!text || characterCount(*text) < kMinTextLength) {
        m_pleaseConnect = true;
        field->setHeight(100);
        rt::TextFormat format;
        format.size = 35;
        field->setDefaultTextFormat(field->defaultTextFormat().merged(format));
        field->setText(kPleaseConnect);
        field->setTextFormat(format);
        // With the lower limit at the field's own place, there is no page length to scroll
        // through.
        m_bottom = field->y();
        placeKnob();
        return;
    }
    m_pleaseConnect = false;
    field->setY(-340);
    placeKnob();
    // A very tall box while the page is laid out; it shrinks below to the measured text height
    // plus 100.
    field->setHeight(15000);
    std::string html = downloaded ? cleanPage(*text) : *text;
    // Set once: a new sheet would lay the field's previous text out again.
    if (field->styleSheet() != linkSheet().get())
        field->setStyleSheet(linkSheet());
    field->setHtmlText(std::move(html));
    // The cache takes the page as the field gives it back, already cleaned, so the next start can
    // load it without cleanPage.
    writeTextFile(rt::FileRoot::AppStorage, kitPath(kCacheFile), field->htmlText());
    const double height = field->textHeight() + 100;
    field->setHeight(height);
    // At this limit the field's lower edge stands at 400: a height of 2000 gives -1600.
    m_bottom = 400 - height;
}

// Equal limits (nothing to scroll) put the knob at its top.
void PrivacyPolicy::placeKnob()
{
    auto* k = knob();
    auto* field = txt();
    if (!k || !field)
        return;
    // The knob's share of its range equals the text's share of its own. With limits -340 and -1600
    // and the field at -970, that is -630 / -1260, so the knob stands halfway.
    double y = kKnobTop;
    if (m_bottom != m_top)
        y = kKnobTop + kKnobRange * (field->y() - m_top) / (m_bottom - m_top);
    // clamp would let a NaN through, since every comparison with it is false.
    if (!std::isfinite(y))
        y = kKnobTop;
    k->setY(std::clamp(y, kKnobTop, kKnobTop + kKnobRange));
}

// ---- Window --------------------------------------------------------------------------------

void PrivacyPolicy::show(rt::DisplayObjectContainer* where)
{
    rt::Stage* st = where ? where->stage() : nullptr;
    if (!st)
        st = rt::services().stage;
    if (!st)
        return;
    // A second show while the window is open must not register the handlers again; it only puts
    // the window back on the stage and places it.
    if (!m_handlersOn) {
        m_handlersOn = true;
        auto weak = weakAs<PrivacyPolicy>();
        m_dragLoop = listen(rt::Event::ENTER_FRAME, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->dragFrame();
        });
        m_pressHandler = listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event& e) {
            if (auto self = weak.lock())
                self->onPress(e);
        });
        // Listened for on the stage, because the button may be released outside the window and the
        // drag would otherwise go on.
        m_releaseHandler = st->listen(rt::MouseEvent::MOUSE_UP, [weak](rt::Event&) {
            if (auto self = weak.lock())
                self->m_dragging = false;
        });
    }
    st->addChild(sharedSelf());
    const double scale = st->stageHeight() / 768.0;
    setScaleX(scale);
    setScaleY(scale);
    setX(st->stageWidth() / 2.0);
    setY(st->stageHeight() / 2.0);
}

void PrivacyPolicy::onPress(rt::Event& e)
{
    // Keeps the press from the objects above the window, so it does not act there too.
    e.stopPropagation();
    // The drag measures from this point; an old value would make the text jump on its first frame.
    if (auto* st = stage())
        m_lastY = st->mouseY();
    auto* close = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("btnClose"));
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    // A press on something inside the close button arrives with that part as its target, so
    // descendants count as well.
    if (close && target && (target == close || close->contains(target))) {
        hide();
        return;
    }
    m_dragging = true;
}

void PrivacyPolicy::dragFrame()
{
    auto* st = stage();
    auto* field = txt();
    if (!m_dragging || !st || !field)
        return;
    const double y = st->mouseY();
    // Mouse positions are in stage units and the field's y in window units: 30 units at scale 1.5
    // move the text by 20. A scale of 0 is replaced by 1 to avoid the division.
    const double delta = (y - m_lastY) / (scaleY() != 0 ? scaleY() : 1);
    m_lastY = y;
    double next = std::min(field->y() + delta, m_top);
    next = std::max(next, m_bottom);
    field->setY(next);
    placeKnob();
}

void PrivacyPolicy::hide()
{
    // The handlers double as the sign that the window is open, so a hide without a show does
    // nothing.
    if (!m_handlersOn)
        return;
    disposeScrolling();
    if (auto* p = parent())
        p->removeChild(this);
}

void PrivacyPolicy::disposeScrolling()
{
    // Clearing the flag along with the handles lets the next show register them afresh.
    m_handlersOn = false;
    m_dragging = false;
    m_dragLoop.reset();
    m_pressHandler.reset();
    m_releaseHandler.reset();
}

// ---- EU bar (offered; the game never calls it) -----------------------------------------------

void PrivacyPolicy::EUzone(rt::DisplayObjectContainer* root, double barHeight)
{
    m_root = root ? root->weakAs<rt::DisplayObjectContainer>() : std::weak_ptr<rt::DisplayObjectContainer>{};
    show_EUbar = true;
    // A height of 0 stands for the default of 150.
    m_barHeight = barHeight != 0 ? barHeight : 150;
    // Remembered with the clip's current frame, so that retryFrame can tell when the clip has
    // moved on.
    m_barHost = m_root;
    if (auto* clip = dynamic_cast<rt::MovieClip*>(root))
        m_barHostFrame = clip->currentFrame();
    const std::string url = endpoint("cookie.privacy.php");
    if (url.empty() || !rt::services().http)
        return;
    m_euLoader = rt::URLLoader::create();
    auto weak = weakAs<PrivacyPolicy>();
    m_euDone = m_euLoader->listen(rt::Event::COMPLETE, [weak](rt::Event&) {
        auto self = weak.lock();
        if (!self)
            return;
        const std::string answer = self->m_euLoader->data();
        // Read when the answer arrives, so an agreement saved in the meantime counts. Text that is
        // no number reads as 0, and a DEBUG other than 0 shows the bar regardless.
        const auto agreed = readTextFile(rt::FileRoot::AppStorage, kitPath(kAgreeFile));
        if (agreed && !agreed->empty() && std::atof(agreed->c_str()) != 0 && DEBUG == 0)
            return;
        // Exceptions are switched off: a malformed answer gives a discarded value, which is no
        // object and ends at the log line below.
        const auto json = nlohmann::json::parse(answer, nullptr, false);
        // A missing or non-string field becomes empty, and showOn then uses its default text; an
        // empty link just means no request on a click.
        const auto text = [&](const char* key) {
            return json.is_object() && json.contains(key) && json[key].is_string() ? json[key].get<std::string>()
                                                                                  : std::string();
        };
        if (!json.is_object() || !json.contains("ans") || !json["ans"].is_boolean()) {
            rt::log("[errorPrivacyEUzone]: the answer is no bar description");
            return;
        }
        if (!json["ans"].get<bool>() && DEBUG == 0)
            return;
        auto root = self->m_root.lock();
        // hideBar may have run, or the root may be gone, since the request was sent.
        if (self->show_EUbar && root && self->m_bar)
            self->m_bar->showOn(root.get(), self->m_barHeight, text("text_msg"), text("learn_more_msg"),
                                text("learn_more_link"), text("okay_button_msg"));
    });
    m_euFailed = m_euLoader->listen(rt::Event::IO_ERROR, [weak](rt::Event& e) {
        if (auto self = weak.lock()) {
            self->m_euLoader->close();
            rt::log("[errorPrivacyEUzone]:" + errorText(e));
        }
    });
    m_euLoader->load({.url = url});
}

void PrivacyPolicy::hideBar()
{
    // The flag goes first and matters even with no bar on screen: an answer still on its way then
    // shows nothing.
    show_EUbar = false;
    if (m_bar)
        m_bar->hide();
}

// EUzone reads the file as a number, and any value other than 0 means agreed.
void PrivacyPolicy::saveAgree() { writeTextFile(rt::FileRoot::AppStorage, kitPath(kAgreeFile), "1"); }

// Ties the class to the symbol name that INS() asks the library for; the two must stay the same.
RT_REGISTER_CLASS(PrivacyPolicy, "McPolicy");

} // namespace com::privacy
