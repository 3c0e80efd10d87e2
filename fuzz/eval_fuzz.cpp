/*
 * Evaluates any text as a number and a boolean.
 */
#include "data/eval/eval.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  // Every name has a value, its length: "abc" gives 3.
  eval::Eval formula([](std::string_view name, const Array<float>*) { return static_cast<float>(name.size()); });
  try {
    formula.GetNumber(AsText({data, size}));
    formula.GetBoolean(AsText({data, size}));
  } catch (const Error&) {
  }
  return 0;
}
