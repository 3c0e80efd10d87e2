/*
 * Keeps the objects on screen in step with the board model. The constructor binds each model piece
 * to one child of the grid through the piece's view, and the other methods reach the object from
 * the piece. The model changes first: placing, sliding and locking then read the row and column
 * from the piece. Edge locks are held as four flags, so that a piece which enters a locked edge
 * later can be petrified or sealed as well.
 */
#include "battle/screen/board/board_view.h"

#include "battle/director/battle.h"
#include "battle/view/held_effect.h"
#include "core/module/base_mm.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"
#include "ui/framework/rect_ext.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/widgets/image/image.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

using fight::Battle, Pluzzles::ItemType, Pluzzles::PluzzlesArray;

constexpr Vector2 ItemStartPostion{-462, 268};
constexpr float EachWidth = 132;
constexpr float EachHeight = -134;

constexpr int kLastRow = PluzzlesArray::Rows - 1;
constexpr int kLastColumn = PluzzlesArray::Columns - 1;
constexpr int kFlyInRows = 7;
constexpr int32_t kBubbleEffectBase = 401071;
constexpr int kLongestBubbleLife = 3;

/// The object of one piece.
class Cell : public Pluzzles::PieceView {
 public:
  explicit Cell(const Weak<SceneObject>& node) : Obj(node), image(node->Find("Image")->GetComponent<Image>()) {}

  // The object is hidden, not destroyed, because InitItemObject shows it again when the piece is
  // reused.
  void OnRemoved() override {
    Effect.Release();
    Obj->SetActive(false);
  }
  /// The crust also shows a petrified bubble, which has no picture to grey.
  void SetGrey(bool grey) override {
    rect_ext::SetGray(image, grey);
    if (const Weak<SceneObject> crust = Obj->Find("stone")) crust->SetActive(grey);
  }

  const Weak<SceneObject> Obj;
  const Weak<Image> image;
  HeldEffect Effect;
};

// The cast relies on the constructor, which gives the pieces a Cell as their view.
Cell& CellOf(const BoardView::Piece& piece) { return static_cast<Cell&>(*piece->view); }

/// 0 for a kind that has none.
int32_t LoopingEffectOf(ItemType type) {
  if (Pluzzles::IsBonus5(type)) return ParticalDef::ID_BOUNUS5_ITEM_EFFECT;
  if (Pluzzles::IsBonus4(type)) return ParticalDef::ID_BOUNUS4_ITEM_EFFECT;
  // A bubble's effect follows from its colour: colour 2 gives 401071 + 2 = 401073.
  return Pluzzles::IsPaoPao(type) ? kBubbleEffectBase + Pluzzles::ToColorID(type) : 0;
}

std::string NameOf(ItemType type) {
  return type == ItemType::ShiHua ? "ShiHua" : type == ItemType::Invalid ? "Invalid" : ToText(ToInt(type));
}

// The target is the cell that the model holds at the time of the call, so the piece's row and
// column must be updated first.
Routine Slide(const BoardView::Piece& piece, float milliseconds) {
  return TweenUtils::MovePos(BoardView::RectOf(piece), BoardView::GetItemPostion(piece->Row, piece->Column),
                             milliseconds / 1000, false, easing::EaseUtils::GetEaseFunc(Battle::ease_type));
}

}  // namespace

BoardView::BoardView(Weak<SceneObject> grid_node, Weak<Canvas> canvas, std::string_view atlas)
    : grid(std::move(grid_node)), _canvas(std::move(canvas)) {
  model->InitArray();
  for (const Piece& piece : model->Cells()) {
    // The list's size serves as the index of the next child, so the piece is appended only after
    // its cell is made.
    piece->view = New<Cell>(grid->Child(_pieces.size()));
    // Both anchors sit in the middle of the parent, which makes anchored positions count from the
    // grid's centre, as GetItemPostion does.
    RectOf(piece)->SetAnchorMin(Vector2(0.5F));
    RectOf(piece)->SetAnchorMax(Vector2(0.5F));
    _pieces.push_back(piece);
  }
  InitGridItemSpriteDict(atlas);
}

void BoardView::InitGridItemSpriteDict(std::string_view atlas) {
  for (int color = 1; color <= Pluzzles::kColorCount; ++color) {
    const auto plain = static_cast<ItemType>(color);
    // The colour fills the placeholder: colour 3 under one layer of ice asks for
    // "normal3_freeze1".
    const auto sprite = [&](std::string_view name) {
      return UIResPool::instance->GetSprite(atlas, Format(name, color));
    };
    for (int ice = 0; ice < kIceLooks; ++ice) {
      auto& sprites = _sprites[ice];
      sprites.Set(plain, sprite(std::array{"normal{0}", "normal{0}_freeze1", "normal{0}_freeze2"}[ice]));
      // Null entries are stored on purpose. SetItemObjTypeImage logs an error for a type that is
      // missing from the map, but just switches the image off for a null sprite.
      sprites.Set(WithColorOf(ItemType::Type_PaoPao_1, plain), nullptr);
      sprites.Set(WithColorOf(ItemType::Bonus4_1, plain), ice == 0 ? sprite("bomb4x_{0}") : nullptr);
      sprites.Set(WithColorOf(ItemType::Bonus5_1, plain), ice == 0 ? sprite("bonus{0}") : nullptr);
    }
  }
}

Vector2 BoardView::GetItemPostion(int row, int column) {
  // Rows count downwards while y grows upwards, hence the negative height: row 1, column 2 lies at
  // (-462 + 264, 268 - 134) = (-198, 134).
  return ItemStartPostion + Vector2(EachWidth, EachHeight) * Vector2(column, row);
}

Weak<SceneObject> BoardView::ObjectOf(const Piece& piece) { return CellOf(piece).Obj; }

Weak<RectTransform> BoardView::RectOf(const Piece& piece) { return CellOf(piece).Obj->rectTransform(); }

float BoardView::ItemDistance(const Piece& a, const Piece& b) {
  return glm::distance(RectOf(a)->AnchoredPosition(), RectOf(b)->AnchoredPosition());
}

BoardView::Piece BoardView::FindPiece(std::string_view name) const {
  return _pieces.Find([&](const Piece& piece) { return CellOf(piece).Obj->name == name; });
}

void BoardView::SetItems(const SharedArray<Ref<PackFight::PluzzlesItem>>& items) {
  model->SetArrayData(items);
  for (const Piece& piece : model->Cells()) InitItemObject(piece);
}

void BoardView::InitItemObject(const Piece& piece) {
  ObjectOf(piece)->SetActive(true);
  SetItemObjTypeImage(piece);
  PutInCell(piece);
  const bool is_stone =
      (piece->Column == 0 && IsLocked(Edge::kLeft)) || (piece->Column == kLastColumn && IsLocked(Edge::kRight));
  // On a locked side edge the piece itself is petrified; elsewhere its state is left alone and
  // only the view is brought into line with it.
  is_stone ? piece->SetShihua(true) : piece->view->SetGrey(piece->IsShihua());
  // This only sets the seal. Taking it off a piece that has left the row is up to UpdateIsLock.
  if (IsSealed(piece->Row)) piece->IsLock = true;
  ValidateItemEffect(piece);
}

Pluzzles::PluzzlesMoveInfo BoardView::InitNewItem(const Piece& piece, int index) {
  const int row = PluzzlesArray::Rows + index;
  InitItemObject(piece);
  // InitItemObject has just put the piece in its final cell, so this must come after it. The extra
  // half cell is 67 further down, and the returned old row leaves it out.
  RectOf(piece)->SetAnchoredPosition(GetItemPostion(row, piece->Column) + Vector2(0, EachHeight / 2));
  return {row, piece->Column, piece};
}

void BoardView::SetItemObjTypeImage(const Piece& piece) const {
  // Layers outside the known looks use the nearest one: 5 layers look like 2.
  const auto& sprites = _sprites[Clamp(piece->ice_layer, 0, kIceLooks - 1)];
  if (!sprites.Contains(piece->Type)) {
    return Log::LogError("找不到珠子图片，棋子类型 {0}， 冰冻layer {1}", NameOf(piece->Type), piece->ice_layer);
  }
  Image& image = *CellOf(piece).image;
  image.set_sprite(sprites.Get(piece->Type));
  image.set_enabled(image.sprite() != nullptr);
}

void BoardView::ValidateItemEffect(const Piece& piece) const {
  if (Battle::IsFightTesting) return;
  Cell& cell = CellOf(piece);
  // The old effect goes first, so calling this again does not stack effects. The life digits come
  // last because they are looked up inside the effect that has just started.
  cell.Effect.Release();
  if (const int32_t effect_id = LoopingEffectOf(piece->Type)) cell.Effect.Play(effect_id, cell.Obj, {}, _canvas);
  ValidateItemLife(piece);
}

void BoardView::ValidateItemLife(const Piece& piece) {
  const Weak<SceneObject> effect = CellOf(piece).Effect.sceneObject();
  if (!effect || !piece->IsPaoPaoItem()) return;
  // The effect has children named after the digits. A life of 2 shows "2" and hides "1" and "3"; a
  // life above 3 hides them all.
  for (int life = 1; life <= kLongestBubbleLife; ++life) {
    const Weak<Transform> digit = effect->GetComponent<ParticalInstance>()->FindChildByName(ToText(life));
    if (digit) digit->sceneObject()->SetActive(life == piece->Life);
  }
}

void BoardView::SetAlpha(const Piece& piece, float alpha) {
  if (const Weak<Image>& image = CellOf(piece).image) image->set_color(image->color().WithAlpha(alpha));
}

void BoardView::Clear() {
  for (const Piece& piece : _pieces) CellOf(piece).Effect.Release();
}

void BoardView::Lock(Edge edge, bool lock) {
  // The flag is stored before the pieces are touched, because InitItemObject consults it for
  // pieces that arrive later.
  _locks[ToInt(edge)] = lock;
  if (edge == Edge::kTop || edge == Edge::kBottom) {
    const int row = edge == Edge::kTop ? 0 : kLastRow;
    for (int column = 0; column <= kLastColumn; ++column) model->Item(row, column)->IsLock = lock;
    return;
  }
  for (int row = 0; row <= kLastRow; ++row) {
    const Piece& piece = model->Item(row, edge == Edge::kLeft ? 0 : kLastColumn);
    piece->SetShihua(lock);
    ValidateItemEffect(piece);
  }
}

bool BoardView::HasLock() const { return std::ranges::count(_locks, true) > 0; }

bool BoardView::IsSealed(int row) const {
  return (row == 0 && IsLocked(Edge::kTop)) || (row == kLastRow && IsLocked(Edge::kBottom));
}

void BoardView::UpdateIsLock() {
  // The seal belongs to the row and not to the piece, so after pieces change rows this both sets
  // and clears it.
  for (const Piece& piece : model->Cells()) piece->IsLock = IsSealed(piece->Row);
}

Routine BoardView::MoveAndAnimate(Moves moves) {
  for (const Pluzzles::PluzzlesMoveInfo& move : moves) {
    // The time grows with the distance, so pieces keep the same pace: from row 4 to row 1 takes
    // three times the time of one row. The model already holds the new row.
    const auto rows = static_cast<float>(std::abs(move.Item->Row - move.Old_Row));
    Task::RunSubTask(Slide(move.Item, rows * Battle::ui_move_item_speed));
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

void BoardView::MoveAndAnimateForTest(const Moves& moves) {
  for (const Pluzzles::PluzzlesMoveInfo& move : moves) PutInCell(move.Item);
}

void BoardView::PutInCell(const Piece& piece) {
  RectOf(piece)->SetAnchoredPosition(GetItemPostion(piece->Row, piece->Column));
}

Routine BoardView::FlyIn() {
  grid->SetActive(true);
  if (Battle::IsFightTesting) co_return;
  for (const Piece& piece : model->Cells()) {
    if (piece->IsShihua()) continue;
    // All pieces start the same 7 rows below their cells and take equal time, so the board rises
    // as one block.
    RectOf(piece)->SetAnchoredPosition(GetItemPostion(piece->Row + kFlyInRows, piece->Column));
    Task::RunSubTask(Slide(piece, kFlyInRows * Battle::ui_appear_move_item_speed));
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

Routine BoardView::_AnimatePotentialMatches(Pluzzles::ItemList pieces) {
  constexpr int kStepTime = 80;
  // Opacity falls from 1.0 to 0.3 and climbs back in 15 steps of 80, which is 1200 for one blink
  // and ends fully opaque.
  for (const int tenths : {10, 9, 8, 7, 6, 5, 4, 3, 4, 5, 6, 7, 8, 9, 10}) {
    for (const Piece& piece : pieces) SetAlpha(piece, static_cast<float>(tenths) / 10);
    co_yield kStepTime;
  }
}

void BoardView::PlayEffect(int32_t effect_id, const Piece& piece, float duration) const {
  BaseMM::partical->PlayOnceEffect(effect_id, grid->transform(), RectOf(piece)->LocalPosition(), duration);
}

void BoardView::PlayColumnBlast(const Piece& piece) const {
  // Only y is cleared, so the blast stays in the piece's column but is centred on the grid's
  // height.
  const Vector3 middle = RectOf(piece)->LocalPosition() * Vector3(1, 0, 1);
  BaseMM::partical->PlayOnceEffect(ParticalDef::ID_TRIMATCH_BONUS4_BOOM, grid->transform(), middle, 1);
}

}  // namespace dravik
