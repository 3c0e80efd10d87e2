// A routine outlives the call that made it, so whatever it takes must be its own.
// refused: A routine takes its parameters by value

#include "base/base.h"

namespace dravik {

#ifdef REFUSED
Routine Greet(const std::string& name) { co_yield static_cast<int>(name.size()); }
#else
Routine Greet(std::string name) { co_yield static_cast<int>(name.size()); }
#endif

}  // namespace dravik
