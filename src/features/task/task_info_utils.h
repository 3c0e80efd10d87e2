#pragma once

#include "base/base.h"

namespace dravik::entity {
struct TaskBase;
}

namespace dravik::TaskInfoUtils {

// TODO(task): the title with its progress.
inline std::string GetTaskTitle(const Ref<entity::TaskBase>& baseinfo, int target, int value) { return {}; }

}  // namespace dravik::TaskInfoUtils
