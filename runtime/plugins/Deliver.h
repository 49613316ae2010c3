#pragma once
// Plug-in answers go out on the frame loop, never from inside the call that asked for them:
// each is a timeout that first checks that the object it belongs to still lives.
#include "runtime/core/Assert.h"
#include "runtime/core/Scheduler.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace rt {

// Calls fn(object) on the frame loop after delayMs (0: the next frame), unless the object
// is gone by then.
template <typename T, typename Fn>
std::uint32_t deliverLater(std::weak_ptr<T> object, Fn fn, std::int64_t delayMs = 0)
{
    RT_ASSERT(!object.expired(), "plug-in objects are owned by a std::shared_ptr (std::make_shared), so answers can find them");
    return setTimeout(
        [object = std::move(object), fn = std::move(fn)]() mutable {
            if (auto self = object.lock())
                fn(*self);
        },
        delayMs);
}

} // namespace rt
