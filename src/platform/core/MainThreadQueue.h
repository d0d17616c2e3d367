// Work handed to the main thread: any thread posts, the engine runs the tasks at the start of a frame.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace pw {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // Safe from any thread. The task runs at the start of the next frame, on the main thread.
    void post(Task task);
    // Main thread only: the task runs at the first drain once delaySeconds of real time (the
    // unscaled game clock) have passed, 0 meaning the next frame.
    void post(Task task, float delaySeconds);
    // Runs, in posting order, the tasks posted before this call whose delay has passed; a task
    // posted meanwhile (also by a task) waits for the next drain. Returns how many ran. Main
    // thread only.
    size_t drain();
    size_t pending() const;

    // The queue of the current engine (nullptr without one). Hold the pointer, not the engine:
    // posting to a queue whose engine has gone is harmless, the task is simply never run.
    static std::shared_ptr<MainThreadQueue> current();

private:
    struct Entry {
        double due;  // on the unscaled clock; 0: at the next drain
        Task task;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> tasks_;
};

} // namespace pw
