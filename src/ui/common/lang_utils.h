#pragma once

#include "base/base.h"

namespace dravik::LangUtils {

// TODO(ui/common): name the two largest units.
inline std::string GetTimeStr(int64_t seconds) { return ToText(seconds); }

}  // namespace dravik::LangUtils
