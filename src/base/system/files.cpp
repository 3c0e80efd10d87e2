/*
 * Reads, writes and removes whole files, and checks names that are to become paths. Write fills a
 * temporary file beside the target and renames it over the target once complete, while Append adds
 * to the file in place. Failed reads and writes throw IoError; Exists and the removals answer with
 * a bool.
 */
#include "base/system/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "base/text/format.h"
#include "base/text/text.h"

namespace dravik::Files {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// The default argument is evaluated at each call, so errno is taken before the formatting here can
// change it.
[[noreturn]] void Fail(std::string_view action, const Path& path, int error = errno) {
  throw IoError(Format("cannot {0} {1}: {2}", action, path.native(), std::generic_category().message(error)));
}

void Put(const Path& path, const char* mode, ByteView content) {
  std::error_code reported_by_open;
  std::filesystem::create_directories(path.parent_path(), reported_by_open);
  const File file(std::fopen(path.c_str(), mode));
  if (!file) Fail("create", path);
  // Written as one item, so the result is 1 or 0. A size of 0 would also give 0, so empty content
  // skips the call.
  const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
  // Flushing brings out errors such as a full disk while they can still be thrown; the deleter
  // cannot report them.
  if (!written || std::fflush(file.get()) != 0) Fail("write", path);
}

/// The whole file in a buffer of its size: one grown by doubling would keep up to twice the file for as long as its
/// holder lives, as an open bundle does.
template <class Buffer>
Buffer Read(const Path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) Fail("open", path);
  struct stat status{};
  // Where the size is unknown or given as 0, the buffer starts empty and the loop below reads
  // everything.
  Buffer content(fstat(fileno(file.get()), &status) == 0 ? static_cast<size_t>(status.st_size) : 0, 0);
  size_t filled = std::fread(content.data(), 1, content.size(), file.get());
  // A file that grows while it is read is read to its end.
  std::array<char, 16384> block;
  // A full buffer does not prove the end: after 100 of 100 bytes one more read must return 0. Both
  // sizes grow together, so the loop goes on until then.
  while (filled == content.size() && !std::ferror(file.get())) {
    const size_t count = std::fread(block.data(), 1, block.size(), file.get());
    if (count == 0) break;
    content.insert(content.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
    filled += count;
  }
  if (std::ferror(file.get())) Fail("read", path);
  // Cuts the zeros left over when the file turned out shorter than its reported size.
  content.resize(filled);
  return content;
}

}  // namespace

bool Exists(const Path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

Bytes ReadBytes(const Path& path) { return Read<Bytes>(path); }

std::string ReadText(const Path& path) { return Read<std::string>(path); }

void Write(const Path& path, ByteView content) {
  // The same folder keeps the rename within one file system, and the thread id keeps threads that
  // write one path off each other's temporary file.
  const Path temporary = Format("{0}.{1}.tmp", path.native(), gettid());
  try {
    Put(temporary, "wb", content);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const IoError&) {
    Remove(temporary);
    throw;
  }
}

void Write(const Path& path, std::string_view content) { Write(path, AsBytes(content)); }

void Append(const Path& path, std::string_view content) { Put(path, "ab", AsBytes(content)); }

bool Remove(const Path& path) { return unlink(path.c_str()) == 0; }

bool RemoveFolder(const Path& path) {
  std::error_code error;
  // The link itself is examined, not its target, so a symbolic link to a folder gives false and
  // the folder stays.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) return false;
  return std::filesystem::remove_all(path, error) != static_cast<std::uintmax_t>(-1) && !error;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && !Contains(name, "/") && StaysInside(name);
}

bool StaysInside(std::string_view relative_path) {
  // The explicit length keeps the zero character in the set; without it the view would end at the
  // backslash.
  constexpr std::string_view kForbidden("\\\0", 2);
  // Only a whole part of ".." is refused: "a/../b" fails, "a..b" passes.
  return !relative_path.starts_with('/') && relative_path.find_first_of(kForbidden) == relative_path.npos &&
         !Split(relative_path, '/').Contains("..");
}

Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace dravik::Files
