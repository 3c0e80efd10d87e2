/*
 * Turns a call of std::terminate into a text file, and at the next start joins that file, the
 * system's crash record and the saved trail into one crash report. InitCustomReport reads the old
 * files first, then installs the handler and begins an empty trail. After that AddCustomLog
 * gathers lines in memory and UpdateCustomLog, called again and again, writes them out. The state
 * is held in globals without a lock, so the calls must not overlap.
 */
#include "core/report/crash_report.h"

#include "core/app/app_utils.h"
#include "core/report/report_manager.h"
#include "core/time/app_time.h"
#include "platform/host/device.h"
#include "platform/host/host.h"
#include "util/settings/my_player_prefs.h"
#include "util/text/regex.h"

namespace dravik::QVCrashReport {
namespace {

constexpr int MAX_CUSTOM_LOG_CHARS = 300;
constexpr float kSaveSeconds = 5;
constexpr std::string_view kReportedTimeKey = "crash_report_time";

/// Absent until the watch begins.
Optional<std::string> g_custom_log;
/// Named once, when the watch begins: the trail is saved again and again.
Files::Path g_custom_log_file;
bool g_has_unsaved_lines = false;
float g_time_to_save = 0;
std::terminate_handler g_next_handler = nullptr;

/// The file under its heading; empty when it cannot be read.
std::string Section(std::string_view heading, const std::string& file) {
  try {
    return Format("{0}\n{1}\n", heading, Files::ReadText(file));
  } catch (const IoError&) {
    return "";
  }
}

std::string GetLastCustomLog() { return Section("Last Custom-log:", GetCustomLogFilename()); }

std::string GetCustomCrashLog() {
  std::string text = Section("Custom crash-log:", GetCustomCrashFilename());
  // Removed once read, or each later start would report the same crash again.
  Files::Remove(GetCustomCrashFilename());
  return text;
}

std::string GetIosCrashLog(const Optional<NativeCrash>& crash) {
  // The time serves as the record's identity: one equal to the stored time was reported at an
  // earlier start.
  if (!crash || crash->time == MyPlayerPrefs::GetString(kReportedTimeKey)) return "";
  MyPlayerPrefs::SetString(kReportedTimeKey, crash->time);
  return Format("iOS crash-log:\n\n{0}\n", MinisizeIosCrashLog(crash->text));
}

std::string DescribeCurrentException() {
  try {
    // Rethrowing is how the handler gets at the exception's type and text. The pointer is null
    // when terminate was called with no exception in flight, which gives "none".
    if (const std::exception_ptr current = std::current_exception()) std::rethrow_exception(current);
    return "none";
  } catch (const std::exception& error) {
    return Describe(error);
  } catch (...) {
    return "unknown";
  }
}

void OnDomainUnhandleException() {
  Guarded([] {
    Files::Write(GetCustomCrashFilename(),
                 Format("UnhandledException\n  sender:{0}\n  time:{1}\n  IsTerminating:{2}\n  exception:{3}\n",
                        "std::terminate", DateTime::Now(), true, DescribeCurrentException()));
  });
  // Hands over to the handler that was installed before this one, so the process still ends in its
  // usual way.
  g_next_handler();
}

}  // namespace

void InitCustomReport(const Optional<NativeCrash>& native_crash) {
  if (Host::IsEditor()) return;
  if (const std::string crashes = GetCustomCrashLog() + GetIosCrashLog(native_crash); !crashes.empty()) {
    // The trail on disk is still the last run's here, because the first save of this run comes
    // later and overwrites it. It is sent only along with a crash.
    ReportManager::Instance()->ReportCrash(Format("{0}guid:{1}\n{2}", crashes, Device::UniqueId(), GetLastCustomLog()));
  }
  // Installed once: a second call would get this very handler back as the next one, and it would
  // then call itself without end.
  if (!g_next_handler) g_next_handler = std::set_terminate(OnDomainUnhandleException);
  // A start after another in the same process begins its own trail, saved on its own clock.
  g_custom_log.emplace();
  g_custom_log_file = GetCustomLogFilename();
  g_has_unsaved_lines = false;
  g_time_to_save = 0;
}

void AddCustomLog(std::string_view key, std::string_view value) {
  // Lines that come before the watch begins are dropped, and so are all lines in the editor, where
  // it never begins.
  if (!g_custom_log) return;
  std::string& log = *g_custom_log;
  log += Format("{0} {1}\n", key, value);
  const int length = Utf16Length(log);
  // Cuts down to half the limit, so that the next few lines need no cut: at 310 units it drops the
  // first 160 and keeps the last 150.
  if (length > MAX_CUSTOM_LOG_CHARS) log = Utf16Substring(log, length - MAX_CUSTOM_LOG_CHARS / 2);
  g_has_unsaved_lines = true;
}

void UpdateCustomLog() {
  if (!g_has_unsaved_lines || g_time_to_save >= AppTime::time) return;
  // Time and flag are set before the write, so a write that throws is not repeated until another
  // line arrives and the interval has passed. After a save at 12 s the next one comes later than
  // 17 s.
  g_time_to_save = AppTime::time + kSaveSeconds;
  g_has_unsaved_lines = false;
  Files::Write(g_custom_log_file, *g_custom_log);
}

std::string MinisizeIosCrashLog(std::string_view text) {
  // The group takes the load address of the frame's image: "0x104a3c000 0x104a00000 + 245760"
  // gives 0x104a00000.
  static const Regex kFrame(R"(0x\w+ (0x\w+) \+ )");
  // The group takes the first address of an image line, up to the space: "  0x104a00000 -
  // 0x104bfffff app" gives 0x104a00000, which matches the frame above.
  static const Regex kImage(R"(^(?!0x).+?(0x[^ ]*) )");
  enum class Part { kHeading, kKeptThread, kSkippedThread, kImages, kOther };

  Part part = Part::kHeading;
  bool skips_threads = false;
  std::set<std::string> used_images;
  std::string result;
  for (const std::string& whole_line : Split(text.substr(0, text.size() - (text.ends_with('\n') ? 1 : 0)), '\n')) {
    // The carriage return goes first, or a blank line of a text with CRLF endings would not count
    // as empty and would not end its section.
    const std::string_view line = TrimEnd(whole_line, "\r");
    if (line.empty()) {
      part = Part::kHeading;
    } else if (part == Part::kHeading && line.starts_with("Thread ")) {
      // The comparison is by text, so "Thread 2 Crashed:" is kept and "Thread 3:" is skipped.
      // "Thread 10:" sorts below "Thread 3" as well, which is why the flag stays set once a thread
      // was skipped.
      skips_threads |= line > "Thread 3";
      part = skips_threads ? Part::kSkippedThread : Part::kKeptThread;
    } else if (part == Part::kHeading) {
      part = line.starts_with("Binary Images") ? Part::kImages : Part::kOther;
    } else if (part == Part::kKeptThread) {
      if (const auto frame = kFrame.Find(line)) used_images.emplace(frame->groups[1]);
    } else if (part == Part::kImages) {
      const auto image = kImage.Find(line);
      // Relies on the threads standing above the images, as the set is filled from their frames.
      if (!image || !used_images.contains(std::string(image->groups[1]))) continue;
    } else if (part == Part::kSkippedThread) {
      continue;
    }
    // Section headings reach this line too, so a skipped thread still leaves its heading and the
    // blank line after it.
    result.append(line) += '\n';
  }
  return result;
}

std::string GetCustomCrashFilename() { return AppUtils::GetLocalSavePath("", true) + "crash.txt"; }

std::string GetCustomLogFilename() { return AppUtils::GetLocalSavePath("", true) + "cuslog.txt"; }

}  // namespace dravik::QVCrashReport
