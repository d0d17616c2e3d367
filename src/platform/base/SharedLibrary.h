// A shared library loaded at run time by name, for optional parts the program should not map at
// every start (sound, the remote configuration's transport). It stays loaded for the rest of the run.
#pragma once

#include <string>
#include <utility>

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

    // The table of functions a part takes from its library (a struct of function pointers), with
    // whether all of them are there and, when not, why.
    template <class Functions> struct Loaded {
        Functions functions;
        bool ok = false;
        std::string error;

        // The functions when all are there; otherwise nullptr, with the reason in *why.
        const Functions* get(std::string* why) const {
            if (!ok && why) *why = error;
            return ok ? &functions : nullptr;
        }
    };

    // Loads the library of that name and fills the table with bindAll(library, functions), which
    // binds each function; the table is ok when the library and every function were found.
    template <class Functions, class BindAll> static Loaded<Functions> load(std::string name, BindAll bindAll) {
        Loaded<Functions> loaded;
        SharedLibrary library(std::move(name));
        bindAll(library, loaded.functions);
        loaded.ok = library.ok();
        loaded.error = library.error();
        return loaded;
    }

private:
    void* find(const char* symbol);

    std::string name_;
    void* handle_ = nullptr;
    std::string error_;
};

} // namespace pw
