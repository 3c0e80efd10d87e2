// A member routine pins its object, which only a class derived from Object allows.
// refused: A routine takes its parameters by value

#include "base/base.h"

namespace dravik {

#ifdef REFUSED
struct Door {
  Routine Open() { co_yield 500; }
};
#else
struct Door : Object {
  Routine Open() { co_yield 500; }
};
#endif

}  // namespace dravik
