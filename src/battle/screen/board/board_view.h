#pragma once

#include "battle/board/pluzzles_array.h"

namespace dravik {

class Canvas;
class RectTransform;
class SceneObject;
class Sprite;

/// One battle's board on screen: the model, and for each of its pieces one of the 40 children of the node "grid".
class BoardView : public Object {
 public:
  using Piece = Ref<Pluzzles::PluzzlesItem>;
  using Moves = Array<Pluzzles::PluzzlesMoveInfo>;
  enum class Edge { kTop, kBottom, kLeft, kRight };

  BoardView(Weak<SceneObject> grid_node, Weak<Canvas> canvas, std::string_view atlas);

  /// The centre of a cell, from the centre of the grid. Rows beyond the last lie below the board.
  static Vector2 GetItemPostion(int row, int column);
  static Weak<SceneObject> ObjectOf(const Piece& piece);
  static Weak<RectTransform> RectOf(const Piece& piece);
  static float ItemDistance(const Piece& a, const Piece& b);
  /// The piece that the cell object of that name shows; null for any other name.
  Piece FindPiece(std::string_view name) const;
  /// Null for an empty cell, or one off the board.
  Piece PieceAt(ZhuPosition pos) const { return pos.IsOnBoard() ? model->GetItemByPostion(pos) : nullptr; }

  /// Loads the model and places every piece.
  void SetItems(const SharedArray<Ref<PackFight::PluzzlesItem>>& items);
  /// Shows the piece in its cell, under the lock of its edge.
  void InitItemObject(const Piece& piece);
  /// The same for the `index`th new piece of a column, but below the board. Returns the move that brings it in.
  Pluzzles::PluzzlesMoveInfo InitNewItem(const Piece& piece, int index);
  void SetItemObjTypeImage(const Piece& piece) const;
  /// Plays the looping effect of the piece's kind, if it has one.
  void ValidateItemEffect(const Piece& piece) const;
  static void ValidateItemLife(const Piece& piece);
  static void SetAlpha(const Piece& piece, float alpha);
  /// Releases the pieces' looping effects.
  void Clear();

  /// The left and right edges are petrified, the top and bottom ones sealed.
  void Lock(Edge edge, bool lock);
  bool HasLock() const;
  /// Seals exactly the pieces that are in a sealed row now.
  void UpdateIsLock();

  /// Slides the pieces to their cells.
  static Routine MoveAndAnimate(Moves moves);
  static void MoveAndAnimateForTest(const Moves& moves);
  static void PutInCell(const Piece& piece);
  /// Every piece but the petrified ones rises into its cell.
  Routine FlyIn();
  /// One blink of a hint.
  static Routine _AnimatePotentialMatches(Pluzzles::ItemList pieces);

  /// A one-shot effect at the piece's place.
  void PlayEffect(int32_t effect_id, const Piece& piece, float duration = 1) const;
  void PlayColumnBlast(const Piece& piece) const;

  const Ref<Pluzzles::PluzzlesArray> model = New<Pluzzles::PluzzlesArray>();
  const Weak<SceneObject> grid;

 private:
  static constexpr int kIceLooks = 3;

  void InitGridItemSpriteDict(std::string_view atlas);
  bool IsLocked(Edge edge) const { return _locks[ToInt(edge)]; }
  bool IsSealed(int row) const;

  Weak<Canvas> _canvas;
  Pluzzles::ItemList _pieces;  ///< On the board or not.
  /// By layers of ice. A piece with a null sprite is drawn by its effect alone.
  std::array<OrderedMap<Pluzzles::ItemType, Ref<Sprite>>, kIceLooks> _sprites;
  std::array<bool, 4> _locks{};
};

}  // namespace dravik
