// A stored lambda that holds a bare `this` would run on a dead panel; the owner form skips it instead.
// refused: This lambda may hold a bare `this` or a reference

#include "base/base.h"

namespace dravik {

struct Panel : Object {
  void Listen() {
#ifdef REFUSED
    on_click = [this] { ++clicks; };
#else
    on_click = {this, [this] { ++clicks; }};
#endif
  }

  Action<> on_click;
  int clicks = 0;
};

}  // namespace dravik
