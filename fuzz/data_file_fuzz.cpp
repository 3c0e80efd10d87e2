/*
 * Loads any bytes as a data file, then reads each entry it names, tolerating only an Error.
 */
#include "data/binary/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  try {
    DataFile file;
    file.Load(Bytes(data, data + size));
    for (const std::string& name : file.GetDatas().Keys()) file.GetData2(name);
  } catch (const Error&) {
  }
  return 0;
}
