#pragma once

#include "core/module/module.h"

namespace dravik {

namespace entity {
struct SkillUpgrade;
}

/// The player's heroes, and look-ups in the hero tables.
class HeroModel : public Model {
 public:
  // TODO(hero): find the row, and log when there is none.
  Ref<entity::SkillUpgrade> GetSkillUpgradeInfo(int skillid, int level, int index) { return nullptr; }
};

}  // namespace dravik
