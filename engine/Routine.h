#pragma once
// Timed routines as C++20 coroutines:
//   Routine Fade() { co_await Seconds(1.5f); ...; co_await EndOfFrame(); co_await Child(); }
// A routine is started by a component (Component::StartCoroutine) and dies
// with it. It runs at once up to its first wait, like a function call.
#include "engine/Coroutine.h"
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until, Child };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    float waitSeconds = 0.0f;
    float resumeAt = 0.0f;
    long waitSetOnFrame = -1;
    bool waitArmed = false;  // the scheduler has stamped the time/frame of the wait
    bool armedAtEnd = false;  // the wait began during the end-of-frame pass
    std::function<bool()> until;
    coro::coroutine_handle<promise_type> child;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(_handle); }
  bool Done() const { return !_handle || _handle.done(); }
  Handle Release() { return std::exchange(_handle, {}); }
  Handle Get() const { return _handle; }

  // `co_await OtherRoutine()` runs the child to its end before going on.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Handle child;
      bool await_ready() const noexcept { return !child || child.done(); }
      void await_suspend(Handle parent) noexcept {
        parent.promise().wait = WaitKind::Child;
        parent.promise().child = child;
        parent.promise().waitArmed = false;
      }
      void await_resume() const noexcept {}
    };
    return Awaiter{_handle};
  }

 private:
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  float seconds = 0.0f;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = kind;
    p.waitSeconds = seconds;
    p.until = std::move(until);
    p.waitArmed = false;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first frame at or past `seconds` of scaled game time from now.
inline detail::WaitAwaiter Seconds(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
// Resumes on the next frame, after its updates.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0f, {}}; }
// Resumes after this frame has been updated and drawn.
inline detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0f, {}}; }
// Resumes on the first later frame on which the condition holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitKind::Until, 0.0f, std::move(condition)};
}

}  // namespace engine
