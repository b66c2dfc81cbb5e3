#pragma once
// The callback types every completion and event hook uses: one callable, no result, possibly
// absent (test with `if (cb)` before calling). Callback<> takes nothing, Callback<T> one
// argument, Callback<T1, T2> two.
#include <functional>

template <class... Args>
using Callback = std::function<void(Args...)>;

// Calls `cb` if it is set.
template <class... Args, class... Given>
void Invoke(const Callback<Args...>& cb, Given&&... args) {
  if (cb) cb(std::forward<Given>(args)...);
}
