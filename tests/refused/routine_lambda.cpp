// A lambda's captures die with its closure, which the routine does not keep.
// refused: A routine takes its parameters by value

#include "base/base.h"

namespace dravik {

#ifdef REFUSED
inline Routine Swing(int wait) {
  return [wait]() -> Routine { co_yield wait; }();
}
#else
inline Routine Swing(int wait) { co_yield wait; }
#endif

}  // namespace dravik
