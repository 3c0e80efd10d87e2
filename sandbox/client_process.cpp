/*
 * Runs the program as a child process and watches it from outside: its progress through what the
 * sandbox has received, its processor time and memory through /proc. The sandbox may already hold
 * reports of earlier clients, so their counts are taken before the child starts and later waits
 * look only past them. `_pid` becomes 0 once a wait has found the child ended, and the destructor
 * then leaves it alone.
 */
#include "sandbox/client_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "core/report/report_messages.h"
#include "net/codec/pb_decode.h"

namespace dravik::sandbox {
namespace {

/// The reports of an ended scene entry that the game server has recorded, or 0 while it records nothing.
int SceneEntries(const Sandbox& sandbox) {
  if (!sandbox.game.IsRecording()) return 0;
  const Array<Request> reports = sandbox.game.Requests(PackReport::C2B_REPORT::kOpcode);
  return static_cast<int>(std::ranges::count_if(reports, [](const Request& report) {
    // A report without a first parameter counts as some other kind.
    return CPBDecode::FromPayload<PackReport::C2B_REPORT>(report.payload)->params1.value_or("") == "scene_time";
  }));
}

}  // namespace

ClientProcess::ClientProcess(const Sandbox& sandbox, const Files::Path& data_folder, std::string_view size)
    : _sandbox(sandbox), _earlier_phases(sandbox.ReportedPhases().size()), _earlier_entries(SceneEntries(sandbox)) {
  std::string words[] = {Files::ProgramFolder() / "dravik", "--offscreen",
                         Format("--size={0}", size),        "--fixed-step=0.02",
                         "--data=" + data_folder.native(),  "--platform=" + sandbox.web.Url()};
  std::array<char*, std::size(words) + 1> argv{};
  // The child's arguments must end in a null pointer: six words fill the first six places, and the
  // seventh keeps its initial null. The pointers lead into `words`, which therefore has to outlive
  // the spawn.
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
  if (posix_spawn(&_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    throw IoError(Format("Cannot start {0}", words[0]));
  }
}

ClientProcess::~ClientProcess() {
  if (_pid == 0) return;
  kill(_pid, SIGKILL);
  // Waiting after the kill removes the child's process entry, and means that it has really ended
  // when the destructor returns.
  waitpid(_pid, nullptr, 0);
}

void ClientProcess::WaitForPhase(std::string_view phase) {
  while (true) {
    const Array<std::string> phases = _sandbox.ReportedPhases();
    // With 3 phases reported before the start, the search begins at index 3, so the same phase
    // from an earlier client is not mistaken for this one's.
    if (std::ranges::count(phases.span().subspan(_earlier_phases), phase) > 0) return;
    // With WNOHANG the result is 0 while the child runs. Any other result means that it is gone
    // and its number may be used again, so `_pid` is cleared before the throw to keep the
    // destructor from killing a stranger.
    if (waitpid(_pid, nullptr, WNOHANG) != 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  _pid = 0;
  throw IoError(Format("The client ended before {0}", phase));
}

void ClientProcess::WaitForSceneEntry() {
  while (SceneEntries(_sandbox) == _earlier_entries) {
    if (waitpid(_pid, nullptr, WNOHANG) != 0) {
      _pid = 0;
      throw IoError("The client ended before it entered a scene");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

double ClientProcess::MainThreadCpuSeconds() const {
  double nanoseconds = 0;
  // The main thread's id equals the process id, hence the number twice. The first figure is its
  // time on a processor in nanoseconds; if the file cannot be read, the result is 0.
  std::ifstream(Format("/proc/{0}/task/{0}/schedstat", _pid)) >> nanoseconds;
  return nanoseconds / 1e9;
}

double ClientProcess::StatusMegabytes(std::string_view key) const {
  std::ifstream status(Format("/proc/{0}/status", _pid));
  const std::string label = Format("{0}:", key);
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    // The key stands with its colon as one word, and the next word is its size in kB: "VmRSS: 2048
    // kB" gives 2. An unknown key gives 0.
    if (word == label) status >> kilobytes;
  }
  return kilobytes / 1024;
}

double ClientProcess::MappedMegabytes(std::initializer_list<std::string_view> words) const {
  std::ifstream maps(Format("/proc/{0}/smaps", _pid));
  bool counts = false;
  double kilobytes = 0;
  for (std::string line; std::getline(maps, line);) {
    // A mapping's first line starts with its addresses, "begin-end", and ends with its path, if it has one.
    const size_t dash = line.find('-');
    // Field names such as "AnonHugePages:" also start with a hex digit, but have no dash before
    // their first space.
    if (dash != std::string::npos && dash > 0 && std::isxdigit(static_cast<unsigned char>(line[0])) &&
        line.find(' ') > dash) {
      counts = std::ranges::any_of(words, [&](std::string_view word) { return line.find(word) != std::string::npos; });
    } else if (counts && line.starts_with("Rss:")) {
      // The number is read from behind "Rss:"; `stod` skips the blanks before it and stops at the
      // unit.
      kilobytes += std::stod(line.substr(4));
    }
  }
  return kilobytes / 1024;
}

}  // namespace dravik::sandbox
