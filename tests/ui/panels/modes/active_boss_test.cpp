#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/activities/activity.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/boss/active/active_boss_control.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/panels/active_boss_finish_panel.h"
#include "features/boss/active/panels/active_boss_hp_panel.h"
#include "features/boss/active/panels/active_boss_killer_panel.h"
#include "features/boss/active/panels/active_boss_main_panel.h"
#include "features/boss/active/panels/active_boss_result_panel.h"
#include "features/boss/active/panels/active_boss_star_change_panel.h"
#include "features/boss/active/panels/active_boss_top_list_panel.h"
#include "features/boss/active/panels/active_boss_top_list_tip_panel.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/world_boss_model.h"
#include "features/hero/hero_id_level.h"
#include "features/mail/mail_box_control.h"
#include "features/role/counter_model.h"
#include "features/role/other/view_character_messages.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/counters.h"
#include "net/records/reward.h"
#include "platform/host/screen.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/game_server.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/modes/active_boss_samples.h"
#include "tests/ui/panels/modes/world_boss_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using namespace PackWorldBossActive;

constexpr int32_t kGradeA = 3;

/// A fight of difficulty 2 worth 1,200 points, with the bonus reached unless `missed`.
void SampleActiveBossFinish(int64_t hp, bool missed = false) {
  PluginMM::active_boss->model->finish_info.Set(kSampleActivity, Make<B2C_WORLD_BOSS_ACTIVE_FINISH>([&](auto& r) {
    r.hp = hp;
    r.max_hp = 1'600'000;
    r.harm = 61000;
    r.boss_id = 30312;
    r.active_id = kSampleActivity;
    r.difficulty = 2;
    if (hp == 0) r.killer_nick = "Kestrel";
    r.active_result = Make<WorldBossActiveFinish>([&](auto& f) {
      f.round = 8;
      f.max_round = 10;
      f.round_point = 200;
      f.perfect_point = 100;
      f.max_combo = 5;
      f.combo_point = 150;
      f.harm_point = 610;
      f.killer_point = hp == 0 ? 500 : 0;
      f.total_point = 1200;
      f.new_rank = 2;
      f.total_player_num = 40;
    });
    r.hero_addi = Make<WorldBossActiveHeroAddi>([&](auto& a) {
      a.hero_ids = Array<int32_t>{10102, 10104};
      a.reach_hero_ids = missed ? Array<int32_t>{} : Array<int32_t>{10102};
      a.perc = 120;
    });
  }));
}

void SampleAll() {
  SampleActivity();
  SampleActiveBosses();
  SampleActiveBoard(1);
  SampleActiveBoard(2, 14, 40, kGradeA, 1400);  // 32.5 per cent ahead: A of the scale's 30, 60, 80, 100
}

/// The day's rank tip has shown today.
void TipShownToday() { MyPlayerPrefs::SetLong(ActiveBossMainPanel::kOpenStamp, TimeUtils::GetServerTimeSec()); }

PANEL_ROW(ActiveBossMainPanel) {
  Panels::WaitForModels({12101});
  SampleAll();
  TipShownToday();
  return ActiveBossMainPanel::ShowPanel(kSampleActivity, 1);
}

PANEL_ROW(ActiveBossMainPanel_BeforeStart) {
  Panels::WaitForModels({12102});
  TipShownToday();
  SampleActivity(true);
  SampleActiveBosses();
  return ActiveBossMainPanel::ShowPanel(kSampleActivity, 2);
}

// Each difficulty's boss opens its tips from the boss's button, with the boss's own portrait.
// Before the boss function starts, which no sample activity waits for, the window counts down to it, lists the heroes
// that suit the boss in the board's place and greys the challenge; as the countdown ends it turns to the running
// window.
TEST_F(Panels, ActiveBossMainPanel_BeforeItsStartTheBossCountsDownListsItsHeroesAndThenOpens) {
  TipShownToday();
  SampleActivity(true);
  SampleActiveBosses();
  const Ref<PackActive::ActiveList>& activity = (*PluginMM::period_activity->model->ActiveList)[0];
  activity->start_time = TimeUtils::GetServerTimeSec() + 2;
  const Ref<ActiveBossMainPanel> panel = ActiveBossMainPanel::ShowPanel(kSampleActivity, 2);
  WaitUntilShown(panel);
  EXPECT_TRUE(panel->FindChild("jisha_info/tips_info")->IsActiveSelf());
  EXPECT_FALSE(panel->FindChild("jisha_info/scroll_rect_info")->IsActiveSelf());
  EXPECT_TRUE(panel->FindChild("monster_info/time_info/tips")->IsActiveSelf());
  const Ref<entity::MonsterBase> boss = DB::MonsterBaseMap[30312];
  EXPECT_EQ(panel->GetText("jisha_info/tips_info/scroll_rect_text/Text"), boss->boss_tip);
  EXPECT_EQ(panel->FindChild<List>("jisha_info/tips_info/hero_info/hero_list")->ItemCount(), boss->relate_heros.size());
  EXPECT_EQ(panel->GetText("monster_info/jisha_player/Text"),
            Lang::GetString("period_act_boss_toplist_time_left",
                            LangUtils::GetTimeStr(*activity->start_time - TimeUtils::GetServerTimeSec())));
  const auto grey = [&] {
    return panel->FindChild<Image>("bottom/btn_tiaozhan")->show_type() == GraphicShowType::Gray;
  };
  EXPECT_TRUE(grey());

  WaitUntil("the running window", [&] { return panel->FindChild("jisha_info/scroll_rect_info")->IsActiveSelf(); }, 5);
  EXPECT_FALSE(panel->FindChild("jisha_info/tips_info")->IsActiveSelf());
  EXPECT_FALSE(grey());
  const int64_t left = *activity->end_time - TimeUtils::GetServerTimeSec();
  EXPECT_EQ(panel->GetText("monster_info/jisha_player/Text"),
            Lang::GetString("period_act_boss_toplist_time", LangUtils::GetTimeStr(left)));
}

// A ranked hero that the tables lack is logged and left out of its row, and the rest of the window is drawn: the
// killer, the tickets and the countdown that follow the board.
TEST_F(Panels, ActiveBossMainPanel_ARankedHeroWithoutItsRowLeavesTheRestDrawn) {
  SampleAll();
  TipShownToday();
  const auto board = SampleActiveBoard(1);
  board->rank_list->rank_list_info->rank_list[0]->heros->hero_ids = Array<int32_t>{10101, 99999, 10103};
  sandbox.game.On<PackPointRank::C2B_GET_SCORE_RANK_INFO_NEW>(
      [board](sandbox::Session& session, const auto&) { session.Send(board); });
  const ExpectedErrors errors;
  const Ref<ActiveBossMainPanel> panel = ActiveBossMainPanel::ShowPanel(kSampleActivity, 1);
  WaitUntilShown(panel);
  RunFor(0.5);
  EXPECT_TRUE(errors.Has("Key not exist, key:99999"));
  const Ref<ActiveBossInfo> boss = PluginMM::active_boss->model->FindBoss(kSampleActivity, 1);
  EXPECT_EQ(panel->GetText("monster_info/jisha_player"), Lang::GetString("world_boss_killer", *boss->last_killer));
  EXPECT_EQ(panel->GetText("bottom/btn_tiaozhan/Text"), Lang::GetString("arena_main_tickets_ok"));
  EXPECT_TRUE(panel->IsTaskRuning("_UpdateTime"));
}

// The challenge reads "short" only while the tickets used equal the store: a count past it, whose tickets left stop
// at 0, still reads "ok".
TEST_F(Panels, ActiveBossMainPanel_TheChallengeReadsShortOnlyWhileTheCountEqualsTheStore) {
  for (const int32_t used : {1, 3, 4}) {
    SCOPED_TRACE(used);
    SampleAll();
    TipShownToday();
    PluginMM::conter->model->subcounters["3-7"]->count = used;
    const Ref<ActiveBossMainPanel> panel = ActiveBossMainPanel::ShowPanel(kSampleActivity, 1);
    WaitUntilShown(panel);
    EXPECT_EQ(panel->GetText("bottom/btn_tiaozhan/Text"),
              Lang::GetString(used == 3 ? "arena_main_tickets_short" : "arena_main_tickets_ok"));
    panel->Hide();
    WaitUntil("the page to close", [&] { return !panel->IsShow(); }, 5);
  }
}

// A boss that the tables lack, or a hero that suits it and that they lack, is logged by its id, and the rest of the
// window is drawn: the boss's hit points, and the suited heroes that the tables hold.
TEST_F(Panels, ActiveBossMainPanel_ARowThatTheTablesLackIsLoggedAndTheRestDrawn) {
  constexpr int32_t kBoss = 30312;
  const Ref<entity::MonsterBase> monster = DB::MonsterBaseMap[kBoss];
  const Array<int32_t> suited = monster->relate_heros;
  ASSERT_FALSE(suited.empty());
  struct Case {
    int32_t boss_id;
    Array<int32_t> relate_heros;  // The boss's suited heroes in place of its own; none keeps its own.
    int32_t lacking;              // The id logged.
    bool heroes_shown;
    int cells;
  };
  const Array<Case> cases = {
      {99999, {}, 99999, false, 0},
      {kBoss, {88888, suited[0]}, 88888, true, 1},
      {kBoss, {88888}, 88888, true, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.lacking);
    TipShownToday();
    SampleActivity(true);
    SampleActiveBosses();
    // The test's boss stays as it is set.
    sandbox.game.On(C2S::C2B_WORLD_BOSS_ACTIVE_INFO, [](auto&...) {});
    const Ref<ActiveBossInfo> boss = PluginMM::active_boss->model->FindBoss(kSampleActivity, 2);
    boss->boss_id = each.boss_id;
    monster->relate_heros = each.relate_heros.empty() ? suited : each.relate_heros;
    {
      const ExpectedErrors errors;
      const Ref<ActiveBossMainPanel> panel = ActiveBossMainPanel::ShowPanel(kSampleActivity, 2);
      WaitUntilShown(panel);
      RunFor(0.3);
      EXPECT_TRUE(errors.Has(Format("key:{0},", each.lacking)));
      for (const std::string& line : errors.Lines())
        EXPECT_NE(line.find(Format("key:{0},", each.lacking)), std::string::npos) << line;
      EXPECT_EQ(panel->GetText("monster_info/boss_hp_progress/Text"),
                Format("{0}/{1}", LangUtils::GetNumStr(*boss->hp), LangUtils::GetNumStr(*boss->max_hp)));
      EXPECT_EQ(panel->FindChild("jisha_info/tips_info/hero_info")->IsActiveSelf(), each.heroes_shown);
      EXPECT_EQ(panel->FindChild<List>("jisha_info/tips_info/hero_info/hero_list")->ItemCount(), each.cells);
      panel->Hide();
      RunFor(0.3);
    }
  }
  monster->relate_heros = suited;
}

// The day's stamp is kept whole past 2038: a stamp of today keeps the day's first choice from being made again.
TEST_F(Panels, ActiveBossMainPanel_TheDaysStampPast2038IsToday) {
  constexpr int64_t k2040Ms = 2'218'000'000'000;
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), k2040Ms, TimeUtils::server_timezone());
  Step(1);
  ASSERT_GT(TimeUtils::GetServerTimeSec(), std::numeric_limits<int32_t>::max());
  SampleActiveBoard(2, 4);
  TipShownToday();
  EXPECT_EQ(MyPlayerPrefs::GetLong(ActiveBossMainPanel::kOpenStamp), TimeUtils::GetServerTimeSec());
  EXPECT_EQ(New<ActiveBossMainPanel>(kSampleActivity, 0)->difficulty, 1) << "the stamp read as today";
}

TEST_F(Panels, ActiveBossMainPanel_EachBossOpensItsTips) {
  Panels::WaitForModels({12101, 12102, 12103});
  SampleAll();
  TipShownToday();
  for (int32_t difficulty = 1; difficulty <= 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    const Ref<ActiveBossMainPanel> page = ActiveBossMainPanel::ShowPanel(kSampleActivity, difficulty);
    WaitUntilShown(page);
    Tap(page->FindChild("monster_info/btn_tips"));
    const Ref<WorldBossTipPanel> tips = WaitForPanel<WorldBossTipPanel>();
    EXPECT_EQ(tips->monster_id, 30310 + difficulty);
    WaitUntilShown(tips);
    if (WantsPictures()) Screenshot(Format("WorldBossTipPanel_{0}", tips->monster_id));
    tips->Hide();
    page->Hide();
    WaitUntil("the page to close", [&] { return !page->IsShow(); }, 5);
  }
}

PANEL_ROW(ActiveBossHpPanel) {
  SampleActiveBosses();
  return ActiveBossHpPanel::ShowPanel(0);
}

PANEL_ROW(ActiveBossKillerPanel) {
  PluginMM::active_boss->model->killer_info.Set(kSampleActivity,
                                                Array{Make<B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO>([](auto& r) {
    r.active_id = kSampleActivity;
    r.difficulty = 2;
    r.killers = Array{Make<KillerInfo>([](auto& k) {
      k.nick = "Kestrel";
      k.gang_title = "Ember Pact";
      k.timestamp = 1767000000 + 7 * 3600 + 5 * 60;
    })};
  })});
  return ShowNew<ActiveBossKillerPanel>(kSampleActivity, 2);
}

// The killers of the window's difficulty, each at the server's hour and minute of the kill; another difficulty's
// list, held beside it, is not this one's, and one without killers says there are none.
TEST_F(Panels, ActiveBossKillerPanel_ListsTheKillersOfItsDifficultyAtTheServersTimeOfDay) {
  const int64_t midnight =
      TimeUtils::GetServerTimeSecByDateTime(TimeUtils::GetStartTime(TimeUtils::GetServerTimeSec()));
  const auto killers = [&](int32_t difficulty, Array<Ref<KillerInfo>> list) {
    return Make<B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO>([&](auto& r) {
      r.active_id = kSampleActivity;
      r.difficulty = difficulty;
      r.killers = list;
    });
  };
  PluginMM::active_boss->model->killer_info.Set(
      kSampleActivity, Array{killers(1, Array<Ref<KillerInfo>>{}), killers(2, Array{Make<KillerInfo>([&](auto& k) {
    k.nick = "Kestrel";
    k.gang_title = "Ember Pact";
    k.timestamp = midnight + 7 * 3600 + 5 * 60;
  })})});
  const Ref<ActiveBossKillerPanel> second = ShowNew<ActiveBossKillerPanel>(kSampleActivity, 2);
  WaitUntilShown(second);
  EXPECT_FALSE(second->FindChild("no_info")->IsActiveSelf());
  const Weak<List> rows = second->FindChild<List>("toplist_info/scroll_rect_info/content");
  ASSERT_EQ(rows->ItemCount(), 1);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rows->GetItem(0), "title1")), "07:05");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rows->GetItem(0), "title2")), "Kestrel");
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(rows->GetItem(0), "title3")), "Ember Pact");
  second->Hide();
  const Ref<ActiveBossKillerPanel> first = ShowNew<ActiveBossKillerPanel>(kSampleActivity, 1);
  WaitUntilShown(first);
  EXPECT_TRUE(first->FindChild("no_info")->IsActiveSelf());
  EXPECT_FALSE(first->FindChild("toplist_info")->IsActiveSelf());
}

PANEL_ROW(ActiveBossFinishPanel) {
  SampleAll();
  SampleActiveBossFinish(400'000);
  return ActiveBossFinishPanel::ShowPanel(kSampleActivity, 2);
}

PANEL_ROW(ActiveBossFinishPanel_Missed) {
  SampleAll();
  SampleActiveBossFinish(0, true);
  return ActiveBossFinishPanel::ShowPanel(kSampleActivity, 2);
}

PANEL_ROW(ActiveBossFinishTipPanel) {
  SampleAll();
  return ActiveBossFinishTipPanel::ShowPanel(kSampleActivity, 2, 2, 1600, {});
}

PANEL_ROW(ActiveBossTopListPanel) {
  SampleAll();
  return ActiveBossTopListPanel::ShowPanel(kSampleActivity, 1);
}

PANEL_ROW(ActiveBossTopListTipPanel) {
  SampleAll();
  return ShowNew<ActiveBossTopListTipPanel>(kSampleActivity, 2);
}

PANEL_ROW(ActiveBossStarChangePanel) {
  SampleAll();
  return ActiveBossStarChangePanel::ShowPanel(kSampleActivity, 2);
}

/// The end reward of the sample activity's second difficulty: 2,600 points, rank 14 of 40, grade A.
Ref<PackReward::Reward> SampleEndReward() {
  return Make<PackReward::Reward>([](auto& r) {
    r.sort_id = 3;
    r.id = 41;
    r.title_id = 0;
    r.intro_id = 0;
    r.module_id = 15;
    r.status = 0;
    r.timestamp = 0;
    r.expire = 0;
    r.incomes = Make<PackReward::RewardContent>([](auto& i) {
      i.var1 = "7";
      i.var2 = "2600";
      i.var3 = "14";
      i.var4 = "40";
      i.var5 = "3";
      i.var6 = "2";
      i.equips = Array{Make<PackReward::RewardEquipItem>([](auto& e) {
        e.equip_id = 21011702;
        e.num = 200;
      })};
    });
  });
}

PANEL_ROW(ActiveBossResultPanel) {
  SampleAll();
  return ActiveBossResultPanel::ShowPanel(SampleEndReward());
}

// A grade of the scale that the table lacks is logged with its activity, difficulty and grade and shows its letter
// alone; the other grades keep their shares.
TEST_F(Panels, ActiveBossResultPanel_AGradeOfTheScaleWithoutItsRowIsLoggedAndTheRestDrawn) {
  SampleAll();
  for (const Ref<entity::PointRank>& row : DB::PointRankList) {
    if (row->activity_id == kSampleActivity && row->evaluate == 2) row->evaluate = 99;
  }
  const ExpectedErrors errors;
  const Ref<ActiveBossResultPanel> window = ActiveBossResultPanel::ShowPanel(SampleEndReward());
  WaitUntilShown(window);
  RunFor(0.2);
  EXPECT_EQ(errors.Count(), 1) << Join(errors.Lines(), "\n");
  EXPECT_TRUE(errors.Has(Format("activity {0} difficulty 2 has no point rank row of grade 2", kSampleActivity)))
      << Join(errors.Lines(), "\n");
  const char* shown[] = {"100% C", "B", "60% A", "30% S", "TOP 10 SS"};
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(window->GetText(Format("result_info/img_toplist_info/item{0}/text2", i)), shown[i - 1]) << i;
  EXPECT_EQ(window->GetText("player_info/info1/Text1"), "2600");
}

/// The control's requests, red dot and end reward, which open no window of the control's name, so they are no panel
/// rows.
class ActiveBossRules : public Panels {};

// The control asks for the boss of each activity whose start has passed, not of one that starts this second, and the
// boss's red dot counts the tickets only once the boss function has started; the end reward opens for its activity or
// for any, not for another.
TEST_F(ActiveBossRules, AsksForStartedBossesShowsTheDotOnceStartedAndOpensTheEndRewardOfItsActivity) {
  sandbox.game.RecordRequests();
  sandbox.game.On(C2S::C2B_WORLD_BOSS_ACTIVE_INFO, [](auto&...) {});
  const auto asked = [&] { return sandbox.game.Requests<C2B_WORLD_BOSS_ACTIVE_INFO>().size(); };
  SampleActivity(true);  // Two tickets left.
  const Ref<PackActive::ActiveList>& activity = (*PluginMM::period_activity->model->ActiveList)[0];
  activity->start_time = TimeUtils::GetServerTimeSec();
  PluginMM::period_activity->model->EventActivityUpdate.Invoke();
  RunFor(0.2);
  EXPECT_EQ(asked(), 0);
  activity->start_time = TimeUtils::GetServerTimeSec() + 60;
  EXPECT_EQ(PluginMM::active_boss->hasBossRedFlag(kSampleActivity), 0);
  activity->start_time = TimeUtils::GetServerTimeSec() - 1;
  EXPECT_EQ(PluginMM::active_boss->hasBossRedFlag(kSampleActivity), 2);
  PluginMM::period_activity->model->EventActivityUpdate.Invoke();
  WaitUntil("the boss asked", [&] { return asked() == 1; });
  EXPECT_EQ(sandbox.game.Requests<C2B_WORLD_BOSS_ACTIVE_INFO>()[0]->active_id, kSampleActivity);

  PluginMM::mailbox->model->otherRewardMap.Set(3U, Make<PackReward::M2C_REWARD_GET_OTHER>([](auto& r) {
    r.sort_id = 3U;
    r.reward = Array{SampleEndReward()};  // Of activity 7.
  }));
  EXPECT_FALSE(PluginMM::active_boss->CheckOldActiveReward(8));
  EXPECT_TRUE(PluginMM::active_boss->CheckOldActiveReward(kSampleActivity));
}

// The end reward's close claims it as its leave does, but its answer shows no items: only the leave asks for them.
TEST_F(Panels, ActiveBossResultPanel_ItsCloseClaimsWithoutShowingTheItemsWhichItsLeaveShows) {
  SampleAll();
  sandbox.game.RecordRequests();
  // The test answers the claims itself.
  sandbox.game.On(C2S::C2M_REWARD_FETCH_OTHER, [](auto&...) {});
  const auto claims = [&] { return sandbox.game.Requests<PackReward::C2M_REWARD_FETCH_OTHER>(); };
  for (const char* button : {"btn_exit", "btn_leave"}) {
    const Ref<PackReward::Reward> reward = SampleEndReward();
    const Ref<ActiveBossResultPanel> window = ActiveBossResultPanel::ShowPanel(reward);
    WaitUntilShown(window);
    const size_t claimed = claims().size();
    Tap(window->FindChild(button));
    WaitUntil("the claim", [&] { return claims().size() == claimed + 1; });
    EXPECT_EQ(claims().back()->id, *reward->id);
    OpcodeMap::DispatchProbuf(ToInt(PackReward::M2C_REWARD_FETCH_OTHER::kOpcode),
                              Make<PackReward::M2C_REWARD_FETCH_OTHER>([&](auto& r) {
      r.sort_id = *reward->sort_id;
      r.id = *reward->id;
    }));
    RunFor(0.5);
    const Ref<CommonRewardPanel> items = UIManager::FindPanel<CommonRewardPanel>();
    EXPECT_EQ(items && items->IsShow(), std::string_view(button) == "btn_leave") << button;
    EXPECT_FALSE(window->IsShow()) << button;
  }
}

class ActiveBossLooks : public Panels {};

/// The rank tip's marker climbs for 1.5 s of the device's clock from the bar's foot to the player's share, its icon
/// stepping up from C as it rises past 70 per cent of the bar, and ends on the server's grade with the rank's text: a
/// marker seen low and on "C" is on its way.
TEST_F(ActiveBossLooks, TheRankTipsMarkerClimbsFromCAndEndsOnTheGradeHeld) {
  SampleAll();
  const Ref<ActiveBossTopListTipPanel> tip = ShowNew<ActiveBossTopListTipPanel>(kSampleActivity, 2);
  WaitUntil("the tip shown", [&] { return tip->Visible(); });
  const Weak<SceneObject> bar = tip->FindChild("ranking_info/img_toplist_info/progress_bar");
  const Weak<SceneObject> marker = mygui_ext::FindChild(bar, "item");
  const Weak<SceneObject> text = mygui_ext::FindChild(marker, "content/text");
  const float height = bar->rectTransform()->Size().y;
  const auto icon = [&] { return mygui_ext::GetSpriteName(mygui_ext::FindChild<Image>(marker, "content/icon")); };
  // The sprite's name within its atlas.
  const auto grade = [](int32_t grade) {
    const std::string sprite = AtlasNameUtils::GetWorldBossEvaluate(grade);
    return sprite.substr(sprite.rfind('/') + 1);
  };
  const auto below = [&] { return -marker->rectTransform()->AnchoredPosition().y / height; };
  Array<std::string> icons;
  for (int wait = 0; wait < 100 && !text->IsActiveSelf(); ++wait) {
    if (icons.empty() || icons.back() != icon()) icons.push_back(icon());
    // Above 70 per cent of the bar the icon is still C's.
    if (below() > 0.7F) EXPECT_EQ(icon(), grade(1)) << below();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    RunFor(0.05);
  }
  ASSERT_TRUE(text->IsActiveSelf());
  EXPECT_EQ(icons.front(), grade(1));
  EXPECT_NEAR(below(), 0.325F, 0.01F);
  EXPECT_EQ(icon(), grade(kGradeA));
  EXPECT_EQ(mygui_ext::GetText(text), ActiveBossControl::GetRankStr(14, 40));
}

/// A player without a grade, as before the first points, ends the rank tip's climb with the rank's text and no grade's
/// picture, where the grade's empty name drew a blank square.
TEST_F(ActiveBossLooks, WithoutAGradeTheRankTipsMarkerEndsWithoutAPicture) {
  SampleAll();
  PluginMM::active_boss->GetRankInfo(kSampleActivity, 2)->rank_mark = 0;
  const Ref<ActiveBossTopListTipPanel> tip = ShowNew<ActiveBossTopListTipPanel>(kSampleActivity, 2);
  WaitUntil("the tip shown", [&] { return tip->Visible(); });
  const Weak<SceneObject> marker = tip->FindChild("ranking_info/img_toplist_info/progress_bar/item");
  const Weak<SceneObject> text = mygui_ext::FindChild(marker, "content/text");
  // The climb keeps the device's clock.
  for (int wait = 0; wait < 100 && !text->IsActiveSelf(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    RunFor(0.05);
  }
  ASSERT_TRUE(text->IsActiveSelf());
  EXPECT_FALSE(mygui_ext::FindChild(marker, "content/icon")->IsActiveSelf());
}

/// A reply that counts no ranked players gives every share of them as nought: the rank's text, and the climb that the
/// finish keeps for the day's tip.
TEST_F(ActiveBossLooks, WithNoPlayersCountedEveryShareOfThemIsNought) {
  EXPECT_EQ(ActiveBossControl::GetRankStr(15, 0), Lang::GetString("period_act_boss_rank", "0.0%"));
  EXPECT_EQ(ActiveBossControl::GetRankStr(15, 40), Lang::GetString("period_act_boss_rank", "35.0%"));
  SampleAll();
  SampleActiveBossFinish(400'000);
  PluginMM::active_boss->model->FindFinish(kSampleActivity)->active_result->total_player_num = 0;
  const Ref<ActiveBossFinishPanel> finish = ActiveBossFinishPanel::ShowPanel(kSampleActivity, 2);
  WaitUntilShown(finish);
  // Rank 14 before, 2 now: a climb of twelve places among none.
  EXPECT_EQ(PluginMM::active_boss->addrankrecord.at(ActiveBossControl::GetRecordKey(kSampleActivity, 2)), 0.0F);
}

/// Points past the last level of the activity's rewards leave the finish's bar no span to fill: it stands full,
/// without its count.
TEST_F(ActiveBossLooks, PastTheLastLevelTheFinishsBarStandsFullWithoutItsCount) {
  SampleAll();
  SampleActiveBossFinish(400'000);  // 1,400 held and 1,200 more, past the last level's 1,500
  const Ref<ActiveBossFinishPanel> finish = ActiveBossFinishPanel::ShowPanel(kSampleActivity, 2);
  WaitUntilShown(finish);
  EXPECT_FLOAT_EQ(finish->FindChild<ClipSlider>("item4/jifen_info/progress_bar")->GetValue(), 1.0F);
  EXPECT_FALSE(finish->FindChild("item4/jifen_info/icon_jifen/text1")->IsActiveSelf());
}

/// A finish pushed without its result has no lines to show: the window stays as it was loaded, its fight again does
/// nothing, and each is logged, where the window stopped half-drawn and the tap failed again.
TEST_F(Panels, ActiveBossFinishPanel_WithoutItsResultStaysAsLoadedAndItsFightAgainSendsNothing) {
  sandbox.game.RecordRequests();
  SampleAll();
  SampleActiveBossFinish(400'000);
  PluginMM::active_boss->model->FindFinish(kSampleActivity)->active_result = nullptr;
  const ExpectedErrors errors;
  const Ref<ActiveBossFinishPanel> finish = ActiveBossFinishPanel::ShowPanel(kSampleActivity, 2);
  WaitUntilShown(finish);
  RunFor(0.6);
  EXPECT_EQ(finish->FindChild<List>("item1/info_list")->ItemCount(), 0);
  Tap(finish->FindChild("btn_group/btn_play"));
  RunFor(0.5);
  EXPECT_TRUE(sandbox.game.Requests<C2M_WORLD_BOSS_ACTIVE_ENTRY>().empty());
  EXPECT_FALSE(UIManager::FindPanel<ActiveBossFinishTipPanel>());
  ASSERT_EQ(errors.Count(), 2);
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("has no result"), std::string::npos) << line;
}

/// The fight again goes on to the battle, or to the new star's tip before it, whenever the tickets' store differs from
/// their count, a count past the store too; only a count equal to it offers the ticket.
TEST_F(Panels, ActiveBossFinishPanel_TheFightAgainGoesOnWhileTheCounterDiffers) {
  std::atomic<int> entries = 0;
  sandbox.game.On<C2M_WORLD_BOSS_ACTIVE_ENTRY>(
      [&](sandbox::Session& /*session*/, const Ref<C2M_WORLD_BOSS_ACTIVE_ENTRY>& /*request*/) { ++entries; });
  for (const int32_t used : {1, 4, 3}) {
    SampleAll();
    SampleActiveBossFinish(400'000);
    PluginMM::conter->model->subcounters["3-7"]->count = used;
    const Ref<ActiveBossFinishPanel> finish = ActiveBossFinishPanel::ShowPanel(kSampleActivity, 2);
    WaitUntilShown(finish);
    const int before = entries.load();
    Tap(finish->FindChild("btn_group/btn_play"));
    RunFor(0.5);
    const Ref<ActiveBossFinishTipPanel> tip = UIManager::FindPanel<ActiveBossFinishTipPanel>();
    const bool goes_on = entries.load() > before || (tip && tip->Visible());
    EXPECT_EQ(goes_on, used != 3) << used;
    if (tip) tip->Hide();
    finish->Hide();
    RunFor(0.1);
  }
}

/// A points reward written flat, {item, count} in place of {{item, count}}, names no item: the progress shows no icon
/// for it and the rest of the finish is drawn and revealed, where the window stopped before its tickets and its lines.
TEST_F(Panels, ActiveBossFinishPanel_AFlatPointsRewardLeavesTheRestDrawn) {
  SampleActivity();
  SampleActiveBosses();
  SampleActiveBoard(2, 14, 40, kGradeA, 50);  // 50 points: the next reward is the first level's
  SampleActiveBossFinish(400'000);
  for (const auto& row : DB::ScoreAwardList) {
    if (row->activity_id != kSampleActivity || row->award_level != 1) continue;
    row->normal_awards = Value::ListOf({21010115, 5}).AsList();
    row->month_card_plus_awards = Value::ListOf({21010346, 10}).AsList();
  }
  const ExpectedErrors errors;
  const Ref<ActiveBossFinishPanel> finish = ActiveBossFinishPanel::ShowPanel(kSampleActivity, 2);
  WaitUntilShown(finish);
  EXPECT_EQ(finish->GetText("btn_group/btn_play/Text"), Lang::GetString("period_act_boss_refight", 2));
  EXPECT_FALSE(mygui_ext::GetData(finish->FindChild("item4/jifen_info/icon")).As<entity::EquipBase>());
  const Weak<List> lines = finish->FindChild<List>("item1/info_list");
  ASSERT_EQ(lines->ItemCount(), 4);
  WaitUntil("the first line revealed", [&] { return mygui_ext::FindChild(lines->GetItem(0), "info")->IsActiveSelf(); });
  EXPECT_TRUE(errors.Has("names no item"));
  for (const std::string& line : errors.Lines()) EXPECT_NE(line.find("names no item"), std::string::npos) << line;
}

/// The bar's kill banner names the killer, and a second later hides and opens the finish of the killing fight's
/// difficulty.
TEST_F(Panels, ActiveBossHpPanel_TheKillBannerNamesTheKillerAndOpensTheFinishASecondLater) {
  SampleActivity();
  SampleActiveBosses();
  SampleActiveBoard(2, 14, 40, kGradeA, 50);
  const Ref<ActiveBossHpPanel> hud = ActiveBossHpPanel::ShowPanel(0);
  WaitUntilShown(hud);
  EXPECT_FALSE(hud->FindChild("taofa_sucess")->IsActiveSelf());
  EXPECT_EQ(hud->GetText("progress_bar/value1"), LangUtils::GetNumStr(400'000));
  EXPECT_EQ(hud->GetText("progress_bar/turn_info/player_info"), "0");
  hud->SetRoleHarm(5200);
  EXPECT_EQ(hud->GetText("progress_bar/turn_info/player_info"), "5200");
  SampleActiveBossFinish(0);
  const auto record = PluginMM::active_boss->model->FindFinish(kSampleActivity);
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(record->kOpcode), record);
  RunFor(0.1);
  EXPECT_TRUE(hud->FindChild("taofa_sucess")->IsActiveSelf());
  EXPECT_EQ(hud->GetText("taofa_sucess/item/Text"), Lang::GetString("world_boss_finish_end", "Kestrel"));
  EXPECT_FALSE(UIManager::FindPanel<ActiveBossFinishPanel>());
  RunFor(1.2);
  EXPECT_FALSE(hud->FindChild("taofa_sucess")->IsActiveSelf());
  WaitUntil("the finish", [] { return UIManager::FindPanel<ActiveBossFinishPanel>() != nullptr; }, 3);
  EXPECT_EQ(UIManager::FindPanel<ActiveBossFinishPanel>()->difficulty, 2);
}

/// A tier's reward of an item alone counts one, as every reward list reads it, and an entry that names no item is
/// logged and left out: the grade view draws the rest, where it stopped before the tier's rewards and the time.
TEST_F(Panels, ActiveBossTopListPanel_ATierRewardOfAnItemAloneCountsOneAndOneOfNoItemIsLeftOut) {
  SampleAll();
  ActiveBossControl::TiersOf(kSampleActivity, 1)[0]->rewards =
      Value::ListOf({Value::ListOf({21011702}), Value::ListOf({})}).AsList();
  const ExpectedErrors errors;
  const Ref<ActiveBossTopListPanel> panel = ActiveBossTopListPanel::ShowPanel(kSampleActivity, 1);
  WaitUntilShown(panel);
  panel->FindChild<ToggleGroup>("tap_bar")->SelectItemByIndex(1);
  const Weak<List> tiers = panel->FindChild<List>("view_stack/appraise/scroll_rect_info/content/jifen_info");
  WaitUntil("the tiers", [&] { return tiers->ItemCount() == 7; });
  const Weak<List> rewards = mygui_ext::FindChild<List>(tiers->GetItem(0), "item_group");
  WaitUntil("the rewards", [&] { return rewards->ItemCount() == 1; });
  const auto item = mygui_ext::GetData(rewards->GetItem(0)).As<entity::EquipItem>();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->equip_id, 21011702);
  EXPECT_EQ(item->stack_num, 1);
  EXPECT_FALSE(panel->GetText("view_stack/appraise/time_info/Text").empty());
  ASSERT_EQ(errors.Count(), 1);
  EXPECT_TRUE(errors.Has("names no item"));
}

/// Every object under the node, itself included.
void Collect(const Weak<SceneObject>& node, std::set<SceneObject*>& into) {
  into.insert(node.get());
  for (const Ref<SceneObject>& child : node->Children()) Collect(child, into);
}

/// A board of 100 players of five heroes each, drawn again on a change of tab, keeps its rows and hero cells: a
/// redraw builds nothing.
TEST_F(ActiveBossLooks, TheBoardsRedrawBuildsNoRowOrHeroCell) {
  SampleAll();
  const auto board = SampleActiveBoard(1);
  Array<Ref<PackPointRank::pointRankData>> rows;
  for (int32_t place = 1; place <= 100; ++place) {
    rows.push_back(Make<PackPointRank::pointRankData>([&](auto& e) {
      e.rank_id = place;
      e.ch_name = Format("Player {0}", place);
      e.unique_key = Format("roster_{0}", place);
      e.value = 10000 - place;
      e.heros = Make<PackWorldBoss::Heros>([](auto& h) {
        h.hero_ids = Array<int32_t>{10101, 10102, 10103, 10104, 10105};
        h.hero_lvs = Array<int32_t>{40, 38, 36, 34, 32};
        h.ch_hero_ids = Array<int32_t>{};
      });
    }));
  }
  board->rank_list->rank_list_info->rank_list = rows;
  const Ref<ActiveBossTopListPanel> panel = ActiveBossTopListPanel::ShowPanel(kSampleActivity, 1);
  WaitUntilShown(panel);
  const Weak<SceneObject> content = panel->FindChild("view_stack/toplist/scroll_rect_info/content");
  std::set<SceneObject*> before;
  Collect(content, before);
  ASSERT_GT(before.size(), 100U * 5);
  // A tap, as only a tap tells the view of the change.
  Tap(panel->FindChild("view_stack/toplist/tap_group/level2"));
  RunFor(0.2);
  ASSERT_EQ(panel->difficult, 2);
  Tap(panel->FindChild("view_stack/toplist/tap_group/level1"));
  RunFor(0.2);
  std::set<SceneObject*> after;
  Collect(content, after);
  EXPECT_EQ(after, before);
}

/// The grade view titles each tier by its places or its share and marks the player's: at grade SS the tier whose places
/// hold the rank, below it the tier of the grade. A tier's rewards show the heaviest first, a change of its difficulty
/// is the window's too, and the time is the activity's end.
TEST_F(ActiveBossLooks, TheGradeViewMarksThePlayersTierByPlaceAtTheTopGradeAndByGradeBelowIt) {
  SampleAll();  // Difficulty 1: rank 4, grade SS; difficulty 2: rank 14, grade A.
  // The first tier's rewards the lighter first: they show by weight, the heaviest first.
  const ValueList& rewards = ActiveBossControl::TiersOf(kSampleActivity, 1)[0]->rewards;
  std::swap((*rewards)[0], (*rewards)[1]);
  const int32_t heaviest = ConvertUtils::ToInt((*rewards)[1][0].ToString());
  const Ref<ActiveBossTopListPanel> panel = ActiveBossTopListPanel::ShowPanel(kSampleActivity, 1);
  WaitUntilShown(panel);
  panel->FindChild<ToggleGroup>("tap_bar")->SelectItemByIndex(1);
  const Weak<List> tiers = panel->FindChild<List>("view_stack/appraise/scroll_rect_info/content/jifen_info");
  WaitUntil("the tiers", [&] { return tiers->ItemCount() == 7; });
  const auto marked = [&] {
    Array<int> rows;
    for (int i = 0; i < tiers->ItemCount(); ++i) {
      if (mygui_ext::FindChild(tiers->GetItem(i), "location")->IsActiveSelf()) rows.push_back(i);
    }
    return rows;
  };
  const auto title = [&](int i) { return mygui_ext::GetText(mygui_ext::FindChild(tiers->GetItem(i), "title1")); };
  EXPECT_EQ(title(0), "1st");
  EXPECT_EQ(title(1), "2nd~3rd");
  EXPECT_EQ(title(2), "4th~10th");
  EXPECT_EQ(title(3), "30%");
  EXPECT_EQ(marked(), Array<int>{2});
  const Weak<List> first_rewards = mygui_ext::FindChild<List>(tiers->GetItem(0), "item_group");
  WaitUntil("the rewards", [&] { return first_rewards->ItemCount() == 2; });
  EXPECT_EQ(mygui_ext::GetData(first_rewards->GetItem(0)).As<entity::EquipItem>()->equip_id, heaviest);
  const int64_t left = *(*PluginMM::period_activity->model->ActiveList)[0]->end_time - TimeUtils::GetServerTimeSec();
  EXPECT_EQ(panel->GetText("view_stack/appraise/time_info/Text"),
            Lang::GetString("period_act_boss_toplist_time", LangUtils::GetTimeStr(left)));

  Tap(panel->FindChild("view_stack/appraise/tap_group/level2"));
  RunFor(0.1);
  EXPECT_EQ(marked(), Array<int>{4});  // The first tier of grade A.
  EXPECT_EQ(panel->difficult, 2);
}

/// The first row of a board shows a line-up of five heroes, each within the row: the fifth ran past the row's right
/// edge and the board cut it, on every screen, both on the boss's page and in the rankings.
TEST_F(ActiveBossLooks, ARowsFiveHeroesLieWithinTheRow) {
  const auto five = [](const Ref<PackPointRank::B2C_GET_SCORE_RANK_INFO_NEW>& board) {
    const auto& heroes = board->rank_list->rank_list_info->rank_list[0]->heros;
    heroes->hero_ids = Array<int32_t>{10101, 10102, 10103, 10104, 10105};
    heroes->hero_lvs = Array<int32_t>{40, 38, 36, 34, 32};
  };
  const auto check = [](const Weak<List>& list, const std::string& where) {
    WaitUntil("the board of " + where, [&] { return list->GetFirstItem() != nullptr; });
    Step(2);
    const Weak<SceneObject> row = list->GetFirstItem();
    const Weak<SceneObject> heroes = mygui_ext::FindChild(row, "hero_list");
    ASSERT_TRUE(heroes) << where;
    int shown = 0;
    for (const auto& hero : heroes->Children()) {
      if (!hero->IsActiveSelf()) continue;
      ++shown;
      EXPECT_TRUE(LiesWithin(ScreenRect(*hero), ScreenRect(*row))) << where << ", hero " << shown;
      EXPECT_TRUE(UncutByMasks(*hero)) << where << ", hero " << shown;
    }
    EXPECT_EQ(shown, 5) << where;
  };
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    Screen::SetResolution(width, height);
    SampleAll();
    five(SampleActiveBoard(1));
    TipShownToday();
    const Ref<ActiveBossMainPanel> page = ActiveBossMainPanel::ShowPanel(kSampleActivity, 1);
    WaitUntilShown(page);
    check(page->FindChild<List>("jisha_info/scroll_rect_info/content"), "the boss's page at " + shape);
    if (WantsPictures()) Screenshot(Format("ActiveBossMainPanel_FiveHeroes_{0}", shape));
    page->Hide();
    RunFor(0.2);
    const Ref<ActiveBossTopListPanel> rankings = ActiveBossTopListPanel::ShowPanel(kSampleActivity, 1);
    WaitUntilShown(rankings);
    check(rankings->FindChild<List>("view_stack/toplist/scroll_rect_info/content"), "the rankings at " + shape);
    if (WantsPictures()) Screenshot(Format("ActiveBossTopListPanel_FiveHeroes_{0}", shape));
    rankings->Hide();
    RunFor(0.2);
  }
}

// The star rows were wider than their list's view, which cut the player's head at the right, and the head's bar hung
// below its row, over the next one: on every screen each row lies whole within the view, and the head, every drawn
// piece of it, within its row. The head shows no level, and so no empty round box for one.
TEST_F(Panels, ActiveBossStarChangePanel_ThePlayersHeadLiesWithinItsRow) {
  SampleAll();
  for (const auto& [width, height] : kScreenShapes) {
    const std::string shape = Format("{0}x{1}", width, height);
    Screen::SetResolution(width, height);
    const auto panel = Cast<MyPanel2>(ActiveBossStarChangePanel::ShowPanel(kSampleActivity, 2));
    WaitUntilShown(panel);
    const Weak<List> rows = panel->FindChild<List>("item_list");
    ASSERT_TRUE(rows) << shape;
    int heads = 0;
    for (int i = 0; i < rows->ItemCount(); ++i) {
      const Weak<SceneObject> row = rows->GetItem(i);
      EXPECT_TRUE(UncutByMasks(*row)) << shape << " row " << i;
      const Weak<SceneObject> head = mygui_ext::FindChild(row, "head_hero");
      if (!head->IsActiveInHierarchy()) continue;
      ++heads;
      for (const Weak<Image>& piece : head->GetComponentsInChildren<Image>()) {
        EXPECT_PRED2(LiesWithin, ScreenRect(*piece->sceneObject()), ScreenRect(*row))
            << shape << " row " << i << " " << piece->sceneObject()->name;
      }
      EXPECT_FALSE(mygui_ext::FindChild(head, "level_bg")->IsActiveInHierarchy()) << shape << " row " << i;
    }
    EXPECT_EQ(heads, 1) << shape;
    if (WantsPictures()) Screenshot("ActiveBossStarChangePanel_Rows_" + shape);
    panel->Hide();
    RunFor(0.3);
  }
}

/// A hero's head lies inside its player's row on the board: a tap on it is the hero's, and a tap elsewhere on the row
/// asks for the player.
TEST_F(ActiveBossLooks, AHerosHeadOnTheBoardIsTheHerosAndTheRestOfTheRowAsksForThePlayer) {
  using PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER;
  SampleAll();
  const Ref<ActiveBossTopListPanel> panel = ActiveBossTopListPanel::ShowPanel(kSampleActivity, 1);
  WaitUntilShown(panel);
  const Weak<List> board = panel->FindChild<List>("view_stack/toplist/scroll_rect_info/content");
  WaitUntil("the board", [&] { return board->GetFirstItem() != nullptr; });
  const Weak<SceneObject> row = board->GetFirstItem();
  const auto entry = mygui_ext::GetData(row).As<PackPointRank::pointRankData>();
  const Weak<SceneObject> hero = mygui_ext::FindChild<List>(row, "hero_list")->GetFirstItem();
  ASSERT_TRUE(entry && hero);
  sandbox.game.RecordRequests();
  Tap(hero);
  RunFor(0.3);
  EXPECT_TRUE(sandbox.game.Requests<C2B_CHARACTERS_VIEW_OTHER>().empty());
  Tap(row);
  WaitUntil("the player asked for", [&] { return !sandbox.game.Requests<C2B_CHARACTERS_VIEW_OTHER>().empty(); });
  EXPECT_EQ(sandbox.game.Requests<C2B_CHARACTERS_VIEW_OTHER>()[0]->unique_key.value_or(""), *entry->unique_key);
}

/// The levels of the heroes that a board's row shows, in the row's order.
Array<int32_t> ShownLevels(const Weak<SceneObject>& row) {
  Array<int32_t> levels;
  for (const auto& cell : mygui_ext::FindChild(row, "hero_list")->Children()) {
    if (!cell->IsActiveSelf()) continue;
    if (const auto hero = mygui_ext::GetData(cell).As<HeroIdLevel>()) levels.push_back(hero->level);
  }
  return levels;
}

/// A line-up that the activity boss's board sends without its levels shows no heroes, on the boss's page and in the
/// rankings, and heroes past a shorter list of levels show at level 0; the world boss's board shows the same line-up
/// without levels, at level 0.
TEST_F(ActiveBossLooks, ALineUpWithoutLevelsShowsNoHeroesOnTheActivityBossesBoardAndShowsThemOnTheWorldBosss) {
  SampleAll();
  TipShownToday();
  const auto board = SampleActiveBoard(1);
  const auto& entries = board->rank_list->rank_list_info->rank_list;
  entries[0]->heros->hero_lvs = nullptr;  // Three heroes; the second entry has two levels for its three.
  sandbox.game.On<PackPointRank::C2B_GET_SCORE_RANK_INFO_NEW>(
      [board](sandbox::Session& session, const auto&) { session.Send(board); });
  const auto check = [&](const Weak<List>& list, const std::string& where) {
    WaitUntil("the board of " + where, [&] { return list->FindItemByData(entries[1]) != nullptr; });
    EXPECT_EQ(ShownLevels(list->FindItemByData(entries[0])), Array<int32_t>{}) << where;
    EXPECT_EQ(ShownLevels(list->FindItemByData(entries[1])), (Array<int32_t>{40, 38, 0})) << where;
  };
  const Ref<ActiveBossMainPanel> page = ActiveBossMainPanel::ShowPanel(kSampleActivity, 1);
  WaitUntilShown(page);
  check(page->FindChild<List>("jisha_info/scroll_rect_info/content"), "the boss's page");
  page->Hide();
  RunFor(0.2);
  const Ref<ActiveBossTopListPanel> rankings = ActiveBossTopListPanel::ShowPanel(kSampleActivity, 1);
  WaitUntilShown(rankings);
  check(rankings->FindChild<List>("view_stack/toplist/scroll_rect_info/content"), "the rankings");
  rankings->Hide();
  RunFor(0.2);

  SampleWorldBoss();
  SampleWorldBossBoard();
  const Ref<PackWorldBoss::B2C_WORLD_BOSS_TOPLIST> harms = PluginMM::world_boss->model->toplist_info;
  harms->toplist[0]->heros = entries[0]->heros;
  sandbox.game.On<PackWorldBoss::C2B_WORLD_BOSS_TOPLIST>(
      [harms](sandbox::Session& session, const auto&) { session.Send(harms); });
  const Ref<WorldBossMainPanel> world = WorldBossMainPanel::ShowPanel();
  WaitUntilShown(world);
  const Weak<List> list = world->FindChild<List>("monster_info/jisha_info/scroll_rect_info/content");
  WaitUntil("the world boss's board", [&] { return list->FindItemByData(harms->toplist[0]) != nullptr; });
  EXPECT_EQ(ShownLevels(list->FindItemByData(harms->toplist[0])), (Array<int32_t>{0, 0, 0}));
}

}  // namespace
}  // namespace dravik
