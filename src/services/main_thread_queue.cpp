/*
 * Keeps the queued actions in a shared state that callbacks know only through a weak pointer, so a
 * call that comes after the queue is gone is dropped. Post and Take hold the same lock, but Drain
 * runs each action after Take has released it, so an action may post another without a deadlock.
 */
#include "services/main_thread_queue.h"

#include <deque>
#include <mutex>
#include <thread>

namespace gravelark {

struct MainThreadQueue::State {
    // The thread that constructs the queue becomes its home.
    const std::thread::id home = std::this_thread::get_id();
    std::mutex lock;
    std::deque<Action> actions;
};

MainThreadQueue::MainThreadQueue() : m_state(std::make_shared<State>()) {}

void MainThreadQueue::Post(const std::weak_ptr<State>& target, Action action) {
    const std::shared_ptr<State> state = target.lock();
    if (!state) return;
    const std::scoped_lock lock(state->lock);
    state->actions.push_back(std::move(action));
}

bool MainThreadQueue::IsHomeThread(const std::weak_ptr<State>& target) {
    const std::shared_ptr<State> state = target.lock();
    return state && state->home == std::this_thread::get_id();
}

Action MainThreadQueue::Take() {
    const std::scoped_lock lock(m_state->lock);
    if (m_state->actions.empty()) return nullptr;
    Action next = std::move(m_state->actions.front());
    m_state->actions.pop_front();
    return next;
}

void MainThreadQueue::Drain() {
    while (const Action action = Take()) action();
}

}  // namespace gravelark
