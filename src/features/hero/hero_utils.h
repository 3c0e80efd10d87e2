#pragma once

#include "base/base.h"

namespace dravik {
class SceneObject;
namespace entity {
struct HeroBase;
}
}  // namespace dravik

/// Look-ups and display helpers for heroes.
namespace dravik::HeroUtils {

// TODO(hero): the `level_display` of the level-up row.
inline int GetUpDisplayLevel(int level, int quality) { return level; }
// TODO(hero): the storage warnings after a return from a scene of that sort.
inline void CheckShowResTipBySceneSortId(int scene_sort_id) {}
// TODO(hero): show the ratings of health, defence and attack.
inline void updateAttribQuality(const Weak<SceneObject>& go, const Ref<entity::HeroBase>& baseinfo) {}

}  // namespace dravik::HeroUtils
