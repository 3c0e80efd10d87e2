#pragma once

#include "battle/board/pluzzles_item.h"

namespace dravik::PackFight {
struct CleanCombo;
struct MatchUnit;
}  // namespace dravik::PackFight

namespace dravik::Pluzzles {

class PluzzlesArray;

/// The numbers are those of `MatchUnit::match_type`.
enum class MatchKind : int32_t { kRun = 1, kColumnOrBubble = 2, kColor = 3 };

/// Which bonus pieces the player has unlocked, as `FuncOpenControl` says of the two features.
struct OpenBonuses {
  static constexpr int kBonus4Feature = 12;
  static constexpr int kBonus5Feature = 13;

  bool bonus4 = false;
  bool bonus5 = false;
};

/// One run or one blast.
struct BaseMatchInfo {
  /// Ignores a piece that is already there.
  void Add(const Ref<PluzzlesItem>& item);

  MatchKind MatchType = MatchKind::kRun;
  Pluzzles::ItemList ItemList;
};

/// Pieces that are cleared together: runs that touch, and the blasts they set off. The fight engine and the server
/// follow the same steps, so every order in here is part of the protocol.
class PluzzlesMatchInfo : public Object {
 public:
  void AddObject(const Ref<PluzzlesItem>& item);
  /// Ignores an entry of any kind whose pieces are those of an earlier one.
  void AddBaseMatch(BaseMatchInfo match_info);
  bool HasSameItem(const PluzzlesMatchInfo& other) const;
  void MergeAnotherMatch(const PluzzlesMatchInfo& other);

  /// Decides the bonus piece and its cell from the runs, so it comes before the blasts.
  void CheckNewBonusInfo(OpenBonuses open);
  /// Adds the blasts of the bonus pieces and bubbles in the match, and of those that the blasts reach.
  void AddBonusEffectItem(const PluzzlesArray& board);
  /// The report for the engine; it is made before the pieces are removed.
  Array<Ref<PackFight::MatchUnit>> CreateServerInfo();
  /// After the removal. Null without a bonus, when ice kept the cell taken, and on any later call.
  Ref<PluzzlesItem> CreateBonusItem(PluzzlesArray& board);

  ItemType BonusType = ItemType::Invalid;
  bool Valid = true;  ///< False once merged into another match.
  ItemList MatchedList;
  Array<BaseMatchInfo> BaseMatchedList;
  int Row = -1;  ///< The bonus piece's cell.
  int Column = -1;
  ItemType Type = ItemType::Invalid;      ///< The colour of the piece that started the match.
  ItemType Ori_Type = ItemType::Invalid;  ///< The same, but a tapped or expired piece's own type.

 private:
  bool HasSameBaseMatch(const BaseMatchInfo& other) const;
  void CheckBonusPostion();
  bool IsLeftConnect_IceItem() const;
  void AddBonusEffectItem(const PluzzlesArray& board, const ItemList& item_list, ItemList& scratch);

  bool _created_bonus = false;
  Array<const PluzzlesItem*> _dealed_item;
};

/// Finishes one matching pass: merges the matches that share a piece, drops the absorbed ones from the list, decides
/// bonuses and blasts, and returns one record for each match that remains.
Array<Ref<PackFight::CleanCombo>> ResolveMatches(Array<Ref<PluzzlesMatchInfo>>& matches, const PluzzlesArray& board,
                                                 OpenBonuses open);

}  // namespace dravik::Pluzzles
