#pragma once

#include "base/base.h"

namespace dravik {

class Log2;

/// The tags whose information lines are written, kept in the settings store, and the registered loggers.
namespace LogManager {

inline constexpr std::string_view KEY_TAGS = "logtags";

void Init();
void LoadTags();
void SaveTags();

bool IsTagEnabled(std::string_view tag);
/// Takes effect at once, and lasts beyond this run after `SaveTags`.
void SetTagEnabled(std::string_view tag, bool value);
Array<std::string> GetOpenedTags();

void AddLog(Log2* log);
Log2* FindLog(std::string_view tag);
Array<Log2*> GetAllLogs();
Array<std::string> GetAllTags();
int LogCount();

}  // namespace LogManager
}  // namespace dravik
