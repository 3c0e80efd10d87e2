#pragma once

#include <cstring>

#include "base/collections/shared.h"

namespace dravik {

/// Marks a lambda whose captures need no owner: plain values, or locals that outlive every call.
template <class Lambda>
struct Unowned {
  Lambda lambda;
};
template <class Lambda>
Unowned(Lambda) -> Unowned<Lambda>;

namespace detail {

struct CallbackTarget : Object {
  template <class Pointer>
  void Identify(Pointer pointer) {
    static_assert(sizeof(pointer) <= sizeof(identity));
    std::memcpy(identity.data(), &pointer, sizeof(pointer));
  }

  Weak<Object> owner;
  bool has_owner = false;
  /// The bytes of the function or method pointer; all zero for a lambda, which equals only its own copies.
  std::array<uintptr_t, 2> identity{};
};

/// Passes the arguments if the function takes them, and none if it has no use for them.
template <class Result, class Function, class... Args>
Result CallWithOrWithout(Function& function, Args&&... args) {
  if constexpr (std::is_invocable_v<Function&, Args...>) {
    return static_cast<Result>(function(std::forward<Args>(args)...));
  } else {
    return static_cast<Result>(function());
  }
}

}  // namespace detail

template <class Signature>
class Callback;

/// A stored, comparable call that cannot outlive its object:
///
///     {this, &Panel::OnClick}       a method; skipped once the owner is gone, which is pinned while it runs
///     {this, [this, id] { ... }}    the same for a lambda, the only form in which it may capture `this`
///     &Function, [] { ... }         no owner
///     [self = Ref(this)] { ... }    a one-shot that must fire keeps what it needs
///
/// The target may ignore all the arguments. Calling an empty or dead callback gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
  template <class F>
  static constexpr bool kFits = std::is_invocable_r_v<Result, F&, Args...> || std::is_invocable_r_v<Result, F&>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::is_same_v<Function, Callback> && kFits<Function>)
  Callback(Function function) {
    static_assert(std::is_pointer_v<Function> || std::is_empty_v<Function> || !std::is_trivially_copyable_v<Function>,
                  "This lambda may hold a bare `this` or a reference: write {this, lambda}, or Unowned(lambda).");
    if constexpr (std::is_pointer_v<Function>) {
      if (function) Hold(function).Identify(function);
    } else {
      Hold(std::move(function));
    }
  }
  template <class Lambda>
    requires kFits<Lambda>
  Callback(Unowned<Lambda> unowned) {
    Hold(std::move(unowned.lambda));
  }

  template <class Owner, class Function>
    requires std::is_member_function_pointer_v<Function> || kFits<Function>
  Callback(Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Hold([owner, function](Args... args) -> Result {
        if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
          return static_cast<Result>((owner->*function)(std::forward<Args>(args)...));
        } else {
          return static_cast<Result>((owner->*function)());
        }
      }).Identify(function);
    } else {
      Hold(std::move(function));
    }
    _target->owner = detail::ObjectOf(owner);
    _target->has_owner = true;
  }
  template <class Handle, class Function>
    requires kIsHandle<Handle>
  Callback(const Handle& owner, Function function) : Callback(owner.get(), std::move(function)) {}

  Result operator()(Args... args) const {
    // The call may overwrite this callback or drop its owner.
    const Ref<Target> target = _target;
    if (!IsAlive()) return Result();
    const Ref<Object> pin = target->owner;
    return target->Call(std::forward<Args>(args)...);
  }

  explicit operator bool() const { return static_cast<bool>(_target); }
  /// Set, and its owner, if it has one, still exists.
  bool IsAlive() const { return _target && (!_target->has_owner || _target->owner); }
  Object* Owner() const { return _target ? _target->owner.get() : nullptr; }

  bool operator==(const Callback& other) const {
    if (_target == other._target) return true;
    return _target && other._target && _target->identity[0] != 0 && _target->identity == other._target->identity &&
           _target->owner == other._target->owner;
  }

 private:
  struct Target : detail::CallbackTarget {
    virtual Result Call(Args... args) = 0;
  };
  template <class Function>
  struct Holder final : Target {
    explicit Holder(Function held) : function(std::move(held)) {}
    Result Call(Args... args) override {
      return detail::CallWithOrWithout<Result>(function, std::forward<Args>(args)...);
    }
    Function function;
  };

  template <class Function>
  Target& Hold(Function function) {
    Target* target = new Holder<Function>(std::move(function));
    _target = target;
    detail::ObjectAccess::Release(target);
    return *target;
  }

  Ref<Target> _target;
};

template <class... Args>
using Action = Callback<void(Args...)>;

/// A plain list of callbacks. Unlike `MyEvent` it keeps their owners alive, and an exception leaves `Invoke`
/// and skips the later ones. `Invoke` runs over a snapshot and allocates nothing.
template <class... Args>
class Multicast {
 public:
  void Add(Action<Args...> action) {
    if (!action) return;
    _entries = _entries.Copy();
    _entries->push_back({action.Owner(), std::move(action)});
  }
  template <class Owner, class Function>
  void Add(const Owner& owner, Function function) {
    Add({owner, std::move(function)});
  }

  /// Removes the last equal callback.
  void Remove(const Action<Args...>& action) {
    for (int i = _entries.size() - 1; i >= 0; --i) {
      if (_entries[i].action != action) continue;
      _entries = _entries.Copy();
      _entries->RemoveAt(i);
      return;
    }
  }
  template <class Owner, class Function>
  void Remove(const Owner& owner, Function function) {
    Remove({owner, function});
  }

  void Clear() { _entries = nullptr; }
  explicit operator bool() const { return !_entries.empty(); }

  void Invoke(Args... args) const {
    for (const Entry& entry : _entries) entry.action(args...);
  }
  /// Like `Invoke`, but an exception is reported and the later callbacks still run.
  void InvokeGuarded(Args... args) const {
    for (const Entry& entry : _entries) Guarded([&] { entry.action(args...); });
  }

 private:
  struct Entry {
    Ref<Object> pin;
    Action<Args...> action;
  };

  // Replaced, never changed in place: a running `Invoke` holds the old list.
  SharedArray<Entry> _entries;
};

}  // namespace dravik
