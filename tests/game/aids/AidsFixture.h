#pragma once
// Shared helpers of the aid tests: a harness on clips given as JSON text (plus the framework's
// own library file), a recorder of the bus events the aids send, and the accelerometer switch.
#include "game/com/drelm/webgame/API.h"
#include "game/com/drelm/webgame/common/BusEvent.h"
#include "game/com/drelm/webgame/common/BusSubscriptions.h"
#include "game/com/drelm/webgame/common/GameType.h"
#include "runtime/core/Services.h"
#include "runtime/device/Device.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace aidtest {

namespace gt = com::drelm::webgame::common;
using com::drelm::webgame::API;

inline std::unique_ptr<rt::testing::Harness> makeHarness(std::vector<std::string_view> json, bool withFramework = true)
{
    auto h = std::make_unique<rt::testing::Harness>(rt::testing::HarnessOptions::withoutLibrary());
    if (withFramework) {
        std::string error;
        EXPECT_TRUE(h->library().loadFile(h->library().assetsDir() / "library" / "framework.json", &error)) << error;
    }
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

inline void setAccelerometer(bool on)
{
    if (auto* device = rt::services().device)
        device->setAccelerometerSupported(on);
}

// Every "progressStep" and "MENU_CHANGE" as "type/dataType" (dataType "none" when absent).
struct BusRecorder {
    std::vector<std::string> events;
    gt::BusSubscriptions subs;

    BusRecorder()
    {
        for (const char* type : {gt::GameType::PROGRESS_STEP, gt::GameType::MENU_CHANGE})
            subs.add(type, {this, "recorder", [this](gt::BusEvent& e) {
                              events.push_back(e.type() + "/" + e.dataType().value_or("none"));
                          }});
    }
    int count(std::string_view type) const
    {
        int n = 0;
        for (const auto& e : events)
            n += e.rfind(std::string(type) + "/", 0) == 0;
        return n;
    }
};

} // namespace aidtest
