// The tower from the mode hub, against the sandbox's record of it: its floors, battles, offers and daily reset.

#include "battle/control/fight_control.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_messages.h"
#include "features/babel/panels/babel_panel.h"
#include "features/babel/panels/babel_res_panel.h"
#include "features/babel/panels/babel_reset_panel.h"
#include "features/babel/panels/babel_select_hero_panel.h"
#include "features/hero/hero_control.h"
#include "features/hero/hero_info.h"
#include "features/hero/hero_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "resource/lang/lang.h"
#include "sandbox/player/player.h"
#include "sandbox/server/fights.h"
#include "sandbox/server/modes.h"
#include "tests/play/play.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackBabel;

constexpr int32_t kTowerCard = 7;

class TowerPlay : public PlayTest {
 public:
  TowerPlay() { sandbox.game.RecordRequests(); }

  static BabelModel& model() { return *PluginMM::babel->model; }

  /// The sandbox's tower of the one player, changed as the test needs, then sent as the tower's own answer.
  void SetTower(const std::function<void(sandbox::Tower&)>& change) {
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { change(sandbox::SubjectOf<sandbox::Tower>(session)); });
    model().babel_data = nullptr;
    model().SendGetInfo();
    WaitUntil("the tower's state", [] { return model().babel_data != nullptr; });
  }
  /// A copy of the sandbox's tower.
  Ref<sandbox::Tower> Tower() {
    Ref<sandbox::Tower> copy;
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      copy = CPBDecode::FromPayload<sandbox::Tower>(CPBEncode::ToPayload(sandbox::SubjectOf<sandbox::Tower>(session)));
    });
    return copy;
  }

  /// From home by the hub's tower card.
  Ref<BabelPanel> OpenTower() {
    Tap("risk");
    const Ref<WanfaMainPanel> hub = WaitForPanel<WanfaMainPanel>();
    WaitUntil("the hub shown", [&] { return hub->Visible(); });
    hub->FindChild<List>("scroll_rect_info/list")
        ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == kTowerCard; }), true, false);
    RunFor(0.2);
    Tap("wanfa_7");
    const Ref<BabelPanel> panel = WaitForPanel<BabelPanel>();
    WaitUntil("the tower shown", [&] { return panel->Visible(); });
    return panel;
  }
};

TEST_F(TowerPlay, AWonFloorMovesOnTiresTheTeamAndOpensTheNextFloorsLineUp) {
  ReachHome();
  sandbox::SeedFights(1);
  OpenTower();
  Tap("btn_enter");
  WaitForPanel<ZhenrongPanel>();
  Tap("btn2");
  WaitUntil("the tower's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  const auto entries = sandbox.game.Requests<C2M_BABEL_ENTRY>();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(*entries[0]->level, 1);
  EXPECT_TRUE(sandbox::Player().PlayBattle().is_win);

  const Ref<BabelResPanel> result = WaitForPanel<BabelResPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  EXPECT_EQ(TextOf("text_info/Text"), Lang::GetString("babel_tip9", "Gate of Ash"));
  EXPECT_EQ(TextOf("btn_next/Text"), Lang::GetString("babel_tip6"));
  Tap("btn_next");
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor over the tower", [&] { return editor->Visible() && FindOne<BabelPanel>()->Visible(); });

  const Ref<sandbox::Tower> tower = Tower();
  EXPECT_EQ(*tower->level, 2);
  EXPECT_EQ(*tower->max_level, 2);
  ASSERT_TRUE(tower->heros_hp);
  EXPECT_EQ(tower->heros_hp->size(), 5);
  for (const auto& [hero, share] : tower->heros_hp) EXPECT_EQ(share, 7500) << hero;
  // The editor's picker draws each tired hero's bar at three quarters.
  const Ref<HeroInfo> hero = PluginMM::hero->model->GetHeroinfo(tower->heros_hp->KeyAt(0));
  EXPECT_EQ(model().GetHeroHp(hero), RoundToInt(0.75F * static_cast<float>(hero->ch_info->attrs->max_hp)));

  Tap(editor->FindChild("btn_exit"));
  WaitUntil("the editor closed", [&] { return !editor->IsShow(); });
  Tap(FindOne<BabelPanel>()->FindChild("btn_exit"));
  WaitUntil("home", [] { return IsHome(); });
}

}  // namespace
}  // namespace dravik
