#pragma once

/// Look-ups and display helpers for heroes.
namespace dravik::HeroUtils {

// TODO(hero): the `level_display` of the level-up row.
inline int GetUpDisplayLevel(int level, int quality) { return level; }

}  // namespace dravik::HeroUtils
