// Timed sequences: operations that wait and then go on, written as C++20 coroutines.
//
//   tt::Sequence Door::OpenSlowly() {
//     co_await tt::Wait(0.5f);        // scaled seconds; stands still while timeScale is 0
//     co_await tt::WaitReal(1.0f);    // real seconds
//     co_await tt::NextFrame();       // the next frame
//     co_await CloseLater();          // another Sequence, run to its end
//   }
//   ...  startSequence(OpenSlowly());
//
// Rules:
// - startSequence runs the sequence at once up to its first wait. Starting one on a component
//   whose object is inactive is refused with a log line (nothing runs).
// - Sequences are resumed once per frame, after the Update pass, in the order they were
//   started. A wait always lasts at least until the next frame; a timed wait ends in the
//   first frame whose clock has reached its end.
// - A sequence ends when it returns, when stopAllSequences is called on its component, and
//   when its component's object is deactivated or destroyed (the coroutine frame is freed;
//   code after the pending wait never runs). A sequence that stops its own component's
//   sequences ends at its next wait.
// - Exceptions escaping a sequence are logged and end that sequence.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace tt {

struct WaitState {
  enum class Kind { None, Frame, Scaled, Real };
  Kind kind = Kind::None;
  double until = 0;        // clock value at which the wait ends
  int64_t afterFrame = 0;  // the wait ends no earlier than the frame after this one
};

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    WaitState wait;
    promise_type* child = nullptr;         // the nested sequence being awaited
    promise_type* parent = nullptr;        // the sequence awaiting this one
    std::coroutine_handle<> continuation;  // the parent to resume when this one ends
    bool finished = false;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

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

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a Sequence inside another runs it to its end first.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables.
struct Wait {
  float seconds;
  explicit Wait(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitReal {
  float seconds;
  explicit WaitReal(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace tt
