#pragma once
// The native plug-ins of the platform, as services().plugins. Game code reaches every
// phone feature through these interfaces and never picks an implementation: the desktop's
// come from installDesktopPlugins(), the tests' from rt::testing::FakePlugins.
#include <memory>

namespace rt {

class AdNetwork;
class ConsentInformation;
class ApplicationServices;
class AdvertisingId;
class Reachability;
class PushNotifications;
class AppRater;
class AppGroups;
class NativeExtensions;
class NetworkInterfaces;
class ImageEncoder;
class Player;

struct Plugins {
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<ConsentInformation> consent;   // The ad network's consent form.
    std::shared_ptr<ApplicationServices> applicationServices;
    std::shared_ptr<AdvertisingId> advertisingId;
    std::shared_ptr<Reachability> reachability;
    std::shared_ptr<PushNotifications> push;
    std::shared_ptr<AppRater> appRater;
    std::shared_ptr<AppGroups> appGroups;
    std::shared_ptr<NativeExtensions> extensions;
    std::shared_ptr<NetworkInterfaces> networkInterfaces;
    std::shared_ptr<ImageEncoder> imageEncoder;

    // Takes itself out of services() if it is the installed set.
    ~Plugins();
};

// The installed plug-ins; asserts that a set is installed.
Plugins& plugins();

// Makes the desktop stand-ins from the player's settings and stores and installs them as
// services().plugins. Keep the result for as long as the player runs.
[[nodiscard]] std::unique_ptr<Plugins> installDesktopPlugins(Player& player);

} // namespace rt
