#include "sandbox/client_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace dravik::sandbox {

ClientProcess::ClientProcess(const Sandbox& sandbox, const Files::Path& data_folder)
    : _sandbox(sandbox), _earlier_phases(sandbox.ReportedPhases().size()) {
  std::string words[] = {Files::ProgramFolder() / "dravik",
                         "--offscreen",
                         "--size=64x64",
                         "--fixed-step=0.02",
                         "--data=" + data_folder.native(),
                         "--platform=" + sandbox.web.Url()};
  std::array<char*, std::size(words) + 1> argv{};
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
  if (posix_spawn(&_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    throw IoError(Format("Cannot start {0}", words[0]));
  }
}

ClientProcess::~ClientProcess() {
  if (_pid == 0) return;
  kill(_pid, SIGKILL);
  waitpid(_pid, nullptr, 0);
}

void ClientProcess::WaitForPhase(std::string_view phase) {
  while (true) {
    const Array<std::string> phases = _sandbox.ReportedPhases();
    if (std::ranges::count(phases.span().subspan(_earlier_phases), phase) > 0) return;
    if (waitpid(_pid, nullptr, WNOHANG) != 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  _pid = 0;
  throw IoError(Format("The client ended before {0}", phase));
}

double ClientProcess::MainThreadCpuSeconds() const {
  double nanoseconds = 0;
  std::ifstream(Format("/proc/{0}/task/{0}/schedstat", _pid)) >> nanoseconds;
  return nanoseconds / 1e9;
}

}  // namespace dravik::sandbox
