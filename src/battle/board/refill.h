#pragma once

#include "battle/board/pluzzles_item.h"

namespace dravik::PackFight {
struct FightSuppply;
struct ItemRule;
}  // namespace dravik::PackFight

/// What decides the pieces that enter the board.
namespace dravik::fight {

namespace FightUtils {

/// The state of the refill generator, seeded at the start of a battle and at a revive.
inline int64_t TrimatchRandom = 0;
/// The skill seed, which only the engine draws from.
inline int64_t FightRandom = 0;

/// One step of the Park-Miller generator, mapped to `left` .. `right`. The engine draws from the same sequence, so the
/// order of calls is part of the protocol. An empty range throws `RangeError`.
int32_t SupplyRange(int32_t left, int32_t right);
/// The same step on a generator of one's own, such as a trial of the refills that leaves the battle's untouched.
int32_t SupplyRange(int64_t& state, int32_t left, int32_t right);

}  // namespace FightUtils

/// The chances of the five colours.
class ColorWeights {
 public:
  /// Equal chances.
  ColorWeights() = default;
  /// The set-up's `colors_weight`. Throws `RangeError` unless it is empty or five weights with a positive sum.
  explicit ColorWeights(const SharedArray<int32_t>& weights);

  /// A colour from 1 to 5, for one draw.
  int Draw() const;

 private:
  Array<int32_t> _weights{1, 1, 1, 1, 1};
  int32_t _total_weight = Pluzzles::kColorCount;
};

/// The chances that a new piece is a bubble or iced.
class ExtraItemRules : public Object {
 public:
  /// The set-up's `rules`. Throws `RangeError` when there are several and their weights have no positive sum.
  explicit ExtraItemRules(const SharedArray<Ref<PackFight::ItemRule>>& rules);

  /// Draws only when there is a choice. Null without rules.
  Ref<PackFight::ItemRule> GetRule() const;
  /// Picks a rule for a new plain piece and applies it.
  void ApplyTo(Pluzzles::PluzzlesItem& item) const;

  int32_t total_weight = 0;
  bool has_paopao = false;  ///< Bubbles can appear.

 private:
  Array<Ref<PackFight::ItemRule>> _rules;
};

/// The record of one column's new pieces, as `CreateNewItemsOnColumn` lists them.
Ref<PackFight::FightSuppply> ReportSupply(int column, const Pluzzles::ItemList& new_items);

}  // namespace dravik::fight
