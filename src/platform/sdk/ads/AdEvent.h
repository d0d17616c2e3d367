// One event of an advert object: handlers subscribed in order, called in that order.
#pragma once

#include <functional>
#include <vector>

namespace pw {

template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    void subscribe(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    // Calls a copy of the list: a handler may drop the advert object that owns this event.
    void invoke(Args... args) const {
        std::vector<Handler> copy = handlers_;
        for (auto& h : copy) h(args...);
    }
    size_t size() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

} // namespace pw
