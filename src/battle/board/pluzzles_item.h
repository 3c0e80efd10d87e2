#pragma once

#include "base/base.h"
#include "battle/board/position.h"

namespace dravik::Pluzzles {

/// The last digit is the colour. `ShiHua` is petrified, `PaoPao` a bubble; a `Bonus4` clears its column and a `Bonus5`
/// its colour.
// clang-format off
enum class ItemType : int32_t {
  ShiHua = -9, Invalid = -8,
  Type1 = 1, Type2, Type3, Type4, Type5,
  Type_PaoPao_1 = 11, Type_PaoPao_2, Type_PaoPao_3, Type_PaoPao_4, Type_PaoPao_5,
  Bonus4_1 = 401, Bonus4_2, Bonus4_3, Bonus4_4, Bonus4_5,
  Bonus5_1 = 501, Bonus5_2, Bonus5_3, Bonus5_4, Bonus5_5,
};
// clang-format on

inline constexpr int kColorCount = 5;

constexpr bool IsPaoPao(ItemType type) { return type >= ItemType::Type_PaoPao_1 && type <= ItemType::Type_PaoPao_5; }
constexpr bool IsBonus(ItemType type) { return type >= ItemType::Bonus4_1; }
constexpr bool IsBonus5(ItemType type) { return type >= ItemType::Bonus5_1; }
constexpr bool IsBonus4(ItemType type) { return IsBonus(type) && !IsBonus5(type); }

/// The plain piece of the same colour; `ShiHua` and `Invalid` stay as they are.
constexpr ItemType GetBaseType(ItemType type) { return static_cast<ItemType>(ToInt(type) % 10); }
/// The colour, 1 to 5, by which effects and sounds are chosen.
constexpr int ToColorID(ItemType type) {
  const int color = ToInt(type) % kColorCount;
  return color == 0 ? kColorCount : color;
}
/// The piece of one family (named by its first member) that has the colour of `type`.
constexpr ItemType WithColorOf(ItemType family, ItemType type) {
  return static_cast<ItemType>(ToInt(family) - 1 + ToInt(GetBaseType(type)));
}

/// What shows a piece. The battle screen derives the class that holds the cell's object, image and looping effect.
class PieceView : public Object {
 public:
  /// The piece has left the board: release its effect and hide its object.
  virtual void OnRemoved() = 0;
  virtual void SetGrey(bool grey) = 0;
};

/// One of the board's 40 pieces. It is reused after its removal, so its view is bound only once.
class PluzzlesItem : public Object {
 public:
  /// On the board, not waiting in the cache.
  bool Active() const { return _active; }
  ZhuPosition Postion() const { return {Row, Column}; }
  GridPosition PostionFromZero() const { return {Row, Column}; }
  bool IsPaoPaoItem() const { return IsPaoPao(Type); }
  bool IsShihua() const { return Type == ItemType::ShiHua; }

  /// The same colour. A petrified piece is like no other, nor is a locked one unless `ignor_lock`.
  bool IsSameType(const PluzzlesItem& other, bool ignor_lock = false) const {
    if (IsShihua() || other.IsShihua()) return false;
    if (!ignor_lock && (IsLock || other.IsLock)) return false;
    return GetBaseType(Type) == GetBaseType(other.Type);
  }

  /// Petrifies or frees the piece; repeating either is harmless.
  void SetShihua(bool petrified);
  void Assign(ItemType type, int row, int column);

  Ref<PieceView> view;  ///< None on a board that is not shown.
  ItemType Type = ItemType::Type1;
  ItemType OldType = ItemType::Invalid;  ///< Before it was petrified.
  int Row = 0;
  int Column = 0;
  bool IsLock = false;  ///< Cannot be dragged or hinted, but still completes a run.
  int Life = 0;         ///< A bubble's remaining rounds.
  bool IsLifeEnd = false;
  int ice_layer = 0;

 private:
  friend class PluzzlesArray;

  bool _active = true;
};

using ItemList = Array<Ref<PluzzlesItem>>;

/// A piece that moved; it holds its new cell itself.
struct PluzzlesMoveInfo {
  int Old_Row = 0;
  int Old_Column = 0;
  Ref<PluzzlesItem> Item;
};

}  // namespace dravik::Pluzzles
