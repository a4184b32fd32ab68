/*
 * Opens a shared library on demand and looks up functions in it, ending the process when a lookup
 * cannot succeed.
 */
#include "engine/platform/LateLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace engine::platform {

bool LateLibrary::open(std::string& error) {
    std::call_once(once_, [this] {
        // RTLD_GLOBAL, as when it was linked: what it opens in turn sees its symbols.
        handle_ = dlopen(soname_, RTLD_NOW | RTLD_GLOBAL);
        if (!handle_) {
            // dlerror() may return null, which must not be appended to a std::string.
            const char* why = dlerror();
            error_ = std::string("cannot load ") + soname_ + " (" + (why ? why : "not found") + ")";
        }
    });
    // call_once makes concurrent callers wait until the first has finished, so handle_ and error_
    // are settled when read here.
    if (!handle_) error = error_;
    return handle_ != nullptr;
}

void* LateLibrary::function(const char* name) {
    std::string error;
    if (!open(error)) {
        std::fprintf(stderr, "thimble: %s\n", error.c_str());
        std::exit(2);
    }
    dlerror();
    void* fn = dlsym(handle_, name);
    if (!fn) {
        std::fprintf(stderr, "thimble: %s has no function %s; it is older than this build needs\n", soname_,
                     name);
        std::exit(2);
    }
    return fn;
}

}  // namespace engine::platform
