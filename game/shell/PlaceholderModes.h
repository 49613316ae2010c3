#pragma once
// Stand-ins for the clips placed on the restaurant and photo frames until those modes are
// built: each shows its name and a back button ("backBtn") that sends the root to the mode
// panel.
#include "runtime/display/MovieClip.h"

#include <string>

namespace shell {

class FramePlaceholder : public rt::MovieClip {
public:
    void afterCreate() override;
};

} // namespace shell
