#pragma once
// The C++20 coroutine library names (std::coroutine_handle, std::suspend_always, ...) on every
// toolchain the game is built with. The browser's libc++ still ships them only under
// <experimental/coroutine>, in std::experimental; there they are brought into std, so that the
// frame tasks are written once against the standard names.

#if __has_include(<coroutine>)
#include <coroutine>
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::noop_coroutine_promise;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#else
#error "this compiler's standard library has no coroutine support"
#endif
