/*
 * Checks how a Device describes the machine it runs on, and what it passes on to other objects.
 * Settings and environment are handed to the constructor, so each case builds its own device and
 * the real environment plays no part. Idle mode and network changes go through the single
 * Application instance, which outlives each test, while accelerometers find their device through
 * services(), which the fixture fills and restores.
 */
#include "runtime/core/Application.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/device/Accelerometer.h"
#include "runtime/device/Device.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The map moves into the returned function, which therefore owns its variables and may outlive the
// caller's copy. An unset name gives nullopt, while a variable set to nothing gives an empty
// string; the language rows below need both cases.
rt::Environment envOf(std::map<std::string, std::string> vars)
{
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        auto it = vars.find(std::string(name));
        if (it == vars.end())
            return std::nullopt;
        return it->second;
    };
}

// Wraps the given values under the "device" key, the section that Device reads its overrides from.
rt::Settings settingsWith(nlohmann::json device)
{
    rt::Settings s;
    s.merge({{"device", std::move(device)}});
    return s;
}

TEST(DeviceLanguage, FromOneLocaleName)
{
    // The part after the language matters for Chinese alone: TW, HK and Hant give zh-TW, while CN,
    // SG or nothing give zh-CN. Encoding and modifier are dropped and case is ignored, so "DE_at"
    // gives "de". A well-formed language outside the known set gives "xu", but C, POSIX and
    // malformed names give an empty string, which lets the caller look further.
    const struct { const char* locale; const char* code; } rows[] = {
        {"fr_FR.UTF-8", "fr"}, {"en_US", "en"}, {"de", "de"}, {"DE_at", "de"}, {"ca_ES@valencia", "ca"},
        {"zh_CN.UTF-8", "zh-CN"}, {"zh_SG", "zh-CN"}, {"zh", "zh-CN"}, {"zh_TW.Big5", "zh-TW"},
        {"zh_HK", "zh-TW"}, {"zh-Hant", "zh-TW"}, {"pt_BR.UTF-8", "pt"}, {"pt_PT", "pt"},
        {"fil_PH", "xu"}, {"C", ""}, {"C.UTF-8", ""}, {"POSIX", ""}, {"", ""}, {"1a_B", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(rt::Device::languageFromLocale(row.locale), row.code) << "locale: " << row.locale;
}

TEST(DeviceLanguage, FromTheEnvironmentInTheCLibrarysOrder)
{
    // LANGUAGE is a list and comes first: in ":C:ja" the empty entry and C are passed over, which
    // leaves ja. After it come LC_ALL, LC_MESSAGES and LANG, where an empty variable counts as
    // unset. English is the answer when nothing is set.
    const struct { std::map<std::string, std::string> env; const char* code; } rows[] = {
        {{{"LANGUAGE", "sv:en"}, {"LANG", "fr_FR.UTF-8"}}, "sv"},
        {{{"LANGUAGE", ":C:ja"}, {"LANG", "fr_FR"}}, "ja"},
        {{{"LANGUAGE", ""}, {"LC_ALL", "it_IT"}, {"LANG", "fr_FR"}}, "it"},
        {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "fr_FR"}}, "ru"},
        {{{"LANG", "zh_TW.UTF-8"}}, "zh-TW"},
        {{{"LC_ALL", "C"}, {"LANG", "fr_FR"}}, "en"},   // LC_ALL decides, and C is English.
        {{{"LC_ALL", ""}, {"LANG", "ko_KR"}}, "ko"},
        {{}, "en"},
    };
    for (const auto& row : rows) {
        std::string desc;
        for (const auto& [k, v] : row.env)
            desc += k + "=" + v + " ";
        EXPECT_EQ(rt::Device::languageFromEnvironment(envOf(row.env)), row.code) << desc;
    }
}

TEST(Device, DesktopDefaultsAndSettingsThatPassForAPhone)
{
    rt::Device desktop(rt::Settings{}, envOf({{"LANG", "nl_NL.UTF-8"}}));
    EXPECT_EQ(desktop.language(), "nl");
    EXPECT_EQ(desktop.manufacturer(), "Linux");
    EXPECT_EQ(desktop.os(), "Linux");
    EXPECT_EQ(desktop.version(), "LNX 50,0,0,0");
    // The architecture is that of the machine running the test, so either name will do.
    EXPECT_TRUE(desktop.cpuArchitecture() == "x86" || desktop.cpuArchitecture() == "ARM");
    EXPECT_EQ(desktop.screenResolutionX(), 1280);
    EXPECT_EQ(desktop.screenResolutionY(), 768);
    EXPECT_FALSE(desktop.isAccelerometerSupported());
    EXPECT_TRUE(desktop.isReachable());

    // LANG still says Dutch here, so a reading of zh-CN proves that the setting wins over the
    // environment.
    rt::Device phone(settingsWith({{"language", "zh-CN"}, {"manufacturer", "Android Linux"},
                                   {"version", "AND 50,0,0,0"}, {"cpuArchitecture", "ARM64"},
                                   {"screenWidth", 1080}, {"screenHeight", 1920}, {"dpi", 440},
                                   {"accelerometer", true}, {"reachable", false}}),
                     envOf({{"LANG", "nl_NL"}}));
    EXPECT_EQ(phone.language(), "zh-CN");
    EXPECT_EQ(phone.manufacturer(), "Android Linux");
    EXPECT_EQ(phone.version(), "AND 50,0,0,0");
    EXPECT_EQ(phone.cpuArchitecture(), "ARM64");
    // 1080 by 1920 at 440 dpi is a diagonal of about 5 inches, below the tablet limit.
    EXPECT_FALSE(phone.isTablet());
    EXPECT_TRUE(phone.isAccelerometerSupported());
    EXPECT_FALSE(phone.isReachable());
}

TEST(Device, TabletsFromSixAndAHalfInches)
{
    // The size is the pixel diagonal divided by the dpi. 390 by 520 has a diagonal of 650, and at
    // 100 dpi that is 6.5 inches, which already counts as a tablet. One pixel less in width gives
    // 6.494 and a phone.
    const struct { int w, h; double dpi; double inches; bool tablet; } rows[] = {
        {1280, 768, 96, 15.549, true}, {1080, 1920, 440, 5.006, false},
        {390, 520, 100, 6.5, true},    {389, 520, 100, 6.494, false},
    };
    for (const auto& row : rows) {
        rt::Device d(settingsWith({{"screenWidth", row.w}, {"screenHeight", row.h}, {"dpi", row.dpi}}), envOf({}));
        EXPECT_NEAR(d.screenInches(), row.inches, 1e-3) << row.w << "x" << row.h << "@" << row.dpi;
        EXPECT_EQ(d.isTablet(), row.tablet) << row.w << "x" << row.h << "@" << row.dpi;
    }
}

TEST(Device, KeepAwakeIsTheApplicationsIdleMode)
{
    rt::Device d(rt::Settings{}, envOf({}));
    d.setKeepAwake(true);
    EXPECT_EQ(rt::Application::instance().systemIdleMode(), "keepAwake");
    // Changed behind the device's back: isKeepAwake() has to follow the application's mode, not a
    // flag of its own.
    rt::Application::instance().setSystemIdleMode("normal");
    EXPECT_FALSE(d.isKeepAwake());
}

TEST(Device, AReachabilityChangeSendsNetworkChangeOnTheApplication)
{
    rt::Device d(rt::Settings{}, envOf({}));
    std::vector<bool> seen;
    // The listener lasts as long as the handle, so the handle has to be kept in a variable. The
    // listener captures locals by reference, and as the handle is declared after them it is
    // destroyed first.
    auto handle = rt::Application::instance().listen(rt::Event::NETWORK_CHANGE,
                                                     [&](rt::Event&) { seen.push_back(d.isReachable()); });
    d.setReachable(false);
    d.setReachable(false);   // No change, no event.
    d.setReachable(true);
    // The values are read inside the listener, so they also show that the new state is in place
    // before the event goes out.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// Puts a fresh device into services() for each test. The whole Services value is saved and put
// back, so other tests find what was there before.
class AccelerometerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = rt::services();
        rt::services().device = &device;
    }
    void TearDown() override { rt::services() = m_saved; }
    rt::Device device{rt::Settings{}, envOf({})};

private:
    rt::Services m_saved;
};

TEST_F(AccelerometerTest, ReadingsReachEveryAccelerometerOnlyWhereSupported)
{
    auto a = std::make_shared<rt::Accelerometer>();
    auto b = std::make_shared<rt::Accelerometer>();
    std::vector<double> zs;
    auto ha = a->listen(rt::AccelerometerEvent::UPDATE, [&](rt::Event& e) {
        zs.push_back(static_cast<rt::AccelerometerEvent&>(e).accelerationZ);
        b.reset();   // Gone before its turn: skipped.
    });
    EXPECT_FALSE(rt::Accelerometer::isSupported());
    EXPECT_TRUE(a->muted());
    // Without support the reading is refused: the call returns false and no listener hears of it.
    EXPECT_FALSE(device.pushAcceleration(0, 0, 1));
    EXPECT_TRUE(zs.empty());

    device.setAccelerometerSupported(true);
    EXPECT_TRUE(rt::Accelerometer::isSupported());
    std::vector<double> xs;
    auto hb = b->listen(rt::AccelerometerEvent::UPDATE,
                        [&](rt::Event& e) { xs.push_back(static_cast<rt::AccelerometerEvent&>(e).accelerationX); });
    EXPECT_TRUE(device.pushAcceleration(0.25, -0.5, 1.5));
    EXPECT_EQ(zs, std::vector<double>{1.5});
    // The listener on the first accelerometer destroyed the second during the same push, so the
    // second one's listener was not called.
    EXPECT_TRUE(xs.empty());
}

} // namespace
