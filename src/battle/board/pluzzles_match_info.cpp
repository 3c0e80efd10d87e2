/*
 * Turns the matches found on the board into the combos reported to the server. `ResolveMatches`
 * joins matches that share pieces, chooses the bonus each one earns, then sets off the bonus
 * pieces and bubbles inside it, whose blasts may set off more. `MatchedList` holds each piece of a
 * match once, while `BaseMatchedList` holds the runs and blasts that are reported, where a piece
 * may recur. No piece is removed here; `CreateBonusItem` needs the bonus's cell to have been
 * emptied first.
 */
#include "battle/board/pluzzles_match_info.h"

#include "battle/board/pluzzles_array.h"
#include "battle/protocol/fight_unit.h"

namespace dravik::Pluzzles {
namespace {

constexpr int kBonus4Length = 4;
constexpr int kBonus5Length = 5;

/// By row, then by column.
bool SortItem(const Ref<PluzzlesItem>& a, const Ref<PluzzlesItem>& b) { return a->Postion().code < b->Postion().code; }

BaseMatchInfo Blast(MatchKind kind, const ItemList& items) {
  BaseMatchInfo blast{kind};
  // `Add` drops repeats, which matters because `GetItemsWithType` lists the starting piece twice.
  for (const Ref<PluzzlesItem>& item : items.span()) blast.Add(item);
  return blast;
}

Ref<PackFight::MatchUnit> Report(const BaseMatchInfo& entry) {
  auto unit = New<PackFight::MatchUnit>();
  unit->match_type = ToInt(entry.MatchType);
  unit->item_info.Ensure().reserve(entry.ItemList.size());
  for (const Ref<PluzzlesItem>& item : entry.ItemList.span()) {
    auto info = New<PackFight::MatchUnitItem>();
    info->position = item->Postion().code;
    // The report gives the ice left after this hit: 2 layers are sent as 1, and 1 as 0. A piece
    // without ice leaves the field unset.
    if (item->ice_layer > 0) info->ice_layer = item->ice_layer - 1;
    unit->item_info->push_back(std::move(info));
  }
  return unit;
}

}  // namespace

void BaseMatchInfo::Add(const Ref<PluzzlesItem>& item) {
  if (!ItemList.Contains(item)) ItemList.push_back(item);
}

void PluzzlesMatchInfo::AddObject(const Ref<PluzzlesItem>& item) {
  if (!MatchedList.Contains(item)) MatchedList.push_back(item);
}

bool PluzzlesMatchInfo::HasSameBaseMatch(const BaseMatchInfo& other) const {
  return BaseMatchedList.Any([&](const BaseMatchInfo& entry) {
    // Neither the order of the pieces nor the kind of match counts, so a run and a blast over the
    // same pieces are one entry, and the first stays.
    return std::ranges::is_permutation(entry.ItemList.span(), other.ItemList.span());
  });
}

void PluzzlesMatchInfo::AddBaseMatch(BaseMatchInfo match_info) {
  if (HasSameBaseMatch(match_info)) return;
  MatchedList.reserve(MatchedList.size() + match_info.ItemList.size());
  for (const Ref<PluzzlesItem>& item : match_info.ItemList.span()) AddObject(item);
  BaseMatchedList.push_back(std::move(match_info));
}

bool PluzzlesMatchInfo::HasSameItem(const PluzzlesMatchInfo& other) const {
  return other.MatchedList.Any([&](const Ref<PluzzlesItem>& item) { return MatchedList.Contains(item); });
}

// The receiving match keeps its own type and cell; only entries and pieces are taken over.
void PluzzlesMatchInfo::MergeAnotherMatch(const PluzzlesMatchInfo& other) {
  for (const BaseMatchInfo& entry : other.BaseMatchedList) {
    if (!HasSameBaseMatch(entry)) BaseMatchedList.push_back(entry);
  }
  for (const Ref<PluzzlesItem>& item : other.MatchedList.span()) AddObject(item);
}

void PluzzlesMatchInfo::CheckBonusPostion() {
  // The list must not be empty, as there would be no first piece to read; `CheckNewBonusInfo`
  // returns early in that case.
  const Ref<PluzzlesItem>& first = *std::ranges::min_element(MatchedList.span(), SortItem);
  Row = first->Row;
  Column = first->Column;
}

/// The pieces form one straight line with ice at an end.
bool PluzzlesMatchInfo::IsLeftConnect_IceItem() const {
  const auto items = MatchedList.span();
  const bool in_one_row = std::ranges::all_of(items, [&](const auto& item) { return item->Row == items[0]->Row; });
  const bool in_one_column =
      std::ranges::all_of(items, [&](const auto& item) { return item->Column == items[0]->Column; });
  // In a straight line the lowest and highest positions are its two ends.
  const auto [first, last] = std::ranges::minmax_element(items, SortItem);
  return (in_one_row || in_one_column) && ((*first)->ice_layer > 0 || (*last)->ice_layer > 0);
}

void PluzzlesMatchInfo::CheckNewBonusInfo(OpenBonuses open) {
  if (MatchedList.empty()) return;
  if (Row < 0 || Column < 0) CheckBonusPostion();

  const int count = MatchedList.size();
  const auto iced = std::ranges::count_if(MatchedList.span(), [](const auto& item) { return item->ice_layer > 0; });
  // Four pieces of colour 2 without ice give 401 - 1 + 2 = 402, and five give 502. Five with a
  // single iced piece at the end of a straight line give 402. Five without ice give nothing while
  // `bonus5` is closed; they don't fall back to the smaller bonus.
  if (count == kBonus4Length && iced == 0 && open.bonus4) {
    BonusType = WithColorOf(ItemType::Bonus4_1, Type);
  } else if (count >= kBonus5Length && iced == 0 && open.bonus5) {
    BonusType = WithColorOf(ItemType::Bonus5_1, Type);
  } else if (count >= kBonus5Length && iced == 1 && IsLeftConnect_IceItem()) {
    BonusType = WithColorOf(ItemType::Bonus4_1, Type);  // Whether or not the feature is open.
  }
}

Ref<PluzzlesItem> PluzzlesMatchInfo::CreateBonusItem(PluzzlesArray& board) {
  // The flag is set whatever the outcome, so there is one attempt per match. If the cell is still
  // taken, `CreateItem` gives null and the bonus is not tried again.
  if (std::exchange(_created_bonus, true) || !IsBonus(BonusType)) return nullptr;
  return board.CreateItem(Row, Column, BonusType);
}

void PluzzlesMatchInfo::AddBonusEffectItem(const PluzzlesArray& board) {
  ItemList scratch;
  // The record of pieces already set off starts afresh with each outermost call.
  _dealed_item.clear();
  AddBonusEffectItem(board, MatchedList, scratch);
}

// Every level shares the one scratch list, so after a nested blast the outer walk goes on in the nested blast's
// pieces. None is missed, since the outermost walk ends with all of `MatchedList`; but this decides the order of the
// blasts, which the server expects.
void PluzzlesMatchInfo::AddBonusEffectItem(const PluzzlesArray& board, const ItemList& item_list, ItemList& scratch) {
  // The item is copied because `scratch` may be the list being walked, and it is cleared and
  // refilled inside the loop.
  for (const Ref<PluzzlesItem> item : item_list) {
    // Each piece goes off once. Without this check two `Bonus4` pieces in one column would set
    // each other off endlessly.
    if ((!IsBonus(item->Type) && !item->IsPaoPaoItem()) || _dealed_item.Contains(item.get())) continue;
    _dealed_item.push_back(item.get());

    if (item->IsPaoPaoItem()) {
      // A tapped or expired bubble arrives without any entry, so this is what puts it in the
      // report.
      AddBaseMatch({MatchKind::kColumnOrBubble, {item}});
      item->Life = 0;
      continue;
    }
    scratch.clear();
    if (IsBonus5(item->Type)) {
      board.GetItemsWithType(item, scratch);
      AddBaseMatch(Blast(MatchKind::kColor, scratch));
    } else {
      board.GetItemSameColumn(item, scratch);
      AddBaseMatch(Blast(MatchKind::kColumnOrBubble, scratch));
    }
    AddBonusEffectItem(board, scratch, scratch);
  }
}

Array<Ref<PackFight::MatchUnit>> PluzzlesMatchInfo::CreateServerInfo() {
  Array<Ref<PackFight::MatchUnit>> units;
  for (BaseMatchInfo& entry : BaseMatchedList) {
    // Runs are sent by position and colour blasts by falling type, such as 503, 403, 13, 3. Column
    // blasts keep their order, with the piece that went off first.
    if (entry.MatchType == MatchKind::kRun) {
      std::ranges::sort(entry.ItemList.span(), SortItem);
    } else if (entry.MatchType == MatchKind::kColor) {
      entry.ItemList.Sort([](const auto& a, const auto& b) { return a->Type > b->Type; });
    }
    units.push_back(Report(entry));
  }
  return units;
}

Array<Ref<PackFight::CleanCombo>> ResolveMatches(Array<Ref<PluzzlesMatchInfo>>& matches, const PluzzlesArray& board,
                                                 OpenBonuses open) {
  for (int i = 0; i < matches.size(); ++i) {
    for (int j = i + 1; j < matches.size(); ++j) {
      // The comparison uses the match as grown so far: if match 0 shares a piece with 1, and 1
      // with 2, then 0 takes in 1 and through it 2.
      if (!matches[j]->Valid || !matches[i]->HasSameItem(*matches[j])) continue;
      matches[i]->MergeAnotherMatch(*matches[j]);
      matches[j]->Valid = false;
    }
  }
  matches.RemoveIf([](const Ref<PluzzlesMatchInfo>& match) { return !match->Valid; });

  Array<Ref<PackFight::CleanCombo>> combos;
  for (const Ref<PluzzlesMatchInfo>& match : matches.span()) {
    // The bonus is chosen before the blasts are added, because they lengthen `MatchedList` and a
    // run of three could then count as five.
    match->CheckNewBonusInfo(open);
    match->AddBonusEffectItem(board);
    combos.push_back(Make<PackFight::CleanCombo>([&](auto& r) { r.match_infos = match->CreateServerInfo(); }));
  }
  return combos;
}

}  // namespace dravik::Pluzzles
