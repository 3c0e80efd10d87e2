#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The stamp cards of one pool, "summon_stamp_panel" for a hero pool and "equip_stamp_panel" for an equipment pool.
class HeroSummonStampPanel : public MyPanel2 {
 public:
  /// A reward of a card's slot.
  struct EquipItem : Object {
    int32_t equip_id = 0;
    int32_t num = 0;
    bool got = false;
  };

  explicit HeroSummonStampPanel(std::string tree);

  int32_t PoolID = 0;
  /// `HeroPoolStampDefs::POOL_TYPE_*`
  int32_t TypeID = 1;

  // TODO(summon): the card browser.
};

/// The stamp just won, "summon_stamp_get_panel" after a hero draw and "equip_stamp_get_panel" after an equipment draw.
class HeroSummonStampResultPanel : public MyPanel2 {
 public:
  /// A reward of a card's slot.
  struct EquipItem2 : Object {
    int32_t equip_id = 0;
    int32_t num = 0;
    bool got = false;
  };

  explicit HeroSummonStampResultPanel(std::string tree);

  /// The card.
  int32_t StampId = 0;
  /// From 1, the stamp just won.
  int32_t StampIndex = 0;
  /// The rating prompt's sort to offer afterwards; 0 for none.
  int32_t PingFen = 0;

  // TODO(summon): the stamp won.
};

}  // namespace dravik
