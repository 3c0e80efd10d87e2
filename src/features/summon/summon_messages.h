#pragma once

#include "net/codec/message.h"

// TODO(summon): the other messages of summoning.
namespace dravik::PackGetHero {

/// One hero obtained, by a draw or from a building.
struct GetOneHero : IPBData {
  RECORD(GetOneHero);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, hero_star_level);
  /// 0: `add_equip_id` came instead of a hero; 1: a hero; 2: a hero that is new to the player.
  FIELD(3, Required<int32_t>, is_get_hero);
  FIELD(4, Required<int32_t>, add_piece_num);
  FIELD(5, Optional<int32_t>, add_star_fruit);
  FIELD(6, Optional<int32_t>, add_grow_fruit);
  FIELD(7, Optional<int32_t>, fight_capacity);
  FIELD(8, Optional<int32_t>, is_month_hero);
  FIELD(9, Optional<int32_t>, add_hero_seed);
  FIELD(10, Optional<int32_t>, add_equip_id);
  FIELD(11, Optional<int32_t>, add_equip_num);
  FIELD(12, Required<int32_t>, ch_hero_id);  ///< The player's own copy.
};

}  // namespace dravik::PackGetHero
