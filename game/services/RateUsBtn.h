#pragma once
// The rate-us button clip: a click asks the root's rate box for its rating dialog. On the
// stage it hides itself once the player rated or the review limit is reached.
#include "runtime/display/MovieClip.h"

namespace services {

class RateUsBtn : public rt::MovieClip {
public:
    RateUsBtn();
    void afterCreate() override;

private:
    void onAdded();

    rt::ListenerHandle m_click, m_added, m_rated, m_limit;
};

} // namespace services
