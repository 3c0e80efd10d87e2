#pragma once

#include "base/base.h"

namespace dravik {

/// Lets a listener's owner pause or end its subscriptions without finding them.
class IMyEventHandler {
 public:
  virtual ~IMyEventHandler() = default;
  /// False: the owner's listeners are removed.
  virtual bool IsAlive() const = 0;
  /// False: they are skipped for now.
  virtual bool CanReceive() const = 0;
};

class MyEventBase {
 public:
  /// Ends at the next invocation, or after `timeout` scaled seconds if that is positive.
  Routine Wait(float timeout);

 protected:
  enum class Reception { kReceives, kPaused, kFinished };

  static Reception ReceptionOf(const Object* owner);
  void CountInvocation() {
    if (_invocations) ++_invocations->count;
  }

 private:
  /// Shared with the waiting routines, which may outlive the event.
  struct Invocations : Object {
    int32_t count = 0;
  };

  static Routine WaitForChange(Ref<Invocations> invocations, float timeout);

  Ref<Invocations> _invocations;
};

/// How a model publishes a change. Listeners do not keep their owners alive, run in the order added over a
/// snapshot, and one that throws is reported without stopping the others.
///
///     MyEvent<int32_t> OnLevelUp;
///     model->OnLevelUp.AddLisenter(this, &LevelPanel::Redraw);
template <class... Args>
class MyEvent : public MyEventBase {
 public:
  using Listener = Action<Args...>;

  /// A listener that is added twice is called twice.
  void AddLisenter(Listener listener) {
    // The list is copied at every change, so the listeners whose targets are gone leave it at every add.
    Keep(&Listener::IsAlive);
    _listeners->push_back(std::move(listener));
  }
  void AddLisenter(const auto& owner, auto method) { AddLisenter({owner, std::move(method)}); }

  /// Removes every equal listener.
  void RemoveLisenter(const Listener& listener) {
    Keep([&](const Listener& other) { return other != listener; });
  }
  void RemoveLisenter(const auto& owner, auto method) { RemoveLisenter({owner, method}); }

  void Invoke(Args... args) {
    CountInvocation();
    // A listener may destroy the event, so nothing of it is touched once the calls have begun.
    const auto is_finished = [](const Listener& listener) {
      return !listener.IsAlive() || ReceptionOf(listener.Owner()) == Reception::kFinished;
    };
    if (_listeners && _listeners->Any(is_finished)) Keep(std::not_fn(is_finished));
    for (const Listener& listener : _listeners) {
      if (ReceptionOf(listener.Owner()) == Reception::kReceives) Guarded([&] { listener(args...); });
    }
  }

  int ListenerCount() const { return _listeners.size(); }

 private:
  void Keep(auto test) {
    Array<Listener> kept;
    for (const Listener& listener : _listeners) {
      if (std::invoke(test, listener)) kept.push_back(listener);
    }
    _listeners = std::move(kept);
  }

  // Replaced, never changed in place: a running `Invoke` holds the old list.
  SharedArray<Listener> _listeners;
};

}  // namespace dravik
