// The desktop's other stand-ins: what they answer by default and as their settings say.
#include "EventRecorder.h"

#include "runtime/core/Services.h"
#include "runtime/device/Device.h"
#include "runtime/plugins/AdNetwork.h"
#include "runtime/plugins/AdvertisingId.h"
#include "runtime/plugins/AppGroups.h"
#include "runtime/plugins/AppRater.h"
#include "runtime/plugins/ApplicationServices.h"
#include "runtime/plugins/ConsentInformation.h"
#include "runtime/plugins/DesktopApplicationServices.h"
#include "runtime/plugins/DesktopNetworkInterfaces.h"
#include "runtime/plugins/ImageEncoder.h"
#include "runtime/plugins/NativeExtensions.h"
#include "runtime/plugins/Plugins.h"
#include "runtime/plugins/PushNotifications.h"
#include "runtime/plugins/Reachability.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace rt {
namespace {

using testing::EventRecorder;
using testing::Harness;
using testing::HarnessOptions;

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex, y one of 8, 9, a, b.
bool isUuid4(const std::string& s)
{
    // A dot stands for any lower-case hex digit, and the other characters must match exactly.
    const std::string_view shape = "........-....-4...-....-............";
    // The length is compared first, so s[19] is read only when the text has 36 characters. Index
    // 19 is the first character of the fourth group: 8 + 4 + 4 digits and three hyphens come
    // before it.
    if (s.size() != shape.size() || std::string_view("89ab").find(s[19]) == std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (shape[i] == '.' ? std::string_view("0123456789abcdef").find(s[i]) == std::string_view::npos : s[i] != shape[i])
            return false;
    return true;
}

// Builds harness options that differ from the bare ones only in the settings given. They must be
// in place before the harness is made from them, which is why they go through the options.
HarnessOptions with(std::initializer_list<std::pair<const char*, Value>> settings)
{
    auto o = HarnessOptions::withoutLibrary();
    for (const auto& [key, value] : settings)
        o.settings.set(key, value);
    return o;
}

// Unsupported plug-ins are still present as objects, so callers may ask them without a null check.
// Starting push on the desktop returns no error even though push is unsupported, and an unknown
// extension gives a null context.
TEST(DesktopPlugins, DefaultsArePlainDesktopAnswers)
{
    Harness h{HarnessOptions::withoutLibrary()};
    auto installed = installDesktopPlugins(h.player());
    auto& p = plugins();
    EXPECT_FALSE(p.ads->isSupported());
    EXPECT_FALSE(p.consent->isSupported());
    EXPECT_TRUE(p.applicationServices->isSupported());
    EXPECT_FALSE(p.advertisingId->isSupported());
    EXPECT_TRUE(p.reachability->isSupported());
    EXPECT_FALSE(p.push->isSupported());
    EXPECT_EQ(p.push->startCore(), std::nullopt);
    EXPECT_FALSE(p.appRater->isSupported());
    EXPECT_FALSE(p.appGroups->isSupported());
    EXPECT_FALSE(p.extensions->createContext("any.extension"));
    EXPECT_EQ(p.applicationServices->externalFilesDir(), (h.dataDir() / "app-storage").string());
    // The pixel vector holds width times height entries, here 2 x 2 = 4.
    const Pixels red{2, 2, std::vector<std::uint32_t>(4, 0xFFFF0000)};
    const auto jpeg = p.imageEncoder->encodeJpeg(red, 100);
    // Stops the test on a short result, because the next two lines index into it. The bytes FF D8
    // are the marker that opens a JPEG stream.
    ASSERT_GE(jpeg.size(), 2u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    // Destroying the returned object also uninstalls the plug-ins. The reference p is dead from
    // here on, so the check goes through services().
    installed.reset();
    EXPECT_EQ(services().plugins, nullptr);
}

TEST(DesktopPlugins, DeviceUniqueIdIsOneUuidKeptAcrossRuns)
{
    Harness h{HarnessOptions::withoutLibrary()};
    std::string first;
    {
        // The block ends the first set of plug-ins before the id is read again, so the second
        // reading can't come from their memory.
        auto installed = installDesktopPlugins(h.player());
        first = plugins().applicationServices->deviceUniqueId();
        EXPECT_EQ(plugins().applicationServices->deviceUniqueId(), first);
    }
    EXPECT_TRUE(isUuid4(first)) << first;
    // The stores must be flushed before a second manager opens the same directory. Otherwise the
    // id might exist only in the first manager, and the new one would have nothing to find.
    h.player().stores().flushAll();
    StoreManager later(h.dataDir());
    DesktopApplicationServices again(h.player().settings(), later, h.player().files());
    EXPECT_EQ(again.deviceUniqueId(), first);
    // Guards against a generator that returns a constant, which would let the comparison above
    // pass for the wrong reason.
    EXPECT_NE(DesktopApplicationServices::randomUuid(), first);
}

TEST(DesktopPlugins, SharedDefaultsAreTheStoreTheConsentFormWritesTo)
{
    Harness h{HarnessOptions::withoutLibrary()};
    auto installed = installDesktopPlugins(h.player());
    auto& app = *plugins().applicationServices;
    app.keyValueStore().setString("own", "x");
    // Switches what keyValueStore() returns, so it has to be called again afterwards. The key
    // written before the switch stays in the app's own store and is not visible in the shared one.
    app.useSharedDefaults();
    EXPECT_FALSE(app.keyValueStore().has("own"));
    app.keyValueStore().setInt("IABTCF_gdprApplies", 1);
    // Reads the value past the plug-in, straight from the named store, to prove that both reach
    // the same data.
    EXPECT_EQ(h.player().stores().getLocal(kSharedDefaultsStore)->data().value("IABTCF_gdprApplies", 0), 1);
}

TEST(DesktopPlugins, ConsentNotRequiredByDefault)
{
    Harness h{with({{"plugins.ads.simulate", true}})};
    auto installed = installDesktopPlugins(h.player());
    auto& consent = *plugins().consent;
    EventRecorder events;
    events.watch(consent, {ConsentEvent::INFO_UPDATE_SUCCESS, ConsentEvent::INFO_UPDATE_FAILURE});
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
    // The status stays Unknown until the answer arrives on the next frame. With no consent status
    // set, that answer is NotRequired.
    consent.requestInfoUpdate({});
    EXPECT_TRUE(events.types.empty());
    h.step();
    EXPECT_EQ(events.types, std::vector<std::string>{ConsentEvent::INFO_UPDATE_SUCCESS});
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::NotRequired);
}

TEST(DesktopPlugins, RequiredConsentFormWritesTheCannedAnswerOnAccept)
{
    // The canned answer mixes text and a number on purpose: both kinds must come back from the
    // shared defaults as they were given.
    Harness h{with({{"plugins.ads.simulate", true},
                    {"plugins.consent.status", "required"},
                    {"plugins.consent.answer", {{"IABTCF_PublisherConsent", "1"}, {"IABTCF_gdprApplies", 1}}}})};
    auto installed = installDesktopPlugins(h.player());
    auto& consent = *plugins().consent;
    EventRecorder events;
    events.watch(consent, {ConsentEvent::INFO_UPDATE_SUCCESS, ConsentEvent::FORM_LOAD_SUCCESS, ConsentEvent::FORM_DISMISSED});
    // Update, load and show are each followed by a frame, because each one is answered on the
    // frame loop and the next relies on that answer.
    consent.requestInfoUpdate({.tagForUnderAgeOfConsent = true});
    h.step();
    // Compared as a number, so the test also pins the value 2 and not just the enumerator. The
    // same goes for the 3 expected after the form is accepted.
    EXPECT_EQ(int(consent.consentStatus()), 2);
    ASSERT_TRUE(consent.isConsentFormAvailable());
    consent.loadForm();
    h.step();
    consent.showForm();
    h.step();
    ASSERT_TRUE(h.find("consentPlaceholder"));
    h.tap("consentPlaceholder.accept");
    EXPECT_EQ(events.types, (std::vector<std::string>{ConsentEvent::INFO_UPDATE_SUCCESS, ConsentEvent::FORM_LOAD_SUCCESS,
                                                       ConsentEvent::FORM_DISMISSED}));
    EXPECT_EQ(int(consent.consentStatus()), 3);
    auto& shared = plugins().applicationServices->sharedDefaults();
    EXPECT_EQ(shared.getString("IABTCF_PublisherConsent"), "1");
    EXPECT_EQ(shared.getInt("IABTCF_gdprApplies"), 1);
    // Accepting writes the keys of the canned answer and doesn't invent others, so a key missing
    // from the setting must be missing here too.
    EXPECT_FALSE(shared.has("IABTCF_TCString"));
}

TEST(DesktopPlugins, ReachabilityForwardsTheDevice)
{
    Harness h{HarnessOptions::withoutLibrary()};
    Device own(h.player().settings(), [](std::string_view) { return std::optional<std::string>(); });
    // The harness may or may not have provided a device. The test uses the one it finds and falls
    // back to its own, and puts it into services() before the plug-ins are installed so that it is
    // there when they are built.
    Device* const installedDevice = services().device;
    Device& device = installedDevice ? *installedDevice : own;
    services().device = &device;
    auto installed = installDesktopPlugins(h.player());
    EventRecorder events;
    events.watch(*plugins().reachability, {Event::NETWORK_CHANGE});
    device.setReachable(false);
    EXPECT_FALSE(plugins().reachability->isReachable());
    // No step is taken: the change is passed on from inside setReachable(), and exactly once.
    EXPECT_EQ(events.types.size(), 1u);
    // Puts the old pointer back, which may be null. The fallback device is a local, and services()
    // would otherwise go on pointing at it after the test.
    services().device = installedDevice;
}

TEST(DesktopPlugins, AdvertisingIdAsSet)
{
    Harness h{with({{"plugins.advertisingId.supported", true}, {"plugins.advertisingId.id", "ad-id-1"}})};
    auto installed = installDesktopPlugins(h.player());
    auto& ids = *plugins().advertisingId;
    // Starts empty, so the final comparison fails both when the event never comes and when it
    // carries no id.
    std::optional<std::string> received;
    auto l = ids.listen(AdvertisingIdEvent::ID_RECEIVED,
                        [&](Event& e) { received = static_cast<AdvertisingIdEvent&>(e).identifier; });
    EXPECT_EQ(ids.authorisationStatus(), TrackingAuthorisation::NotDetermined);
    ids.requestAuthorisation();
    h.step();
    EXPECT_EQ(ids.authorisationStatus(), TrackingAuthorisation::Authorised);
    ids.requestAdvertisingId();
    h.step();
    EXPECT_EQ(received, "ad-id-1");
}

TEST(DesktopPlugins, RaterPromptsWhenTheThresholdsAreMetAndRemembersTheChoice)
{
    Harness h{with({{"plugins.rater.supported", true}, {"plugins.rater.installerStore", "googlePlay"}})};
    auto installed = installDesktopPlugins(h.player());
    auto& rater = *plugins().appRater;
    EXPECT_EQ(rater.installerStore(), InstallerStore::GooglePlay);
    rater.setLaunchesUntilPrompt(2);
    rater.setSignificantEventsUntilPrompt(1);
    // A threshold of -1 days lets the conditions be met within the same run. With the day count
    // out of the way, launches and events decide.
    rater.setDaysUntilPrompt(-1);
    rater.applicationLaunched();
    rater.incrementSignificantEventCount();
    // One event of one is reached, but only one launch of two, so the prompt must wait. The second
    // launch completes both counts.
    EXPECT_FALSE(rater.areConditionsMet());
    rater.applicationLaunched();
    EXPECT_TRUE(rater.areConditionsMet());
    EventRecorder events;
    events.watch(rater, {AppRater::DIALOG_DISPLAYED, AppRater::RATE_CHOSEN});
    rater.showRateDialog();
    h.step();
    h.tap("ratePlaceholder.rate");
    EXPECT_EQ(events.types, (std::vector<std::string>{AppRater::DIALOG_DISPLAYED, AppRater::RATE_CHOSEN}));
    // The counts still meet their thresholds, so the answer turns false because the choice to rate
    // has been remembered.
    EXPECT_FALSE(rater.areConditionsMet());
}

TEST(DesktopPlugins, AppGroupValuesWorkAfterSetup)
{
    Harness h{HarnessOptions::withoutLibrary()};
    auto installed = installDesktopPlugins(h.player());
    auto& groups = *plugins().appGroups;
    // Before setup() a write is refused with false. After the frame that completes the setup it
    // succeeds, and a missing key then reads as no value, not as empty text.
    EXPECT_FALSE(groups.setKeyValue("k", "v"));
    groups.setup("12345678", "group.test");
    h.step();
    ASSERT_TRUE(groups.isInitialised());
    EXPECT_TRUE(groups.setKeyValue("installedGames", "a,b"));
    EXPECT_EQ(groups.getKeyValue("installedGames"), "a,b");
    EXPECT_EQ(groups.getKeyValue("missing"), std::nullopt);
}

TEST(DesktopPlugins, NetworkInterfacesInIndexOrderWithoutTheLoopbackAddress)
{
    Harness h{HarnessOptions::withoutLibrary()};
    const auto sys = h.dataDir() / "sys";
    // Index order is 1, 2, 3, so lo, eth0 and wlan0 must come out in that order although they are
    // written in another. The line ends are trimmed, and both the blank address and the loopback's
    // zeros become an empty string while the interfaces stay listed.
    const struct {
        const char* name;
        const char* index;
        const char* address;
    } ifs[] = {{"wlan0", "3", "aa:bb:cc:00:11:22\n"}, {"lo", "1", "00:00:00:00:00:00\n"}, {"eth0", "2", "\n"}};
    for (const auto& i : ifs) {
        std::filesystem::create_directories(sys / i.name);
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before they are listed.
        std::ofstream(sys / i.name / "ifindex") << i.index << "\n";
        std::ofstream(sys / i.name / "address") << i.address;
    }
    DesktopNetworkInterfaces fromSystem(h.player().settings(), sys);
    EXPECT_EQ(fromSystem.list(), (std::vector<NetworkInterfaceInfo>{{"lo", ""}, {"eth0", ""}, {"wlan0", "aa:bb:cc:00:11:22"}}));

    // The directory is the same as before, yet just the configured entry is returned: the setting
    // replaces the system's list and doesn't add to it.
    Settings fixed;
    fixed.set("plugins.networkInterfaces", Value::array({{{"name", "en0"}, {"hardwareAddress", "02:00:00:00:00:01"}}}));
    DesktopNetworkInterfaces fromSettings(fixed, sys);
    EXPECT_EQ(fromSettings.list(), (std::vector<NetworkInterfaceInfo>{{"en0", "02:00:00:00:00:01"}}));
}

TEST(KeyValueDefaults, TextAndNumbersReadEitherWay)
{
    KeyValueDefaults d;
    d.setString("text", "0101");
    d.setInt("number", 7);
    d.setString("word", "yes");
    // Text is read as a decimal number, so 0101 gives 101 and not the octal 65, while the text
    // itself keeps its leading zero. A word that is no number gives no value, which a caller can
    // tell from a real 0.
    const struct {
        const char* key;
        std::optional<std::string> text;
        std::optional<int> number;
    } rows[] = {
        {"text", "0101", 101}, {"number", "7", 7}, {"word", "yes", std::nullopt}, {"missing", std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(d.getString(row.key), row.text) << row.key;
        EXPECT_EQ(d.getInt(row.key), row.number) << row.key;
    }
    // An array can't be stored. The call says so by returning false, and the key isn't created.
    EXPECT_FALSE(d.setValue("list", Value::array()));
    EXPECT_FALSE(d.has("list"));
}

TEST(KeyValueDefaults, NumbersPastIntAreClampedNotWrapped)
{
    KeyValueDefaults d;
    // Cutting 5000000000 down to 32 bits would give 705032704, and the largest unsigned 64-bit
    // number would turn into -1. Both must stop at 2147483647 instead. A fraction is cut off, not
    // rounded, so 2.9 reads as 2.
    const struct {
        Value value;
        int expected;
    } rows[] = {
        {Value(5000000000LL), 2147483647}, {Value(-5000000000LL), -2147483648}, {Value(18446744073709551615ULL), 2147483647},
        {Value(2.9), 2}, {Value(42), 42},
    };
    for (const auto& row : rows) {
        // The rows share one key, so each write also replaces the value of the row before.
        ASSERT_TRUE(d.setValue("n", row.value)) << row.value.dump();
        EXPECT_EQ(d.getInt("n"), row.expected) << row.value.dump();
    }
    // NaN has no nearest int to clamp to, so it is refused when it is stored.
    EXPECT_FALSE(d.setValue("nan", Value(std::nan(""))));
}

TEST(KeyValueDefaults, SetValuesTakesEveryUsableKeyOfARecord)
{
    KeyValueDefaults d;
    // The array is passed over without stopping the keys around it, and true is stored as 1.
    d.setValues(Value{{"text", "1"}, {"list", Value::array()}, {"flag", true}});
    // An argument that isn't a record changes nothing: the values from the call before must still
    // be there.
    d.setValues(Value::array());
    EXPECT_EQ(d.values(), (Value{{"text", "1"}, {"flag", 1}}));
}

} // namespace
} // namespace rt
