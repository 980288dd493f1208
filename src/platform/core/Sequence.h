#pragma once
// Timed sequences: C++20 coroutines that wait on scaled time, the next frame
// or the end of the frame. Owned and resumed by the scheduler, never by each
// other. Write them as member or free functions taking parameters by value.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "platform/core/SequenceFrames.h"

namespace platform {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

struct WaitFor {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
};

inline WaitFor Wait(float seconds) { return {WaitKind::Seconds, seconds}; }
inline WaitFor NextFrame() { return {WaitKind::NextFrame, 0}; }
inline WaitFor EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }

class Sequence {
 public:
  struct promise_type {
    WaitFor wait;
    static void* operator new(std::size_t size) { return TakeSequenceFrame(size); }
    static void operator delete(void* frame, std::size_t size) { GiveBackSequenceFrame(frame, size); }
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    std::suspend_always await_transform(WaitFor w) {
      wait = w;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // Runs the body to its next wait; returns what it waits for.
  WaitFor resume() {
    handle_.promise().wait = {};
    handle_.resume();
    return handle_.done() ? WaitFor{} : handle_.promise().wait;
  }
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_;
};

}  // namespace platform
