#pragma once

#include "core/event/my_event.h"

/// Application-wide odds and ends.
namespace dravik::AppUtils {

/// The asset caches drop what they hold.
inline MyEvent<> ClearCacheEvent;
/// Set once the application has begun to quit. Socket threads read it.
inline std::atomic<bool> IsAppQuit = false;

void FireClearCache();

void SetClipboard(std::string_view text);
std::string GetClipboard();

/// Clears a stored callback and runs it, so that it runs at most once. Its exception is reported.
void Callback(Action<>& callback);

std::string GetLocalSavePath(std::string_view dir_name, bool end_with_separator_char);
/// A file in the persistent data folder; its folder is made. A path that leads outside throws `UsageError`.
std::string GetLocalSavePathname(std::string_view rel_pathname);
std::string GetAssetPath();

}  // namespace dravik::AppUtils
