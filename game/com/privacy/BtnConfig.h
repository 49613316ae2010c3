#pragma once
// The privacy corner menu (instance "cfg" inside the library symbol BtnConfigMc): a gear and
// a menu of two slots that show the consent interpreter's shared buttons, snapped to the
// nearest screen corner. It takes itself off its host when its screen goes away.
//
// Menu frames: 1 + 2 x (corner - 1) shows the privacy slot alone, the next one both slots;
// corners are 1 top left, 2 top right, 3 bottom right, 4 bottom left.
#include "runtime/display/MovieClip.h"

#include <memory>

namespace com::privacy {

class BtnConfig final : public rt::MovieClip {
public:
    BtnConfig();
    void afterCreate() override;
    std::string className() const override { return "BtnConfig"; }

    int corner() const { return m_corner; }
    // The corner of a stage point: on a half line (or without a stage), 1.
    static int cornerOf(int x, int y, int stageWidth, int stageHeight);

private:
    void setUp();
    void watch();
    void toggle();

    std::weak_ptr<rt::MovieClip> m_menu, m_gear;
    std::weak_ptr<rt::DisplayObjectContainer> m_host;
    int m_hostFrame = 0;
    int m_corner = 1;
    bool m_setUp = false;
    rt::ListenerHandle m_added, m_watch, m_gearPress;
};

// The holder clip placed on screens: on its first frame it asks the start-up object for a
// corner menu.
class PrivacyTxtHolder final : public rt::MovieClip {
public:
    void afterCreate() override;
    std::string className() const override { return "privacyTxtMc_710"; }

private:
    bool m_asked = false;
};

} // namespace com::privacy
