// The main-thread queue: a locked list of tasks swapped out whole at every drain.
#include "platform/core/MainThreadQueue.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace pw {

void MainThreadQueue::post(Task task) {
    // An empty std::function would throw when drain calls it.
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back({0.0, std::move(task)});
}

void MainThreadQueue::post(Task task, float delaySeconds) {
    if (!task) return;
    // A zero or negative delay is stored as 0, the same as a post without delay.
    const double due = delaySeconds > 0.0f ? static_cast<double>(Time::unscaledTime()) + delaySeconds : 0.0;
    std::lock_guard lock(mutex_);
    tasks_.push_back({due, std::move(task)});
}

size_t MainThreadQueue::drain() {
    const double now = Time::unscaledTime();
    std::vector<Entry> batch;
    {
        std::lock_guard lock(mutex_);
        // Due tasks leave in posting order; the others keep theirs.
        auto waiting = std::stable_partition(tasks_.begin(), tasks_.end(),
                                             [now](const Entry& e) { return e.due <= now + 1e-6; });
        batch.assign(std::make_move_iterator(tasks_.begin()), std::make_move_iterator(waiting));
        tasks_.erase(tasks_.begin(), waiting);
    }
    // Runs after the lock is released: a task may post again, and locking the same non-recursive
    // mutex twice would deadlock.
    for (auto& entry : batch) entry.task();
    return batch.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    // Counts delayed tasks too, but not those drain has already taken out.
    return tasks_.size();
}

std::shared_ptr<MainThreadQueue> MainThreadQueue::current() {
    Engine* e = Engine::current();
    return e ? e->mainThreadQueue() : nullptr;
}

} // namespace pw
