#pragma once

#include "base/base.h"

/// The names of file lists. "filelist--len-q2" has the base name "filelist" and the formats part "--len-q2", which
/// holds the formats "-len" (a language) and "-q2" (reduced textures). A prefix includes its "-".
namespace dravik::FileListUtils {

std::string GetFilename(std::string_view lang_id, int tex_quality);
std::string GetNameFormat(std::string_view lang_id, int tex_quality);
/// Drops the folder and the extension. `fmts` is empty for a name without formats.
void SplitBaseNameFormat(std::string_view fname, std::string& basename, std::string& fmts);

/// Empty when there is no such format.
std::string GetFormat(std::string_view fmts, std::string_view prefix);
bool HasFormat(std::string_view fmts, std::string_view prefix);
std::string RemoveFormat(std::string_view fmts, std::string_view prefix);
std::string AddFormat(std::string_view fmts, std::string_view format);

}  // namespace dravik::FileListUtils
