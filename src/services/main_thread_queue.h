// Carries what an outside client reports, on whatever thread, over to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/event.h"

namespace gravelark {

// First in, first out. Actions never run once the queue is gone, so they may refer to its owner.
class MainThreadQueue {
public:
    MainThreadQueue();

    void Push(Action action) const { Post(m_state, std::move(action)); }
    // Main thread only. None when the queue is empty.
    Action Take();
    // Runs actions until there are none, including those pushed meanwhile.
    void Drain();

    // A callback to hand to a client. It may be called on any thread, even after the queue is gone; each call
    // queues `handler` with its arguments.
    template <class... Args, class Handler>
    std::function<void(Args...)> Relay(Handler handler) const {
        return [state = std::weak_ptr(m_state), handler](Args... args) {
            Post(state, [handler, args...] { handler(args...); });
        };
    }

    // The same for a reply that is due once: later calls are dropped.
    template <class... Args, class Handler>
    std::function<void(Args...)> RelayOnce(Handler handler) const {
        return Relay<Args...>([handler, answered = std::make_shared<bool>()](const Args&... args) {
            if (!std::exchange(*answered, true)) handler(args...);
        });
    }

    // For a client that reports on the main thread, where `handler` runs at once. A call from elsewhere is
    // queued all the same.
    template <class... Args, class Handler>
    std::function<void(Args...)> RelayAtOnce(Handler handler) const {
        return [state = std::weak_ptr(m_state), handler, queued = Relay<Args...>(handler)](Args... args) {
            IsHomeThread(state) ? handler(args...) : queued(args...);
        };
    }

private:
    struct State;

    static void Post(const std::weak_ptr<State>& target, Action action);
    // False once the queue is gone.
    static bool IsHomeThread(const std::weak_ptr<State>& target);

    std::shared_ptr<State> m_state;
};

}  // namespace gravelark
