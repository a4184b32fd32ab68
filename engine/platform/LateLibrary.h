#pragma once
// A shared library opened at its first use rather than at process start.
//
// The window's libraries (SDL2, SDL_ttf, GL ES) and libcurl bring about eighty more libraries
// with them; mapping and relocating those was most of a headless run's start, which uses none of
// them. Code that calls such a library includes its list of THIMBLE_LATE_CALL macros after the
// library's own header: each call then goes through a function pointer looked up once.

#include <mutex>
#include <string>

namespace engine::platform {

class LateLibrary {
public:
    /// soname: the runtime library's file name as the loader looks it up (libcurl.so.4).
    explicit LateLibrary(const char* soname) : soname_(soname) {}
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    /// Opens the library, once per process. False, with a line saying which library and why,
    /// when it cannot be opened; asked again, the same answer.
    bool open(std::string& error);
    /// The address of one of its functions, opening the library first. A library or a function
    /// that is missing here would have stopped the process at start before: it is said on stderr
    /// and the process ends with code 2. Callers that can go on without the library call open()
    /// first.
    void* function(const char* name);
    const char* soname() const { return soname_; }

private:
    const char* soname_;
    std::once_flag once_;
    void* handle_ = nullptr;
    std::string error_;
};

template <typename Fn>
Fn* lateFunction(LateLibrary& library, const char* name) {
    return reinterpret_cast<Fn*>(library.function(name));
}

}  // namespace engine::platform

// The function `name` of `library` (an expression naming a LateLibrary), looked up at the first
// call from this place. decltype keeps the library header's own signature.
#define THIMBLE_LATE_CALL(library, name)                                                            \
    ([]() {                                                                                         \
        static auto* const fn = ::engine::platform::lateFunction<decltype(::name)>(library, #name); \
        return fn;                                                                                  \
    }())
