/*
 * Keeps the switched-on tags and the registered loggers in two lists behind one mutex. Loading
 * replaces the tags with the stored comma-separated ones, and saving writes the current ones back.
 * The getters copy a list under the lock, so their callers walk it without holding the mutex.
 */
#include "core/log/log_manager.h"

#include "core/log/log.h"
#include "util/settings/my_player_prefs.h"
#include "util/text/string_utils.h"

namespace dravik::LogManager {
namespace {

std::mutex g_mutex;
Array<std::string> g_opened_tags;
Array<Log2*> g_all_logs;

}  // namespace

void Init() { LoadTags(); }

void LoadTags() {
  const Array<std::string> tags = StringUtils::ParseStringArr(MyPlayerPrefs::GetString(KEY_TAGS), ',');
  // Walks a copy, as SetTagEnabled changes the shared list meanwhile. The mutex is not recursive,
  // so it must not be held here.
  for (const std::string& tag : GetOpenedTags()) SetTagEnabled(tag, false);
  for (const std::string& tag : tags) SetTagEnabled(tag, true);
}

void SaveTags() { MyPlayerPrefs::SetString(KEY_TAGS, Join(GetOpenedTags(), ",")); }

bool IsTagEnabled(std::string_view tag) {
  const std::lock_guard lock(g_mutex);
  return g_opened_tags.Any([&](const std::string& opened) { return opened == tag; });
}

void SetTagEnabled(std::string_view tag, bool value) {
  const std::lock_guard lock(g_mutex);
  const std::string name(tag);
  if (!value) g_opened_tags.Remove(name);
  // Switching a tag on twice keeps one entry.
  if (value && !g_opened_tags.Contains(name)) g_opened_tags.push_back(name);
}

Array<std::string> GetOpenedTags() {
  const std::lock_guard lock(g_mutex);
  return g_opened_tags;
}

void AddLog(Log2* log) {
  const std::lock_guard lock(g_mutex);
  g_all_logs.push_back(log);
}

Log2* FindLog(std::string_view tag) {
  return GetAllLogs().Find([&](const Log2* log) { return log->Tag() == tag; });
}

Array<Log2*> GetAllLogs() {
  const std::lock_guard lock(g_mutex);
  return g_all_logs;
}

Array<std::string> GetAllTags() {
  Array<std::string> tags;
  for (const Log2* log : GetAllLogs()) tags.push_back(log->Tag());
  return tags;
}

int LogCount() { return GetAllLogs().size(); }

}  // namespace dravik::LogManager
