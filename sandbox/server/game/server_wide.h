#pragma once

#include <functional>
#include <optional>

namespace dravik::sandbox {

/// Makes every `ServerWide` store afresh, the server's clock among them, as a sandbox does that starts alone: a new
/// sandbox in the same process is then as new as one in a process of its own. No handler may run meanwhile.
void ForgetServerWide();

namespace detail {
/// Adds to what `ForgetServerWide` does.
bool OnForgetServerWide(std::function<void()> forget);
}  // namespace detail

/// What the sandbox keeps for all of its players beside their subjects, such as the chat's log or the voices: one `T`,
/// made afresh by `ForgetServerWide`. Its own guards, where two servers' threads share it.
template <class T>
T& ServerWide() {
  static std::optional<T> held{std::in_place};
  [[maybe_unused]] static const bool forgets = detail::OnForgetServerWide([] { held.emplace(); });
  return *held;
}

}  // namespace dravik::sandbox
