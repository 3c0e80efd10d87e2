#pragma once

#include "base/base.h"

namespace dravik {

/// The kinds of floating numbers and, with `_IMG`, of floating words. `JIAXUE` is healing. In lower case, a name is
/// that of the kind's template.
NAMED_ENUM(FightAnimType, DEFAULT = 1, JIAXUE = 2, WEAK = 3, STRONG = 4, STRONG_IMG = 5, WEAK_IMG = 6, MISS_IMG = 7,
           MISS = 8, CRITICAL_IMG = 9, CRITICAL = 10, GUARD_IMG = 11, STUN_IMG = 12, ON_WEAK_IMG = 13, ON_WEAK = 14);

}  // namespace dravik
