#pragma once
// The process-wide services of the running player. rt::Player (or the test harness) fills
// them in; game code reaches the platform through here, as a phone app reaches its runtime.
namespace rt {

class Settings;
class Clock;
class Scheduler;
class Player;
class Stage;
class Library;
class StoreManager;
class FileRoots;
class Mixer;
class HttpClient;
class UrlOpener;
class TweenEngine;
class Device;
class SaveDialog;
class Random;
struct Plugins;

struct Services {
    Settings* settings = nullptr;
    Clock* clock = nullptr;
    Scheduler* scheduler = nullptr;
    Player* player = nullptr;
    Stage* stage = nullptr;
    Library* library = nullptr;
    StoreManager* stores = nullptr;
    FileRoots* files = nullptr;
    Mixer* mixer = nullptr;
    HttpClient* http = nullptr;
    UrlOpener* urlOpener = nullptr;
    TweenEngine* tweens = nullptr;
    Device* device = nullptr;
    SaveDialog* saveDialog = nullptr;
    Random* random = nullptr;
    Plugins* plugins = nullptr;
};

Services& services();

} // namespace rt
