#pragma once
// The tap hotspot: invisible, it stops the step clip; every press on it sends
// "progressStep" (data type "add") on the bus, dispatches "NEXT_FRAME" on itself and lets the
// step clip play on. It never disarms: its listener goes with the clip.
#include "runtime/display/MovieClip.h"

namespace com::drelm::webgame::commonLink {

class Arrow : public rt::MovieClip {
public:
    static constexpr const char* NEXT_FRAME = "NEXT_FRAME";

    Arrow();
    void afterCreate() override;

private:
    rt::ListenerHandle m_press;
};

} // namespace com::drelm::webgame::commonLink
