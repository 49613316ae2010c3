/*
 * Interprets the consent script, keeps its values and shows its popups. parse() applies the head
 * settings, runs the onStart commands and splits the popup group into named bodies, from which
 * makePopup builds elements. Commands go from parseCmdList through parseCmd to assign, which
 * changes values, elements or the popup shown; runFramePass feeds in the elements' own commands
 * every frame. Values live in dicVal and are mirrored to the store once m_levelLive is set.
 * Commands can re-enter all of this, so depth counters and m_popupGeneration tell running loops
 * when to stop.
 */
#include "game/com/privacy/CtrlEU.h"

#include "game/com/privacy/PopupKinds.h"
#include "game/com/privacy/VumEf.h"
#include "game/com/privacy/VumPopup.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/device/Device.h"
#include "runtime/library/Library.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLVariables.h"
#include "runtime/storage/StoreManager.h"

#include <cmath>

namespace com::privacy {
namespace {

constexpr const char* kStoreName = "vumEU";
constexpr const char* kLevel = "level";
constexpr const char* kDefaultSettingsData = "defaultSettingsData";
constexpr int kMaxCommandDepth = 32;

// Does not own the object: INS() gives null once the last owner lets go, and a newer object takes
// the place of an older one.
std::weak_ptr<CtrlEU> s_instance;

// JSON has no NaN or infinities: those reals are kept as {"num": "NaN"} and the like.
rt::Value encode(const ConsentValue& v)
{
    struct {
        rt::Value operator()(std::nullptr_t) const { return nullptr; }
        rt::Value operator()(bool b) const { return b; }
        rt::Value operator()(const std::string& s) const { return s; }
        rt::Value operator()(std::int32_t i) const { return i; }
        rt::Value operator()(double d) const
        {
            if (std::isfinite(d))
                return d;
            // Infinity is stored as {"num": "Infinity"}, and decode turns it back through
            // textToNumber. "NaN" is no valid number there, but the result for an invalid text is
            // NaN, so it survives as well.
            return rt::Value{{"num", numberToText(d)}};
        }
    } visit;
    return std::visit(visit, v);
}

MaybeValue decode(const rt::Value& j)
{
    if (j.is_null())
        return ConsentValue(nullptr);
    if (j.is_boolean())
        return ConsentValue(j.get<bool>());
    if (j.is_string())
        return ConsentValue(j.get<std::string>());
    if (j.is_number_float())
        return ConsentValue(j.get<double>());
    // Integers beyond 32 bits wrap as numberToInt does: a stored 4294967295 is read as -1.
    if (j.is_number_unsigned())
        return ConsentValue(numberToInt(double(j.get<std::uint64_t>())));
    if (j.is_number_integer())
        return ConsentValue(numberToInt(double(j.get<std::int64_t>())));
    if (j.is_object() && j.size() == 1 && j.contains("num") && j["num"].is_string())
        return ConsentValue(textToNumber(j["num"].get<std::string>()));
    return std::nullopt;
}

// Line breaks are not separators, so one next to a word becomes part of it.
bool isWordEnd(char c) { return c == ' ' || c == '\t' || c == ';'; }

// The name before an opening quote or brace: back over colons to the nearest space, tab or
// comma once a colon has been passed, else to `floor`. The floor is the end of the previous
// pair or block, so a name never takes in an earlier value and scanning stays linear.
std::string nameBefore(std::string_view text, std::size_t open, std::size_t floor)
{
    // In "a:'1' b:'2'" the second search starts at the quote before 2, passes the colon and stops
    // at the blank, giving "b". Without a colon the whole stretch from the floor is the name. A
    // blank directly before the colon ends the search at once and leaves the name empty.
    std::size_t end = open, begin = floor;
    bool colon = false;
    for (std::size_t j = open; j-- > floor;) {
        const char c = text[j];
        if (c == ':') {
            end = j;
            colon = true;
        } else if (colon && (c == ' ' || c == '\t' || c == ',')) {
            begin = j + 1;
            break;
        }
    }
    return std::string(text.substr(begin, end - begin));
}

// The word that ends just before `pos`: back over blanks and ";", then to the next one.
std::string wordBefore(std::string_view s, std::size_t pos)
{
    std::size_t end = pos;
    while (end > 0 && isWordEnd(s[end - 1]))
        --end;
    std::size_t begin = end;
    while (begin > 0 && !isWordEnd(s[begin - 1]))
        --begin;
    return std::string(s.substr(begin, end - begin));
}

// The word that starts at or after `pos`, past blanks and ";".
std::string wordAfter(std::string_view s, std::size_t pos)
{
    std::size_t begin = pos;
    while (begin < s.size() && isWordEnd(s[begin]))
        ++begin;
    std::size_t end = begin;
    while (end < s.size() && !isWordEnd(s[end]))
        ++end;
    return std::string(s.substr(begin, end - begin));
}

// The index of the bracket closing the one at `open`, counting nesting; npos when unclosed.
std::size_t closing(std::string_view s, std::size_t open, char in, char out)
{
    // The character at `open` must be the opening bracket itself, since it brings the depth to 1.
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i] == in)
            ++depth;
        else if (s[i] == out && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

// The text inside the first in/out block of a command; nothing when there is none or it is
// not closed.
std::optional<std::string> firstBlock(std::string_view s, char in, char out)
{
    const auto open = s.find(in);
    if (open == std::string_view::npos)
        return std::nullopt;
    const auto close = closing(s, open, in, out);
    if (close == std::string_view::npos)
        return std::nullopt;
    // For "if(int_age>12)[goto=game;]" the square brackets give "goto=game;" and the round ones
    // "int_age>12".
    return std::string(s.substr(open + 1, close - open - 1));
}

// Counts a level for as long as it is in scope, so every early return brings the number down
// again.
struct Counter {
    int& n;
    explicit Counter(int& n) : n(n) { ++n; }
    ~Counter() { --n; }
};

} // namespace

// Holds no popup_group, so parsing it shows no popup; its command list ends by going to the game.
const char* const CtrlEU::BUILT_IN_SCRIPT =
    "btnMainConsent.scaleX:'0' onStart:'int_callback=0; int_iba=0; int_age=null; str_country=null; int_agree=null; "
    "int_coppa=1; int_coppa_wr=1; int_coppa_eu=1; int_parental_check=0; int_fundingchoice=1; "
    "int_skip_fundingchoice=1; goto=game;'";

std::shared_ptr<CtrlEU> CtrlEU::INS() { return s_instance.lock(); }

CtrlEU::CtrlEU(bool loadPrev) : defaultSettingsData(BUILT_IN_SCRIPT), m_loadPrev(loadPrev) {}

CtrlEU::~CtrlEU() = default;

void CtrlEU::afterCreate()
{
    MovieClip::afterCreate();
    // Done here and not in the constructor, where no shared owner exists yet to take a weak
    // pointer from.
    s_instance = weakAs<CtrlEU>();
    setName("ctrlEU");
    if (m_loadPrev)
        load();

    auto clip = [](const char* className, const char* name) {
        std::shared_ptr<rt::MovieClip> made;
        // A class missing from the library gives an empty clip, so the code that uses these
        // members need not test for null.
        if (auto* library = rt::services().library; library && library->exists(className))
            made = library->createAs<rt::MovieClip>(className);
        if (!made)
            made = rt::make<rt::MovieClip>();
        made->setName(name);
        return made;
    };
    btnMainPrivacy = clip("BtnMainPrivacy", "btnMainPrivacy");
    rt::log("CtrEU : showSettings set");
    btnMainConsent = clip("BtnMainConsent", "btnMainConsent");
    // The consent button starts at no width. BtnConfig shows its second slot only when this scale
    // is above 0.
    btnMainConsent->setScaleX(0);
    wireButtons();
    m_shadow = clip("McBgCover", "shadow");
    curPopUp = rt::make<VumPopup>();
    curPopUp->setName("curPopUp");
    addChild(curPopUp);
}

// ---- Values ----

MaybeValue CtrlEU::getVal(std::string_view name) const
{
    const auto type = typeOfName(name);
    // There are three outcomes: nothing for a name without a known prefix, null for a typed name
    // that is unset or null, and otherwise the converted value. Code that dereferences
    // getVal("int_agree") directly relies on the first never happening for an "int_" name.
    if (type == ValueType::None)
        return std::nullopt;
    const auto it = dicVal.find(name);
    if (it == dicVal.end() || isNull(it->second))
        return ConsentValue(nullptr);
    return convert(it->second, type);
}

void CtrlEU::setVal(std::string_view name, const MaybeValue& value)
{
    bool null = !value || isNull(*value);
    // The text "null" counts as null. Converted instead, it would turn an "int_" value into 0,
    // which is no longer "unset".
    if (value && (isNull(*value) || (std::holds_alternative<std::string>(*value) && std::get<std::string>(*value) == "null"))) {
        null = true;
        rt::log("\t[SET NULL]: 2222222");
    }
    const auto type = typeOfName(name);
    if (type == ValueType::None)
        return;
    setRaw(std::string(name), null ? ConsentValue(nullptr) : convert(*value, type));
}

void CtrlEU::setRaw(const std::string& name, ConsentValue value)
{
    dicVal[name] = std::move(value);
    syncStore();
}

void CtrlEU::log_trace(std::string_view message) const { rt::log("[CtrlEU] " + std::string(message)); }

void CtrlEU::logScriptError(const std::string& text) const { rt::log("\t!!!\t[CtrlEU]:" + text); }

// ---- Store ----

void CtrlEU::load()
{
    auto* stores = rt::services().stores;
    if (!stores)
        return;
    m_store = stores->getLocal(kStoreName);
    auto& data = m_store->data();
    if (data.contains(kDefaultSettingsData)) {
        const auto& script = data[kDefaultSettingsData];
        if (!script.is_string())
            log_trace("store vumEU: defaultSettingsData is not a text; the built-in script stays");
        else if (!script.get<std::string>().empty())
            defaultSettingsData = script.get<std::string>();
    }
    // With no stored table m_levelLive stays false, so values remain in memory until save() is
    // called.
    if (!data.contains(kLevel))
        return;
    const auto& level = data[kLevel];
    if (!level.is_object()) {
        log_trace("store vumEU: level is not a table; the values start empty");
        return;
    }
    dicVal.clear();
    for (const auto& [name, stored] : level.items()) {
        auto value = decode(stored);
        if (!value || typeOfName(name) == ValueType::None) {
            log_trace("store vumEU: entry '" + name + "' skipped");
            continue;
        }
        dicVal[name] = std::move(*value);
    }
    m_levelLive = true;
    // Writes the table back at once, which drops the entries skipped above from it.
    syncStore();
}

void CtrlEU::save()
{
    if (!m_store)
        if (auto* stores = rt::services().stores)
            m_store = stores->getLocal(kStoreName);
    if (!m_store)
        return;
    m_levelLive = true;
    syncStore();
}

void CtrlEU::syncStore()
{
    if (!m_levelLive || !m_store)
        return;
    auto& data = m_store->data();
    if (!data.is_object())
        data = rt::Value::object();
    // Rebuilt in full from dicVal, so names that are no longer there leave the store too.
    rt::Value level = rt::Value::object();
    for (const auto& [name, value] : dicVal)
        level[name] = encode(value);
    data[kLevel] = std::move(level);
}

// ---- Report ----

void CtrlEU::makeCallbackToServer(bool checkCallBackVar)
{
    if (checkCallBackVar) {
        // Looks at the stored value without converting it: a missing entry, null or any number but
        // 1 sends nothing.
        const auto it = dicVal.find("int_callback");
        if (it == dicVal.end() || !isNumber(it->second, 1))
            return;
    }
    auto* settings = rt::services().settings;
    std::string base = settings ? settings->getString("servers.consent.url") : std::string();
    if (base.empty() || !rt::services().http)
        return;
    if (base.back() == '/')
        base.pop_back();
    rt::URLVariables pairs;
    for (const auto& [name, value] : dicVal)   // Name order.
        if (name != "int_from_menu")
            pairs.add(name, toText(value));
    rt::URLRequest request;
    request.url = base + "/consent.php?" + pairs.toString();
    // Kept in a member so that the loader outlives this call. On completion int_callback goes to 0
    // and is saved, so the next checked call sends nothing; a request that does not complete
    // leaves it at 1, and a later call sends again.
    m_report = rt::URLLoader::create();
    m_report->addEventListener(rt::Event::COMPLETE, {this, "report"}, [weak = weakAs<CtrlEU>()](rt::Event&) {
        if (auto self = weak.lock()) {
            self->setRaw("int_callback", std::int32_t(0));
            self->save();
        }
    });
    m_report->load(request);
}

bool CtrlEU::isReporting() const { return m_report && m_report->isLoading(); }

// ---- Script ----

std::vector<std::pair<std::string, std::string>> CtrlEU::parsePairs(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t from = 0;
    while (true) {
        // There is no escape for a quote inside a value. A quote that is never closed ends the
        // reading, and the pairs found so far are kept.
        const auto open = text.find('\'', from);
        if (open == std::string_view::npos)
            break;
        const auto close = text.find('\'', open + 1);
        if (close == std::string_view::npos)
            break;
        pairs.emplace_back(nameBefore(text, open, from), std::string(text.substr(open + 1, close - open - 1)));
        from = close + 1;
    }
    return pairs;
}

std::vector<std::pair<std::string, std::string>> CtrlEU::parseObj(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> blocks;
    int depth = 0;
    std::size_t open = 0, floor = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only outermost blocks are returned: "g:{p:{x:'1'}}" gives the name "g" with the text
        // "p:{x:'1'}", which a second parseObj call takes apart. Stray closing braces are skipped,
        // an unclosed block is dropped, and braces inside quotes count like any others.
        if (text[i] == '{') {
            if (depth++ == 0)
                open = i;
        } else if (text[i] == '}' && depth > 0 && --depth == 0) {
            blocks.emplace_back(nameBefore(text, open, floor), std::string(text.substr(open + 1, i - open - 1)));
            floor = i + 1;
        }
    }
    return blocks;
}

void CtrlEU::parse(const std::string& text)
{
    // Commands may run outside callbacks that let go of this object, so it holds itself until the
    // end.
    auto self = sharedAs<CtrlEU>();
    // The script replaces the stored one only while int_agree is null; after that the stored text
    // stays.
    if (getVal("int_agree") && isNull(*getVal("int_agree"))) {
        defaultSettingsData = text;
        if (!m_store)
            if (auto* stores = rt::services().stores)
                m_store = stores->getLocal(kStoreName);
        if (m_store) {
            if (!m_store->data().is_object())
                m_store->data() = rt::Value::object();
            m_store->data()[kDefaultSettingsData] = text;
        }
    }
    m_parsed = true;
    // Everything before the first "popup_group" is head, wherever that word stands. Without it the
    // whole text is head and the tail is empty.
    const auto cut = text.find("popup_group");
    const std::string head = text.substr(0, cut);
    const std::string tail = cut == std::string::npos ? std::string() : text.substr(cut);
    for (const auto& [name, value] : parsePairs(head)) {
        if (name == "onStart")
            parseCmdList(value);
        else if (!script::setPath(*this, name, ConsentValue(value)))
            logScriptError("mainParse: no parameter in element ''->" + tail + " " + name);
    }
    screenSizeStretch();
    if (tail.size() < 2)
        return;
    const auto blocks = parseObj(tail);
    if (blocks.empty())
        return;
    m_group = parseObj(blocks.front().second);
    // int_agree is read again because the onStart commands may have set it; in that case no popup
    // opens by itself. Otherwise the first body in the group is shown.
    if (isNull(*getVal("int_agree")) && !m_group.empty())
        makePopup(m_group.front().first);
}

void CtrlEU::parseCmdList(const std::string& s)
{
    if (m_cmdDepth >= kMaxCommandDepth) {
        logScriptError("parseCmdList: commands nested too deeply, skipped");
        return;
    }
    Counter depth(m_cmdDepth);
    auto self = sharedAs<CtrlEU>();
    std::size_t start = 0, i = 0;
    // Text after the last ";" or "]" is not run, so "a=1" without its ";" does nothing. In
    // "int_a=1;if(int_a==1)[goto=game;];" the first command ends at the first ";" and the second
    // at the matching "]", which keeps the inner ";" from splitting it.
    while (i < s.size()) {
        if (s[i] == ';') {
            parseCmd(s.substr(start, i + 1 - start));
            start = i = i + 1;
        } else if (s[i] == '[') {
            const auto close = closing(s, i, '[', ']');
            if (close == std::string::npos)
                return;   // Unterminated: not run.
            // Takes in the character after "]", normally its ";". The minimum keeps the end inside
            // the text when "]" comes last.
            const auto end = std::min(close + 1, s.size() - 1);
            parseCmd(s.substr(start, end + 1 - start));
            start = i = end + 1;
        } else {
            ++i;
        }
    }
}

void CtrlEU::parseCmd(const std::string& command)
{
    // Tested before the search for "=", or the "==" of a condition would be read as an assignment.
    // A condition that fails, or a bracket that is not closed, runs nothing.
    if (command.find('[') != std::string::npos && command.find("if") != std::string::npos) {
        const auto body = firstBlock(command, '[', ']');
        const auto condition = firstBlock(command, '(', ')');
        if (body && condition && checkCondition(*condition))
            parseCmdList(*body);
        return;
    }
    const auto eq = command.find('=');
    if (eq == std::string::npos)
        return;
    assign(wordBefore(command, eq), wordAfter(command, eq + 1));
}

void CtrlEU::assign(std::string_view left, std::string_view right)
{
    // parseCmd passes on only commands with "=", so a script has to write "save=1;" and not
    // "save;".
    if (left == "save") {
        save();
        return;
    }
    if (left == "goto") {
        gotoPopup(std::string(right));
        return;
    }
    if (left == "tr") {
        const auto value = toValue(right);
        rt::log("\t" + std::string(right) + " = " + toText(value ? *value : ConsentValue(nullptr)));
        return;
    }
    if (left == "btnMainConsent") {
        const double scale = textToNumber(right);
        if (std::isfinite(scale))
            btnMainConsent->setScaleX(scale);
        // setRaw keeps a scale of 0.5 as a real in dicVal, while getVal would cut it to 0 because
        // of the "int_" prefix.
        setRaw("int_btn_consent", btnMainConsent->scaleX());
        return;
    }
    const auto value = toValue(right);
    const auto dot = left.find('.');
    if (dot != std::string_view::npos) {
        // "this.x=5" sets a property of the popup. If the part before the dot names no element, it
        // is dropped and the rest is a value name, so "any.int_age=5" sets int_age.
        if (auto* target = element(left.substr(0, dot))) {
            const auto path = left.substr(dot + 1);
            if (!script::setPath(*target, path, value ? *value : ConsentValue(nullptr)))
                logScriptError("parseCmd: no parameter in element '" + std::string(left.substr(0, dot)) + "'->" +
                               std::string(path));
            return;
        }
    }
    setVal(dot == std::string_view::npos ? left : left.substr(dot + 1), value ? value : ConsentValue(nullptr));
}

MaybeValue CtrlEU::toValue(std::string_view word)
{
    if (word == "true")
        return ConsentValue(true);
    if (word == "false")
        return ConsentValue(false);
    // A leading minus is not recognised: "-5" falls through to the value lookup and gives null.
    if (!word.empty() && ((word[0] >= '0' && word[0] <= '9') || word[0] == '.'))
        return ConsentValue(textToNumber(word));
    // On the right-hand side "str_FR" is the text "FR", so the bare word str_country is the text
    // "country" and not the stored value. A dotted form such as "any.str_country" reads the value,
    // provided no element is called "any".
    if (word.starts_with("str_"))
        return ConsentValue(std::string(word.substr(4)));
    // In "this.onEf=cmd_goto=game;" the word stops before the ";", so it is put back here;
    // parseCmdList would not run the command without it.
    if (word.starts_with("cmd_"))
        return ConsentValue(std::string(word.substr(4)) + ";");
    const auto dot = word.find('.');
    if (dot != std::string_view::npos)
        if (auto* target = element(word.substr(0, dot))) {
            auto v = script::readPath(*target, word.substr(dot + 1));
            return v ? v : ConsentValue(nullptr);
        }
    // The script word null arrives here: it has no typed prefix, so getVal finds nothing and the
    // result is null.
    auto v = getVal(dot == std::string_view::npos ? word : word.substr(dot + 1));
    return v ? v : ConsentValue(nullptr);
}

bool CtrlEU::checkCondition(std::string_view condition)
{
    // The two-character operators come first, or ">=" would be found as ">" and leave "=" at the
    // start of the right-hand word.
    static constexpr std::string_view ops[] = {"==", "!=", ">=", "<=", ">", "<"};
    for (const auto op : ops) {
        const auto at = condition.find(op);
        if (at == std::string_view::npos)
            continue;
        auto left = toValue(wordBefore(condition, at)).value_or(nullptr);
        auto right = toValue(wordAfter(condition, at + op.size())).value_or(nullptr);
        // As the text "null", a null equals another null but becomes NaN in an ordering. With
        // int_age unset, "int_age<16" is therefore false; taken as a number, null would be 0 and
        // the test true.
        if (isNull(left))
            left = std::string("null");
        if (isNull(right))
            right = std::string("null");
        // Equality compares texts, so the integer 1 and the real 1.0 match as "1", while true and
        // 1 do not.
        if (op == "==")
            return toText(left) == toText(right);
        if (op == "!=")
            return toText(left) != toText(right);
        const double a = toNumber(left), b = toNumber(right);
        if (op == ">=")
            return a >= b;
        if (op == "<=")
            return a <= b;
        if (op == ">")
            return a > b;
        return a < b;
    }
    return false;
}

// ---- Popups ----

rt::DisplayObject* CtrlEU::scriptChild(std::string_view name)
{
    if (name == "btnMainConsent")
        return btnMainConsent.get();
    if (name == "btnMainPrivacy")
        return btnMainPrivacy.get();
    if (name == "curPopUp")
        return curPopUp.get();
    return nullptr;
}

rt::DisplayObject* CtrlEU::element(std::string_view name) const
{
    if (name == "this")
        return curPopUp.get();
    for (const auto& [key, object] : m_elements)
        if (key == name)
            return object.get();
    return nullptr;
}

void CtrlEU::gotoPopup(const std::string& word)
{
    // These two words are taken, so a popup named "game" or "privacy" cannot be reached by goto.
    if (word == "game")
        toGame();
    else if (word == "privacy")
        toPrivacy();
    else
        makePopup(word);
}

void CtrlEU::makePopup(const std::string& name)
{
    if (!m_parsed)
        return;
    if (m_nestingCapped)
        return;
    if (m_popupNesting >= kMaxPopupNesting) {
        // Refuse every further popup until the outermost build has returned, so that a popup
        // that shows popups while it is built cannot multiply its builds either.
        m_nestingCapped = true;
        logScriptError("makePopup: popups shown while building popups, stopped at '" + name + "'");
        return;
    }
    auto self = sharedAs<CtrlEU>();
    if (auto* p = parent())
        p->setChildIndex(this, p->numChildren() - 1);
    // The shadow goes in before the popup, which keeps it underneath.
    addChild(m_shadow);
    addChild(curPopUp);
    startFramePass();
    removePopup();
    // Read after removePopup, which raises it. Any later change means that another popup was shown
    // or this one closed.
    const auto generation = m_popupGeneration;

    const std::string* body = nullptr;
    for (const auto& [key, text] : m_group)
        if (key == name) {
            body = &text;
            break;
        }
    if (!body) {
        logScriptError("findBody >> no key in arr ");
        return;
    }
    struct Uncap {   // Runs after the counter below has gone down.
        CtrlEU& c;
        ~Uncap()
        {
            if (c.m_popupNesting == 0)
                c.m_nestingCapped = false;
        }
    } uncap{*this};
    Counter nesting(m_popupNesting);
    const auto blocks = parseObj(*body);   // A copy: commands below may replace the group.
    for (const auto& [elementName, attributes] : blocks) {
        // "txt_title" asks for the kind "txt"; a name without an underscore is used whole.
        const auto cut = elementName.find('_');
        auto made = makePopupElement(std::string_view(elementName).substr(0, cut));
        if (!made) {
            logScriptError("makePopup: no element kind for '" + elementName + "'");
            continue;
        }
        made->setName(elementName);
        curPopUp->addChild(made);
        bool replaced = false;
        // Listed before its attributes are applied, so that commands they trigger can already find
        // the element by name. When a name repeats, it refers to the newest element.
        for (auto& [key, object] : m_elements)
            if (key == elementName) {
                object = made;
                replaced = true;
            }
        if (!replaced)
            m_elements.emplace_back(elementName, made);
        for (const auto& [attribute, value] : parsePairs(attributes)) {
            if (!script::setPath(*made, attribute, ConsentValue(value)))
                logScriptError("no parameter in element '" + elementName + "'->" + attribute);
            if (generation != m_popupGeneration)
                return;   // A command showed another popup or closed them: this one is gone.
        }
    }
}

void CtrlEU::removePopup()
{
    ++m_popupGeneration;
    // The list is moved out first, so a dispose that leads back here finds it empty and the loop's
    // own list stays unchanged.
    auto elements = std::move(m_elements);
    m_elements.clear();
    for (auto& [name, object] : elements)
        if (auto* e = dynamic_cast<IPopupElement*>(object.get()))
            e->dispose();
    curPopUp->dispose();
}

void CtrlEU::toGame()
{
    auto self = sharedAs<CtrlEU>();
    // An unset int_callback becomes 1, which lets a checked makeCallbackToServer send its report.
    // A script that has set it to 0 keeps the report off.
    if (isNull(*getVal("int_callback")))
        setVal("int_callback", ConsentValue(std::int32_t(1)));
    save();
    if (allFormsClosedFun) {
        // Called through a copy, because the callback may replace or clear the member while it
        // runs.
        auto call = allFormsClosedFun;
        call();
    }
    m_framePass.reset();
    m_showing = false;
    removePopup();
    if (auto* p = m_shadow->parent())
        p->removeChild(m_shadow.get());
}

void CtrlEU::toPrivacy()
{
    if (privacyFun) {
        auto call = privacyFun;
        call();
    }
}

void CtrlEU::popupXY(int x, double y)
{
    curPopUp->setX(x);
    curPopUp->setY(y);
}

void CtrlEU::screenSizeStretch()
{
    if (!stage())
        return;
    double aspect = 1280.0 / 768.0;
    if (auto* device = rt::services().device; device && device->screenResolutionY() > 0)
        aspect = double(device->screenResolutionX()) / device->screenResolutionY();
    // The order matters, as each line reads the result of the one before. With scaleY 1, popupSize
    // 1, aspectStageWH 1.5 and a device aspect of 2, scaleX becomes 0.75, and x is then multiplied
    // by that.
    curPopUp->setScaleY(curPopUp->scaleY() * popupSize);
    curPopUp->setScaleX(curPopUp->scaleY() * aspectStageWH / aspect);
    curPopUp->setX(curPopUp->x() * curPopUp->scaleX());
}

void CtrlEU::startFramePass()
{
    m_showing = true;
    // Each popup shown comes through here, and a second listener would run the frame commands
    // twice per frame.
    if (m_framePass.isActive())
        return;
    m_framePass = listen(rt::Event::ENTER_FRAME, [weak = weakAs<CtrlEU>()](rt::Event&) {
        if (auto self = weak.lock())
            self->runFramePass();
    });
}

void CtrlEU::runFramePass()
{
    const auto generation = m_popupGeneration;
    const auto elements = m_elements;   // Held: a command may take the popup down.
    for (const auto& [name, object] : elements) {
        auto* element = dynamic_cast<VumEf*>(object.get());
        if (!element || element->isDisposed() || element->onEf().empty())
            continue;
        // A copy, since the commands may assign a new onEf to this very element while they are
        // being read.
        const std::string commands = element->onEf();
        parseCmdList(commands);
        if (generation != m_popupGeneration)
            return;   // The popup changed: the rest of this frame's strings are not run.
    }
}

} // namespace com::privacy
