#pragma once
// Stand-ins for the game modes until they are built: mode objects (registered only when no
// real class or symbol of that name exists; none is left) and a frame clip that sends the root
// to the mode panel (none is placed now). Each shows its name and a back button ("backBtn").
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
