#pragma once

#include "base/base.h"

namespace dravik {

namespace entity {
struct HeroBase;
struct IslandExploreTask;
}  // namespace entity

/// One condition of an expedition's task: the colour, camp or level asked for, how many heroes must meet it, and the
/// percent that each hero counted adds to the chance of a perfect result.
struct IslandCondition {
  int32_t value = 0;
  int32_t need = 0;
  int32_t percent = 0;
  /// The heroes of the team that meet it.
  int32_t count = 0;
};

/// A hero of an expedition's team; an empty place has no row and level 0.
struct IslandPlace {
  Ref<entity::HeroBase> base;
  int32_t level = 0;
};

/// How far a team meets its task, and the chance of a perfect result that follows.
struct IslandTally {
  Optional<IslandCondition> color;
  Optional<IslandCondition> camp;
  Optional<IslandCondition> level;
  bool achieved = true;
  /// The heroes counted by every condition, each counting at most the heroes it needs, and the percent they add.
  int32_t condition_num = 0;
  int32_t condition_percent = 0;
  /// Heroes of quality 5 or more, and of quality 4.
  int32_t ss_num = 0;
  int32_t s_num = 0;
  /// Not capped.
  int32_t percent = 0;
};

/// Counts the four places (the fourth the lent hero's) against the task's `param`, a list of tables keyed "color",
/// "camp" and "level" whose last holder of a key counts. Throws on a malformed condition.
IslandTally TallyIslandTask(const entity::IslandExploreTask& task, const std::array<IslandPlace, 4>& places);

}  // namespace dravik
