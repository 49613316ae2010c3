#pragma once
// The desktop's ad network: not supported, unless setting "plugins.ads.simulate" is true.
// Then every format is supported and ads are simulated:
// - a load succeeds after "plugins.ads.loadDelayMs" (100), or fails with no fill when
//   "plugins.ads.fill" is false;
// - show() puts a full-stage placeholder "adPlaceholder" over everything, caption "Ad", with
//   a "close" button (rewarded formats earn "plugins.ads.rewardAmount" (1) of
//   "plugins.ads.rewardType" ("coins") first) and, for rewarded formats, a "skip" button
//   that closes without the reward;
// - a banner view is a strip "adBanner" of "plugins.ads.bannerHeightPx" (100) screen pixels
//   at the top or bottom of the stage while it is loaded and shown.
#include "runtime/plugins/AdNetwork.h"

#include <cstdint>
#include <memory>

namespace rt {

class Settings;
class Sprite;

struct SimulatedAds {
    bool enabled = false;
    std::int64_t loadDelayMs = 100;
    bool fill = true;
    std::string rewardType = "coins";
    double rewardAmount = 1;
    int bannerHeightPx = 100;

    static SimulatedAds fromSettings(const Settings& settings);
};

class DesktopFullScreenAd final : public FullScreenAd {
public:
    DesktopFullScreenAd(AdFormat format, SimulatedAds simulation);
    ~DesktopFullScreenAd() override;

    AdFormat format() const override { return m_format; }
    void setAdUnitId(std::string id) override { m_unitId = std::move(id); }
    const std::string& adUnitId() const override { return m_unitId; }
    std::optional<std::string> load(const AdRequest& request) override;
    bool isLoaded() const override { return m_loaded; }
    void show() override;

    bool isShowing() const { return m_showing; }

private:
    void close(bool earned);

    AdFormat m_format;
    SimulatedAds m_sim;
    std::string m_unitId;
    bool m_loading = false, m_loaded = false, m_showing = false;
    std::weak_ptr<Sprite> m_placeholder;
};

class DesktopBannerView final : public BannerView {
public:
    explicit DesktopBannerView(SimulatedAds simulation);
    ~DesktopBannerView() override;

    void setAdUnitId(std::string id) override { m_unitId = std::move(id); }
    const std::string& adUnitId() const override { return m_unitId; }
    void setAdaptiveSize() override;
    std::optional<std::string> load(const AdRequest& request) override;
    AdSize sizeInPixels() const override { return m_loaded ? m_size : AdSize{}; }
    void setPosition(BannerPosition position) override;
    void show() override;
    void hide() override;
    bool isVisible() const override { return m_visible && !m_destroyed; }
    void destroy() override;

private:
    void update();

    SimulatedAds m_sim;
    std::string m_unitId;
    AdSize m_size;
    BannerPosition m_position = BannerPosition::Bottom;
    bool m_loading = false, m_loaded = false, m_visible = false, m_destroyed = false;
    std::weak_ptr<Sprite> m_strip;
};

class DesktopAdNetwork final : public AdNetwork {
public:
    explicit DesktopAdNetwork(const Settings& settings);

    bool isSupported() const override { return m_sim.enabled; }
    bool isFormatSupported(AdFormat) const override { return m_sim.enabled; }
    void initialise() override;
    bool isInitialised() const override { return m_initialised; }
    RequestConfiguration requestConfiguration() const override { return m_configuration; }
    void setRequestConfiguration(const RequestConfiguration& configuration) override { m_configuration = configuration; }
    std::shared_ptr<FullScreenAd> createAd(AdFormat format) override;
    void createBannerView(std::function<void(std::shared_ptr<BannerView>)> done) override;

private:
    SimulatedAds m_sim;
    RequestConfiguration m_configuration;
    bool m_initialising = false, m_initialised = false;
};

} // namespace rt
