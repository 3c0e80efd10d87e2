#pragma once

#include <coroutine>
#include <exception>
#include <source_location>

#include "base/objects/ref.h"

namespace dravik {

class Value;

/// A step routine: a coroutine that does nothing until it is advanced and yields waits in milliseconds.
///
///     Routine Door::Open(int delay) {
///       co_yield delay;
///       co_yield Task::Call(Swing());
///     }
///
/// A member routine keeps its object alive. Parameters are by value; anything that could dangle is refused.
class [[nodiscard]] Routine {
 public:
  class Promise {
   public:
    Promise() = default;
    template <std::derived_from<Object> Self, class... Args>
    explicit Promise(Self& self, Args&... /*args*/) : _pin(detail::ObjectOf(&self)) {}

    Routine get_return_object(std::source_location location = std::source_location::current()) {
      _name = location.function_name();
      return Routine(std::coroutine_handle<Promise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    template <std::integral Milliseconds>
    std::suspend_always yield_value(Milliseconds wait) {
      _wait = wait > 0 ? static_cast<int32_t>(wait) : 0;
      return {};
    }
    /// An untyped wait counts only if it reads as a whole number.
    std::suspend_always yield_value(const Value& wait);
    void yield_value(std::floating_point auto wait) = delete;
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

   private:
    friend class Routine;

    Ref<Object> _pin;
    const char* _name = "";
    int32_t _wait = 0;
    bool _in_step = false;
    std::exception_ptr _error;
  };

  Routine() = default;
  Routine(std::nullptr_t) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  /// Runs to the next yield and returns true, or false once the routine has ended. Its exception is rethrown.
  /// The caller keeps this object in place until the call returns.
  bool Advance();
  /// The milliseconds of the last yield, never negative.
  int32_t Wait() const { return _handle ? _handle.promise()._wait : 0; }
  bool IsInStep() const { return _handle && _handle.promise()._in_step; }
  std::string_view Name() const { return _handle ? _handle.promise()._name : ""; }
  explicit operator bool() const { return static_cast<bool>(_handle); }

 private:
  explicit Routine(std::coroutine_handle<Promise> handle) : _handle(handle) {}

  std::coroutine_handle<Promise> _handle;
};

namespace detail {

template <class T>
concept RoutineParameter = !std::is_reference_v<T> && !std::ranges::borrowed_range<T> &&
                           (!std::is_pointer_v<T> || std::is_function_v<std::remove_pointer_t<T>>);

/// The first parameter of a member routine is its object, which is pinned. That of a lambda is its closure.
template <class T>
concept FirstRoutineParameter =
    RoutineParameter<T> || (std::is_lvalue_reference_v<T> && PointsTo<std::remove_cvref_t<T>, Object>);

template <class... Args>
inline constexpr bool kSafeRoutineParameters = true;
template <class First, class... Rest>
inline constexpr bool kSafeRoutineParameters<First, Rest...> =
    FirstRoutineParameter<First> && (RoutineParameter<Rest> && ...);

}  // namespace detail
}  // namespace dravik

template <class... Args>
struct std::coroutine_traits<dravik::Routine, Args...> {
  static_assert(dravik::detail::kSafeRoutineParameters<Args...>,
                "A routine takes its parameters by value (no references, pointers or views), is a member only "
                "of a class derived from Object, and is never a lambda.");
  using promise_type = dravik::Routine::Promise;
};
