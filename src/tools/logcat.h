#pragma once

#include "base/base.h"

/// The device's log as a file, "logcat.txt" in the data folder: every line of the host log, of any level, from the
/// start of the run. The debug windows upload it as a crash report.
namespace dravik::Logcat {

Files::Path Path();
/// Empties the file and writes each later line to it, flushed, so that a reader finds it whole.
void Start();
/// Stops writing and closes the file.
void Stop();

}  // namespace dravik::Logcat
