#pragma once
// Test stand-in for rt::AdNetwork and its ad objects: records every call and answers as the
// test says. Scripted answers go out on the next frame, as the network's do; fire...() sends
// an event now, as if the network had just reported it.
#include "runtime/plugins/AdNetwork.h"

#include <vector>

namespace rt::testing {

enum class FakeLoad { Loaded, FailedToLoad, RefusedAtOnce, Held };
enum class FakeShow { ShownAndDismissed, Shown, FailedToShow, Held };

struct FakeAdScript {
    FakeLoad load = FakeLoad::Loaded;
    // ShownAndDismissed: SHOWN, REWARD (rewarded formats, when earnReward), DISMISSED in one go.
    FakeShow show = FakeShow::ShownAndDismissed;
    bool earnReward = true;
    std::string rewardType = "coins";
    double rewardAmount = 1;
    int errorCode = rt::kAdErrorNoFill;
    std::string errorMessage = "No fill.";   // Also the text of a load refused at once.
};

class FakeFullScreenAd final : public rt::FullScreenAd {
public:
    FakeFullScreenAd(rt::AdFormat format, FakeAdScript script) : script(std::move(script)), m_format(format) {}

    FakeAdScript script;
    std::vector<std::string> calls;        // "setAdUnitId", "load", "show", in order.
    std::vector<rt::AdRequest> requests;   // Of each load.
    bool loaded = false;                   // What isLoaded() answers.

    int count(std::string_view call) const;
    void fireLoaded();
    void fireFailedToLoad(int code = rt::kAdErrorNoFill, std::string message = "No fill.");
    void fireShown();
    void fireFailedToShow(int code = rt::kAdErrorNotReady, std::string message = "The ad is not ready.");
    void fireReward(std::string type = "coins", double amount = 1);
    void fireDismissed();

    rt::AdFormat format() const override { return m_format; }
    void setAdUnitId(std::string id) override;
    const std::string& adUnitId() const override { return m_unitId; }
    std::optional<std::string> load(const rt::AdRequest& request) override;
    bool isLoaded() const override { return loaded; }
    void show() override;

private:
    rt::AdFormat m_format;
    std::string m_unitId;
};

class FakeBannerView final : public rt::BannerView {
public:
    FakeLoad loadAnswer = FakeLoad::Loaded;
    rt::AdSize size{1280, 100};            // What a loaded banner measures.
    std::vector<std::string> calls;        // "setAdUnitId", "setAdaptiveSize", "load", "setPosition", "show", "hide", "destroy".
    std::vector<rt::AdRequest> requests;
    rt::BannerPosition position = rt::BannerPosition::Bottom;
    bool loaded = false, visible = false, destroyed = false;

    int count(std::string_view call) const;
    void fireLoaded();
    void fireFailedToLoad(int code = rt::kAdErrorNoFill, std::string message = "No fill.");
    void fireOpened();
    void fireClosed();

    void setAdUnitId(std::string id) override;
    const std::string& adUnitId() const override { return m_unitId; }
    void setAdaptiveSize() override { calls.push_back("setAdaptiveSize"); }
    std::optional<std::string> load(const rt::AdRequest& request) override;
    rt::AdSize sizeInPixels() const override { return loaded ? size : rt::AdSize{}; }
    void setPosition(rt::BannerPosition p) override;
    void show() override;
    void hide() override;
    bool isVisible() const override { return visible && !destroyed; }
    void destroy() override;

private:
    std::string m_unitId;
};

class FakeAdNetwork final : public rt::AdNetwork {
public:
    bool supported = true;
    std::vector<rt::AdFormat> unsupportedFormats;
    bool answerInitialise = true;          // INITIALISED on the next frame; else wait for fireInitialised().
    FakeAdScript adScript;                 // Copied into every ad made from now on.
    bool handOverBanner = true;            // createBannerView() answers on the next frame.

    int initialiseCalls = 0;
    bool initialised = false;
    rt::RequestConfiguration configuration;                 // The current one.
    std::vector<rt::RequestConfiguration> configurations;   // Each one set, in order.
    std::vector<std::shared_ptr<FakeFullScreenAd>> ads;     // Every ad made, in order.
    std::vector<std::shared_ptr<FakeBannerView>> banners;

    // The last ad made of that format (null when none).
    std::shared_ptr<FakeFullScreenAd> last(rt::AdFormat format) const;
    void fireInitialised();

    bool isSupported() const override { return supported; }
    bool isFormatSupported(rt::AdFormat format) const override;
    void initialise() override;
    bool isInitialised() const override { return initialised; }
    rt::RequestConfiguration requestConfiguration() const override { return configuration; }
    void setRequestConfiguration(const rt::RequestConfiguration& c) override;
    std::shared_ptr<rt::FullScreenAd> createAd(rt::AdFormat format) override;
    void createBannerView(std::function<void(std::shared_ptr<rt::BannerView>)> done) override;
};

} // namespace rt::testing
