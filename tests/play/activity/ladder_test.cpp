// The ladder of the festival against the sandbox: its lists and boards, a claim refused and then made, a fight's
// scores kept as the stage's best, a fight from home by taps with a hero above the difficulty's quality, the rank and
// score changing after a second fight, the unattended player's way home from a finish, and the reward tab's claims.

#include "battle/control/fight_control.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/defs/common_defs.h"
#include "data/entity/hero.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_mode.h"
#include "features/main_ui/main_ui_panel.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "tests/play/play.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackActivityTollgate;

constexpr int kLadderFestival = 7;
/// Garrick, of quality 5, and the easy difficulty's highest quality.
constexpr int32_t kGarrick = 9;
constexpr int kEasyQuality = 3;
constexpr uint32_t kWinningSeed = 1;

class LadderPlay : public PlayTest {
 protected:
  Ref<B2C_ACTIVITY_TOLLGATE_LIST> ListOf(int difficult) const {
    return PluginMM::active_tollgate->model->GetTollgateList(kLadderFestival, difficult);
  }

  /// The sandbox takes a won fight of each easy stage, or of the first `count`.
  void WinTheEasyStages(int count = 3) {
    sandbox.game.ForEachSession([count](sandbox::Session& session) {
      int won = 0;
      for (const auto& stage : sandbox::SampleRows<entity::TollgateBase>("TollgateBase")) {
        if (stage->parent_sort_id != 6 || stage->function_value1 != 1 || won++ >= count) continue;
        PackTollgate::M2C_TOLLGATE_FINISH finish;
        sandbox::FinishActivityStage(session, *stage, true, finish);
      }
    });
  }

  /// From home by the festival's entrance: the ladder on its challenge tab, once its three lists have come.
  Ref<ActiveTollgateMainPanel> OpenLadder() {
    sandbox::Roads::OpenPeriodActivity(*this, kLadderFestival);
    Tap("activity_tiaozhan");
    const Ref<ActiveTollgateMainPanel> ladder = WaitForPanel<ActiveTollgateMainPanel>();
    WaitUntil("the three lists", [&] { return ListOf(1) && ListOf(2) && ListOf(3); });
    RunFor(0.5);
    return ladder;
  }

  /// The easy ladder's open stage fought with Garrick, whose quality the tips tell, won, and its finish left.
  Ref<ActiveTollgateFinishPanel> WinTheOpenStage(const Ref<ActiveTollgateMainPanel>& ladder) {
    const Weak<List> stages = ladder->FindChild<List>("stage_info/scroll_rect_stage/content");
    Weak<SceneObject> open;
    for (int i = 0; i < stages->ItemCount() && !open; ++i) {
      if (mygui_ext::GetData(stages->GetItem(i)).As<TollgateItem>()->status == TollgateItem::STATUS_OPEN)
        open = stages->GetItem(i);
    }
    EXPECT_TRUE(open);
    if (!open) return nullptr;
    Tap(mygui_ext::FindChild(open, "stage"));
    const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
    WaitUntil("the editor shown", [&] { return editor->Visible(); });
    sandbox::Roads::PutHeroInLineup(*this, editor, kGarrick);
    Tap(editor->FindChild("btn2"));
    const Ref<ActiveTollgateTipsPanel> tips = WaitForPanel<ActiveTollgateTipsPanel>();
    WaitUntil("the tips shown", [&] { return tips->Visible(); });
    sandbox::SeedFights(kWinningSeed);
    Tap(tips->FindChild("btn_countiune"));
    WaitUntil("the ladder's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
    EXPECT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);
    const Ref<ActiveTollgateFinishPanel> finish = WaitForPanel<ActiveTollgateFinishPanel>();
    WaitUntil("the finish shown", [&] { return finish->Visible(); });
    return finish;
  }
};

TEST_F(LadderPlay, TheSandboxListsTheStagesAndBoardsAndGivesAClearedDifficultysAwardOnce) {
  EnterGame();
  const Ref<ActiveTollgateModel>& model = PluginMM::active_tollgate->model;
  for (int difficult = 1; difficult <= 3; ++difficult)
    model->SendC2B_ACTIVITY_TOLLGATE_LIST(kLadderFestival, difficult);
  model->SendC2B_ACTIVITY_TOLLGATE_GET_RANK(kLadderFestival);
  WaitUntil("the lists and boards", [&] { return ListOf(3) && model->GetRankInfo(kLadderFestival) != nullptr; });
  const auto easy = ListOf(1);
  ASSERT_EQ(easy->items->size(), 3U);
  EXPECT_EQ((*easy->items)[0]->status, TollgateItem::STATUS_OPEN);
  EXPECT_EQ((*easy->items)[2]->status, TollgateItem::STATUS_LOCKED);
  EXPECT_EQ(easy->my_rank_id, 0);  // Nothing fought yet.
  const auto boards = PluginMM::active_tollgate->model->GetRankInfo(kLadderFestival);
  ASSERT_EQ(boards->ranks->size(), 3U);
  EXPECT_FALSE((*boards->ranks)[0]->persons->empty());
  EXPECT_FALSE(PluginMM::active_tollgate->CheckRewardHasRedflag(kLadderFestival));

  // Before its stages are passed the pass award is refused, and nothing comes.
  sandbox.game.RecordRequests();
  PluginMM::active_tollgate->model->SendC2B_ACTIVITY_TOLLGATE_GET_AWARD(kLadderFestival, 1, AWARD_SORT_PASS);
  WaitUntil("the claim", [&] { return sandbox.game.Requests<C2B_ACTIVITY_TOLLGATE_GET_AWARD>().size() == 1; });
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<CommonRewardPanel>());

  WinTheEasyStages();
  PluginMM::active_tollgate->model->SendC2B_ACTIVITY_TOLLGATE_LIST(kLadderFestival, 1);
  WaitUntil("the passed stages", [&] { return ListOf(1)->my_value > 0; });
  EXPECT_GT(ListOf(1)->my_rank_id, 0);
  EXPECT_TRUE(PluginMM::active_tollgate->CheckTongguanRewardRedflag(kLadderFestival, 1));
  PluginMM::active_tollgate->model->SendC2B_ACTIVITY_TOLLGATE_GET_AWARD(kLadderFestival, 1, AWARD_SORT_PASS);
  WaitForPanel<CommonRewardPanel>();
  model->SendC2B_ACTIVITY_TOLLGATE_LIST(kLadderFestival, 1);
  WaitUntil("the claimed award", [&] { return ListOf(1)->get_chapter_award != 0; });
  EXPECT_FALSE(PluginMM::active_tollgate->CheckTongguanRewardRedflag(kLadderFestival, 1));
}

TEST_F(LadderPlay, AFightsFourPartsComeWithTheBestBeforeItAndTheBestStays) {
  EnterGame();
  PackTollgate::M2C_TOLLGATE_FINISH first;
  PackTollgate::M2C_TOLLGATE_FINISH lost;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const auto stage =
        sandbox::FindSampleRow<entity::TollgateBase>("TollgateBase", [](const auto& row) { return row->id == 601021; });
    sandbox::FinishActivityStage(session, *stage, true, first);
    sandbox::FinishActivityStage(session, *stage, false, lost);
  });
  const auto& won = *first.activity_tollgate_finish;
  EXPECT_EQ(won.active_id, kLadderFestival);
  EXPECT_EQ(won.difficult, 2);
  EXPECT_EQ(won.can_get_score, 1);
  EXPECT_EQ(won.history_max_score, 0);
  const int total = won.hurt_score + won.time_score + won.combo_score + won.left_hp_score;
  EXPECT_GT(total, 0);
  EXPECT_EQ(lost.activity_tollgate_finish->can_get_score, 0);
  EXPECT_EQ(lost.activity_tollgate_finish->history_max_score, total);  // A loss keeps the best.
}

/// The ways out of the ladder's finish: its leave, its close and the back key.
class LadderFinish : public LadderPlay, public testing::WithParamInterface<std::string_view> {};

// The easy line-up with Garrick put in: the tips list the heroes above quality 3 before the fight, whose scene shows no
// bars; the finish adds up its four parts and marks the first score a record. Each way out of it leaves the battle for
// the ladder, since the finish alone hidden would leave the player on the ended battle's field.
TEST_P(LadderFinish, AHeroAboveTheQualityIsToldBeforeTheFightWhoseFinishAddsUpItsScoreAndLeadsHome) {
  ReachHome();
  sandbox::Roads::OpenPeriodActivity(*this, kLadderFestival);
  Tap("activity_tiaozhan");
  const Ref<ActiveTollgateMainPanel> ladder = WaitForPanel<ActiveTollgateMainPanel>();
  WaitUntil("the three lists", [&] { return ListOf(1) && ListOf(2) && ListOf(3); });
  RunFor(0.5);
  const Weak<List> stages = ladder->FindChild<List>("stage_info/scroll_rect_stage/content");
  ASSERT_GT(stages->ItemCount(), 0);
  EXPECT_EQ(mygui_ext::GetData(stages->GetItem(0)).As<TollgateItem>()->status, TollgateItem::STATUS_OPEN);
  Tap(mygui_ext::FindChild(stages->GetItem(0), "stage"));
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor shown", [&] { return editor->Visible(); });
  EXPECT_EQ(editor->ZhenrongView->Wanfaid, 9);
  sandbox::Roads::PutHeroInLineup(*this, editor, kGarrick);
  sandbox.game.RecordRequests();
  Tap(editor->FindChild("btn2"));  // The fight button with its stamina.

  const Ref<ActiveTollgateTipsPanel> tips = WaitForPanel<ActiveTollgateTipsPanel>();
  WaitUntil("the tips shown", [&] { return tips->Visible(); });
  ASSERT_FALSE(tips->heroInfos.empty());
  bool told = false;
  for (const Ref<ZhenRongHeroInfo>& place : tips->heroInfos) {
    EXPECT_GT(place->ch_hero->qualityinfo()->quality, kEasyQuality);
    told = told || place->ch_hero->ch_heroid() == kGarrick;
  }
  EXPECT_TRUE(told);
  EXPECT_EQ(tips->FindChild<List>("condition_info/hero_list")->ItemCount(), tips->heroInfos.size());
  EXPECT_TRUE(sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty());  // Not before the tips' answer.

  sandbox::SeedFights(kWinningSeed);
  Tap(tips->FindChild("btn_countiune"));
  WaitUntil("the ladder's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  EXPECT_EQ(PluginMM::scene->model->SceneBase->scene_sort_id, ActiveTollgateControl::kSceneSort);
  EXPECT_EQ(sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().size(), 1);
  EXPECT_EQ(PluginMM::mainUI->mainui_panel->cur_mode(), MainUIMode::None);  // Home's bars stay away.
  ASSERT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);

  const Ref<ActiveTollgateFinishPanel> finish = WaitForPanel<ActiveTollgateFinishPanel>();
  WaitUntil("the finish shown", [&] { return finish->Visible(); });
  const auto& score = *PluginMM::tollgate->model->finish_info->activity_tollgate_finish;
  ASSERT_EQ(score.can_get_score, 1);
  EXPECT_TRUE(finish->FindChild("title_win")->IsActiveSelf());
  EXPECT_EQ(finish->GetText("item_result/score/score"),
            ToText(score.hurt_score + score.time_score + score.combo_score + score.left_hp_score));
  EXPECT_TRUE(finish->FindChild("item_result/score/icon_new_record")->IsActiveSelf());
  // The won stage's rewards fill the box that a win shows: it stood empty.
  EXPECT_TRUE(finish->FindChild("content")->IsActiveSelf());
  const auto& rewards = PluginMM::tollgate->model->finish_info->reward_equips_ex;
  ASSERT_TRUE(rewards);
  EXPECT_FALSE(rewards->empty());
  EXPECT_EQ(finish->FindChild<List>("content/rewards/list")->ItemCount(), rewards->size());

  if (GetParam() == "back") PressBack();
  else Tap(finish->FindChild(GetParam()));
  WaitUntil("the ladder again", [&] {
    const Ref<ActiveTollgateMainPanel> again = UIManager::FindPanel<ActiveTollgateMainPanel>();
    return again && again != ladder && again->Visible() && again->Tag() == "tiaozhan";
  });
  EXPECT_EQ(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_NORMAL_MCITY);
}
// With a stage of the easy ladder fought before, the ladder shows the rank and score it closed on as the next won stage
// brings the player back, and turns them into the new ones a second later, once.
TEST_F(LadderPlay, BackFromAFightTheLadderShowsTheOldRankAndScoreBeforeTheNew) {
  ReachHome();
  WinTheEasyStages(1);
  const Ref<ActiveTollgateMainPanel> ladder = OpenLadder();
  const int old_score = ListOf(1)->my_value;
  ASSERT_GT(old_score, 0);
  const auto score = [](const Ref<ActiveTollgateMainPanel>& panel) {
    return mygui_ext::GetText(panel->FindChild("my_info/content/Text2/number"));
  };
  const auto rank = [](const Ref<ActiveTollgateMainPanel>& panel) {
    return mygui_ext::GetText(panel->FindChild("my_info/content/Text1/number"));
  };
  EXPECT_EQ(score(ladder), ToText(old_score));
  const std::string old_rank = rank(ladder);

  const Ref<ActiveTollgateFinishPanel> finish = WinTheOpenStage(ladder);
  ASSERT_TRUE(finish);
  Tap(finish->FindChild("btn_leave"));
  Ref<ActiveTollgateMainPanel> again;
  WaitUntil("the change begun", [&] {
    again = UIManager::FindPanel<ActiveTollgateMainPanel>();
    return again && again != ladder && again->Visible() && !PluginMM::tollgate->model->finish_info;
  });
  EXPECT_EQ(score(again), ToText(old_score));
  EXPECT_EQ(rank(again), old_rank);
  const B2C_ACTIVITY_TOLLGATE_LIST& now = *ListOf(1);
  ASSERT_GT(now.my_value, old_score);
  WaitUntil("the new score", [&] { return score(again) == ToText(now.my_value); }, 3);
  EXPECT_EQ(rank(again),
            PluginMM::active_tollgate->GetRankTitle(kLadderFestival, 1, now.my_rank_id, now.total_player_num));
  RunFor(2.5);
  EXPECT_EQ(score(again), ToText(now.my_value));
}

// The unattended player, as after an outage that fell on the fight, leaves the finish, which blocks nothing below it,
// by its way back, not the fight again beside it, and reaches home.
TEST_F(LadderPlay, TheUnattendedPlayerLeavesTheFinishByItsWayBackToHome) {
  ReachHome();
  ASSERT_TRUE(WinTheOpenStage(OpenLadder()));
  sandbox::Player player;
  player.ReachHomeOrBoard();
  EXPECT_TRUE(IsHome()) << "home, not the board of a fight again";
}

// With the easy stages passed, the reward tab offers the pass reward alone, whose claim brings its reward window and
// greys it; its button glowing until then; no rank row offers a claim while the ladder runs, the player's own marked
// all the same.
TEST_F(LadderPlay, ThePassRewardIsClaimedFromItsRowAndNoRankRowOffersAClaimWhileTheLadderRuns) {
  ReachHome();
  WinTheEasyStages();
  const Ref<ActiveTollgateMainPanel> ladder = OpenLadder();
  Tap(ladder->FindChild("bottom/menu_group/btn_reward"));
  WaitUntil("the reward tab", [&] { return ladder->FindChild("reward_info")->IsActiveSelf(); });
  RunFor(0.5);
  const Weak<List> rows = ladder->FindChild<List>("reward_info/scroll_rect_info/content/jifen_info");
  ASSERT_GT(rows->ItemCount(), 1);
  const auto node = [&](int row, std::string_view name) { return mygui_ext::FindChild(rows->GetItem(row), name); };
  int own = 0;
  for (int i = 1; i < rows->ItemCount(); ++i) {
    EXPECT_FALSE(node(i, "btn_get")->IsActiveSelf()) << i;
    own += node(i, "location")->IsActiveSelf() ? 1 : 0;
  }
  EXPECT_EQ(own, 1);
  ASSERT_TRUE(node(0, "btn_get")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(node(0, "btn_get/Text")), Lang::GetString("period_act_tollgate_btn_get"));
  const auto glows = [&] { return node(0, "btn_get")->GetComponentsInChildren<ParticalInstance>().size(); };
  EXPECT_EQ(glows(), 1);

  sandbox.game.RecordRequests();
  Tap(node(0, "btn_get"));
  const Ref<CommonRewardPanel> reward = WaitForPanel<CommonRewardPanel>();
  const auto claims = sandbox.game.Requests<C2B_ACTIVITY_TOLLGATE_GET_AWARD>();
  ASSERT_EQ(claims.size(), 1);
  EXPECT_EQ(claims[0]->difficult, 1);
  EXPECT_EQ(claims[0]->activity_id, kLadderFestival);
  EXPECT_EQ(claims[0]->award_sort, AWARD_SORT_PASS);
  WaitUntil("the reward shown", [&] { return reward->Visible(); });
  PressBack();
  WaitUntil("the claimed row", [&] {
    return rows->ItemCount() > 0 &&
           mygui_ext::GetText(node(0, "btn_get/Text")) == Lang::GetString("period_act_tollgate_btn_hasget");
  });
  EXPECT_EQ(glows(), 0);
  Tap(node(0, "btn_get"));
  RunFor(0.5);
  EXPECT_EQ(sandbox.game.Requests<C2B_ACTIVITY_TOLLGATE_GET_AWARD>().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, LadderFinish, testing::Values("btn_leave", "btn_exit", "back"), [](const auto& info) {
  return std::string(info.param == "back" ? "BackKey" : info.param == "btn_exit" ? "Close" : "Leave");
});

}  // namespace
}  // namespace dravik
