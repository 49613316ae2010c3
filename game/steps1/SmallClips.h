#pragma once
// Small bases of the level shop's designer clips: buttons (Panzi, ItemMC), hints (TIP) and the
// more-games link (ReplayBtnLink). Which designer clips use them is asset data.
#include "runtime/display/MovieClip.h"

namespace steps1 {

// A designer clip acting as a button: its children take no touches, it shows the hand cursor,
// it stops, and so does its first child when that is a clip.
class Panzi : public rt::MovieClip {
public:
    void afterCreate() override;
};

// A hint clip: neither it nor its children take touches.
class TIP : public rt::MovieClip {
public:
    void afterCreate() override;
};

// A tappable sprite: its children take no touches; it shows the hand cursor.
class ItemMC : public rt::MovieClip {
public:
    void afterCreate() override;
};

// A more-games button: a roll-over plays "Do" once through the music controller; a click
// sends "moreGame" on the framework bus.
class ReplayBtnLink : public rt::MovieClip {
public:
    void afterCreate() override;

private:
    rt::ListenerHandle m_over, m_click;
};

} // namespace steps1
