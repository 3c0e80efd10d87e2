/*
 * Runs a coroutine from one yield to the next and turns untyped yields into waits.
 */
#include "base/objects/routine.h"

#include "base/records/value.h"

namespace dravik {

std::suspend_always Routine::Promise::yield_value(const Value& wait) {
  return yield_value(TryParse<int32_t>(wait.ToString()).value_or(0));
}

bool Routine::Advance() {
  if (!_handle) ThrowNull("Routine");
  if (_handle.done()) return false;
  Promise& promise = _handle.promise();
  if (promise._in_step) throw UsageError("a routine cannot be advanced from inside its own step");
  promise._in_step = true;
  _handle.resume();
  promise._in_step = false;
  // Taking the error out means it is thrown once; the next call finds the coroutine done and
  // returns false.
  if (promise._error) std::rethrow_exception(std::exchange(promise._error, nullptr));
  return !_handle.done();
}

}  // namespace dravik
