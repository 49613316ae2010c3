#pragma once
// The cooking stage's replay button: its first tap sends "nextGame" with 0 (the cooking
// starts again at step 0); later taps do nothing.
#include "runtime/display/MovieClip.h"

namespace steps {

class ReplayBtnLink : public rt::MovieClip {
public:
    void afterCreate() override;

private:
    rt::ListenerHandle m_click;
};

} // namespace steps
