/*
 * Builds a bare head of three named widgets on a test canvas and redraws that same head from three
 * appearances in turn, so each expectation also covers what the draw before it left behind.
 */
#include "net/records/character.h"
#include "tests/support/widget_stage.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/prefab_utils.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using PlayerHeads = Panels;

// Both appearance records draw the same head; a pin shows only while worn, and a missing appearance leaves the head.
TEST_F(PlayerHeads, AnotherPlayersHeadShowsItsPictureFrameAndPin) {
  const Weak<SceneObject> head = widget_stage::AddCanvas();
  widget_stage::AddWidget<RawImage>(head, "icon");
  const Weak<Image> border = widget_stage::AddWidget<Image>(head, "border");
  const Weak<Image> pin = widget_stage::AddWidget<Image>(head, "icon_pin");
  // Sums the head up as "border|pin": "-" stands for an image without a sprite, and an inactive
  // pin reads "hidden" whatever sprite it holds.
  const auto shown = [&] {
    const auto name = [](const Weak<Image>& image) { return image->sprite() ? image->sprite()->name : "-"; };
    return name(border) + "|" + (pin->sceneObject()->IsActiveSelf() ? name(pin) : "hidden");
  };

  const auto base = New<PackCharacter::CharacterAppearBase>();
  base->gender = 1;
  base->head_frame_id = 2;
  base->head_drawing_pin_id = 1;
  PrefabUtils::UpdatePlayerHead(head, base);
  EXPECT_EQ(shown(), "role_head2|icon_pin1");

  const auto brief = New<PackCharacter::CharacterAppearBreif>();
  brief->gender = 1;
  brief->head_drawing_pin_id = 1;
  // One second before the server's time, so the pin that the first draw showed must go.
  brief->head_drawing_pin_id_time = static_cast<int32_t>(TimeUtils::GetServerTimeSec() - 1);
  PrefabUtils::UpdatePlayerHead(head, brief);
  EXPECT_EQ(shown(), "bg_head_man|hidden") << "a pin that has expired";

  // The empty Ref still names its record type; the expected text equals the last one.
  PrefabUtils::UpdatePlayerHead(head, Ref<PackCharacter::CharacterAppearBreif>());
  EXPECT_EQ(shown(), "bg_head_man|hidden");
}

}  // namespace
}  // namespace dravik
