#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/campaign/tollgate_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/dispatch/opcode_map.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/guild/gang_boss_samples.h"
#include "tests/ui/panels/guild/own_guild_sample.h"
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

// The guild boss's card in a guild showed an empty frame for a head, the world boss's drawn over it, and its countdown
// ran through the boss's health and stars: the head stands over the frame, and the countdown clear of both.
TEST_F(Panels, WanfaMainPanel_TheGuildBossCardShowsItsHeadAndACountdownClearOfTheBar) {
  GangBossSamples::JoinAGuild();
  OwnGuildSample::Join(1);
  GangBossSamples::KeepNewBoss();
  const auto panel = Cast<WanfaMainPanel>(WanfaMainPanel::ShowPanel(0));
  WaitUntilShown(panel);
  const Weak<SceneObject> card = panel->FindChild("wanfa_3");
  ASSERT_TRUE(card);
  const Weak<SceneObject> info = mygui_ext::FindChild(card, "boss_info");
  const Weak<SceneObject> head =
      mygui_ext::FindChild(info, mygui_ext::FindChild(info, "raw_head")->IsActiveSelf() ? "raw_head" : "raw_head2");
  ASSERT_TRUE(head->IsActiveInHierarchy());
  EXPECT_GT(head->transform()->SiblingIndex(), mygui_ext::FindChild(info, "boss")->transform()->SiblingIndex());
  const Weak<SceneObject> times = mygui_ext::FindChild(card, "times");
  ASSERT_TRUE(times->IsActiveInHierarchy());
  for (const char* part : {"progress_bar", "star_group"}) {
    EXPECT_FALSE(ScreenRect(*mygui_ext::FindChild(info, part)).Overlaps(ScreenRect(*times))) << part;
  }
}

}  // namespace
}  // namespace dravik
