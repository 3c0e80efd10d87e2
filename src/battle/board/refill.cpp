/*
 * Draws colours and extra rules for the pieces that enter the board, and records those pieces for
 * the engine. `Draw` and `GetRule` both take their numbers from the shared `TrimatchRandom`, so
 * one extra or missing call shifts the results that follow. The constructors check the weights up
 * front, so the draws can simply walk them.
 */
#include "battle/board/refill.h"

#include "battle/protocol/fight_unit.h"
#include "core/log/log.h"
#include "data/defs/battle_defs.h"

namespace dravik::fight {

int32_t FightUtils::SupplyRange(int32_t left, int32_t right) { return SupplyRange(TrimatchRandom, left, right); }

// The range check comes first, so a throw leaves the state as it was. With state 1 and the range 1
// to 5, the state becomes 16807, 16807 % 5 is 2, and the result is 3. A state of 0 stays 0 and
// yields `left`.
int32_t FightUtils::SupplyRange(int64_t& state, int32_t left, int32_t right) {
  constexpr int64_t kMultiplier = 16807;
  constexpr int64_t kModulus = 2147483647;
  const int32_t count = right - left + 1;
  if (count < 1) throw RangeError(Format("There is no number from {0} to {1}", left, right));
  state = state * kMultiplier % kModulus;
  return static_cast<int32_t>(left + state % count);
}

ColorWeights::ColorWeights(const SharedArray<int32_t>& weights) {
  if (weights.empty()) return;
  _weights = *weights;
  _total_weight = 0;
  for (const int32_t weight : _weights) _total_weight += weight;
  if (_weights.size() != Pluzzles::kColorCount || _total_weight < 1) {
    throw RangeError(Format("No colour can be drawn with the weights {0}", Join(_weights, ", ")));
  }
}

int ColorWeights::Draw() const {
  int32_t rest = FightUtils::SupplyRange(1, _total_weight);
  // Subtracts weights in order until the rest drops below 1, which skips a colour of weight 0.
  // With weights 2, 0, 1, 1, 1 and a draw of 3, the rest goes 1, 1, 0: index 2, colour 3.
  return _weights.FindIndex([&](int32_t weight) { return (rest -= weight) < 1; }) + 1;
}

ExtraItemRules::ExtraItemRules(const SharedArray<Ref<PackFight::ItemRule>>& rules) : _rules(rules.Copy()) {
  for (const auto& rule : _rules) {
    total_weight += rule->weight;
    has_paopao |= rule->rule_id == PluzzelsDefs::RULE_ID_BABLE && rule->weight > 0;
  }
  if (_rules.size() > 1 && total_weight < 1) {
    throw RangeError(Format("No refill rule can be drawn with a total weight of {0}", total_weight));
  }
}

Ref<PackFight::ItemRule> ExtraItemRules::GetRule() const {
  if (_rules.empty()) return nullptr;
  // A lone rule is returned without a draw, because a draw would advance the shared sequence.
  if (_rules.size() == 1) return _rules[0];
  int32_t rest = FightUtils::SupplyRange(1, total_weight);
  auto chosen = _rules.Find([&](const auto& rule) { return (rest -= rule->weight) < 1; });
  if (!chosen) Log::LogError("补子规则错误！, total_weigth {0}", total_weight);
  return chosen;
}

void ExtraItemRules::ApplyTo(Pluzzles::PluzzlesItem& item) const {
  const Ref<PackFight::ItemRule> rule = GetRule();
  if (!rule) return;
  if (rule->rule_id == PluzzelsDefs::RULE_ID_ICE) {
    item.ice_layer = rule->value_ex.value_or(0);
  } else if (rule->rule_id == PluzzelsDefs::RULE_ID_BABLE) {
    item.Type = WithColorOf(Pluzzles::ItemType::Type_PaoPao_1, item.Type);
    item.Life = rule->value_ex.value_or(0);
  }
}

Ref<PackFight::FightSuppply> ReportSupply(int column, const Pluzzles::ItemList& new_items) {
  auto supply = New<PackFight::FightSuppply>();
  supply->line = column + 1;
  supply->supply_colors.Ensure().reserve(new_items.size());
  for (const auto& item : new_items.span()) {
    auto record = New<PackFight::PluzzlesItemSupply>();
    record->color = ToInt(item->Type);
    record->bubble_life = item->IsPaoPaoItem() ? item->Life : 0;
    record->ice_layer = item->ice_layer;
    supply->supply_colors->push_back(std::move(record));
  }
  return supply;
}

}  // namespace dravik::fight
