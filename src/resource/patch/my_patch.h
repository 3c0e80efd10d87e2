#pragma once

#include "base/base.h"

/// The file work of patching the library that holds the game's compiled code. A patch is installed into a folder
/// named after its version, and "config.txt" tells the host which one to load at the next start. The desktop host
/// loads none.
namespace dravik::MyPatch {

inline constexpr std::string_view kMainLibrary = "libdravik.so";
/// The prefix of the patch files of this game version.
inline std::string BigVer;

/// Where patches are installed.
Files::Path get_patch_path();
std::string get_abi();
std::string LibPrefix();

/// Whether a patch file is for another game version or processor.
bool isDownloadIgnre(std::string_view nameext);
/// The version of the patch that was downloaded into the folder; empty, with an error in the log, without one.
std::string Patch2Ver(const Files::Path& path2_path);
/// Empty on success, else the reason.
std::string InstallPatch(const Files::Path& path2_path, const std::string& ver);
/// Deletes the other versions' folders; without a version, everything.
void ClearPatch3(const Optional<std::string>& keep_ver);
/// Makes the next update download the patch again.
void InvalidAllVerFile();
/// Breaks every installed version, to try out the way back.
void ErrorSo();

Files::Path GetConfigFile();
/// The installed version; absent when there is none.
Optional<std::string> GetPatch3Ver();
void SetPatch3Ver(std::string_view ver);

}  // namespace dravik::MyPatch
