// Resumable routines: coroutines started on a component that wait one frame or some seconds.
#pragma once

#include "platform/core/Coroutine.h"

#include <exception>
#include <utility>

namespace pw {

// co_await WaitForFrame{} resumes the routine on the next frame.
struct WaitForFrame {};
// co_await WaitForSeconds{s} resumes it once s seconds of game time have passed.
struct WaitForSeconds {
    float seconds;
};
// co_await WaitForSecondsRealtime{s}: like WaitForSeconds, on the unscaled clock.
struct WaitForSecondsRealtime {
    float seconds;
};

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds, Realtime };
        Wait wait = Wait::None;
        float seconds = 0.0f;
        double resumeAt = 0.0;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        coro::suspend_always await_transform(WaitForFrame) { wait = Wait::Frame; return {}; }
        coro::suspend_always await_transform(WaitForSeconds w) { wait = Wait::Seconds; seconds = w.seconds; return {}; }
        coro::suspend_always await_transform(WaitForSecondsRealtime w) { wait = Wait::Realtime; seconds = w.seconds; return {}; }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

private:
    Handle handle_;
};

} // namespace pw
