#pragma once

#include <string>

/// A plain-text report of the machine, for support.
namespace dravik::SystemInfoUtils {

std::string GetSystemInfo();
void AppendSystemInfo(std::string& report);
void AppendMemoryInfo(std::string& report);
void AppendScreenInfo(std::string& report);
void AppendMacros(std::string& report);

/// Writes "sysinfo.txt" into the data folder, unless it is there. Throws `IoError`.
void Save2File();

}  // namespace dravik::SystemInfoUtils
