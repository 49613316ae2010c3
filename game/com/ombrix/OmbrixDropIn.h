#pragma once
// The promotion banner's drop-in clip (library class "Ombrix"): placed by a designer, it lays
// the banner out in its own box once it is on the stage and takes it down when it leaves.
#include "runtime/display/MovieClip.h"

#include <string>

namespace com::ombrix {

class OmbrixDropIn final : public rt::MovieClip {
public:
    // The design boxes of the two orientations.
    static constexpr double v_b_w = 300, v_b_h = 780, v_c_x = 18, v_c_y = 28, v_c_w = 264, v_c_h = 742, v_t_s = 242;
    static constexpr double h_b_w = 780, h_b_h = 300, h_c_x = 20, h_c_y = 20, h_c_w = 742, h_c_h = 264, h_t_s = 242;

    void afterCreate() override;
    std::string className() const override { return "Ombrix"; }
    // Logs, then sets (reached through this class).
    void setVisible(bool v);

    // The controller's hide, failures ignored.
    static void hide();
    // The drop-in registered under that clip's name, or null.
    static OmbrixDropIn* getInstance(const rt::DisplayObject* clip);
    // Lays the banner out again.
    void show();

private:
    void onStage();

    rt::ListenerHandle m_added, m_removed;
};

} // namespace com::ombrix
