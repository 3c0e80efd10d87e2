#pragma once

#include "core/module/module.h"

namespace dravik {

namespace entity {
struct SkillUpgrade;
}

/// The player's heroes, and look-ups in the hero tables.
class HeroModel : public Model {
 public:
  /// Logs an error and gives null when there is no such row.
  Ref<entity::SkillUpgrade> GetSkillUpgradeInfo(int skillid, int level, int index) const;
};

}  // namespace dravik
