#pragma once

#include <bitset>

#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"

namespace dravik {

/// Turns the matches of one cascade step into blasts, removed pieces and broken ice, and lists in the step's record
/// the pieces that attack. Bonus pieces, gravity and the refill are the cascade's.
class EliminationStep : public Object {
 public:
  using Piece = BoardView::Piece;

  EliminationStep(Weak<FightPanel> panel, Weak<fight::Battle> battle, FightPanel::Step step);

  /// `moved` is the piece that the player dragged or clicked, if any.
  Routine RemoveMatchedItems(Array<Ref<Pluzzles::PluzzlesMatchInfo>> matches, Piece moved);
  /// Follows the step's recorded combos instead, without rings, bubbles or the neighbours' ice.
  Routine RemoveMatchedItems_Replay();
  /// Every removed piece but a bubble sends an orb up to the battlefield.
  Routine PlayElimateEffect();

  /// The matched pieces that lost a layer of ice and stayed.
  BoardView::Moves ice_item_list;

 private:
  void Collect(const Pluzzles::PluzzlesMatchInfo& match);
  void Shake() const;
  void Blast(const Piece& bonus5);
  Routine _Bonus5BomCycleEffect(Piece bonus5);
  void ReleaseRingLights();
  bool IsExpiredBubble(const Piece& piece) const;
  /// True when it flies to a hero.
  bool BurstBubble(const Piece& bubble);
  Routine PaoPaoFlyBoom(Vector3 start, Ref<fight::Fighter> hero, int32_t burst_effect);
  void Remove(const Piece& piece);
  void ShowBrokenIce(const Piece& piece) const;
  void BreakIceAround(const Piece& piece);
  void CheerHeroes() const;
  /// True when there was one.
  bool PlayRecordedBlasts() const;
  void RemoveRecorded(const PackFight::MatchUnitItem& record);
  Routine _MoveAttackItem(fight::AttackItem item);

  const Weak<FightPanel> _panel;
  const Weak<fight::Battle> _battle;
  const Ref<BoardView> _board;
  const FightPanel::Step _step;
  Piece _moved;

  Pluzzles::ItemList _bom_list;  ///< All that the step hits, in match order.
  // The bonus pieces whose blast is shown.
  Pluzzles::ItemList _bonus_5_list;
  Pluzzles::ItemList _bonus_4_list;
  Pluzzles::ItemList _hight_items;  ///< Reached by a ring.
  Array<Weak<ParticalInstance>> _boom5_partical_list;
  std::bitset<Pluzzles::kColorCount + 1> _remove_colors;
};

}  // namespace dravik
