#pragma once

#include "base/base.h"

/// Where the program's files are. None of the paths ends in "/". Setting an empty folder puts the default back.
namespace dravik::Folders {

/// The installed program.
Files::Path Program();
/// The read-only content that ships with the program: "package" beside it, unless it is set.
Files::Path Package();
void SetPackage(Files::Path folder);
/// What the player keeps, under the XDG data folder unless it is set. It exists.
Files::Path Data();
void SetData(Files::Path folder);
/// What may be lost at any time, under the XDG cache folder. It exists.
Files::Path Cache();

/// The file that a "file://" or "package://" address names; absent for any other address, and for one that
/// leaves the package.
Optional<Files::Path> FileOfAddress(std::string_view address);

}  // namespace dravik::Folders
