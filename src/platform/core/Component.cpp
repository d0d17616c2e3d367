// Component basics: enabling, and the routines a component owns.
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace pw {

namespace {
// Arms the wait the routine asked for at its last suspension.
void armWait(Routine::promise_type& p, double gameTime, double realTime) {
    if (p.wait == Routine::promise_type::Wait::Seconds) p.resumeAt = gameTime + p.seconds;
    else if (p.wait == Routine::promise_type::Wait::Realtime) p.resumeAt = realTime + p.seconds;
}
} // namespace

Component::~Component() {
    // Handles to the component are empty from here on, before its routines are freed.
    lifetime_.end();
}

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awoken_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) OnEnable();
    else OnDisable();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy() && gameObject_->engine();
}

void Component::StartCoroutine(Routine routine) {
    auto h = routine.handle();
    if (!h) return;
    bool outer = resuming_;
    resuming_ = true;
    h.resume();
    resuming_ = outer;
    if (h.done()) return;
    if (stopRequested_ && !outer) {
        stopRequested_ = false;
        routines_.clear();
        return;
    }
    armWait(h.promise(), Time::timeAsDouble(), Time::unscaledTime());
    routines_.push_back(std::move(routine));
}

void Component::StopAllCoroutines() {
    // A routine may stop its own component's routines; its frame must outlive that call.
    if (resuming_) stopRequested_ = true;
    else routines_.clear();
}

size_t Component::runningRoutines() const { return routines_.size(); }

void Component::resumeRoutines(double gameTime, double realTime) {
    using Wait = Routine::promise_type::Wait;
    size_t count = routines_.size();  // routines started during this pass wait for the next frame
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        auto h = routines_[i].handle();
        if (!h || h.done()) continue;
        auto& p = h.promise();
        bool due = p.wait == Wait::Frame || p.wait == Wait::None ||
                   (p.wait == Wait::Seconds && gameTime + 1e-9 >= p.resumeAt) ||
                   (p.wait == Wait::Realtime && realTime + 1e-9 >= p.resumeAt);
        if (!due) continue;
        p.wait = Wait::None;
        resuming_ = true;
        h.resume();
        resuming_ = false;
        if (stopRequested_) break;
        if (!h.done()) armWait(h.promise(), gameTime, realTime);
    }
    if (stopRequested_) {
        stopRequested_ = false;
        routines_.clear();
        return;
    }
    std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

} // namespace pw
