#pragma once

#include "base/base.h"

namespace dravik {

/// Calls whose failure is reported and goes no further.
namespace EventUtils {

/// An absent action is skipped.
template <class... Params>
void SafeInvoke(const Action<Params...>& action, std::type_identity_t<Params>... args) {
  Guarded([&] { action(args...); });
}

/// Actions that are added during the calls wait for the next use.
inline void ForEachInvokeAndClear(Multicast<>& actions) { std::exchange(actions, {}).InvokeGuarded(); }

}  // namespace EventUtils

namespace SafeCall {

/// An absent action is reported as an error.
template <class... Params>
void Invoke(const Action<Params...>& action, std::type_identity_t<Params>... args) {
  Guarded([&] {
    if (!action) ThrowNull("action");
    action(args...);
  });
}

}  // namespace SafeCall
}  // namespace dravik
