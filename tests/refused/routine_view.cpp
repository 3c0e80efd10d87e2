// A view or a pointer would dangle as surely as a reference once the caller's text is gone.
// refused: A routine takes its parameters by value

#include "base/base.h"

namespace dravik {

#ifdef REFUSED
Routine Show(std::string_view text) { co_yield static_cast<int>(text.size()); }
#else
Routine Show(std::string text) { co_yield static_cast<int>(text.size()); }
#endif

}  // namespace dravik
