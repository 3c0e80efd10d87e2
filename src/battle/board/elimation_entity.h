#pragma once

#include "battle/board/pluzzles_item.h"
#include "battle/protocol/fight_unit.h"

namespace dravik::fight {

/// A cleared piece that attacks.
struct AttackItem {
  bool IsPaoPaoItem() const { return Pluzzles::IsPaoPao(type); }
  int color_id() const { return Pluzzles::ToColorID(type); }

  int row = 0;
  int column = 0;
  ZhuPosition postion;
  Pluzzles::ItemType type = Pluzzles::ItemType::Type1;
};

/// One step of a move, as the board hands it to the battle.
class ElimationEntity : public Object {
 public:
  void AddAttackItem(const Pluzzles::PluzzlesItem& item) {
    AttackItemList.push_back({item.Row, item.Column, item.Postion(), item.Type});
  }

  int combo = 0;
  Array<AttackItem> AttackItemList;
  ZhuPosition first;   ///< The moved or tapped piece; code 0 in a cascade step.
  ZhuPosition second;  ///< Code 0 for a tap.
  Repeated<PackFight::CleanCombo> clean_combos = Repeated<PackFight::CleanCombo>::Make();
  Repeated<int32_t> ice_bombs = Repeated<int32_t>::Make();
  Repeated<PackFight::PluzzlesItem> Bonuses = Repeated<PackFight::PluzzlesItem>::Make();
  Repeated<PackFight::FightSuppply> Supplys;  ///< The refill before this step; absent for the first.
};

}  // namespace dravik::fight
