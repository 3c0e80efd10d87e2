#pragma once

#include "base/base.h"

namespace dravik {

/// Runs one step at a failure border that reports for itself: an exception goes to `report` instead of the exception
/// handler, and the result is false. `Guarded` is the same with the usual report.
template <class Step, class Report>
bool Attempt(Step&& step, Report&& report) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    report(error);
    return false;
  }
}

}  // namespace dravik
