/*
 * Reads and writes file lists and file contents, turning exceptions into results. Writers go
 * through TryWrite, which reports a failure by FireError and returns false; LoadFileList puts its
 * error text into the result instead, and also fires the event when the read fails. Text is
 * formatted and parsed outside the list lock, which is held just for the disk access.
 */
#include "resource/files/file_io.h"

#include <mutex>

#include "resource/files/addresses.h"
#include "resource/files/file_list_parser.h"

namespace dravik::FileIO {
namespace {

std::mutex g_flist_lock;
std::mutex g_error_lock;
std::string g_last_error;

void FireError(const std::string& fname, const std::exception& error) {
  {
    const std::scoped_lock lock(g_error_lock);
    g_last_error = Format("File Error, fname:{0}, err:{1}", fname, error.what());
  }
  // Raised after the lock is released: a handler that calls LastError would otherwise lock the
  // same mutex twice.
  IOErrorEvent.InvokeGuarded(fname, error);
}

template <class Step>
bool TryWrite(const std::string& fname, Step write) {
  return Guarded(write, [&](const std::exception& error) { FireError(fname, error); });
}

}  // namespace

std::string LastError() {
  const std::scoped_lock lock(g_error_lock);
  return g_last_error;
}

LoadedList LoadFileList(const std::string& fname) {
  LoadedList loaded;
  if (!Files::Exists(fname)) {
    loaded.error = Format("file not exist, fname:{0}", fname);
    return loaded;
  }

  Bytes bytes;
  try {
    const std::scoped_lock lock(g_flist_lock);
    bytes = Files::ReadBytes(fname);
  } catch (const std::exception& error) {
    FireError(fname, error);
    loaded.error = Format("load file failed, err:{0}", error.what());
    return loaded;
  }

  try {
    const std::string basepath = Format("{0}{1}/", kLocalAddress, Files::Path(fname).parent_path().string());
    loaded.flist = FileListParser::ParseFilelist(basepath, bytes, {}, &loaded.line_count);
  } catch (const std::exception& error) {
    // The parser throws before it hands over anything, so the list stays empty and the line count
    // 0. No event is raised here.
    loaded.error = Format("parse file failed, err:{0}", error.what());
  }
  return loaded;
}

// Lines carry path, version and size; `res_ver` is not written and reads back as 0.
bool SaveFileListAll(const std::string& fname, const FileList& flist) {
  const std::string text = FileListParser::FormatLines(flist);
  return TryWrite(fname, [&] {
    const std::scoped_lock lock(g_flist_lock);
    Files::Write(fname, text);
  });
}

// Adds a line without looking for an older one of the same path. On loading, the later line
// replaces the earlier.
bool SaveFileListAppend(const std::string& fname, const FileInfo& info) {
  const std::string line = FileListParser::FormatLine(info.rel_pathname, info.version, info.size);
  return TryWrite(fname, [&] {
    const std::scoped_lock lock(g_flist_lock);
    Files::Append(fname, line);
  });
}

bool SaveFileData(const std::string& fname, ByteView data) {
  return TryWrite(fname, [&] { Files::Write(fname, data); });
}

void DelFile(const std::string& fname) { Files::Remove(fname); }

std::string CheckPath(const std::string& path, bool is_file) {
  std::string folder = is_file ? Files::Path(path).parent_path().string() : path;
  // A failure is reported through the event alone; the folder's name is returned either way.
  TryWrite(folder, [&] { std::filesystem::create_directories(folder); });
  return folder;
}

}  // namespace dravik::FileIO
