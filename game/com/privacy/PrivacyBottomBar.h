#pragma once
// The EU cookie bar (library clip McPrivacyBottomBar: background `bg`, text `txt`, hit area
// `link`, button `btnOk` with its own `txt`). Offered by the kit; the game never shows it.
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
class TextField;
class URLLoader;
} // namespace rt

namespace com::privacy {

class PrivacyBottomBar final : public rt::MovieClip {
public:
    static constexpr const char* kDefaultMessage =
        "Privacy Policy and Terms of Service. Click on Learn More to know your options.";
    static constexpr const char* kDefaultLink = "Learn More";
    static constexpr const char* kDefaultButton = "Okay";

    static std::shared_ptr<PrivacyBottomBar> create();
    PrivacyBottomBar();
    void afterCreate() override;
    std::string className() const override { return "PrivacyBottomBar"; }

    // Shows the bar on top of the stage, on its bottom edge; empty texts keep the defaults.
    void showOn(rt::DisplayObjectContainer* root, double height, const std::string& message,
                const std::string& linkWords, const std::string& link, const std::string& button);
    void hide();

    // Shrinks a bold text from one point above size until it needs at most maxLines lines and
    // fits the field less 5; then centres the field vertically on its middle. The size found.
    static double fitText(rt::TextField& field, const std::string& text, double size, int maxLines);

private:
    void learnMore();
    void okay();

    std::weak_ptr<rt::DisplayObjectContainer> m_root;
    std::string m_link;
    rt::ListenerHandle m_linkPress, m_textPress, m_okPress;
    std::shared_ptr<rt::URLLoader> m_loader;
    rt::ListenerHandle m_loaded, m_loadFailed;
};

} // namespace com::privacy
