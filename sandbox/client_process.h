#pragma once

#include "sandbox/server/sandbox.h"

namespace dravik::sandbox {

/// The program `dravik` against a sandbox: offscreen, tiny unless a size is given, and on a fixed step. It is killed
/// when this object ends.
class ClientProcess {
 public:
  /// Throws `IoError`.
  ClientProcess(const Sandbox& sandbox, const Files::Path& data_folder, std::string_view size = "64x64");
  ClientProcess(const ClientProcess&) = delete;
  ClientProcess& operator=(const ClientProcess&) = delete;
  ~ClientProcess();

  /// Blocks until it has reported the start-up phase. Throws `IoError` if it ends first.
  void WaitForPhase(std::string_view phase);
  /// Blocks until the client has told the game server that a scene entry has ended, home the first time. The game
  /// server must be recording requests. Throws `IoError` if it ends first.
  void WaitForSceneEntry();
  double MainThreadCpuSeconds() const;
  /// A size that /proc/PID/status gives, such as "VmRSS" or "RssAnon".
  double StatusMegabytes(std::string_view key) const;
  /// What is resident of the files mapped whose path holds one of the words, by /proc/PID/smaps.
  double MappedMegabytes(std::initializer_list<std::string_view> words) const;

 private:
  const Sandbox& _sandbox;
  const int _earlier_phases;
  const int _earlier_entries;
  int _pid = 0;
};

}  // namespace dravik::sandbox
