#pragma once

#include "base/base.h"

namespace dravik {

/// A file mapped read-only. Its pages come from the system's file cache as they are read, and `ResidentMemory` hands
/// them back to it: a page read again afterwards costs a minor fault, not a read of the disk.
class MappedFile {
 public:
  /// Throws `IoError`.
  explicit MappedFile(const char* path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  ByteView Bytes() const { return {_bytes, _size}; }

 private:
  const uint8_t* _bytes = nullptr;
  size_t _size = 0;
};

/// Gives back the pages of files that the process holds and does not use, without losing anything.
namespace ResidentMemory {

/// Takes the pages of the program's and its libraries' read-only segments, their code among them, and of every
/// `MappedFile` out of the process. The start touches most of them once (the relocations, the symbol look-ups, each
/// file's registrations, the fonts' tables), a scene far fewer. A page that was written to, as by relocations in code
/// or a debugger's breakpoint, is the process's own and stays. Returns the bytes given back; none where the page table
/// cannot be read.
size_t ReleaseFilePages();

}  // namespace ResidentMemory

}  // namespace dravik
