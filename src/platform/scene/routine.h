// Timed routines: coroutines that a component starts with StartRoutine. The first step runs at once.
//
//     Routine Door::Open() {
//         co_await WaitSeconds(1);
//         while (!Clear()) co_await NextFrame();
//         co_await Slide();  // another routine
//     }
//
// Take arguments by value, and never make a capturing lambda a routine: its captures die at the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace gravelark {

using RoutineId = std::uint64_t;  // 0 is "none"

struct RoutineWait {
    enum class Until { NextFrame, GameTime, RealTime, EndOfFrame };
    Until until = Until::NextFrame;
    double time = 0;
    std::uint64_t frame = 0;  // in which the wait began
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type* outermost = this;
        Frame caller;
        // Of the outermost routine only: where to go on, and when.
        Frame innermost;
        RoutineWait wait;

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept {
                if (frame.promise().caller) return frame.promise().caller;
                return std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(innermost = Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    bool Done() const { return m_frame.done(); }
    const RoutineWait& Waiting() const { return m_frame.promise().wait; }
    void Resume() { m_frame.promise().innermost.resume(); }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        m_frame.promise().caller = caller;
        m_frame.promise().outermost = caller.promise().outermost;
        return m_frame;
    }
    void await_resume() const {}

private:
    explicit Routine(Frame frame) : m_frame(frame) {}
    Frame m_frame;
};

struct RoutinePause : std::suspend_always {
    RoutineWait wait;

    void await_suspend(Routine::Frame frame) const {
        frame.promise().outermost->innermost = frame;
        frame.promise().outermost->wait = wait;
    }
};

RoutinePause NextFrame();
// Game time: stands still while the time scale is 0. Lasts at least until the next frame.
RoutinePause WaitSeconds(float seconds);
RoutinePause WaitRealSeconds(float seconds);
// After this frame has been drawn.
RoutinePause EndOfFrame();

}  // namespace gravelark
