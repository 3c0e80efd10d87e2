#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/campaign/tollgate_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/dispatch/opcode_map.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {
namespace {

/// Energy for ten fights at the current stage.
PANEL_ROW(WanfaMainPanel) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) {
    role.vit = 60;
    role.max_vit = 60;
  });
  const auto info = Make<PackTollgate::M2C_TOLLGATE_INFO>([](auto& r) { r.pass_tollgate_id = 111030; });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(info->kOpcode), info);
  return WanfaMainPanel::ShowPanel(0);
}

/// Before the first progress push every mode counts as reached from nothing.
PANEL_ROW(WanfaMainPanel_BeforeProgress) { return WanfaMainPanel::ShowPanel(Wanfa_More); }

// On a taller screen the cards stopped half-way down, the last one cut, over an empty band.
TEST_F(Panels, WanfaMainPanel_CardsReachTheBottomOfATallScreen) {
  EXPECT_LT(GapBelowOnATallScreen(OpenWanfaMainPanel, "scroll_rect_info"), 0.01F);
}

// The energy's countdown wrapped onto two lines under its value, at a size that no one could read; it hangs under the
// bar, above the tips.
TEST_F(Panels, WanfaMainPanel_TheEnergysCountdownReadsOnOneLine) {
  ExpectTheEnergysCountdownReads(OpenWanfaMainPanel, "WanfaMainPanel", {"tips_info"});
}

// The guild boss's card of a player in no guild shows the guild's shield in its left half, which stood empty: its
// picture had no texture. No other card shows it.
TEST_F(Panels, WanfaMainPanel_TheGuildBossCardOfAPlayerInNoGuildShowsTheShield) {
  const auto panel = Cast<WanfaMainPanel>(OpenWanfaMainPanel());
  WaitUntilShown(panel);
  const Weak<SceneObject> shield = mygui_ext::FindChild(panel->FindChild("wanfa_3"), "img_wanfa_event");
  ASSERT_TRUE(shield);
  EXPECT_TRUE(shield->IsActiveInHierarchy());
  EXPECT_TRUE(shield->GetComponent<RawImage>()->texture());
  EXPECT_FALSE(mygui_ext::FindChild(panel->FindChild("wanfa_1"), "img_wanfa_event")->IsActiveSelf());
}

}  // namespace
}  // namespace dravik
