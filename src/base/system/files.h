#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/collections/array.h"

/// Whole-file access and checks for names that come from outside. Failures throw `IoError`.
namespace dravik::Files {

using Path = std::filesystem::path;

/// A regular file is there. Never throws.
bool Exists(const Path& path);
Bytes ReadBytes(const Path& path);
std::string ReadText(const Path& path);

/// Makes the folder, writes to a temporary name and renames it: an interrupted write leaves the old file whole.
void Write(const Path& path, ByteView content);
void Write(const Path& path, std::string_view content);
void Append(const Path& path, std::string_view content);
/// Whether there was a file to remove. Never throws.
bool Remove(const Path& path);
/// Removes the folder with everything in it. Whether there was a folder to remove. Never throws.
bool RemoveFolder(const Path& path);

/// One name without a folder that is neither "." nor "..".
bool IsPlainName(std::string_view name);
/// Joined to a folder, the path stays inside it.
bool StaysInside(std::string_view relative_path);

/// The folder that holds the running program.
Path ProgramFolder();

}  // namespace dravik::Files
