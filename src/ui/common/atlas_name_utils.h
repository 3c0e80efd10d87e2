#pragma once

#include "base/base.h"

/// The names of sprites in the atlases.
namespace dravik::AtlasNameUtils {

// TODO(common): the other names.
inline std::string GetLeaderSkillIcon(int skillid, int skillindex) {
  return Format("icon_skill_{0}_{1}", skillid, skillindex);
}

}  // namespace dravik::AtlasNameUtils
