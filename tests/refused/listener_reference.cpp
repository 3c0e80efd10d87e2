// A stored lambda that captures a local by reference outlives it. Plain values are marked as needing no owner.
// refused: This lambda may hold a bare `this` or a reference

#include "base/base.h"

namespace dravik {

inline Action<> CountClicks() {
  int clicks = 0;
#ifdef REFUSED
  return [&clicks] { ++clicks; };
#else
  return Unowned([clicks]() mutable { ++clicks; });
#endif
}

}  // namespace dravik
