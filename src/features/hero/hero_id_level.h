#pragma once

#include <string>

#include "base/base.h"

namespace dravik {

/// One hero as a cell of a ranking, boss or guild war list shows it, attached to the cell as its data. A tap on the
/// cell asks the other-player model for the hero by these fields and opens its card at the cell's level.
class HeroIdLevel : public Object {
 public:
  HeroIdLevel() = default;
  /// The form of the ranking lists: the hit points and the instance stay 0.
  HeroIdLevel(int32_t hero_id, int32_t level, std::string unique_key)
      : hero_id(hero_id), level(level), unique_key(std::move(unique_key)) {}

  int32_t hero_id = 0;     ///< A `HeroBase` id.
  int32_t level = 0;       ///< As its owner has it.
  std::string unique_key;  ///< The owning player's.
  float hp_perc = 0;       ///< Hit points left over the whole; 0 is down.
  int32_t ch_hero_id = 0;  ///< The owner's id of the instance; 0 where the list does not carry it.
};

}  // namespace dravik
