#pragma once

#include "base/base.h"

/// Leaves a file behind when an exception ends the process, and reports it at the next start together with a short
/// trail of what the client was doing.
namespace dravik::QVCrashReport {

/// The system's own record of the last crash, where it keeps one.
struct NativeCrash {
  std::string time;
  std::string text;
};

/// Reports the last run's crash, and begins to watch this one. Does nothing in the editor.
void InitCustomReport(const Optional<NativeCrash>& native_crash = std::nullopt);
/// Adds a line to the trail.
void AddCustomLog(std::string_view key, std::string_view value);
/// Saves a trail that has changed, at most every five seconds.
void UpdateCustomLog();
/// Keeps the header, the frames of the first three threads, and the images that those use.
std::string MinisizeIosCrashLog(std::string_view text);

std::string GetCustomCrashFilename();
std::string GetCustomLogFilename();

}  // namespace dravik::QVCrashReport
