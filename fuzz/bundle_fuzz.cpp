#include "platform/bundle/bundle.h"
#include "platform/bundle/bundle_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  try {
    // Sealed here, or the checksum would turn every input away.
    New<Bundle>(BundleFormat::Seal({data, size}))->Verify();
  } catch (const FormatError&) {
  }
  return 0;
}
