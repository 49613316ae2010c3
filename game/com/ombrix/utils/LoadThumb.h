#pragma once
// Loads one picture into one clip: a banner icon's holder or a background's.
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class ImageLoader;
} // namespace rt

namespace com::ombrix::construct {
class Frame1;
}

namespace com::ombrix::utils {

class LoadThumb {
public:
    // The picture at `address` into `clip`: a background is sized to its design box
    // (780 x 300, or 300 x 780 when not horizontal), an icon to size x size.
    void load(const std::string& address, rt::DisplayObjectContainer* clip, bool background = false,
              bool horizontal = false, double size = 192, std::weak_ptr<construct::Frame1> icon = {});

private:
    std::shared_ptr<rt::ImageLoader> m_loader;
    std::vector<std::shared_ptr<void>> m_listeners;
};

} // namespace com::ombrix::utils
