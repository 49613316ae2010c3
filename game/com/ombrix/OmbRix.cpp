/*
 * Runs the promotion library: one shared state record feeds the banner, the interstitial ads and
 * the list of other games. initWithData builds the two ad managers and asks the server for a
 * configuration, whose answer applyAuthAnswer spreads over banner data, icons, interstitials and
 * game list. Banner lists work one step ahead: show displays the list fetched earlier and then
 * requests the one for the next show. Requests built here go through send, which does nothing
 * without a server address, and consent decides whether device and installed-game data join them.
 * Timers, answers and listeners reach everything through state(), so init has to store the stage
 * and key before initByEvent starts the rest.
 */
#include "game/com/ombrix/OmbRix.h"

#include "game/boot/AdvertConsent.h"
#include "game/boot/BootUp.h"
#include "game/com/ombrix/InterstitialAds.h"
#include "game/com/ombrix/GameInfo.h"
#include "game/com/ombrix/MoreGamesApp.h"
#include "game/com/ombrix/construct/Frame1.h"
#include "game/localization/TextCase.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"
#include "game/com/ombrix/extension/Ombrix.h"
#include "game/com/ombrix/localization/LocOMBRIX.h"
#include "game/com/ombrix/utils/Data.h"
#include "game/com/ombrix/utils/Path.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Events.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/Url.h"
#include "runtime/net/UrlOpener.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/plugins/Reachability.h"

#include <algorithm>
#include <map>
#include <cmath>
#include <functional>

namespace com::ombrix {
namespace {

struct State {
    // Tells whether the container behind stageRaw still exists; STAGE() hands out the raw pointer
    // only while this has not expired.
    std::weak_ptr<rt::DisplayObject> stage;
    rt::DisplayObjectContainer* stageRaw = nullptr;
    std::string gameKey;
    // 1 builds the row of up to three icons; any other value builds the carousel clip.
    int bannerVersion = 2;
    // Used by the carousel: -1 puts it at the left or top edge, 1 at the right or bottom edge, and
    // anything else in the middle.
    int bannerAlign = 0;
    bool inited = false;
    std::string age = "-1";
    // Holds the game key from initWithData and the geometry from show. buildV1 writes its computed
    // thumb_size back here.
    rt::Value params = rt::Value::object();

    // Gate of the configuration request: 0 lets getAuthHnd send, -1 means a request is out and its
    // window is open, 1 means the answer came within the window. The window timer returns it to 0
    // from either state.
    int getAuthLoaded = 0;
    std::uint32_t getAuthTimer = 0;
    std::uint64_t getAuthRequest = 0;   // Generation of the configuration request whose window is open.
    // -1 while a list is awaited, 1 once an answer counted as delivering it, 0 when the window
    // closed without one. showMoreGamesApp requests a new list only at 0.
    int moreGameListloaded = -1;
    std::uint32_t moreGamesTimer = 0;
    int masterId = 0;
    std::string udid;
    // Lets showMoreGamesApp open the panel. A successful configuration answer sets it from the
    // list's total, and setMoreGamesEnable can set it from outside.
    bool moreGamesEnable = false;
    std::string moreGamesAppList;
    std::string testEventText;
    bool appDeactivatedNow = false;

    std::unique_ptr<StorageInstalledGames> installed;
    std::unique_ptr<InterstitialAds> interstitialAds;
    std::unique_ptr<MoreGamesApp> moreGamesApp;

    std::optional<rt::Value> lastAuthAnswer;
    // dataLoaded is the list on display and dataNextLoaded the one waiting for the next show.
    // icons and iconsNext pair up with them in the same way.
    std::optional<rt::Value> dataLoaded, dataNextLoaded;
    std::uint32_t showTimer = 0;

    // Banner.
    std::vector<std::shared_ptr<construct::Frame1>> icons, iconsNext;
    // Held weakly, so a parent that dies before the show timer fires is skipped when the banner is
    // attached.
    std::weak_ptr<rt::DisplayObjectContainer> parent;
    std::shared_ptr<rt::Sprite> back, container;
    std::shared_ptr<rt::MovieClip> bannerMc;
    std::shared_ptr<construct::Background> bgH, bgV;
    int iconInxNow = 0;
    // Both count seconds: pauseCounter runs down after an arrow press, and timeCounter runs up to
    // the next automatic change.
    double pauseCounter = 0, timeCounter = 0;
    // The "campaign_game" keys already reported since the last buildV2, so a carousel that comes
    // round again does not report a game twice.
    std::vector<std::string> bannerAlreadySendedImpressions;
    std::vector<rt::ListenerHandle> bannerListeners;

    std::vector<rt::ListenerHandle> listeners;
    std::vector<rt::HttpRequestId> requests;
    std::map<std::string, int, std::less<>> calls;
};

// Allocated once and not freed, so callbacks that run late during program exit still find a live
// object. resetForTests assigns a fresh value to the same object, which keeps references to it
// valid.
State& state()
{
    static auto* s = new State;
    return *s;
}

// Counts calls by name for count(). The map's transparent comparator lets find take the
// string_view, so a string is built only for the first call of a name.
void record(std::string_view call)
{
    auto& calls = state().calls;
    if (auto it = calls.find(call); it != calls.end())
        ++it->second;
    else
        calls.emplace(std::string(call), 1);
}

void log(const std::string& text) { OmbRix::debugLog("[OmbRix] " + text); }

// An empty address or one whose scheme UrlOpener does not accept is refused. The click handlers
// ask this before they send a report or open a link.
bool openable(std::string_view url) { return !url.empty() && rt::UrlOpener::isOpenableScheme(rt::urlScheme(url)); }

// An answer the Part rejects "with an error": reported here, its handling ends, the game goes on.
void reject(const std::string& message, const std::string& answer)
{
    std::string cut = answer.substr(0, 200);
    rt::logf("[OmbRix] Error: {}{}", message, cut.empty() ? "" : " " + cut);
}

// Null while the consent object does not exist; the two helpers below then answer false, so a
// missing consent object counts as a refusal.
boot::AdvertConsent* consent() { return boot::AdvertConsent::hasInstance() ? &boot::AdvertConsent::instance() : nullptr; }

bool storageSupported() { return consent() && consent()->storageSupported(); }
bool selectPersonalised() { return consent() && consent()->selectPersonalisedAdsSupported(); }

// Gives the text "null" when there is no scanner or no consent to personalised ads, so the
// parameter stays in the request but carries no game list.
std::string installedGamesParam()
{
    auto& s = state();
    if (!s.installed || !selectPersonalised())
        return "null";
    return s.installed->istalledGames();
}

// Starts with '&' even for the first parameter, and only the value is encoded: param("age", "4+")
// gives "&age=4%2B".
std::string param(std::string_view name, std::string_view value)
{
    return "&" + std::string(name) + "=" + encodeQueryValue(value);
}

// Without consent to ad measurement the whole parameter is left out, unlike installed_games, which
// is then sent as "null".
std::string deviceParam(std::string_view name)
{
    const auto id = OmbRix::getGUID();
    return id ? param(name, *id) : std::string{};
}

// Turns a JSON value into whole-number text: 12.9 gives "12", "34" gives "34", "7x" gives "7", and
// null, booleans, objects or text without leading digits give "0". Fractions are cut off, not
// rounded.
std::string intText(const rt::Value& v)
{
    if (v.is_number_integer() || v.is_number_unsigned())
        return std::to_string(v.get<std::int64_t>());
    if (v.is_number_float() && std::isfinite(v.get<double>()))   // Clamped: a cast past int64 is undefined.
        return std::to_string(static_cast<std::int64_t>(std::clamp(v.get<double>(), -9.2e18, 9.2e18)));
    if (v.is_string()) {
        try {
            return std::to_string(std::stoll(v.get<std::string>()));
        } catch (const std::exception&) {
            return "0";
        }
    }
    return "0";
}

// Strings come back without quotes, which dump() would add; null becomes "null", and the number 42
// becomes "42". Use this where the server's own spelling must survive and intText where digits are
// required.
std::string asText(const rt::Value& v)
{
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_null())
        return "null";
    return v.dump();
}

// Returns a pointer into v, so it is valid only while v lives unchanged. Null covers both a
// missing key and a v that is not an object, which spares the callers a type check.
const rt::Value* member(const rt::Value& v, const char* key)
{
    if (!v.is_object())
        return nullptr;
    const auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

bool hasGames(const rt::Value& v)
{
    const auto* games = member(v, "games");
    return games && games->is_array();
}

using AnswerFn = std::function<void(const rt::HttpResponse&)>;

// Sends one request to the server; nothing without a base address. Network errors are logged.
void send(const std::string& address, AnswerFn onAnswer, const std::string& body = {}, bool post = false)
{
    // The missing address or HTTP service is a silent stop: onAnswer is not called, so states that
    // wait for an answer are released by their timers.
    auto* http = rt::services().http;
    if (OmbRix::ombrixURL().empty() || !http)
        return;
    rt::HttpRequest request;
    request.url = address;
    if (post) {
        request.method = rt::HttpMethod::Post;
        request.body = body;
    }
    // onAnswer runs for successful responses only. A failed transfer logs its error text; a
    // transfer that worked but brought a bad status logs the status number.
    const auto id = http->send(std::move(request), [onAnswer = std::move(onAnswer)](rt::HttpResponse response) {
        if (!response.isSuccess()) {
            log(response.failure == rt::HttpFailure::None ? "HTTP status " + std::to_string(response.status)
                                                          : response.error);
            return;
        }
        if (onAnswer)
            onAnswer(response);
    });
    // The ids are kept so that resetForTests can cancel requests whose answers would otherwise
    // write into the fresh state.
    state().requests.push_back(id);
}

std::optional<rt::Value> parseAnswer(const std::string& body)
{
    // The last argument turns exceptions off: a syntax error yields a discarded value, which the
    // check below turns into nullopt.
    auto parsed = rt::Value::parse(body, nullptr, false);
    if (parsed.is_discarded()) {
        reject("the promotion server's answer is not JSON:", body);
        return std::nullopt;
    }
    return parsed;
}

// Only games whose two ids are whole numbers, as the list itself keeps them.
void rebuildMoreGamesList(const rt::Value& list)
{
    std::string text;
    if (const auto* games = member(list, "games"); games && games->is_array())
        for (const auto& game : *games) {
            if (!game.is_object())
                continue;
            const auto campaign = GameInfo::wholeNumber(game.value("campaign_id", rt::Value()));
            const auto id = GameInfo::wholeNumber(game.value("id_game", rt::Value()));
            if (!campaign || !id)
                continue;
            if (!text.empty())
                text += ",";
            text += std::to_string(*campaign) + "_" + std::to_string(*id);
        }
    state().moreGamesAppList = text;
}

// The prefetched icons, one per game of the list's first `total` (never past its games).
void makeIcons(const rt::Value& list)
{
    auto& s = state();
    s.iconsNext.clear();
    const auto* games = member(list, "games");
    if (!games || !games->is_array())
        return;
    const auto* totalValue = member(list, "total");
    // A missing total means all games. With 3 games, a total of 5 gives 3 icons, 2 gives 2, and -1
    // gives none.
    const int total = totalValue ? std::stoi(intText(*totalValue)) : int(games->size());
    const int n = std::min<int>(std::max(0, total), int(games->size()));
    // A starting size only: buildV1 and showGame set the size again when they place the icon.
    const double side = s.bannerVersion == 2 ? 140 : s.params.value("thumb_size", 0.0);
    for (int i = 0; i < n; ++i) {
        const auto& g = (*games)[i];
        if (!g.is_object())
            continue;
        s.iconsNext.push_back(rt::make<construct::Frame1>(
            asText(g.value("game_id", rt::Value())), asText(g.value("icon", rt::Value(""))), OmbRix::getGUID(),
            asText(g.value("campaign_id", rt::Value())), asText(g.value("market_url", rt::Value(""))), s.masterId,
            side));
    }
}

// Applies one configuration answer. The raw answer and the master id are stored before the success
// check, so a rejected answer still changes those two; everything after the check is left as it
// was.
void applyAuthAnswer(const rt::Value& answer, const std::string& text)
{
    auto& s = state();
    s.lastAuthAnswer = answer;
    // Has to come before makeIcons, because each icon receives the master id when it is made.
    if (const auto* id = member(answer, "master_id"))
        s.masterId = std::stoi(intText(*id));
    else
        s.masterId = 0;
    // A missing or non-boolean success counts as failure. Passing this check also proves that
    // answer is an object, which the value() calls below need.
    const auto* success = member(answer, "success");
    if (!success || !success->is_boolean() || !success->get<bool>()) {
        reject("Cant't load the OmbRix API. Put a correct game key.", text);
        return;
    }
    s.bgH = rt::make<construct::Background>("horizontal", asText(answer.value("image_h", rt::Value(""))));
    s.bgV = rt::make<construct::Background>("vertical", asText(answer.value("image_v", rt::Value(""))));
    if (const auto* banners = member(answer, "banners"); banners && banners->is_object()) {
        // The list and its icons are replaced together, because the show timer moves both and
        // showGame looks up icons by the ids in the list.
        s.dataNextLoaded = *banners;
        makeIcons(*banners);
    }
    s.moreGameListloaded = 1;
    const rt::Value moreapps = answer.value("moreapps", rt::Value());
    if (s.moreGamesApp && moreapps.is_object())
        s.moreGamesApp->newGamesListFromServer(moreapps);
    if (s.interstitialAds && answer.contains("interstitials"))
        s.interstitialAds->newGamesListFromServer(answer["interstitials"], true);
    // An answer without moreapps, or with a total of 0 or less, switches the list off and also
    // closes the panel if it is up.
    const auto* total = member(moreapps, "total");
    if (!total || std::stoi(intText(*total)) <= 0) {
        s.moreGamesEnable = false;
        if (s.moreGamesApp)
            (void)s.moreGamesApp->hide();
    } else {
        s.moreGamesEnable = true;
        rebuildMoreGamesList(moreapps);
    }
    // 0, a missing field or unreadable text keeps the current value. The same holds for the
    // alignment below, so the server can move the banner to an edge but cannot set it back to 0.
    if (const auto* v = member(answer, "banner_version"); v && std::stoi(intText(*v)) != 0)
        s.bannerVersion = std::stoi(intText(*v));
    if (const auto* a = member(answer, "banner_align"); a && std::stoi(intText(*a)) != 0)
        s.bannerAlign = std::stoi(intText(*a));
}

void sendGetAuth()
{
    auto& s = state();
    OmbRix::debugLog("[++++++++REQUST  TO  SERVER]:getAuth : " + std::to_string(s.getAuthLoaded));
    std::optional<std::string> deviceId;
    if (boot::BootUp::hasInstance())
        deviceId = boot::BootUp::instance().trackingId();
    const auto advertiser = boot::BootUp::hasInstance() ? boot::BootUp::instance().advertiserId() : std::nullopt;
    OmbRix::debugLog(std::string("Advertiser Id : ") + (advertiser ? "***" : "null"));
    // The id is fetched just to log whether there is one, with "***" in its place. An exception
    // from the extension is logged and the request goes on.
    try {
        const std::string id = extension::Ombrix::service().uniqueId();
        OmbRix::debugLog(std::string("Device Id : ") + (id.empty() ? "" : "***"));
    } catch (const std::exception& e) {
        OmbRix::debugLog(std::string("Device Id : ") + e.what());
    }
    OmbRix::debugLog("UDID : " + std::string(s.udid.empty() ? "" : "***"));
    bool install = false;
    // install becomes true only when storage is permitted and holds no UDID yet; saving one here
    // makes later starts report false. Without permission nothing is read or written, and install
    // stays false.
    if (storageSupported()) {
        const auto stored = utils::Data::load(utils::Data::UDID);
        if (!stored) {
            install = true;
            utils::Data::save(utils::Data::UDID, deviceId.value_or(""));
            s.udid = deviceId.value_or("");
            log("Registered Device");
        } else {
            s.udid = *stored;
        }
        // A tracking id that differs from the stored one replaces it in storage and in memory.
        // After a first registration the two are equal, so nothing is saved twice.
        if (deviceId && *deviceId != s.udid) {
            utils::Data::save(utils::Data::UDID, *deviceId);
            s.udid = *deviceId;
        }
    }
    OmbRix::debugLog("UDID AFTER : " + std::string(s.udid.empty() ? "" : "***"));
    OmbRix::debugLog(std::string("IBA : ") +
                     (boot::BootUp::hasInstance() && boot::BootUp::instance().isIBA() ? "true" : "false"));

    // The udid parameter comes from getGUID, not from s.udid, so it depends on the measurement
    // consent and not on the storage consent.
    const std::string address = utils::Path::url() + "getAuth" + "/index" + param("key", s.gameKey) +
                                param("install", install ? "true" : "false") + deviceParam("udid") +
                                param("instantiate", "true") + param("installed_games", installedGamesParam()) +
                                param("age", s.age);
    OmbRix::debugLog("[Request : getAuth()]:" + maskedAddress(address));
    // The callback keeps this number. When the window closes the counter moves on, so a late
    // answer no longer matches and cannot pass for the answer to a newer request.
    const auto generation = ++s.getAuthRequest;
    send(address, [generation](const rt::HttpResponse& response) {
        auto& st = state();
        if (st.getAuthLoaded == 1)
            return;   // A second answer within one window.
        // A late answer from an earlier window is still applied, but it leaves the gate alone. If
        // a newer request is out, the gate stays at -1 and that request's own answer is applied
        // too.
        const bool inWindow = generation == st.getAuthRequest && st.getAuthLoaded == -1;
        if (inWindow)
            st.getAuthLoaded = 1;
        auto answer = parseAnswer(response.body);
        if (answer)
            applyAuthAnswer(*answer, response.body);
    });
}

// Sends the configuration request at most once per window. The timer is not stopped by an answer,
// so the gate reopens when the window ends, and the next network change may then ask again.
void getAuthHnd()
{
    auto& s = state();
    OmbRix::debugLog("[getAuthHnd]: " + std::to_string(s.getAuthLoaded));
    if (s.getAuthLoaded != 0)
        return;
    // Has to exist before sendGetAuth, which reads the installed games for its address.
    if (!s.installed)
        s.installed = std::make_unique<StorageInstalledGames>(s.gameKey);
    // Set before sending, because the answer handler recognises its own window by -1.
    s.getAuthLoaded = -1;
    if (s.getAuthTimer)
        rt::clearTimeout(s.getAuthTimer);
    s.getAuthTimer = rt::setTimeout(
        [] {
            auto& st = state();
            st.getAuthTimer = 0;
            st.getAuthLoaded = 0;
            ++st.getAuthRequest;   // A later answer is applied but leaves the gate open.
        },
        OmbRix::GET_AUTH_WINDOW_MS);
    sendGetAuth();
}

// Restarts the wait for a list. An answer that arrives first leaves 1 in place; otherwise the 0
// set here permits a new request at the next showMoreGamesApp.
void startMoreGamesTimer()
{
    auto& s = state();
    if (s.moreGamesTimer)
        rt::clearTimeout(s.moreGamesTimer);
    s.moreGamesTimer = rt::setTimeout(
        [] {
            auto& st = state();
            st.moreGamesTimer = 0;
            if (st.moreGameListloaded != 1)
                st.moreGameListloaded = 0;
        },
        OmbRix::MORE_GAMES_WINDOW_MS);
}

void onMoreAppsAnswer(const rt::HttpResponse& response)
{
    auto& s = state();
    // Set before the body is parsed, so an unusable answer also ends the wait, and
    // showMoreGamesApp does not ask again because of it.
    s.moreGameListloaded = 1;
    OmbRix::debugLog("[++++++++ANSWER FROM  SERVER]:getMoreApps:" + response.body.substr(0, 200));
    auto answer = parseAnswer(response.body);
    if (!answer)
        return;
    if (!hasGames(*answer)) {
        reject("OmbRix.getMoreApps: ", response.body);
        return;
    }
    rebuildMoreGamesList(*answer);
    if (s.moreGamesApp)
        s.moreGamesApp->newGamesListFromServer(*answer);
}

// Fetches the banner list for the next show. The answer only fills dataNextLoaded and iconsNext,
// so a banner on screen keeps its own games.
void sendBannerList()
{
    auto& s = state();
    const std::string address = utils::Path::url() + "campaign/view" + param("key", s.gameKey) +
                                param("installed_games", installedGamesParam()) + param("age", s.age);
    OmbRix::debugLog("[Request : getCampaign()()]:" + maskedAddress(address));
    send(address, [](const rt::HttpResponse& response) {
        auto answer = parseAnswer(response.body);
        if (!answer)
            return;
        if (!hasGames(*answer)) {
            reject("OmbRix.getCampaign: ", response.body);
            return;
        }
        state().dataNextLoaded = *answer;
        makeIcons(*answer);
    });
}

void sendReport(const std::string& op, const std::string& address, AnswerFn onAnswer = {})
{
    OmbRix::debugLog("[Request : " + op + "()()]:" + maskedAddress(address));
    send(address, std::move(onAnswer));
}

void keyDown(rt::Event& e)
{
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&e);
    if (!key)
        return;
    const bool back = key->keyCode == rt::Keyboard::BACK;
    const bool menu = key->keyCode == rt::Keyboard::MENU;
    if (!back && !menu)
        return;
    // Back loses its default action whether or not the panel is up, while Menu keeps its own.
    if (back)
        e.preventDefault();
    auto& s = state();
    // hide() returns true only if the panel was up. In that case one key press closes the panel
    // and goes no further; with no panel, other listeners still get the key.
    if (s.moreGamesApp && s.moreGamesApp->hide())
        e.stopImmediatePropagation();   // The leave dialog listens on the same object.
}

// True means that the link was accepted, not that something opened: without an opener service the
// result is still true.
bool openLink(const rt::Value& game)
{
    const std::string url = game.is_object() ? asText(game.value("market_url", rt::Value(""))) : "";
    if (url.empty() || !openable(url)) {
        log("refused store link, no click reported");
        return false;
    }
    if (auto* opener = rt::services().urlOpener)
        (void)opener->open(url);
    return true;
}

} // namespace

// Works byte by byte, so a space gives "%20" and the two UTF-8 bytes of "é" give "%C3%A9". Commas
// and underscores pass through, which keeps lists such as "12_34,56_78" readable.
std::string encodeQueryValue(std::string_view value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // unsigned char matters: a negative char would make c >> 4 a negative index into kHex.
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ',' ||
            c == '.' || c == '-') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Replaces the values of the listed parameters for the log: "&key=abc&age=4" becomes
// "&key=***&age=4". Empty values stay empty.
std::string maskedAddress(std::string_view address)
{
    std::string out(address);
    for (const char* name : {"key=", "udid=", "device_id=", "installed_games="}) {
        std::size_t pos = 0;
        while ((pos = out.find(name, pos)) != std::string::npos) {
            // A name counts only right after '&' or '?', so "monkey=" is not taken for "key=". A
            // name at the very start of the text is not masked either, which is why bannerClick
            // puts '&' in front of its form.
            const bool atStart = pos > 0 && (out[pos - 1] == '&' || out[pos - 1] == '?');
            const auto valueStart = pos + std::string_view(name).size();
            if (!atStart) {
                pos = valueStart;
                continue;
            }
            auto end = out.find('&', valueStart);
            if (end == std::string::npos)
                end = out.size();
            if (end > valueStart)
                out.replace(valueStart, end - valueStart, "***");
            // Continues behind the name, not at the old match; otherwise find would return the
            // same place forever.
            pos = valueStart;
        }
    }
    return out;
}

rt::EventDispatcher& OmbRix::DISPACHER()
{
    static auto* dispatcher = new std::shared_ptr<rt::EventDispatcher>(std::make_shared<rt::EventDispatcher>());
    return **dispatcher;
}

std::string OmbRix::ombrixURL()
{
    const auto* settings = rt::services().settings;
    return settings ? settings->getString("servers.promotion.url") : std::string{};
}

// Only stores the arguments; no request goes out until initByEvent. The stage, the key and the
// banner settings have to be here before that.
void OmbRix::init(rt::DisplayObjectContainer* container, const std::string& gameKey, int bannerVersion,
                  int bannerAlign)
{
    record("init");
    (void)localization::LocOMBRIX::INS();   // The library's dictionary, from its first use on.
    auto& s = state();
    s.stage = container ? container->weakAs<rt::DisplayObject>() : std::weak_ptr<rt::DisplayObject>{};
    s.stageRaw = container;
    s.gameKey = gameKey;
    s.bannerVersion = bannerVersion;
    s.bannerAlign = bannerAlign;
}

void OmbRix::initByEvent()
{
    if (state().inited)
        return;
    // Recorded after the guard, so count("initByEvent") counts the calls that went on to start the
    // library.
    record("initByEvent");
    const auto& s = state();
    initWithData(s.gameKey, s.bannerVersion, s.bannerAlign);
}

// A call after the start only refreshes age, banner settings and params. Requests take their key
// from s.gameKey, which init sets; the gameKey given here goes to params and the two ad managers.
void OmbRix::initWithData(const std::string& gameKey, int bannerVersion, int bannerAlign)
{
    auto& s = state();
    s.age = boot::BootUp::hasInstance() ? boot::BootUp::instance().getContentRating() : "";
    s.bannerVersion = bannerVersion;
    s.bannerAlign = bannerAlign;
    s.params = rt::Value{{"key", gameKey}};
    if (s.inited) {
        log("already initiated");
        return;
    }
    log("+++INIT [v3.7]");
    s.inited = true;
    // Both managers are made before getAuthHnd, because applyAuthAnswer passes lists only to
    // managers that exist.
    s.interstitialAds = std::make_unique<InterstitialAds>(gameKey, [](const rt::Value* game) { interstitialClick(game); });
    s.moreGamesApp = std::make_unique<MoreGamesApp>(gameKey, [](const rt::Value& game) { moreAppSendClick(game); });
    getAuthHnd();
    auto* plugins = rt::services().plugins;
    if (plugins && plugins->reachability)
        s.listeners.push_back(
            plugins->reachability->listen(rt::Event::NETWORK_CHANGE, [](rt::Event&) { hndNewWork(); }));
    else
        log("ERROR:: could not instantiate hndNewWork");
    try {
        extension::Ombrix::init();
    } catch (const std::exception& e) {
        debugLog(std::string("ERROR::") + e.what());
    }
    // Opens the wait for the list. No separate list request goes out here, because the
    // configuration answer brings it and sets this to 1.
    s.moreGameListloaded = -1;
    startMoreGamesTimer();
    auto& app = rt::Application::instance();
    // The high priority lets keyDown run before listeners of lower priority, so it can stop Back
    // from reaching them while the panel is up.
    const rt::ListenerOptions high{.priority = 100};
    // carouselFrame stands still while this flag is set, so no games change and no impressions go
    // out in the background.
    s.listeners.push_back(app.listen(rt::Event::DEACTIVATE, [](rt::Event&) { state().appDeactivatedNow = true; }, high));
    s.listeners.push_back(app.listen(rt::Event::ACTIVATE, [](rt::Event&) { state().appDeactivatedNow = false; }, high));
    s.listeners.push_back(app.listen(rt::KeyboardEvent::KEY_DOWN, keyDown, high));
}

bool OmbRix::isInitialised() { return state().inited; }

// Runs on each network change. The gate in getAuthHnd absorbs repeated changes within one window,
// so a flickering connection does not cause a burst of requests.
void OmbRix::hndNewWork()
{
    record("hndNewWork");
    auto& s = state();
    if (!s.inited || s.params.value("key", std::string()).empty())
        return;
    getAuthHnd();
    debugLog("[NTWORK EVENT]:");
}

void OmbRix::scanInstalledGames(const std::string& appIds, const std::string& keys)
{
    record("scanInstalledGames");
    debugLog("scanInstalledGames appIds : " + appIds);
    debugLog("scanInstalledGames appKeys : " + std::string(keys.empty() ? "" : "***"));
    if (appIds.empty() || keys.empty())
        return;
    debugLog("scanInstalledGames length fine");
    auto& s = state();
    // The scan may come before the start, so the scanner is made here as well; getAuthHnd then
    // keeps this one.
    if (!s.installed)
        s.installed = std::make_unique<StorageInstalledGames>(s.gameKey);
    s.installed->retrieveInstalledGamesFromExternalFilesDir(s.gameKey, appIds, keys);
}

StorageInstalledGames* OmbRix::storageInstalledGames() { return state().installed.get(); }

namespace {

double num(const char* key) { return state().params.value(key, 0.0); }

void removeFromParent(rt::DisplayObject* object)
{
    if (object && object->parent())
        (void)object->parent()->removeChild(object);
}

// Takes the holder down and forgets it; the version-2 clip stays in it until the next build.
void clean()
{
    auto& s = state();
    if (!s.back)
        return;
    if (s.container)
        removeFromParent(s.container.get());
    removeFromParent(s.back.get());
    s.back.reset();
    s.container.reset();
}

// Builds the holder from the geometry in params. The container is not attached here, so that each
// build can put its background below it.
void makeHolder()
{
    auto& s = state();
    clean();
    s.back = rt::make<rt::Sprite>();
    s.back->setName("ombrixBanner");
    s.back->setX(num("x"));
    s.back->setY(num("y"));
    s.container = rt::make<rt::Sprite>();
    s.container->setX(num("cont_x"));
    s.container->setY(num("cont_y"));
    // A fill with alpha 0 draws nothing visible but gives the container its full size.
    s.container->graphics().beginFill(0xFFFFFF, 0);
    s.container->graphics().drawRect(0, 0, num("cont_width"), num("cont_height"));
    s.container->graphics().endFill();
}

// Needs dataLoaded, which the show timer fills before it builds. Reports the games up to total in
// one request, as a list such as "12_34,56_78".
void sendImpressionV1()
{
    auto& s = state();
    std::string list;
    const auto* games = member(*s.dataLoaded, "games");
    const auto* total = member(*s.dataLoaded, "total");
    const int n = std::min<int>(total ? std::stoi(intText(*total)) : 0, games ? int(games->size()) : 0);
    for (int i = 0; i < n; ++i) {
        const auto& g = (*games)[i];
        list += (list.empty() ? "" : ",") + intText(g.value("campaign_id", rt::Value())) + "_" +
                intText(g.value("game_id", rt::Value()));
    }
    const std::string address = utils::Path::url() + "sendData/impression" + param("id_campaigns", list) +
                                param("master_id", std::to_string(s.masterId)) + deviceParam("device_id");
    sendReport("impressionBannerV1", address,
               [](const rt::HttpResponse& response) { log("Impression: " + response.body.substr(0, 200)); });
}

// Lays up to three icons along the banner's long side, in a row or a column. The old holder is
// removed before the type check, so a wrong type leaves no banner at all.
void buildV1()
{
    auto& s = state();
    const std::string type = s.params.value("type", std::string());
    clean();
    if (type != "horizontal" && type != "vertical") {
        reject("OmbRix.construct: You need enter a valid type, it can be 'horizontal' or 'vertical'.", "");
        return;
    }
    sendImpressionV1();
    const bool horizontal = type == "horizontal";
    const double row = horizontal ? num("cont_width") : num("cont_height");
    const double cross = horizontal ? num("cont_height") : num("cont_width");
    double thumb = num("thumb_size");
    // Without a usable size the three icons share the row less 5. In a 320 by 90 container that
    // gives 105, which the next check cuts to 90, and the gap is then (320 - 270) / 4 = 12.5.
    if (thumb <= 0 || thumb * 3 > row)
        thumb = (row - 5) / 3;
    if (thumb > cross)
        thumb = cross;
    const double gap = (row - 3 * thumb) / 4;
    s.params["thumb_size"] = thumb;
    makeHolder();
    if (auto bg = horizontal ? s.bgH : s.bgV) {
        bg->setWidth(num("width"));
        bg->setHeight(num("height"));
        s.back->addChild(bg);
    }
    s.back->addChild(s.container);
    const double step = thumb + gap;
    // Works out equal to the gap. With thumb 90 and gap 12.5 the step is 102.5 and the offset (320
    // - 307.5 + 12.5) / 2 = 12.5, so the icons start at 12.5, 115 and 217.5 and the last one ends
    // 12.5 before the edge.
    const double offset = (row - 3 * step + gap) / 2;
    for (int i = 0; i < 3 && i < int(s.icons.size()); ++i) {
        auto& icon = s.icons[i];
        icon->setSize(thumb);
        icon->setX(horizontal ? step * i + offset : (num("cont_width") - thumb) / 2);
        icon->setY(horizontal ? (num("cont_height") - thumb) / 2 : step * i + offset);
        s.container->addChild(icon);
    }
    if (auto parent = s.parent.lock())
        parent->addChild(s.back);
}

void showGame(int step, bool effect);

// Runs on each frame and counts time in frames, not by a clock. A hidden or detached clip, or a
// deactivated game, stops both counters where they are.
void carouselFrame()
{
    auto& s = state();
    auto mc = s.bannerMc;
    if (!mc || s.appDeactivatedNow || !mc->visible() || !mc->parent() || !mc->stage())
        return;
    const double fps = mc->stage()->frameRate();
    // The small addend avoids a division by zero at frame rate 0. At 60 frames per second a tick
    // is about 0.0167, so five seconds take about 300 frames.
    const double tick = 1 / (fps + 0.001);
    if (s.pauseCounter > 0) {
        // While paused, timeCounter keeps its value. An arrow press 3 seconds into a turn gives 5
        // seconds of pause and then the remaining 2.
        s.pauseCounter -= tick;
        return;
    }
    s.timeCounter += tick;
    if (s.timeCounter >= 5) {
        s.timeCounter = 0;
        showGame(1, true);
    }
}

void buildV2()
{
    auto& s = state();
    makeHolder();
    if (auto parent = s.parent.lock())
        parent->addChild(s.back);
    s.back->addChild(s.container);
    // The clip is made once and used again by later shows, so its listeners and its caption are
    // set up here only; doing that on each build would add a second set of arrow listeners. If the
    // library lacks the clip, the next build tries again.
    if (!s.bannerMc) {
        auto* library = rt::services().library;
        s.bannerMc = library ? std::dynamic_pointer_cast<rt::MovieClip>(library->create("McOmbrixBanner")) : nullptr;
        if (!s.bannerMc) {
            log("the banner clip McOmbrixBanner is missing");
            return;
        }
        s.bannerMc->setName("bannerMc");
        auto arrow = [](const char* name, int step) {
            auto* button = state().bannerMc->getChildByName(name);
            if (!button)
                return;
            if (auto* sprite = dynamic_cast<rt::Sprite*>(button))
                sprite->setButtonMode(true);
            state().bannerListeners.push_back(button->listen(rt::MouseEvent::MOUSE_DOWN, [step](rt::Event&) {
                showGame(step, true);
                state().pauseCounter = 5;
            }));
        };
        arrow("btnRight", 1);
        arrow("btnLeft", -1);
        s.bannerListeners.push_back(s.bannerMc->listen(rt::Event::ENTER_FRAME, [](rt::Event&) { carouselFrame(); }));
        if (auto* txtMG = s.bannerMc->childAs<rt::TextField>("txtMG"))
            localization::LocOMBRIX::INS().locText(*txtMG, localization::LocOMBRIX::IDS_TR_MORE_GAMES, 1, true, "caseUp");
    }
    const bool vertical = s.params.value("type", std::string()) == "vertical";
    const double width = num("width"), height = num("height");
    double scale = 1;
    // The placement treats the clip as 290 by 240 with its origin in the middle of its top edge. A
    // container 145 wide gives scale 0.5, so bottom alignment sets y to height - 120.
    if (vertical) {
        scale = num("cont_width") / 290;
        s.bannerMc->setScaleX(scale);
        s.bannerMc->setScaleY(scale);
        s.bannerMc->setX(width / 2);
        s.bannerMc->setY(s.bannerAlign == -1 ? 0 : s.bannerAlign == 1 ? height - 240 * scale : height / 2 - 120 * scale);
    } else {
        // The clip is made 15 percent taller than the container: a height of 120 gives 138 / 240 =
        // 0.575. Left alignment then sets x to 145 * 0.575, half the scaled width.
        scale = num("cont_height") * 1.15 / 240;
        s.bannerMc->setScaleX(scale);
        s.bannerMc->setScaleY(scale);
        s.bannerMc->setY(0);
        s.bannerMc->setX(s.bannerAlign == -1 ? 145 * scale : s.bannerAlign == 1 ? width - 145 * scale : width / 2);
    }
    s.back->addChild(s.bannerMc);
    // Each build starts a fresh round: impressions are reported again and the carousel begins with
    // the first game.
    s.bannerAlreadySendedImpressions.clear();
    s.pauseCounter = 0;
    s.timeCounter = 0;
    s.iconInxNow = 0;
    showGame(0, true);
}

// Moves the carousel by step and redraws it; step 0 redraws the current game. The effect flag
// governs only the osv clip, while bee and fx restart at each step of 0.
void showGame(int step, bool effect)
{
    auto& s = state();
    if (!s.dataLoaded || !s.bannerMc)
        return;
    const auto* games = member(*s.dataLoaded, "games");
    if (!games || !games->is_array() || games->empty())
        return;
    auto playFromStart = [](rt::DisplayObject* o) {
        if (auto* clip = dynamic_cast<rt::MovieClip*>(o))
            clip->gotoAndPlay(1);
    };
    if (step == 0 && s.bannerMc->getChildByName("bee")) {
        playFromStart(s.bannerMc->getChildByName("bee"));
        playFromStart(s.bannerMc->getChildByName("fx"));
    }
    const int count = int(games->size());
    s.iconInxNow += step;
    // Wraps at both ends: with 3 games, 2 + 1 gives 0 and 0 - 1 gives 2.
    if (s.iconInxNow >= count)
        s.iconInxNow = 0;
    if (s.iconInxNow < 0)
        s.iconInxNow = count - 1;
    const auto& game = (*games)[s.iconInxNow];
    const std::string campaign = asText(game.value("campaign_id", rt::Value()));
    const std::string gameId = asText(game.value("game_id", rt::Value()));
    std::shared_ptr<construct::Frame1> found;
    // All icons are taken down before one is added, so holder shows one at a time. The match goes
    // by ids, because makeIcons can skip entries and icon positions may differ from list
    // positions.
    for (auto& icon : s.icons) {
        removeFromParent(icon.get());
        if (!found && icon->campaign_id() == campaign && icon->game_id() == gameId)
            found = icon;
    }
    if (auto* txt = s.bannerMc->childAs<rt::TextField>("txt"))
        localization::LocOMBRIX::INS().writeInArea(
            *txt, ::localization::toUpperCase(asText(game.value("name", rt::Value("")))), 1, 15);
    const std::string key = intText(game.value("campaign_id", rt::Value())) + "_" + intText(game.value("game_id", rt::Value()));
    if (std::find(s.bannerAlreadySendedImpressions.begin(), s.bannerAlreadySendedImpressions.end(), key) ==
        s.bannerAlreadySendedImpressions.end()) {
        // Noted when the report is sent, not when it succeeds, so a failed report is not repeated
        // within this build.
        s.bannerAlreadySendedImpressions.push_back(key);
        const std::string address = utils::Path::url() + "sendData/impression" +
                                    param("id_campaign", intText(game.value("campaign_id", rt::Value()))) +
                                    param("master_id", std::to_string(s.masterId)) + deviceParam("device_id") +
                                    param("game_id", intText(game.value("game_id", rt::Value())));
        sendReport("impressionBannerV2", address);
    }
    auto* holder = s.bannerMc->childAs<rt::DisplayObjectContainer>("icoCont");
    if (found && holder) {
        found->setSize(140);
        // Half the icon's size of 140, which centres it on the holder's origin.
        found->setX(-70);
        found->setY(-70);
        holder->addChild(found);
    }
    if (effect && holder)
        if (auto* osv = holder->getChildByName("osv")) {
            // The icon was just added on top, so osv has to be moved above it again to be seen.
            holder->setChildIndex(osv, holder->numChildren() - 1);
            playFromStart(osv);
        }
}

} // namespace

// Takes down the current banner, stores the geometry and builds 100 ms later. A further call
// within that time restarts the timer, so only the last geometry is built.
void OmbRix::show(const std::string& type, double x, double y, double width, double height,
                  rt::DisplayObjectContainer* parent, double containerX, double containerY, double containerWidth,
                  double containerHeight, double thumbSize)
{
    record("show");
    auto& s = state();
    if (s.back)
        (void)hide();
    s.parent = parent ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parent->weakAs<rt::DisplayObject>().lock())
                      : nullptr;
    s.params["type"] = type;
    s.params["x"] = x;
    s.params["y"] = y;
    s.params["width"] = width;
    s.params["height"] = height;
    s.params["cont_x"] = containerX;
    s.params["cont_y"] = containerY;
    s.params["cont_width"] = containerWidth;
    s.params["cont_height"] = containerHeight;
    s.params["thumb_size"] = thumbSize;
    if (s.showTimer)
        rt::clearTimeout(s.showTimer);
    s.showTimer = rt::setTimeout(
        [] {
            auto& st = state();
            st.showTimer = 0;
            // Without a waiting list of at least one game nothing is built; this show then only
            // requests a list, and a later show displays it.
            if (st.dataNextLoaded && hasGames(*st.dataNextLoaded) && !(*st.dataNextLoaded)["games"].empty()) {
                st.dataLoaded = std::move(st.dataNextLoaded);
                // A moved-from optional still counts as filled, so the reset is what makes
                // dataNextLoaded() return null until the next answer.
                st.dataNextLoaded.reset();
                st.icons = std::move(st.iconsNext);
                st.iconsNext.clear();
                if (st.bannerVersion == 1)
                    buildV1();
                else
                    buildV2();
            }
            if (st.inited)
                sendBannerList();
        },
        100);
}

// Takes the banner down and closes the game list too. The result is false in all cases, so it says
// nothing about whether a banner was up. The carousel clip itself is kept for the next build.
bool OmbRix::hide()
{
    auto& s = state();
    if (s.inited) {
        record("hide");
        if (s.moreGamesApp)
            (void)s.moreGamesApp->hide();
    }
    s.dataLoaded.reset();
    for (auto& icon : s.icons)
        removeFromParent(icon.get());
    s.icons.clear();
    if (s.bannerMc)
        for (const char* name : {"bee", "fx"})
            if (auto* clip = dynamic_cast<rt::MovieClip*>(s.bannerMc->getChildByName(name)))
                clip->stop();
    clean();
    return false;
}

// Redraws the current game whichever icon has loaded, without the osv effect. After hide, showGame
// returns at once because dataLoaded is empty.
void OmbRix::iconLoadedUpdBanner(construct::Frame1&)
{
    auto& s = state();
    if (s.bannerMc && s.bannerMc->visible() && s.bannerMc->parent())
        showGame(0, false);
}

// An unacceptable store address ends the click before the event, the report and the opening of the
// store, so no click is counted without a usable link.
void OmbRix::bannerClick(const std::string& gameId, const std::string& campaignId, const std::string& market,
                         int masterId)
{
    if (!openable(market)) {
        log("refused store link, no click reported");
        return;
    }
    DISPACHER().dispatch(BANNER_CLICKED);
    std::string form = "id_game=" + encodeQueryValue(gameId);
    if (const auto id = getGUID())
        form += "&device_id=" + encodeQueryValue(*id);
    form += "&creative_id=" + intText(rt::Value(campaignId)) + "&master_id=" + std::to_string(masterId);
    const std::string address = utils::Path::url() + "sendData/click&";
    // The added '&' lets maskedAddress recognise a name at the start of the form, and substr(1)
    // drops it again from the logged text.
    debugLog("[Ombrix] [click_fnc() : ]" + maskedAddress(address) + " " + maskedAddress("&" + form).substr(1));
    send(address, {}, form, true);
    if (auto* opener = rt::services().urlOpener)
        (void)opener->open(market);
}

void OmbRix::showInterstitialAds(rt::DisplayObject* clip, int delayMs)
{
    record("showInterstitialAds");
    auto& s = state();
    if (!s.inited || !s.interstitialAds)
        return;
    // The ads object is asked to show first; its data and canShow() then decide whether an event
    // and an impression follow.
    s.interstitialAds->show(clip, delayMs);
    const rt::Value* data = s.interstitialAds->DATA();
    if (!data || !s.interstitialAds->canShow())
        return;   // Nothing to lay out: no panel, no event.
    DISPACHER().dispatch(INTERSTITIAL_DISPLAYED);
    const auto* games = member(*data, "games");
    if (!games || !games->is_array() || games->empty())
        return;
    const auto& game = (*games)[0];
    const std::string address =
        utils::Path::url() + "sendData/interstitialImpression" +
        param("id_campaign", asText(game.value("campaign_id", rt::Value()))) +
        param("master_id", std::to_string(s.masterId)) +
        param("interstitial_creative_id", asText(game.value("interstitial_creative_id", rt::Value()))) +
        param("game_id", asText(game.value("game_id", rt::Value()))) + param("key", s.gameKey) +
        deviceParam("device_id") + param("age", s.age) + param("installed_games", installedGamesParam());
    sendReport("interstitialSendImpressions", address, [](const rt::HttpResponse& response) {
        auto answer = rt::Value::parse(response.body, nullptr, false);
        // The object check comes before value(), which needs an object. Any result other than "ok"
        // leaves the current interstitial list in place.
        if (answer.is_discarded() || !answer.is_object() || answer.value("result", rt::Value()) != "ok")
            return;
        if (state().interstitialAds && answer.contains("interstitials"))
            state().interstitialAds->newGamesListFromServer(answer["interstitials"], false);
    });
}

void OmbRix::showMoreGamesApp(rt::DisplayObjectContainer* clip)
{
    record("showMoreGamesApp");
    auto& s = state();
    if (!s.inited)
        return;
    // The last wait ended without a list, so a new one is requested. Its answer comes later; this
    // call goes on with the list and the enable flag it already has.
    if (s.moreGameListloaded == 0) {
        s.moreGameListloaded = -1;
        startMoreGamesTimer();
        getMoreApps();
    }
    if (!s.moreGamesEnable || !s.moreGamesApp)
        return;
    s.moreGamesApp->show(clip);
    const std::string address = utils::Path::url() + "sendData/moreappsImpression" +
                                param("id_campaigns", s.moreGamesAppList) +
                                param("master_id", std::to_string(s.masterId)) + deviceParam("device_id");
    sendReport("moreAppSendImpressions", address);
}

bool OmbRix::isMoreGamesOpen()
{
    const auto& s = state();
    return s.moreGamesApp && s.moreGamesApp->isOpen();
}

void OmbRix::getMoreApps()
{
    auto& s = state();
    debugLog("[++++++++REQUST  TO  SERVER]:getMoreApps");
    const std::string address = utils::Path::url() + "campaign/viewMoreapps" + param("key", s.gameKey) +
                                param("installed_games", installedGamesParam()) + param("age", s.age);
    debugLog("[getMoreApps]:" + maskedAddress(address));
    send(address, onMoreAppsAnswer);
    debugLog("[Request : getMoreApps()()]:" + maskedAddress(address));
}

// Nullopt without consent to ad measurement, so the device parameters built from it drop out of
// the requests.
std::optional<std::string> OmbRix::getGUID()
{
    auto* c = consent();
    if (!c || !c->measureAdPerformanceSupported())
        return std::nullopt;
    return c->getTrackingId();
}

// Also keeps the latest text for testEventText(), so each call overwrites what a test would read
// there.
void OmbRix::debugLog(const std::string& text)
{
    state().testEventText = text;
    rt::log("[OMBRIX] " + text);
}

void OmbRix::moreAppSendClick(const rt::Value& game)
{
    // A game that is not an object yields an empty address and is refused here, so the value()
    // calls further down have an object to read.
    if (!openable(game.is_object() ? asText(game.value("market_url", rt::Value(""))) : "")) {
        log("refused store link, no click reported");
        return;
    }
    DISPACHER().dispatch(MORE_APPS_CLICKED);
    (void)openLink(game);
    auto& s = state();
    const std::string address = utils::Path::url() + "sendData/moreappsClick" +
                                param("id_campaign", intText(game.value("campaign_id", rt::Value()))) +
                                param("game_id", intText(game.value("id_game", rt::Value()))) +
                                param("master_id", std::to_string(s.masterId)) + deviceParam("device_id");
    sendReport("moreAppSendClick", address);
}

// A null game still raises the clicked event, but there is no link to open and nothing to report.
// A game with an unacceptable link is refused before the event.
void OmbRix::interstitialClick(const rt::Value* game)
{
    if (game && !openable(game->is_object() ? asText(game->value("market_url", rt::Value(""))) : "")) {
        log("refused store link, no click reported");
        return;
    }
    DISPACHER().dispatch(INTERSTITIAL_CLICKED);
    if (!game)
        return;
    (void)openLink(*game);
    auto& s = state();
    const std::string address =
        utils::Path::url() + "sendData/interstitialClick" +
        param("id_campaign", asText(game->value("campaign_id", rt::Value()))) +
        param("master_id", std::to_string(s.masterId)) +
        param("interstitial_creative_id", asText(game->value("interstitial_creative_id", rt::Value()))) +
        param("game_id", asText(game->value("game_id", rt::Value()))) + param("key", s.gameKey) +
        deviceParam("device_id");
    sendReport("interstitialClick", address);
}

rt::DisplayObjectContainer* OmbRix::STAGE()
{
    auto& s = state();
    return s.stage.expired() ? nullptr : s.stageRaw;
}
const std::string& OmbRix::age() { return state().age; }
int OmbRix::master_id() { return state().masterId; }
const std::string& OmbRix::udid() { return state().udid; }
bool OmbRix::moreGamesEnable() { return state().moreGamesEnable; }
void OmbRix::setMoreGamesEnable(bool enable) { state().moreGamesEnable = enable; }
int OmbRix::getAuthLoaded() { return state().getAuthLoaded; }
int OmbRix::moreGameListloaded() { return state().moreGameListloaded; }
const std::string& OmbRix::moreGamesAppList() { return state().moreGamesAppList; }
const std::string& OmbRix::testEventText() { return state().testEventText; }
InterstitialAds* OmbRix::interstitialAds() { return state().interstitialAds.get(); }
MoreGamesApp* OmbRix::moreGamesApp() { return state().moreGamesApp.get(); }
// The pointer leads into the state, so it must not be kept: hide and the show timer replace or
// clear the list behind it.
const rt::Value* OmbRix::dataLoaded() { return state().dataLoaded ? &*state().dataLoaded : nullptr; }
const rt::Value* OmbRix::dataNextLoaded() { return state().dataNextLoaded ? &*state().dataNextLoaded : nullptr; }
int OmbRix::bannerVersion() { return state().bannerVersion; }
int OmbRix::bannerAlign() { return state().bannerAlign; }

const rt::Value& OmbRix::params() { return state().params; }

int OmbRix::count(const std::string& call)
{
    const auto& calls = state().calls;
    const auto it = calls.find(call);
    return it == calls.end() ? 0 : it->second;
}

const std::string& OmbRix::gameKey() { return state().gameKey; }

// Timers are cleared and requests cancelled first, because their ids are in the state that is
// about to be replaced, and their callbacks would otherwise change the fresh one.
void OmbRix::resetForTests()
{
    auto& s = state();
    if (s.getAuthTimer)
        rt::clearTimeout(s.getAuthTimer);
    if (s.moreGamesTimer)
        rt::clearTimeout(s.moreGamesTimer);
    if (s.showTimer)
        rt::clearTimeout(s.showTimer);
    if (auto* http = rt::services().http)
        for (auto id : s.requests)
            http->cancel(id);
    s = State{};
    DISPACHER().removeAllListeners();
    extension::Ombrix::resetForTests();
}

} // namespace com::ombrix
