#pragma once
// The few C++20 library pieces that the browser's older C++ library (libc++ 13) lacks:
// <coroutine>, std::bit_cast and float std::from_chars. Elsewhere the standard ones are used.
#include <cstring>
#include <string_view>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <cstddef>
#include <memory>

// The compiler looks these names up in std, so they must live there.
namespace std {

template <class R, class... Args>
struct coroutine_traits {
  using promise_type = typename R::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(nullptr_t) noexcept {}
  static coroutine_handle from_address(void* address) noexcept {
    coroutine_handle h;
    h.frame_ = address;
    return h;
  }
  void* address() const noexcept { return frame_; }
  explicit operator bool() const noexcept { return frame_ != nullptr; }
  bool done() const { return __builtin_coro_done(frame_); }
  void resume() const { __builtin_coro_resume(frame_); }
  void operator()() const { resume(); }
  void destroy() const { __builtin_coro_destroy(frame_); }
  friend bool operator==(coroutine_handle a, coroutine_handle b) noexcept { return a.frame_ == b.frame_; }

 protected:
  void* frame_ = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<void> {
  using coroutine_handle<void>::coroutine_handle;
  static coroutine_handle from_address(void* address) noexcept {
    coroutine_handle h;
    h.frame_ = address;
    return h;
  }
  static coroutine_handle from_promise(Promise& promise) noexcept {
    return from_address(__builtin_coro_promise(std::addressof(promise), alignof(Promise), true));
  }
  Promise& promise() const { return *static_cast<Promise*>(__builtin_coro_promise(frame_, alignof(Promise), false)); }
};

struct suspend_always {
  constexpr bool await_ready() const noexcept { return false; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

struct suspend_never {
  constexpr bool await_ready() const noexcept { return true; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

}  // namespace std
#endif

namespace engine {

// std::bit_cast where the library has it; the compiler builtin it is made of otherwise.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "BitCast needs types of one size");
  return __builtin_bit_cast(To, from);
}

// True when the whole of `text` is a decimal float as std::from_chars reads one (no leading
// space or '+', no hex); out-of-range values fail and leave `out` alone.
bool ParseFloat(std::string_view text, float& out);

namespace detail {
// The strtof road ParseFloat takes where the library has no float from_chars; kept callable
// everywhere so it is tested against the real function.
bool ParseFloatByStrtof(std::string_view text, float& out);
}  // namespace detail

}  // namespace engine
