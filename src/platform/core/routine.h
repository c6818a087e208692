#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class World;

// A timed sequence: a C++20 coroutine owned by a component. It runs at once up to its first
// co_await, then resumes once per frame after Update when its wait is over, and ends for good
// when its owner is deactivated or destroyed (it is then never resumed again).
//
//   Routine Blink() { co_await Seconds(0.5f); Hide(); co_await NextFrame(); Show(); }
//   StartRoutine(Blink());
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Wait {
    enum class Kind : std::uint8_t { None, Frame, GameTime, RealTime, Condition };
    Kind kind = Kind::None;
    std::int64_t suspendedInFrame = 0;  // never resumed in the frame it suspended in
    double until = 0;                   // seconds on the clock of kind
    std::function<bool()> condition;
  };

  struct promise_type {
    World* world = nullptr;
    Wait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle handle = handle_;
    handle_ = {};
    return handle;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Identifies a started routine so that it can be stopped; 0 is "none".
struct RoutineId {
  std::uint64_t value = 0;
  friend bool operator==(RoutineId, RoutineId) = default;
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time: it stands still while the time scale is 0. A wait of 0 or less
// still lasts until the next frame.
struct Seconds {
  // Spelled out: clang before 16 cannot build an aggregate from parentheses.
  explicit Seconds(float wait) : seconds(wait) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct RealSeconds {
  explicit RealSeconds(float wait) : seconds(wait) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Waits until the predicate holds, testing it once per frame from the next frame on.
struct Until {
  explicit Until(std::function<bool()> holds) : predicate(std::move(holds)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const noexcept {}
};

}  // namespace engine
