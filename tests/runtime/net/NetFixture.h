#pragma once
// A loopback server, a client wired into rt::services() and a bounded poll loop.
#include "runtime/core/Services.h"
#include "runtime/core/Settings.h"
#include "runtime/net/HttpClient.h"
#include "runtime/testing/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace nettest {

class NetFixture : public ::testing::Test {
protected:
    void SetUp() override { rt::services().http = &client; }
    void TearDown() override { rt::services().http = nullptr; }

    // Polls as the frame loop would until done() holds; false when the bound (about 3 s of
    // loopback time) runs out, so a missing answer fails instead of hanging.
    bool pumpUntil(const std::function<bool()>& done, int maxPolls = 1500)
    {
        for (int i = 0; i < maxPolls; ++i) {
            client.poll();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Polls a fixed number of times, for checks that nothing arrives.
    void pumpFor(int polls)
    {
        for (int i = 0; i < polls; ++i) {
            client.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    rt::testing::TestServer server;   // Declared first: outlives the client's connections.
    rt::Settings settings;
    rt::HttpClient client{&settings};
};

} // namespace nettest
