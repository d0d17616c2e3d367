// The main-thread queue: due tasks leave the queue under its lock and run outside it.
#include "platform/MainThreadQueue.h"

#include <algorithm>

namespace pw {

void MainThreadQueue::post(std::function<void()> task, float delaySeconds) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back({now_ + std::max(0.0f, delaySeconds), nextOrder_++, std::move(task)});
}

size_t MainThreadQueue::drain(double now) {
    std::vector<Task> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        now_ = now;
        auto split = std::stable_partition(tasks_.begin(), tasks_.end(),
                                           [&](const Task& t) { return t.due > now + 1e-9; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(tasks_.end()));
        tasks_.erase(split, tasks_.end());
    }
    // Earlier due times first; equal due times in posting order.
    std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Task& t : due) t.run();
    return due.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

void MainThreadQueue::clear() {
    std::vector<Task> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(tasks_);
}

} // namespace pw
