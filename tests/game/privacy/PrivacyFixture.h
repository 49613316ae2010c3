#pragma once
// An interpreter as the harness root, with the real assets.
#include "game/com/privacy/CtrlEU.h"
#include "runtime/core/Services.h"
#include "runtime/storage/StoreManager.h"
#include "runtime/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace privacytest {

using com::privacy::ConsentValue;
using com::privacy::CtrlEU;

inline rt::testing::HarnessOptions options(std::uint64_t seed = 1)
{
    rt::testing::HarnessOptions o;
    o.randomSeed = seed;
    return o;
}

struct Interpreter {
    explicit Interpreter(rt::testing::HarnessOptions o = options(), bool loadPrev = true) : harness(std::move(o))
    {
        ctrl = rt::make<CtrlEU>(loadPrev);
        harness.addRoot(ctrl);
    }
    // The stores as the next launch reads them: written, then opened by a fresh manager.
    void relaunch()
    {
        rt::services().stores->flushAll();
        fresh = std::make_unique<rt::StoreManager>(harness.dataDir());
        rt::services().stores = fresh.get();
        ctrl = rt::make<CtrlEU>();
    }
    ~Interpreter()
    {
        if (fresh)
            rt::services().stores = &harness.player().stores();
    }
    template <typename T>
    T* find(std::string_view path) { return harness.findAs<T>(path); }

    rt::testing::Harness harness;
    std::unique_ptr<rt::StoreManager> fresh;
    std::shared_ptr<CtrlEU> ctrl;
};

} // namespace privacytest
