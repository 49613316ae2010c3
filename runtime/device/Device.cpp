#include "runtime/device/Device.h"

#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Event.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/device/Accelerometer.h"

#include <cctype>
#include <cmath>
#include <vector>

namespace rt {
namespace {

#if defined(__aarch64__) || defined(__arm__)
constexpr const char* kBuildCpu = "ARM";
#else
constexpr const char* kBuildCpu = "x86";
#endif

std::string lower(std::string_view s)
{
    std::string out(s);
    for (auto& ch : out)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

std::string settingText(const Settings& s, std::string_view key, const std::string& fallback)
{
    const std::string value = s.getString(key, fallback);
    return value.empty() ? fallback : value;
}

int positiveInt(const Settings& s, std::string_view key, int fallback)
{
    const int value = s.getInt(key, fallback);
    if (value > 0)
        return value;
    logf("[rt.device] setting {} = {} is not a positive number; using {}", key, value, fallback);
    return fallback;
}

} // namespace

std::string Device::languageFromLocale(std::string_view locale)
{
    // language[_territory][.codeset][@modifier], or a tag with "-" ("zh-Hant-TW").
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= locale.size()) {
        const auto cut = locale.find_first_of("_-", start);
        parts.push_back(lower(locale.substr(start, cut == std::string_view::npos ? cut : cut - start)));
        if (cut == std::string_view::npos)
            break;
        start = cut + 1;
    }
    const std::string& language = parts.front();
    if (language.empty() || language == "c" || language == "posix")
        return {};
    for (char ch : language)
        if (!std::isalpha(static_cast<unsigned char>(ch)))
            return {};
    if (language == "zh") {
        for (std::size_t i = 1; i < parts.size(); ++i)
            if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo" || parts[i] == "hant")
                return "zh-TW";
        return "zh-CN";
    }
    return language.size() == 2 ? language : "xu";
}

std::string Device::languageFromEnvironment(const Environment& env)
{
    // LANGUAGE is a list by preference ("fr:en"); its first usable entry wins.
    if (auto list = env("LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            if (auto code = languageFromLocale(rest.substr(0, colon)); !code.empty())
                return code;
            if (colon == std::string_view::npos)
                break;
            rest.remove_prefix(colon + 1);
        }
    }
    // The first of these that is set decides, as for the C library ("C" is English).
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = env(name);
        if (!value || value->empty())
            continue;
        auto code = languageFromLocale(*value);
        return code.empty() ? "en" : code;
    }
    return "en";
}

Device::Device(const Settings& settings, const Environment& env)
{
    m_language = settings.getString("device.language");
    if (m_language.empty())
        m_language = languageFromEnvironment(env);
    m_os = settingText(settings, "device.os", "Linux");
    m_manufacturer = settingText(settings, "device.manufacturer", "Linux");
    m_version = settingText(settings, "device.version", "LNX 50,0,0,0");
    m_cpu = settingText(settings, "device.cpuArchitecture", kBuildCpu);
    m_screenWidth = positiveInt(settings, "device.screenWidth", 1280);
    m_screenHeight = positiveInt(settings, "device.screenHeight", 768);
    m_dpi = settings.getNumber("device.dpi", 96);
    if (!(m_dpi > 0) || !std::isfinite(m_dpi)) {
        logf("[rt.device] setting device.dpi = {} is not a positive number; using 96", m_dpi);
        m_dpi = 96;
    }
    m_accelerometer = settings.getBool("device.accelerometer", false);
    m_reachable = settings.getBool("device.reachable", true);
}

Device::~Device()
{
    if (services().device == this)
        services().device = nullptr;
}

double Device::screenInches() const { return std::hypot(double(m_screenWidth), double(m_screenHeight)) / m_dpi; }

void Device::setKeepAwake(bool on) { Application::instance().setSystemIdleMode(on ? "keepAwake" : "normal"); }

bool Device::isKeepAwake() const { return Application::instance().systemIdleMode() == "keepAwake"; }

bool Device::pushAcceleration(double x, double y, double z)
{
    if (!m_accelerometer)
        return false;
    Accelerometer::deliver(double(getTimer()), x, y, z);
    return true;
}

void Device::setReachable(bool reachable)
{
    if (m_reachable == reachable)
        return;
    m_reachable = reachable;
    Event event(Event::NETWORK_CHANGE);
    Application::instance().dispatchEvent(event);
}

} // namespace rt
