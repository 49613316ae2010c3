#pragma once
// A player on a fake clock with a fresh data folder and no assets, for display tests.
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/player/Player.h"

#include <filesystem>
#include <random>

namespace rt::test {

inline PlayerOptions emptyPlayerOptions()
{
    PlayerOptions o;
    o.assetsDir = std::filesystem::temp_directory_path() / "qb-no-assets";
    o.dataDir = std::filesystem::temp_directory_path() / ("qb-display-" + std::to_string(std::random_device{}()));
    return o;
}

struct TestPlayer {
    LogCapture log;
    Player player{emptyPlayerOptions()};
    ~TestPlayer() { std::filesystem::remove_all(player.dataDir()); }
    Stage& stage() { return player.stage(); }
    Library& library() { return player.library(); }
    void step(int n = 1) { for (int i = 0; i < n; ++i) player.step(); }
};

// A symbol with frames, labels and children spans given in code.
inline SymbolData symbolData(std::string name, int frames, std::vector<std::pair<std::string, int>> labels = {})
{
    SymbolData s;
    s.className = std::move(name);
    s.totalFrames = frames;
    s.labels = std::move(labels);
    return s;
}

inline ChildSpec childSpan(std::string name, std::string symbol, int first, int last)
{
    ChildSpec c;
    c.kind = ChildSpec::Kind::Symbol;
    c.name = std::move(name);
    c.symbol = std::move(symbol);
    c.firstFrame = first;
    c.lastFrame = last;
    c.keys.push_back(KeyPlacement{first});
    return c;
}

} // namespace rt::test
