#pragma once

#include "resource/files/file_info.h"

/// The disk operations of the local asset folder. They do not throw, and any thread may call them: one lock
/// serialises the access to file lists.
namespace dravik::FileIO {

/// Raised with the file's name when reading or writing it failed.
inline Multicast<const std::string&, const std::exception&> IOErrorEvent;
std::string LastError();

struct LoadedList {
  /// Empty after an error.
  FileList flist;
  int line_count = 0;
  std::string error;
};

LoadedList LoadFileList(const std::string& fname);
bool SaveFileListAll(const std::string& fname, const FileList& flist);
bool SaveFileListAppend(const std::string& fname, const FileInfo& info);
/// Makes the folder. An interrupted write leaves the old file whole.
bool SaveFileData(const std::string& fname, ByteView data);
void DelFile(const std::string& fname);
/// Makes the folder, or the file's folder, and returns it.
std::string CheckPath(const std::string& path, bool is_file);

}  // namespace dravik::FileIO
