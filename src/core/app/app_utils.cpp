/*
 * Gives the rest of the program small helpers for the clipboard, stored callbacks and paths in the
 * local data folder.
 */
#include "core/app/app_utils.h"

#include "core/config/path_utils.h"
#include "platform/input/input.h"

namespace dravik::AppUtils {

void FireClearCache() { ClearCacheEvent.Invoke(); }

void SetClipboard(std::string_view text) { Input::SetClipboard(text); }

std::string GetClipboard() { return Input::Clipboard(); }

// The callback is emptied before it runs, so one that stores a successor does not have it wiped
// afterwards.
void Callback(Action<>& callback) { Guarded(std::exchange(callback, nullptr)); }

std::string GetLocalSavePath(std::string_view dir_name, bool end_with_separator_char) {
  return PathUtils::GetLocalSavePath(dir_name, end_with_separator_char);
}

std::string GetLocalSavePathname(std::string_view rel_pathname) {
  if (!Files::StaysInside(rel_pathname)) throw UsageError(Format("\"{0}\" is outside the data folder", rel_pathname));
  const Files::Path path = rel_pathname;
  // For "a/b.txt" this asks for the folder "a" with its trailing separator and appends "b.txt".
  return GetLocalSavePath(path.parent_path().native(), true) + path.filename().native();
}

std::string GetAssetPath() { return GetLocalSavePath("assets", true); }

}  // namespace dravik::AppUtils
