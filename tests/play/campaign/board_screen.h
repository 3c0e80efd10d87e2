#pragma once

#include "battle/board/pluzzles_array.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "tests/support/test.h"
#include "ui/widgets/image/image.h"

namespace dravik {

/// The sprite that a piece shows: empty for a bubble and for a bonus piece under ice.
inline std::string SpriteOf(const Pluzzles::PluzzlesItem& piece) {
  const int color = Pluzzles::ToColorID(piece.Type);
  if (piece.IsPaoPaoItem() || (Pluzzles::IsBonus(piece.Type) && piece.ice_layer > 0)) return "";
  if (Pluzzles::IsBonus(piece.Type)) return Format(Pluzzles::IsBonus5(piece.Type) ? "bonus{0}" : "bomb4x_{0}", color);
  return Format(piece.ice_layer > 0 ? "normal{0}_freeze{1}" : "normal{0}", color, piece.ice_layer);
}

/// Every cell of the board's model stands in its place on the screen, and looks as its piece does.
inline void ExpectScreenShowsModel(const FightPanel& panel) {
  for (const BoardView::Piece& piece : panel.Board()->model->Cells()) {
    SCOPED_TRACE(piece->PostionFromZero().code);
    const Weak<SceneObject> node = BoardView::ObjectOf(piece);
    EXPECT_TRUE(node->IsActiveInHierarchy());
    EXPECT_EQ(node->rectTransform()->AnchoredPosition(), Vector2(-462 + 132 * piece->Column, 268 - 134 * piece->Row));
    EXPECT_EQ(node->Find("stone")->IsActiveSelf(), piece->IsShihua());
    if (piece->IsShihua()) continue;
    const Weak<Image> image = node->Find("Image")->GetComponent<Image>();
    EXPECT_EQ(image->enabled() ? image->sprite()->name : "", SpriteOf(*piece));
    const bool has_effect = node->Children().Any([](const auto& child) { return child->name.starts_with("effect_"); });
    EXPECT_EQ(has_effect, Pluzzles::IsBonus(piece->Type) || piece->IsPaoPaoItem());
  }
}

}  // namespace dravik
