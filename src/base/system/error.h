#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dravik {

/// The base of every exception we throw. It remembers where it was thrown.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);

  /// The calling functions at the throw, innermost first, one a line.
  std::string StackTrace() const;

 private:
  std::array<void*, 24> _frames{};
  int _frame_count = 0;
};

// clang-format off
struct NullError : Error { using Error::Error; };      ///< An absent or dead object or value was used.
struct RangeError : Error { using Error::Error; };     ///< An index, size or offset is out of bounds.
struct KeyError : Error { using Error::Error; };       ///< A key is missing, or is there twice.
struct CastError : Error { using Error::Error; };      ///< A value is not of the type asked for.
struct FormatError : Error { using Error::Error; };    ///< Text or bytes are malformed.
struct OverflowError : Error { using Error::Error; };  ///< A number does not fit, or a division has no result.
struct UsageError : Error { using Error::Error; };     ///< A call is not allowed with these arguments or now.
struct IoError : Error { using Error::Error; };        ///< A file or socket operation failed.
// clang-format on

// Out of line, so that the checks in the containers stay small.
[[noreturn]] void ThrowNull(std::string_view type_name);
[[noreturn]] void ThrowBadIndex(int64_t index, int64_t size);
[[noreturn]] void ThrowBadCast(std::string_view from, std::string_view to);

/// "NullError: message", followed by the stack trace if the exception has one.
std::string Describe(const std::exception& error);

/// Hands a caught exception to the exception handler. The default handler logs it as an error.
void ReportException(const std::exception& error);
void SetExceptionHandler(void (*handler)(const std::exception&));

/// Runs one step at a failure border: an exception goes to `report`, by default the exception handler, and the result
/// is false.
template <class Step, class Report = void (*)(const std::exception&)>
bool Guarded(Step&& step, Report&& report = ReportException) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    report(error);
    return false;
  }
}

}  // namespace dravik
