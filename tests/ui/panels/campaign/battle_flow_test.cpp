#include "battle/control/fight_control.h"
#include "battle/control/panels/fight_effect_panel.h"
#include "battle/control/panels/fight_exit_panel.h"
#include "battle/control/panels/fight_reconnect_status_panel.h"
#include "battle/control/panels/fight_result_panel.h"
#include "battle/control/panels/fight_setting_panel.h"
#include "battle/control/panels/scene_capture_panel.h"
#include "battle/hud/fight_text_panel.h"
#include "battle/replay/replay_tips_panel.h"
#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "features/campaign/tollgate_control.h"
#include "features/story/scenario_control.h"
#include "resource/managers/sound_manager.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/common_message_panel.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using Result = FightResultPanel::ResultType;

PANEL_ROW(FightExitPanel) { return ShowNew<FightExitPanel>(); }
PANEL_ROW(FightSettingPanel) { return ShowNew<FightSettingPanel>(); }
PANEL_ROW(FightReconnectStatusPanel) { return ShowNew<FightReconnectStatusPanel>(); }
PANEL_ROW(FightEffectPanel) { return ShowNew<FightEffectPanel>(); }
PANEL_ROW(SceneCapturePanel) { return ShowNew<SceneCapturePanel>(); }
PANEL_ROW(FightResultPanel) { return FightResultPanel::ShowResult(Result::win, true); }
PANEL_ROW(FightResultPanel_Defeat) { return FightResultPanel::ShowResult(Result::lose, false); }
PANEL_ROW(ReplayTipsPanel) { return ShowNew<ReplayTipsPanel>(); }
PANEL_ROW(FightTextPanel) {
  const auto panel = ShowNew<FightTextPanel>();
  Panels::WaitUntilShown(panel);
  panel->PlayArtText(400, 600, FightAnimType::STRONG, "-1290");
  panel->PlayImage(700, 500, FightAnimType::MISS_IMG);
  return panel;
}

using BattleDialogs = Panels;

TEST_F(BattleDialogs, ABannerClosesItselfOnlyWhenAskedTo) {
  for (const bool auto_close : {true, false}) {
    const auto banner = FightResultPanel::ShowResult(Result::lose, auto_close);
    WaitUntilShown(banner);
    PressBack();
    EXPECT_TRUE(banner->IsShow());
    RunFor(3);
    EXPECT_EQ(banner->IsShow(), !auto_close);
  }
}

TEST_F(BattleDialogs, OnlyThePlayerChangesTheSettings) {
  App::save_config->SkipTalkTimes = 2;
  BaseMM::sound->sound_bgm = 1;
  MyPlayerPrefs::SetFloat("sound_bgm", 1);
  WaitUntilShown(ShowNew<FightSettingPanel>());
  EXPECT_EQ(App::save_config->SkipTalkTimes, 2);

  for (const char* control : {"side_juqing", "side_grid", "slider_bgm"}) Tap(control);
  EXPECT_TRUE(App::save_config->StopTalking);
  EXPECT_EQ(App::save_config->SkipTalkTimes, -1);
  EXPECT_FALSE(App::save_config->ShowGridEffect);
  EXPECT_NEAR(MyPlayerPrefs::GetFloat("sound_bgm"), 0.5, 0.05);
}

class BannerLayers : public Panels {
 public:
  BannerLayers() : Panels(HostOptions::Display::kOffscreen) {}
};

/// The share of the area's pixels, given from the screen's lower left, that differ between the two pictures.
double ShareChanged(const Picture& one, const Picture& other, const Rect& area) {
  int changed = 0;
  int all = 0;
  for (int y = FloorToInt(area.yMin()); y < TruncToInt(std::ceil(area.yMax())); ++y) {
    for (int x = FloorToInt(area.xMin()); x < TruncToInt(std::ceil(area.xMax())); ++x) {
      ++all;
      const Color32 a = one.At(x, y);
      const Color32 b = other.At(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++changed;
    }
  }
  return all == 0 ? 1 : static_cast<double>(changed) / all;
}

// The revive's question comes while the defeat banner stays: the question is drawn whole, its title and its close
// button above the banner's ribbon, as it is drawn with no banner under it.
TEST_F(BannerLayers, AQuestionAskedOverTheDefeatBannerIsDrawnWhole) {
  WaitUntilShown(FightResultPanel::ShowResult(Result::lose, false));
  const auto question = CommonMessagePanel::ShowYesNo("", "Spend 50 diamonds to revive your heroes and fight on?");
  WaitUntilShown(question);
  const Picture over_banner = CaptureFrame();
  FightResultPanel::CloseResult();
  RunFor(1);
  const Picture alone = CaptureFrame();
  for (const char* part : {"title", "btn_exit"}) {
    EXPECT_LT(ShareChanged(over_banner, alone, ScreenRectOf(question->FindChild(part))), 0.1) << part;
  }
}

}  // namespace
}  // namespace dravik
