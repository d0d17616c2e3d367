// Tween jobs: conflict replacement and per-frame progress.
#include "platform/anim/TweenRunner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <utility>

namespace pw {

void TweenRunner::add(Job job) {
    // A newer tween of the same kind replaces the running one; a replaced punch first returns
    // the scale to rest so that repeated punches never make the object drift.
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->kind == job.kind) {
            if (it->kind == Job::Kind::Punch && it->started) gameObject()->setLocalScale(it->from);
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    jobs_.push_back(std::move(job));
}

void TweenRunner::stopAll() {
    for (auto& j : jobs_)
        if (j.kind == Job::Kind::Punch && j.started) gameObject()->setLocalScale(j.from);
    jobs_.clear();
}

void TweenRunner::apply(Job& job, float progress) {
    float e = Easing::evaluate(job.ease, progress);
    if (job.kind == Job::Kind::Move) {
        Vector3 p = job.from + (job.to - job.from) * e;
        if (job.local) gameObject()->setLocalPosition(p);
        else gameObject()->setPosition(p);
    } else {
        gameObject()->setLocalScale(progress >= 1.0f ? job.from : job.from + job.to * e);
    }
}

void TweenRunner::Update() {
    auto jobs = std::move(jobs_);
    jobs_.clear();
    std::vector<Job> keep;
    std::vector<std::function<void()>> completions;
    for (auto& job : jobs) {
        float dt = job.realtime ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (job.delay > 0.0f) {
            job.delay -= dt;
            keep.push_back(std::move(job));
            continue;
        }
        if (!job.started) {
            job.started = true;
            if (job.kind == Job::Kind::Move) job.from = job.local ? gameObject()->localPosition() : gameObject()->position();
            else job.from = gameObject()->localScale();
        } else {
            job.elapsed += dt;
        }
        float progress = job.time <= 0.0f ? 1.0f : std::min(1.0f, job.elapsed / job.time);
        apply(job, progress);
        if (progress >= 1.0f) {
            if (job.onComplete) completions.push_back(job.onComplete);
        } else {
            keep.push_back(std::move(job));
        }
    }
    // Jobs added while running (by a completion, say) stay after the surviving ones.
    for (auto& j : jobs_) keep.push_back(std::move(j));
    jobs_ = std::move(keep);
    for (auto& f : completions) f();
}

} // namespace pw
