/*
 * Measures the handling of file lists: parsing a list and comparing it with a folder's, and
 * finding one name in a parsed map. ListText makes the input for both with the parser's own
 * formatter.
 */
#include <unistd.h>

#include "bench/support/allocations.h"
#include "resource/files/cache_manager.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/file_map.h"

namespace dravik {
namespace {

std::string ListText(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += FileListParser::FormatLine(Format("role/hero_{0}.ab", i), FileListParser::EncodeVersion(i, i + 1), i + 1);
  }
  return text;
}

/// What a start does with a server's list when half of its files are here.
void ParseAndCompareFileList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string text = ListText(count);
  const Files::Path folder = std::filesystem::temp_directory_path() / Format("dravik_bench_{0}/", getpid());
  // Entries depend on the index alone, so this list equals the first half of the server's: at 500
  // files, entries 0 to 249 of 0 to 499. The files that it names are not written.
  Files::Write(folder / "filelist.txt", ListText(count / 2));
  for (auto _ : state) {
    CacheManager::Init(folder.string());
    CacheManager::BuildCacheInfo(FileListParser::ParseFilelist("http://cdn/", AsBytes(text)));
    benchmark::DoNotOptimize(CacheManager::GetLostedFiles(0));
  }
  state.SetComplexityN(count);
  std::filesystem::remove_all(folder);
}
BENCHMARK(ParseAndCompareFileList)->Arg(500)->Arg(5000)->Arg(50'000)->Complexity(benchmark::oN);

/// By the name that is tried last.
void FindFileByName(benchmark::State& state) {
  // The map is built once, outside the loop. Entry 250 exists at both sizes, the smaller ending at
  // hero_499.ab.
  const FileMap map(FileListParser::ParseFilelist("", AsBytes(ListText(static_cast<int>(state.range(0))))));
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(map.GetFileInfo("hero_250.ab", false));
}
BENCHMARK(FindFileByName)->Arg(500)->Arg(50'000);

}  // namespace
}  // namespace dravik
