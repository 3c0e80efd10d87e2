// The campaign's windows on the road from home to a stage: the map, a stage's entry and, through the editor, its
// battle, rating and rewards; and the rune that a stage not reached yet brings.

#include "core/module/plugin_mm.h"
#include "features/bag/rune/rune_panels.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/panels/tollgate_pvp_enter_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/role/system/account_bind_panel.h"
#include "platform/scene/scene_object.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/player/unattended/story_taps.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik::sandbox {
namespace {

/// A seed that the sensible player wins; the set-up follows the seed and the line-up, whatever the stage.
constexpr uint32_t kCampaignWinningSeed = 1;
constexpr int kMostTries = 3;

Ref<TollgateEnterPanel> OpenEntry(ClientDriver& driver) {
  Roads::OpenCampaignMap(driver);
  driver.Tap(Roads::kFirstStage);
  return driver.WaitForPanel<TollgateEnterPanel>();
}

/// The campaign's next stage, fought along the road from home as the sensible player, until a win: its rating.
Ref<TollgatePassOKPanel> WinNextStage(ClientDriver& driver) {
  for (int tries = 1;; ++tries) {
    SeedFights(kCampaignWinningSeed);
    Player player(Player::Style::kSensible);
    player.ReachBattle();
    if (player.PlayBattle().is_win) return driver.WaitForPanel<TollgatePassOKPanel>();
    if (tries == kMostTries) throw Error(Format("The sensible player lost the stage {0} times", tries));
    // Out of the defeat, back home.
    player.ReachHomeOrBoard();
  }
}

}  // namespace

/// A chapter's conquest ends in the world view over the island it unlocked, with the leave button and the menus
/// hidden: the way on is a tap on that island, whose leave button then leads back to the world, where the way home
/// shows.
TOUR_CLOSE(TollgateMapPanel) {
  const Ref<TollgateMapPanel> map = UIManager::FindPanel<TollgateMapPanel>();
  const Ref<TollgateBigMap2> view = map ? map->_big_map1.Lock() : nullptr;
  if (!view) return;
  const auto shows = [&](std::string_view button) {
    const Weak<SceneObject> node = ClientDriver::FindNode(button);
    return node && node->IsActiveInHierarchy();
  };
  const auto settled = [&] { return view->canClick && !view->isexpanding; };
  ClientDriver::WaitUntil("the map settled", settled);
  if (view->isexpand || shows("btn_leave") || shows("return_home")) return;
  const Weak<SceneObject> island = view->FindSlot(PluginMM::tollgate->model->curInfo.cur_chapter_id);
  const Weak<SceneObject> button = island ? mygui_ext::FindChild(island, "btn_chapter", false, false) : nullptr;
  if (!button || !button->IsActiveInHierarchy()) return;
  ClientDriver::Tap(button);
  // The island of a chapter that the campaign has come to tells its story first.
  TapStoriesOnUntil("the unlocked island", [&] { return settled() && view->isexpand; });
}

TOUR_STEP(CampaignMap) { return Roads::OpenCampaignMap(driver); }

TOUR_STEP(StageEntry) { return OpenEntry(driver); }

/// A stage not reached yet that wins a rune shows the rune instead: the island's boss.
TOUR_STEP(LockedRuneStage) {
  Roads::OpenCampaignMap(driver);
  driver.Tap("pass111080");
  return driver.WaitForPanel<RuneShowTipPanel>();
}

/// What the stage's elements mean, over the entry.
TOUR_STEP(StageElements) {
  OpenEntry(driver);
  driver.Tap("elements");
  return driver.WaitForPanel<CommonTipPanel2>();
}

TOUR_STEP(StageLineUp) {
  OpenEntry(driver);
  driver.Tap("btn_enter");
  return driver.WaitForPanel<ZhenrongPanel>();
}

// The first stage asks for the store's rating once its heroes' scores have shown.
TOUR_STEP(StageWon) {
  WinNextStage(driver);
  return driver.WaitForPanel<AppStoreRatePanel>();
}

/// The duel after the first stage, before the next win passes it.
TOUR_STEP(DuelEntry) {
  Roads::OpenCampaignMap(driver);
  driver.Tap("pass111020");
  return driver.WaitForPanel<TollgatePVPEnterPanel>();
}

TOUR_STEP(StageRewards) {
  WinNextStage(driver);
  driver.Tap("btn_next");
  return driver.WaitForPanel<TollgatePassRewardPanel>();
}

TOUR_STEP(StageRating) { return WinNextStage(driver); }

}  // namespace dravik::sandbox
