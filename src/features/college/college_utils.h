#pragma once

#include "base/base.h"

namespace dravik::CollegeUtils {

// TODO(college): open where growth fruit is had.
inline void ShowFruitGet() {}

}  // namespace dravik::CollegeUtils
