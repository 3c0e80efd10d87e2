#include "platform/host/resident_memory.h"

#include <fcntl.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

namespace dravik {
namespace {

constexpr uint64_t kPresent = uint64_t{1} << 63;
/// A page of the file, or shared; a private page that was written to is the process's own and has it clear.
constexpr uint64_t kFilePage = uint64_t{1} << 61;
/// Pages whose entries are read at once.
constexpr size_t kChunkPages = 512;

size_t PageBytes() {
  static const auto bytes = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return bytes;
}

std::mutex& MappingsMutex() {
  static std::mutex mutex;
  return mutex;
}

/// The mapped files, by their first byte.
std::map<const uint8_t*, size_t>& Mappings() {
  static std::map<const uint8_t*, size_t> mappings;
  return mappings;
}

/// Takes the pages of [begin, end) that hold the file's bytes unchanged out of the process; the page table tells them
/// from those written to, which only the process holds. Returns the bytes that it took.
size_t ReleaseUnchanged(int pagemap, uintptr_t begin, uintptr_t end) {
  const size_t page = PageBytes();
  begin = (begin + page - 1) / page * page;
  end = end / page * page;
  size_t released = 0;
  std::array<uint64_t, kChunkPages> entries{};
  for (uintptr_t chunk = begin; chunk < end; chunk += kChunkPages * page) {
    const size_t pages = std::min(kChunkPages, (end - chunk) / page);
    const auto wanted = static_cast<ssize_t>(pages * sizeof(uint64_t));
    if (pread(pagemap, entries.data(), wanted, static_cast<off_t>(chunk / page * sizeof(uint64_t))) != wanted) break;
    // Runs of unchanged pages that are present, each given back at once.
    for (size_t first = 0; first < pages;) {
      const auto unchanged = [&](size_t index) {
        return (entries[index] & (kPresent | kFilePage)) == (kPresent | kFilePage);
      };
      if (!unchanged(first)) {
        ++first;
        continue;
      }
      size_t last = first;
      while (last < pages && unchanged(last)) ++last;
      if (madvise(reinterpret_cast<void*>(chunk + first * page), (last - first) * page, MADV_DONTNEED) == 0) {
        released += (last - first) * page;
      }
      first = last;
    }
  }
  return released;
}

struct Release {
  int pagemap = -1;
  uintptr_t vdso = 0;
  size_t released = 0;
};

int ReleaseSegments(dl_phdr_info* object, size_t /*size*/, void* data) {
  auto& release = *static_cast<Release*>(data);
  for (int i = 0; i < object->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = object->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
    const uintptr_t begin = object->dlpi_addr + segment.p_vaddr;
    const uintptr_t end = begin + segment.p_memsz;
    // The kernel's own code, which is no file's.
    if (release.vdso >= begin && release.vdso < end) break;
    release.released += ReleaseUnchanged(release.pagemap, begin, end);
  }
  return 0;
}

}  // namespace

MappedFile::MappedFile(const char* path) {
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) throw IoError(Format("{0} cannot be opened", path));
  struct stat status{};
  void* bytes = MAP_FAILED;
  if (fstat(file, &status) == 0 && status.st_size > 0) {
    _size = static_cast<size_t>(status.st_size);
    bytes = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, file, 0);
  }
  close(file);
  if (bytes == MAP_FAILED) throw IoError(Format("{0} cannot be mapped", path));
  _bytes = static_cast<const uint8_t*>(bytes);
  const std::lock_guard lock(MappingsMutex());
  Mappings().emplace(_bytes, _size);
}

MappedFile::~MappedFile() {
  {
    const std::lock_guard lock(MappingsMutex());
    Mappings().erase(_bytes);
  }
  munmap(const_cast<uint8_t*>(_bytes), _size);
}

namespace ResidentMemory {

size_t ReleaseFilePages() {
  // Without the page table's flags nothing tells a written page from the file's, and nothing is given back.
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pagemap < 0) return 0;
  Release release{.pagemap = pagemap, .vdso = getauxval(AT_SYSINFO_EHDR)};
  // The loader's lock keeps every object mapped while its segments are given back.
  dl_iterate_phdr(ReleaseSegments, &release);
  {
    const std::lock_guard lock(MappingsMutex());
    for (const auto& [bytes, size] : Mappings()) {
      const auto begin = reinterpret_cast<uintptr_t>(bytes);
      release.released += ReleaseUnchanged(pagemap, begin, begin + size + PageBytes() - 1);
    }
  }
  close(pagemap);
  return release.released;
}

}  // namespace ResidentMemory

}  // namespace dravik
