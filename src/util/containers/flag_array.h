#pragma once

#include "base/base.h"

namespace dravik {

/// A row of flags with a first-fit search for a clear run.
class FlagArray {
 public:
  explicit FlagArray(int count) : _flags(count) {}

  Array<bool>& GetBuff() { return _flags; }
  void Set(int start, int count, bool value) {
    for (int i = 0; i < count; ++i) _flags[int64_t{start} + i] = value;
  }
  /// Where the first run of `count` clear flags starts, or -1. A run that ends on the last flag counts, and so does
  /// one of all the flags: leaving the last start untried would refuse room that is there.
  int Find(int count) const {
    int run = 0;
    for (int i = 0; i < _flags.size(); ++i) {
      run = _flags[i] ? 0 : run + 1;
      if (run >= std::max(count, 1)) return i + 1 - run;
    }
    return -1;
  }

 private:
  Array<bool> _flags;
};

}  // namespace dravik
