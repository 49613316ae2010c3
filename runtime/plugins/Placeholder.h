#pragma once
// What the desktop shows in place of a phone's native screens (a full-screen ad, a consent
// form, a rating dialog, a banner): flat panels on top of the stage with a short caption.
// They stay above everything the game adds, as native views do, until taken down.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Sprite;

struct PlaceholderButton {
    std::string name;    // Instance name, for taps by path ("adPlaceholder.close").
    std::string label;
};

// A dark panel over the whole stage, named `name`, with a caption and a row of buttons; a
// click on a button calls onButton with its name. Null (logged) when there is no stage.
std::shared_ptr<Sprite> showPlaceholder(const std::string& name, const std::string& caption,
                                        const std::vector<PlaceholderButton>& buttons,
                                        std::function<void(const std::string&)> onButton);

// A strip across the stage, at its top or bottom, `height` stage units high.
std::shared_ptr<Sprite> showStrip(const std::string& name, const std::string& caption, double height, bool atTop);

// Takes a placeholder off the stage; nothing when it is gone already.
void removePlaceholder(const std::weak_ptr<Sprite>& placeholder);

} // namespace rt
