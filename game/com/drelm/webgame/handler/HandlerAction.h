#pragma once
// A deferred call: a function with its arguments bound when the action is made. After
// dispose() it calls nothing. Functions that reach display objects should bind weak
// references: a frame script holding this action must not keep its own clip alive.
#include "game/com/drelm/webgame/handler/IHandlerAction.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace com::drelm::webgame::handler {

class HandlerAction : public IHandlerAction {
public:
    HandlerAction() = default;

    template <typename F, typename... Args>
        requires(!std::is_same_v<std::decay_t<F>, HandlerAction>)
    explicit HandlerAction(F&& fn, Args&&... args)
        : m_call([fn = std::forward<F>(fn), bound = std::make_tuple(std::forward<Args>(args)...)]() mutable {
              std::apply(fn, bound);
          })
    {
    }

    template <typename F, typename... Args>
    static std::shared_ptr<HandlerAction> make(F&& fn, Args&&... args)
    {
        return std::make_shared<HandlerAction>(std::forward<F>(fn), std::forward<Args>(args)...);
    }

    void excute() override
    {
        if (!m_call)
            return;
        auto call = m_call;   // The call may dispose this action.
        call();
    }
    void dispose() override { m_call = nullptr; }
    bool isDisposed() const { return !m_call; }

private:
    std::function<void()> m_call;
};

} // namespace com::drelm::webgame::handler
