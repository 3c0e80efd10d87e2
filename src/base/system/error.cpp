/*
 * Captures the call stack when an exception is made and turns it into text only on request. The
 * constructor stores raw addresses, so an error that is caught and dropped costs no symbol search;
 * StackTrace names them later through a cache that the threads share. Reports go to the installed
 * handler, or to the host log while there is none.
 */
#include "base/system/error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "base/objects/type_name.h"
#include "base/system/host_log.h"
#include "base/text/format.h"

namespace dravik {
namespace {

constexpr size_t kMaxFrameText = 160;

std::atomic<void (*)(const std::exception&)> g_handler;

/// The function's name where it is exported, and always the offset that llvm-symbolizer takes.
std::string DescribeFrame(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info)) return "?";
  std::string name = "?";
  if (info.dli_sname) {
    // Gives null for a name that is not mangled, such as a C function's, and the raw name is used.
    // The buffer comes from malloc, hence the free below.
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr);
    name = std::string(demangled ? demangled : info.dli_sname).substr(0, kMaxFrameText);
    std::free(demangled);
  }
  // A return address points just past its call; one byte less lies within the call, so the
  // symbolizer finds the calling line. Base 0x1000 and address 0x1234 give +0x233.
  return Format("{0} +0x{1:x}", name, static_cast<char*>(address) - static_cast<char*>(info.dli_fbase) - 1);
}

/// Naming a frame searches the symbol tables, which costs more than most failures that log it. Code does not move, so
/// each address is named once.
const std::string& NamedFrame(void* address) {
  static std::mutex mutex;
  static std::unordered_map<void*, std::string> names;
  const std::lock_guard lock(mutex);
  if (const auto known = names.find(address); known != names.end()) return known->second;
  // Growth of the map does not move its elements and none is erased, so the reference stays valid
  // after the lock is released.
  return names.emplace(address, DescribeFrame(address)).first->second;
}

}  // namespace

Error::Error(const std::string& message)
    : std::runtime_error(message), _frame_count(backtrace(_frames.data(), static_cast<int>(_frames.size()))) {}

std::string Error::StackTrace() const {
  std::string trace;
  // Frame 0 is the Error constructor itself.
  for (int i = 1; i < _frame_count; ++i) trace += "  at " + NamedFrame(_frames[i]) + "\n";
  return trace;
}

void ThrowNull(std::string_view type_name) { throw NullError(Format("{0} is absent", type_name)); }

void ThrowBadIndex(int64_t index, int64_t size) {
  throw RangeError(Format("index {0} is out of range, size {1}", index, size));
}

void ThrowBadCast(std::string_view from, std::string_view to) {
  throw CastError(Format("cannot use {0} as {1}", from, to));
}

std::string Describe(const std::exception& error) {
  std::string text = Format("{0}: {1}", WithoutNamespaces(QualifiedTypeName(typeid(error))), error.what());
  if (const auto* ours = dynamic_cast<const Error*>(&error)) text += "\n" + ours->StackTrace();
  return text;
}

void ReportException(const std::exception& error) {
  // Loaded once, so the handler tested is the one called even if another thread replaces it
  // meanwhile.
  if (const auto handler = g_handler.load()) {
    handler(error);
  } else {
    HostLog::Write(LogLevel::kException, Describe(error));
  }
}

void SetExceptionHandler(void (*handler)(const std::exception&)) { g_handler = handler; }

}  // namespace dravik
