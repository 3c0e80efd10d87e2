#pragma once

#include "base/base.h"

namespace dravik {

/// What a speed-up is for.
NAMED_ENUM(BuildingSpeedUpSort, invalid = 0, build = 1, lianjian = 2, xueyuan = 3, daxue = 4);

}  // namespace dravik
