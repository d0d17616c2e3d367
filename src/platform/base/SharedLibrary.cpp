// A shared library loaded at run time by name; it stays loaded for the rest of the run.
#include "platform/base/SharedLibrary.h"

#include <dlfcn.h>

namespace pw {

SharedLibrary::SharedLibrary(std::string name) : name_(std::move(name)) {
    handle_ = dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : "cannot load " + name_;
    }
}

void* SharedLibrary::find(const char* symbol) {
    if (!handle_) return nullptr;
    void* address = dlsym(handle_, symbol);
    if (!address && error_.empty()) error_ = std::string("no ") + symbol + " in " + name_;
    return address;
}

} // namespace pw
