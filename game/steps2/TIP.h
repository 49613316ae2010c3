#pragma once
// A hint animation that never takes the pointer, itself or through its children.
#include "runtime/display/MovieClip.h"

namespace steps2 {

class TIP : public rt::MovieClip {
public:
    TIP();
};

} // namespace steps2
