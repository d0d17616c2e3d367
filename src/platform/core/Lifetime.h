// The alive mark of a scene object or a component, shared with every handle to it.
#pragma once

#include <memory>

namespace pw {

class Lifetime {
public:
    Lifetime() = default;
    // A copied component or object is a new owner: it never shares the original's mark.
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    // The mark a handle keeps: true while the owner exists. It is made when the first handle asks
    // for it, so that the many objects no handle refers to carry none.
    std::shared_ptr<const bool> mark() const;
    // The owner is being freed: every handle to it is empty from now on, and so is any handle made
    // later (from a destructor).
    void end();

private:
    mutable std::shared_ptr<bool> alive_;
    bool ended_ = false;
};

} // namespace pw
