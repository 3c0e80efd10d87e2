#include "tools/logcat.h"

#include <cstdio>

#include "platform/host/folders.h"

namespace dravik::Logcat {
namespace {

/// Hooks run one at a time, so the file needs no lock of its own.
struct Writer {
  std::FILE* file = nullptr;
  Optional<int> hook;
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

}  // namespace

Files::Path Path() { return Folders::Data() / "logcat.txt"; }

void Start() {
  Stop();
  Writer& writer = TheWriter();
  writer.file = std::fopen(Path().c_str(), "w");
  if (!writer.file) return;
  writer.hook = HostLog::AddHook([file = writer.file](LogLevel, std::string_view text) {
    std::fprintf(file, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(file);
  });
}

void Stop() {
  Writer& writer = TheWriter();
  if (writer.hook) HostLog::RemoveHook(*std::exchange(writer.hook, std::nullopt));
  if (writer.file) std::fclose(std::exchange(writer.file, nullptr));
}

}  // namespace dravik::Logcat
