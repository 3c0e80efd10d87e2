#pragma once

#include "base/base.h"

namespace dravik {

/// A `Multicast` that any thread may change or invoke. Callbacks run on the invoking thread, outside the lock.
template <class... Args>
class LockedMulticast {
 public:
  void Add(Action<Args...> action) {
    const std::lock_guard lock(_mutex);
    _callbacks.Add(std::move(action));
  }
  template <class Owner, class Function>
  void Add(const Owner& owner, Function function) {
    Add({owner, std::move(function)});
  }

  void Remove(const Action<Args...>& action) {
    // Holds the removed owner until the lock is free: its destructor may come back here.
    const Multicast<Args...> before = Snapshot();
    const std::lock_guard lock(_mutex);
    _callbacks.Remove(action);
  }
  template <class Owner, class Function>
  void Remove(const Owner& owner, Function function) {
    Remove({owner, function});
  }

  void Invoke(Args... args) const { Snapshot().Invoke(args...); }

 private:
  Multicast<Args...> Snapshot() const {
    const std::lock_guard lock(_mutex);
    return _callbacks;
  }

  mutable std::mutex _mutex;
  Multicast<Args...> _callbacks;
};

}  // namespace dravik
