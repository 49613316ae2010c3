#pragma once
// What the game may ask of the device it runs on (services().device): language, maker,
// runtime version, processor, screen, keep-awake, accelerometer support and readings, and
// network reachability. On the desktop every answer comes from the environment and the
// "device.*" settings, so a run can pass for a phone or a tablet (see docs/platform.md).
#include "runtime/device/Environment.h"

#include <string>
#include <string_view>

namespace rt {

class Settings;

class Device {
public:
    static constexpr double kTabletInches = 6.5;   // Diagonals from this size up are tablets.

    // Reads the settings and the environment once.
    explicit Device(const Settings& settings, const Environment& env = systemEnvironment());
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // The OS language as the phone runtime reports it: two lower-case letters ("fr"), except
    // Chinese, "zh-CN" or "zh-TW"; Portuguese of any region is "pt"; "xu" for a language
    // code that is not two letters. Setting "device.language" is taken as given.
    const std::string& language() const { return m_language; }
    // One locale name ("fr_FR.UTF-8", "zh_TW", "pt-BR", "sr@latin"); "" for "C", "POSIX" or
    // no name.
    static std::string languageFromLocale(std::string_view locale);
    // LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG: the first that names a
    // language; "en" when none does.
    static std::string languageFromEnvironment(const Environment& env);

    const std::string& os() const { return m_os; }                       // "Linux".
    const std::string& manufacturer() const { return m_manufacturer; }   // "Linux", "Android Linux", "iOS"...
    // The runtime's version text: platform code, space, version ("LNX 50,0,0,0").
    const std::string& version() const { return m_version; }
    const std::string& cpuArchitecture() const { return m_cpu; }        // "x86" or "ARM" (or as set).

    int screenResolutionX() const { return m_screenWidth; }    // Pixels.
    int screenResolutionY() const { return m_screenHeight; }
    double screenDPI() const { return m_dpi; }
    double screenInches() const;   // The diagonal.
    bool isTablet() const { return screenInches() >= kTabletInches; }

    // Keeps the screen on; mirrors rt::Application's system idle mode ("keepAwake"/"normal").
    void setKeepAwake(bool on);
    bool isKeepAwake() const;

    bool isAccelerometerSupported() const { return m_accelerometer; }
    void setAccelerometerSupported(bool supported) { m_accelerometer = supported; }
    // Sends one reading (in g) to every rt::Accelerometer now, as the sensor does between
    // frames. Does nothing and returns false where there is no accelerometer.
    bool pushAcceleration(double x, double y, double z);

    bool isReachable() const { return m_reachable; }
    // Sets the reachability; a change sends Event::NETWORK_CHANGE on rt::Application, now.
    void setReachable(bool reachable);

private:
    std::string m_language, m_os, m_manufacturer, m_version, m_cpu;
    int m_screenWidth = 1280, m_screenHeight = 768;
    double m_dpi = 96;
    bool m_accelerometer = false;
    bool m_reachable = true;
};

} // namespace rt
