// Work handed to the main thread: tasks posted from anywhere, run by the engine at the start of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace pw {

// Services (advert and analytics SDKs, fetches) post their completions here; Engine::step runs the
// tasks that are due, on the main thread, in the order they were posted. Posting is safe from any
// thread; a task posted while the queue runs waits for the next frame.
class MainThreadQueue {
public:
    // Runs task on the main thread once delaySeconds of real time have passed (0: the next frame).
    void post(std::function<void()> task, float delaySeconds = 0.0f);
    // Runs every task due at `now` (seconds on the unscaled clock); returns how many ran.
    size_t drain(double now);
    size_t pending() const;
    // Drops every waiting task (the engine is going away).
    void clear();

private:
    struct Task {
        double due;
        uint64_t order;
        std::function<void()> run;
    };
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
    double now_ = 0.0;
    uint64_t nextOrder_ = 0;
};

} // namespace pw
