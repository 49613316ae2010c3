#pragma once
// A tween engine on a fake clock, installed in services() for the test's length.
#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/tween/TweenEngine.h"

#include <gtest/gtest.h>

namespace rt::testing_tween {

// A display object with a fixed content box, so width, height and bounds mean something.
class Box : public rt::DisplayObject {
public:
    explicit Box(rt::Rectangle box = {0, 0, 100, 50}) : m_box(box) {}
    rt::Rectangle localBounds() const override { return m_box; }

private:
    rt::Rectangle m_box;
};

class TweenTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kFrameMs = 100;

    void SetUp() override
    {
        m_saved = rt::services();
        rt::services().clock = &clock;
        rt::services().tweens = &engine;
    }
    void TearDown() override { rt::services() = m_saved; }

    // Frames of kFrameMs each, or one frame after ms.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            after(kFrameMs);
    }
    void after(std::int64_t ms)
    {
        clock.advance(ms);
        engine.advance();
    }

    rt::FakeClock clock;
    rt::TweenEngine engine{clock};

private:
    rt::Services m_saved;
};

} // namespace rt::testing_tween
