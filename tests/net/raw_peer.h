#pragma once

#include <sys/socket.h>

#include "core/module/base_mm.h"
#include "core/task/task.h"
#include "platform/host/clock.h"
#include "resource/lang/localization_manager.h"
#include "sandbox/server/game/loopback_listener.h"
#include "tests/support/test.h"

namespace dravik {

/// Steps the tasks, with the clocks standing still, until another thread has made the condition true.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    HostClock::Advance(0);
    Task::UpdateAll();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

inline void PassSeconds(double seconds) {
  constexpr double kFrame = 0.125;
  for (double passed = 0; passed < seconds; passed += kFrame) {
    HostClock::Advance(kFrame);
    Task::UpdateAll();
  }
}

/// The texts of a connection's errors; a key without a text shows in braces.
inline Ref<LocalizationManager> InstallLanguage() {
  const auto language = New<LocalizationManager>();
  language->AddTexts({{"error_ip_limit", "too many from {0}"}, {"error_opcode", "opcode {0}"}});
  BaseMM::localize = language;
  return language;
}

/// The far end of one real connection, driven byte by byte from the test's thread.
class RawPeer {
 public:
  int Port() const { return _listener.Port(); }

  void Accept() {
    ASSERT_TRUE(Eventually([&] { return static_cast<bool>(_socket = _listener.Accept()); }));
  }
  void Send(ByteView bytes) {
    ASSERT_TRUE(Eventually([&] {
      bytes = bytes.subspan(_socket.Send(bytes));
      return bytes.empty();
    }));
  }
  void Send(std::string_view hex) { Send(Hex(hex)); }
  /// Fewer bytes only if the client closes first.
  Bytes Receive(size_t count) {
    Bytes bytes(count);
    size_t filled = 0;
    EXPECT_TRUE(Eventually([&] {
      const Optional<size_t> received = _socket.Receive(std::span(bytes).subspan(filled));
      filled += received.value_or(0);
      return !received || filled == count;
    }));
    bytes.resize(filled);
    return bytes;
  }
  void Close() { _socket = {}; }
  void Reset() {
    const linger at_once{.l_onoff = 1, .l_linger = 0};
    setsockopt(_socket.fd(), SOL_SOCKET, SO_LINGER, &at_once, sizeof(at_once));
    Close();
  }

 private:
  sandbox::LoopbackListener _listener;
  TcpSocket _socket;
};

}  // namespace dravik
