// The coroutine library under one name, from <coroutine> or, where the standard library has only
// the experimental version, from <experimental/coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace pw::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace pw::coro
#else
#include <experimental/coroutine>
namespace pw::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace pw::coro
#endif
