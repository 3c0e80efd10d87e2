#include "platform/host/resident_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <numeric>

#include "tests/support/test.h"

namespace dravik {
namespace {

/// In the program's read-only data, a megabyte of it.
constexpr size_t kBlockBytes = 1 << 20;
const uint8_t kBlock[kBlockBytes] = {1, 2, 3, 4, 5, 6, 7, 8};
/// Pointers that the loader writes at the start, in a segment that is read-only once it has.
const char* const kWords[] = {"first", "second", "third"};

size_t PageBytes() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

/// How many of the pages that lie whole in the bytes the process holds.
size_t PresentPages(ByteView bytes) {
  const size_t page = PageBytes();
  const auto begin = (reinterpret_cast<uintptr_t>(bytes.data()) + page - 1) / page;
  const auto end = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size()) / page;
  const int pagemap = open("/proc/self/pagemap", O_RDONLY);
  std::vector<uint64_t> entries(end - begin);
  const auto wanted = static_cast<ssize_t>(entries.size() * sizeof(uint64_t));
  EXPECT_EQ(pread(pagemap, entries.data(), wanted, static_cast<off_t>(begin * sizeof(uint64_t))), wanted);
  close(pagemap);
  return std::ranges::count_if(entries, [](uint64_t entry) { return entry >> 63 != 0; });
}

uint64_t Sum(ByteView bytes) { return std::accumulate(bytes.begin(), bytes.end(), uint64_t{0}); }

TEST(ResidentMemory, GivesBackTheProgramsPagesThatWereReadAndReadsThemAgainWhole) {
  const ByteView block(kBlock, kBlockBytes);
  const uint64_t sum = Sum(block);
  ASSERT_EQ(sum, 36);
  ASSERT_GT(PresentPages(block), 0);

  EXPECT_GE(ResidentMemory::ReleaseFilePages(), kBlockBytes - 2 * PageBytes());
  EXPECT_EQ(PresentPages(block), 0);
  EXPECT_EQ(Sum(block), sum);
  EXPECT_STREQ(kWords[1], "second");
}

TEST(ResidentMemory, KeepsAPageOfTheProgramThatWasWrittenTo) {
  // As a debugger's breakpoint writes to code: the page becomes the process's own.
  const size_t page = PageBytes();
  auto* written = const_cast<uint8_t*>(kBlock) + (page - reinterpret_cast<uintptr_t>(kBlock) % page) + page;
  ASSERT_EQ(mprotect(written, page, PROT_READ | PROT_WRITE), 0);
  written[5] = 42;
  ASSERT_EQ(mprotect(written, page, PROT_READ), 0);

  ResidentMemory::ReleaseFilePages();
  EXPECT_EQ(PresentPages({written, page}), 1);
  EXPECT_EQ(written[5], 42);
}

TEST(ResidentMemory, GivesBackWhatWasReadOfAMappedFile) {
  const Files::Path path = TestFolder() / "mapped.bin";
  std::vector<uint8_t> bytes(64 * PageBytes());
  std::iota(bytes.begin(), bytes.end(), uint8_t{0});
  Files::Write(path, bytes);
  {
    const MappedFile file(path.c_str());
    ASSERT_EQ(file.Bytes().size(), bytes.size());
    EXPECT_EQ(Sum(file.Bytes()), Sum(bytes));
    EXPECT_EQ(PresentPages(file.Bytes()), 64);

    EXPECT_GE(ResidentMemory::ReleaseFilePages(), bytes.size());
    EXPECT_EQ(PresentPages(file.Bytes()), 0);
    EXPECT_TRUE(std::ranges::equal(file.Bytes(), bytes));
  }
  EXPECT_THROW(MappedFile((TestFolder() / "absent.bin").c_str()), IoError);
}

}  // namespace
}  // namespace dravik
