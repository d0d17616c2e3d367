// A shared library loaded at run time by name, for optional parts the program should not map at
// every start (sound, the remote configuration's transport). It stays loaded for the rest of the run.
#pragma once

#include <string>

namespace pw {

class SharedLibrary {
public:
    // Loads the library; when it cannot be loaded, ok() is false and error() says why.
    explicit SharedLibrary(std::string name);

    bool ok() const { return handle_ != nullptr && error_.empty(); }
    const std::string& error() const { return error_; }

    // Finds a function of the library and stores it in out; a missing one makes ok() false, and the
    // first missing one is named in error(). Returns whether it was found.
    template <class F> bool bind(const char* symbol, F& out) {
        out = reinterpret_cast<F>(find(symbol));
        return out != nullptr;
    }

private:
    void* find(const char* symbol);

    std::string name_;
    void* handle_ = nullptr;
    std::string error_;
};

} // namespace pw
