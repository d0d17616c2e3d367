// The main-thread queue: a locked list of tasks swapped out whole at every drain.
#include "platform/MainThreadQueue.h"

#include "platform/Engine.h"

namespace pw {

void MainThreadQueue::post(Task task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::drain() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
    return batch.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

std::shared_ptr<MainThreadQueue> MainThreadQueue::current() {
    Engine* e = Engine::current();
    return e ? e->mainThreadQueue() : nullptr;
}

} // namespace pw
