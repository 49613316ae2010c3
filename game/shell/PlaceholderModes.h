#pragma once
// Stand-ins for the game modes until they are built: the mode object "GameMain" (registered
// only when no real class or symbol of that name exists) and the clip placed on the
// restaurant frame. Each shows its name and a back button
// ("backBtn"): a mode object leaves through the root's removefun, a frame clip sends the root
// to the mode panel.
#include "runtime/display/MovieClip.h"

#include <string>

namespace shell {

void registerPlaceholderModes();

class PlaceholderMode : public rt::MovieClip {
public:
    explicit PlaceholderMode(std::string title);
    void afterCreate() override;

private:
    std::string m_title;
};

class FramePlaceholder : public rt::MovieClip {
public:
    void afterCreate() override;
};

} // namespace shell
