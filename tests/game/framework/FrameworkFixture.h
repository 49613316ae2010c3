#pragma once
// Shared helpers of the framework tests: a harness on the project's assets or on symbols
// given as JSON text, and a check that nothing is left subscribed on the game's bus.
#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fwtest {

namespace gt = com::drelm::webgame::common;
using com::drelm::webgame::API;

// A 100-frame progress bar without art, for harnesses without the project's library.
inline constexpr std::string_view kBareBar = R"({"symbols": [{"class": "ProgressBar", "frames": 100}]})";

inline std::unique_ptr<rt::testing::Harness> makeHarness(bool projectLibrary, std::vector<std::string_view> json = {})
{
    auto h = std::make_unique<rt::testing::Harness>(projectLibrary ? rt::testing::HarnessOptions{}
                                                                   : rt::testing::HarnessOptions::withoutLibrary());
    int n = 0;
    for (auto text : json) {
        std::string error;
        EXPECT_TRUE(h->library().loadText(text, "test" + std::to_string(++n) + ".json", &error)) << error;
    }
    return h;
}

inline std::shared_ptr<rt::MovieClip> createClip(rt::testing::Harness& h, std::string_view className)
{
    auto clip = h.library().createAs<rt::MovieClip>(className);
    EXPECT_TRUE(clip) << className;
    return clip;
}

// The framework's event types that a left mode must no longer hear.
inline void expectBusClear()
{
    for (const char* type : {gt::GameType::NEXT_GAME, gt::GameType::PROGRESS_STEP, gt::GameType::MENU_CHANGE,
                             gt::GameType::MORE_GAME})
        EXPECT_FALSE(API::eventListener().hasType(type)) << "still subscribed: " << type;
}

// Lines of the log that are among `wanted`, in their order.
inline std::vector<std::string> linesAmong(const rt::LogCapture& log, const std::vector<std::string>& wanted)
{
    std::vector<std::string> out;
    for (const auto& line : log.lines())
        if (std::find(wanted.begin(), wanted.end(), line) != wanted.end())
            out.push_back(line);
    return out;
}

} // namespace fwtest
