/*
 * Keeps the consent values in a name-to-value table, runs scripts of head pairs and start commands
 * over it, and mirrors it to a local store. The prefix before a name's first underscore fixes the
 * value's type, and getVal and setVal both convert by it. parse finds the quoted pairs and hands
 * onStart to runCommands, whose assignments go through setVal and whose "goto=game" ends in
 * toGame, which saves and calls the owner. makeCallbackToServer sends the same table as a query,
 * and int_callback tells whether a report is still due. The buttons exist only after afterCreate,
 * so parse must not run before it.
 */
#include "game/com/privacy/InterpreterStandIn.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/display/Events.h"
#include "runtime/net/URLLoader.h"
#include "runtime/storage/StoreManager.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace com::privacy {
namespace {

// "int_agree" gives "int". A name without an underscore gives an empty prefix, which getVal and
// setVal both refuse.
std::string prefixOf(const std::string& name)
{
    auto cut = name.find('_');
    return cut == std::string::npos ? std::string() : name.substr(0, cut);
}

std::string trim(const std::string& s)
{
    const char* blanks = " \t\r\n";
    auto a = s.find_first_not_of(blanks);
    // An all-blank text ends here, so the search for the last non-blank below cannot fail.
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

// Integers are tested before numbers in general, because an integer passes both tests: 1 becomes
// "1" and 0.5 becomes "0.5". Objects and arrays come out as their dumped text.
std::string textOf(const rt::Value& v)
{
    if (v.is_null())
        return "null";
    if (v.is_boolean())
        return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer())
        return std::to_string(v.get<long long>());
    if (v.is_number()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", v.get<double>());
        return buf;
    }
    return v.is_string() ? v.get<std::string>() : v.dump();
}

std::shared_ptr<rt::Sprite> makeButton(const char* name, std::uint32_t colour)
{
    auto b = rt::make<rt::Sprite>();
    b->setName(name);
    b->graphics().beginFill(colour);
    b->graphics().drawCircle(0, 0, 30);
    b->graphics().endFill();
    b->setButtonMode(true);
    return b;
}

// Null when no store manager is set, so each caller tests the result; values then live in memory
// only.
std::shared_ptr<rt::LocalStore> store()
{
    auto* stores = rt::services().stores;
    return stores ? stores->getLocal("vumEU") : nullptr;
}

} // namespace

// The newest instance takes INS. The script set here is the one used until load finds a stored one
// or parse takes a new one.
InterpreterStandIn::InterpreterStandIn(bool loadPrev) : m_loadPrev(loadPrev)
{
    setName("ctrlEU");
    INS = this;
    defaultSettingsData =
        "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=0; int_age=null; str_country=null; "
        "int_agree=null; int_coppa=1; int_coppa_wr=1; int_coppa_eu=1; int_parental_check=0; "
        "int_fundingchoice=1; int_skip_fundingchoice=1; goto=game;'";
}

InterpreterStandIn::~InterpreterStandIn()
{
    // A later instance may have taken INS over, so it is cleared only while it still points here.
    if (INS == this)
        INS = nullptr;
}

void InterpreterStandIn::afterCreate()
{
    MovieClip::afterCreate();
    if (m_loadPrev)
        load();
    // The listener handles are members of this object, so the handlers hold it weakly; a strong
    // capture would make a cycle and keep it alive for good.
    auto weak = weakAs<InterpreterStandIn>();
    btnMainPrivacy = makeButton("btnMainPrivacy", 0x2E86DE);
    rt::log("CtrEU : showSettings set");
    btnMainConsent = makeButton("btnMainConsent", 0x27AE60);
    m_privacyPress = btnMainPrivacy->listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
        if (auto self = weak.lock(); self && self->onPrivacyPressed)
            self->onPrivacyPressed();
    });
    m_consentPress = btnMainConsent->listen(rt::MouseEvent::MOUSE_DOWN, [weak](rt::Event&) {
        if (auto self = weak.lock(); self && self->onConsentPressed)
            self->onConsentPressed();
    });
    // Scale 0 hides the button until a script gives it another one.
    btnMainConsent->setScaleX(0);
    curPopUp = rt::make<rt::Sprite>();
    curPopUp->setName("curPopUp");
    addChild(curPopUp);
}

// Null comes back for an unknown prefix, a missing name and a stored null alike. Otherwise the
// value is converted again on reading, since values loaded from the store or written straight into
// dicVal did not pass setVal: under an "int" name the text "12.7" reads as 12, and text that is no
// number as 0.
rt::Value InterpreterStandIn::getVal(const std::string& name) const
{
    auto p = prefixOf(name);
    if (p != "int" && p != "str" && p != "num" && p != "bol")
        return nullptr;
    auto it = dicVal.find(name);
    if (it == dicVal.end() || it->is_null())
        return nullptr;
    const rt::Value& v = *it;
    if (p == "int") {
        if (v.is_number())
            return int(v.get<double>());
        if (v.is_boolean())
            return v.get<bool>() ? 1 : 0;
        return int(std::strtod(textOf(v).c_str(), nullptr));
    }
    if (p == "str")
        return textOf(v);
    if (p == "num")
        return v.is_number() ? v.get<double>() : std::strtod(textOf(v).c_str(), nullptr);
    return v.is_boolean() ? v.get<bool>() : !(v.is_number() && v.get<double>() == 0) && textOf(v) != "";
}

// Converts before storing, so that dicVal holds the type its prefix promises. Null, or the text
// "null", is kept as a null entry under the name, which getVal reports like a missing one. Names
// with another prefix are dropped silently.
void InterpreterStandIn::setVal(const std::string& name, const rt::Value& value)
{
    auto p = prefixOf(name);
    if (p != "int" && p != "str" && p != "num" && p != "bol")
        return;
    rt::Value v = value;
    if (v.is_string() && v.get<std::string>() == "null")
        v = nullptr;
    if (!v.is_null()) {
        if (p == "int")
            v = v.is_number() ? rt::Value(int(v.get<double>())) : rt::Value(int(std::strtod(textOf(v).c_str(), nullptr)));
        else if (p == "str")
            v = textOf(v);
        else if (p == "num")
            v = v.is_number() ? v.get<double>() : std::strtod(textOf(v).c_str(), nullptr);
        else
            v = v.is_boolean() ? v.get<bool>() : textOf(v) != "" && textOf(v) != "0";
    }
    dicVal[name] = v;
    // Writes reach the store only once m_live is set, by a load that found a stored table or by
    // the first save. Until then a script's assignments stay in memory.
    if (m_live)
        if (auto s = store())
            s->data()["level"] = dicVal;
}

void InterpreterStandIn::load()
{
    auto s = store();
    if (!s)
        return;
    auto& d = s->data();
    // An empty stored script is passed over, so the built-in one from the constructor remains.
    if (d.contains("defaultSettingsData") && d["defaultSettingsData"].is_string() &&
        !d["defaultSettingsData"].get<std::string>().empty())
        defaultSettingsData = d["defaultSettingsData"].get<std::string>();
    if (d.contains("level") && d["level"].is_object()) {
        dicVal = d["level"];
        m_live = true;
    }
}

void InterpreterStandIn::save()
{
    if (auto s = store()) {
        s->data()["level"] = dicVal;
        m_live = true;
    }
}

void InterpreterStandIn::parse(const std::string& text)
{
    // While int_agree is null the incoming script also becomes the default and is stored. Once it
    // has a value, the script runs but the stored one is left as it was.
    if (getVal("int_agree").is_null()) {
        defaultSettingsData = text;
        if (auto s = store())
            s->data()["defaultSettingsData"] = text;
    }
    // Without "popup_group" the search gives npos and substr keeps the whole text.
    const std::string head = text.substr(0, text.find("popup_group"));
    std::size_t at = 0;
    while (true) {
        auto open = head.find('\'', at);
        if (open == std::string::npos)
            break;
        auto close = head.find('\'', open + 1);
        if (close == std::string::npos)
            break;
        // The name is what stands between the last blank or comma and the colon before the opening
        // quote. In "a:'0', onStart:'x=1;'" the second pass starts at the comma, finds the colon
        // after onStart and cuts at the blank before it. A colon left of `at` belongs to an
        // earlier pair, so the name then stays empty and the value is skipped.
        std::size_t colon = head.rfind(':', open);
        std::string name;
        if (colon != std::string::npos && colon >= at) {
            auto before = head.find_last_of(" \t,", colon);
            std::size_t from = before == std::string::npos || before < at ? at : before + 1;
            name = trim(head.substr(from, colon - from));
        }
        const std::string value = head.substr(open + 1, close - open - 1);
        at = close + 1;
        if (name == "onStart")
            runCommands(value);
        else if (name == "btnMainConsent.scaleX")
            btnMainConsent->setScaleX(std::strtod(value.c_str(), nullptr));
    }
}

// A command counts only when a semicolon ends it; text after the last one is not run. Commands run
// in order, so an assignment placed after "goto=game" happens after the save in toGame.
void InterpreterStandIn::runCommands(const std::string& commands)
{
    std::size_t at = 0;
    while (true) {
        auto end = commands.find(';', at);
        if (end == std::string::npos)
            return;
        const std::string command = commands.substr(at, end - at);
        at = end + 1;
        auto eq = command.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string left = trim(command.substr(0, eq)), right = trim(command.substr(eq + 1));
        if (left == "goto") {
            gotoPopup(right);
            continue;
        }
        if (left == "save") {
            save();
            continue;
        }
        if (left == "btnMainConsent") {
            btnMainConsent->setScaleX(std::strtod(right.c_str(), nullptr));
            // Written past setVal, which would cut a fraction such as 0.5 to 0 under an "int"
            // name. The store gets it with the next save or live setVal.
            dicVal["int_btn_consent"] = btnMainConsent->scaleX();
            continue;
        }
        // The right side is a boolean word, a number if it starts with a digit or dot, a literal
        // after "str_" ("str_US" gives "US"), or else the name of another value. "null" has no
        // known prefix, so getVal answers null and the assignment clears the name.
        rt::Value v;
        if (right == "true" || right == "false")
            v = right == "true";
        else if (!right.empty() && (std::isdigit(static_cast<unsigned char>(right[0])) || right[0] == '.'))
            v = std::strtod(right.c_str(), nullptr);
        else if (right.rfind("str_", 0) == 0)
            v = right.substr(4);
        else
            v = getVal(right);
        setVal(left, v);
    }
}

void InterpreterStandIn::gotoPopup(const std::string& word)
{
    if (word == "game")
        toGame();
    else if (word == "privacy" && onPrivacyPressed)
        onPrivacyPressed();
}

void InterpreterStandIn::toGame()
{
    // Only an unset int_callback becomes 1. A 0 left by a delivered report or set by the script
    // stays, so no new report falls due.
    if (getVal("int_callback").is_null())
        setVal("int_callback", 1);
    save();
    if (allFormsClosedFun) {
        // The owner's callback may drop its last reference to this object; the local one keeps it
        // alive until the call returns.
        auto keep = sharedAs<InterpreterStandIn>();
        allFormsClosedFun();
    }
}

void InterpreterStandIn::makeCallbackToServer(bool checkCallBackVar)
{
    // With the check on, a report goes out only while int_callback is the number 1; with it off,
    // the value is not looked at.
    if (checkCallBackVar) {
        auto it = dicVal.find("int_callback");
        if (it == dicVal.end() || !it->is_number() || it->get<double>() != 1)
            return;
    }
    const auto* settings = rt::services().settings;
    std::string base = settings ? settings->getString("servers.consent.url") : std::string();
    if (base.empty() || !rt::services().http)
        return;
    if (base.back() == '/')
        base.pop_back();
    std::string query;
    for (auto it = dicVal.begin(); it != dicVal.end(); ++it) {
        if (it.key() == "int_from_menu")
            continue;
        if (!query.empty())
            query += '&';
        query += it.key() + "=" + textOf(*it);
    }
    // The member keeps the loader alive while the request runs. Success sets int_callback to 0 and
    // saves, so later checked calls send nothing; a failure leaves it unchanged, so a report that
    // was due stays due.
    m_report = rt::URLLoader::create();
    auto weak = weakAs<InterpreterStandIn>();
    m_reportDone = m_report->listen(rt::Event::COMPLETE, [weak](rt::Event&) {
        if (auto self = weak.lock()) {
            self->dicVal["int_callback"] = 0;
            self->save();
        }
    });
    m_reportFailed = m_report->listen(rt::Event::IO_ERROR, [](rt::Event&) {});
    m_report->load({.url = base + "/consent.php?" + query});
}

void InterpreterStandIn::log_trace(const std::string& message) { rt::log("[CtrlEU] " + message); }

} // namespace com::privacy
