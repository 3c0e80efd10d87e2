/*
 * Plays a match-three board from a fight info message with no screen attached, and builds small
 * boards from text for tests. A move gathers matches, clears them, then alternates refilling and
 * clearing until a refill brings no new match, and the caller gets one protocol unit per step. The
 * steps pass their results through member lists: gathering fills the matches, clearing consumes
 * them and notes the pieces that stayed, and the next refill looks at those again. The steps
 * therefore depend on running in that order.
 */
#pragma once

#include "battle/board/pluzzles_array.h"
#include "battle/board/pluzzles_match_info.h"
#include "battle/board/pluzzles_utility.h"
#include "battle/board/refill.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_unit.h"
#include "data/defs/battle_defs.h"

namespace dravik::Pluzzles {

/// Plays moves in the battle screen's order of steps, without a screen.
class HeadlessBoard {
 public:
  using Send = std::function<void(const Ref<PackFight::FightUnit>&)>;

  explicit HeadlessBoard(const PackFight::M2C_FIGHT_INFO& info)
      : _weights(info.colors_weight), _rules(New<fight::ExtraItemRules>(info.rules)) {
    board->InitArray();
    board->SetArrayData(info.items);
    // This is static state shared by all boards, so constructing a second board redirects the
    // random draws of the first.
    fight::FightUtils::TrimatchRandom = info.supply_random;
  }

  /// Taps one piece or swaps two, and sends each step. False, with the board unchanged, when nothing matches.
  bool Play(const ItemList& move, const Send& send) {
    const bool is_swap = move.size() == 2;
    if (is_swap) board->Swap(move[0], move[1]);
    // Matches are looked up on the board as it stands after the swap. Both swapped pieces are
    // tried, so one swap can yield two matches.
    for (const auto& item : move) Collect(item, is_swap ? OpType::Move : OpType::Click);
    if (_matches.empty()) {
      if (is_swap) board->Swap(move[0], move[1]);
      return false;
    }
    // These join after the check above, so they cannot make a move count when the tapped or
    // swapped pieces match nothing.
    _matches.Append(board->GetMatches_Life());

    auto unit = NewUnit(FightDefs::OP_MY_MOVE);
    unit->op_swap = New<PackFight::FightOpSwap>();
    unit->op_swap->first = move[0]->Postion().code;
    unit->op_swap->second = is_swap ? move[1]->Postion().code : 0;
    Clear(*unit->op_swap);
    send(unit);
    // At least one supply unit follows a move, and the last one sent reports a refill without
    // matches. If the first refill matches and the second does not, the caller gets one move unit
    // and two supply units.
    for (bool matched = true; matched;) {
      unit = NewUnit(FightDefs::OP_MY_BUZI);
      unit->op_supply = New<PackFight::FightOpSupply>();
      Refill(*unit->op_supply);
      // Read before Clear, which empties _matches.
      matched = !_matches.empty();
      Clear(*unit->op_supply);
      send(unit);
    }
    return true;
  }

  static Ref<PackFight::FightUnit> NewUnit(int32_t op) {
    auto unit = New<PackFight::FightUnit>();
    unit->fight_sequence_id = 0;
    unit->op = op;
    return unit;
  }

  const Ref<PluzzlesArray> board = New<PluzzlesArray>();

 private:
  void Collect(const Ref<PluzzlesItem>& item, OpType op) {
    if (auto match = board->GetMatches(item, op)) _matches.push_back(std::move(match));
  }

  void Clear(auto& step) {
    step.clean_combos = ResolveMatches(_matches, *board, {.bonus4 = true, .bonus5 = true});
    _matched.clear();
    _thawed.clear();
    // The whole set is gathered before a piece is removed, because BreakIceAround skips matched
    // pieces and has to know them all. A piece shared by two matches is entered once, so
    // RemoveItem is called once for it.
    for (const auto& match : _matches) {
      for (const auto& item : match->MatchedList.span()) {
        if (!_matched.Contains(item)) _matched.push_back(item);
      }
    }
    for (const auto& item : _matched.span()) {
      // A piece that RemoveItem leaves on the board is remembered, so that Refill can try it for a
      // new match.
      if (!board->RemoveItem(item)) _thawed.push_back(item);
      BreakIceAround(item, step.ice_bombs.Ensure());
    }
    for (const auto& match : _matches) {
      const auto bonus = match->CreateBonusItem(*board);
      if (!bonus) continue;
      const auto record = step.bonus.Ensure().emplace_back(New<PackFight::PluzzlesItem>());
      record->zhu_position = bonus->Postion().code;
      record->color = ToInt(bonus->Type);
    }
    _matches.clear();
  }

  // A neighbour loses at most one layer in a step, because ice_bombs doubles as the list of
  // positions already hit. A piece with two layers that touches three matched pieces ends with
  // one.
  void BreakIceAround(const Ref<PluzzlesItem>& item, Array<int32_t>& ice_bombs) {
    _scratch.clear();
    board->GetItemNeighborWithoutSelf(item, _scratch);
    for (const auto& other : _scratch.span()) {
      if (other->ice_layer < 1 || _matched.Contains(other) || ice_bombs.Contains(other->Postion().code)) continue;
      ice_bombs.push_back(other->Postion().code);
      --other->ice_layer;
    }
  }

  // Looks for matches after all columns are full, starting from the pieces that fell, the new ones
  // and those that stayed in the last Clear.
  void Refill(PackFight::FightOpSupply& step) {
    board->Collapse(_moves);
    for (int column = 0; column < PluzzlesArray::Columns; ++column) {
      board->CreateNewItemsOnColumn(column, _scratch, _weights, _rules);
      if (!_scratch.empty()) step.supplys.Ensure().push_back(fight::ReportSupply(column, _scratch));
      for (const auto& item : _scratch.span()) _moves.push_back({.Item = item});
    }
    for (const PluzzlesMoveInfo& move : _moves) Collect(move.Item, OpType::Auto);
    for (const auto& item : _thawed) Collect(item, OpType::Auto);
  }

  fight::ColorWeights _weights;
  Ref<fight::ExtraItemRules> _rules;
  Array<Ref<PluzzlesMatchInfo>> _matches;
  Array<PluzzlesMoveInfo> _moves;
  ItemList _matched;
  ItemList _thawed;
  // Shared by BreakIceAround and Refill, so neither may call the other while it walks this list.
  ItemList _scratch;
};

/// "11:2 12:402* ..." puts types at protocol positions, with a star for each layer of ice. The rest is petrified.
inline Ref<PluzzlesArray> BoardOf(std::string_view pieces) {
  auto board = New<PluzzlesArray>();
  board->InitArray();
  for (const auto& item : board->Cells()) item->SetShihua(true);
  for (const std::string& piece : Split(pieces, ' ', EmptyPieces::kDrop)) {
    // The position must have exactly two digits. In "12:402*" the first two characters give 12,
    // the text from index 3 is "402*", which trims to type 402, and the one star gives one layer
    // of ice.
    const auto& item = board->GetItemByPostion(ZhuPosition(Parse<int32_t>(piece.substr(0, 2))));
    item->Type = static_cast<ItemType>(Parse<int32_t>(TrimEnd(piece.substr(3), "*")));
    item->ice_layer = std::ranges::count(piece, '*');
  }
  return board;
}

inline Ref<PluzzlesItem> At(const Ref<PluzzlesArray>& board, int position) {
  return board->GetItemByPostion(ZhuPosition(position));
}

inline std::string Positions(const ItemList& items) {
  Array<int32_t> codes;
  for (const auto& item : items) codes.push_back(item->Postion().code);
  return Join(codes, " ");
}

inline Ref<PackFight::ItemRule> NewItemRule(int32_t rule_id, int32_t weight, Optional<int32_t> value_ex = {}) {
  auto rule = New<PackFight::ItemRule>();
  rule->rule_id = rule_id;
  rule->weight = weight;
  rule->value_ex = value_ex;
  return rule;
}

/// Mostly plain pieces, with some bubbles and some ice.
inline Repeated<PackFight::ItemRule> MixedItemRules() {
  return Array{NewItemRule(PluzzelsDefs::RULE_ID_COMMON, 16), NewItemRule(PluzzelsDefs::RULE_ID_BABLE, 1, 3),
               NewItemRule(PluzzelsDefs::RULE_ID_ICE, 2, 2)};
}

}  // namespace dravik::Pluzzles
