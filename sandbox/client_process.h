#pragma once

#include "sandbox/server/sandbox.h"

namespace dravik::sandbox {

/// The program `dravik` against a sandbox: offscreen, tiny and on a fixed step. It is killed when this object ends.
class ClientProcess {
 public:
  /// Throws `IoError`.
  ClientProcess(const Sandbox& sandbox, const Files::Path& data_folder);
  ClientProcess(const ClientProcess&) = delete;
  ClientProcess& operator=(const ClientProcess&) = delete;
  ~ClientProcess();

  /// Blocks until it has reported the start-up phase. Throws `IoError` if it ends first.
  void WaitForPhase(std::string_view phase);
  double MainThreadCpuSeconds() const;

 private:
  const Sandbox& _sandbox;
  const int _earlier_phases;
  int _pid = 0;
};

}  // namespace dravik::sandbox
