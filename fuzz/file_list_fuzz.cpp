#include "resource/files/file_list_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  FileList list;
  try {
    list = FileListParser::ParseFilelist("", {data, size});
  } catch (const Error&) {
    return 0;
  }
  for (const auto& [path, info] : list) {
    FileListParser::CheckVersion(info->version, info->size);
    if (!Files::StaysInside(path)) std::abort();
  }
  // The local list is written from these records, and must read back as it was written.
  const std::string written = FileListParser::FormatLines(list);
  if (FileListParser::FormatLines(FileListParser::ParseFilelist("", AsBytes(written))) != written) std::abort();
  return 0;
}
