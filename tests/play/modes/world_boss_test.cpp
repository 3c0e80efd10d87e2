// The world boss from the mode hub, against the sandbox's boss of the server: its screen, a battle and its finish,
// a kill's banner, the pause between windows, and the day's reward at the window's end.

#include "sandbox/server/modes/world_boss.h"

#include <gmock/gmock.h>

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/engine/lua_manager.h"
#include "battle/protocol/fight_messages.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/time/app_time.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/mode.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/battle.h"
#include "data/entity/mode.h"
#include "features/boss/world/panels/world_boss_fight_hp_panel.h"
#include "features/boss/world/panels/world_boss_finish_panel.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/panels/world_boss_toplist_panel.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/shop/shop_messages.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/counters.h"
#include "net/records/reward.h"
#include "net/wire/bin_byte_buf_reader.h"
#include "platform/host/clock.h"
#include "platform/scene/scene.h"
#include "resource/files/cache_manager.h"
#include "resource/lang/lang.h"
#include "resource/update/version_loader_control.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/modes/left_battle.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/effects/count_down_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackWorldBoss;

constexpr int32_t kWorldBossCard = 6;

class WorldBossPlay : public PlayTest {
 public:
  WorldBossPlay() { sandbox.game.RecordRequests(); }

  static WorldBossModel& model() { return *PluginMM::world_boss->model; }

  /// From home by the hub's world boss card, once the boss and its board have come.
  Ref<WorldBossMainPanel> OpenWorldBoss() {
    Tap("risk");
    const Ref<WanfaMainPanel> hub = WaitForPanel<WanfaMainPanel>();
    WaitUntil("the hub shown", [&] { return hub->Visible(); });
    hub->FindChild<List>("scroll_rect_info/list")
        ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == kWorldBossCard; }), true, false);
    RunFor(0.2);
    Tap("wanfa_6");
    const Ref<WorldBossMainPanel> panel = WaitForPanel<WorldBossMainPanel>();
    WaitUntil("the boss and its board", [&] { return panel->Visible() && model().boss_info && model().toplist_info; });
    return panel;
  }

  /// The challenge, the editor and its fight button, into the boss's battle.
  void Attack() {
    Tap("btn_tiaozhan");
    WaitForPanel<ZhenrongPanel>();
    Tap("btn1");
    WaitUntil("the boss's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  }

  /// From home, one battle against the boss, and its finish's return to the boss's window.
  Ref<WorldBossMainPanel> FightAndReturn() {
    ReachHome();
    sandbox::SeedFights(1);
    OpenWorldBoss();
    Attack();
    sandbox::Player().PlayBattle();
    WaitForPanel<WorldBossFinishPanel>();
    Tap("btn_return");
    return WaitForPanel<WorldBossMainPanel>();
  }

  /// From home, the boss at its last hit point fought until the kill's banner shows over the battle's bars.
  Ref<WorldBossFightHpPanel> KillTheBoss() {
    ReachHome();
    sandbox::SeedFights(1);
    OpenWorldBoss();
    sandbox::SetWorldBossHp(1);
    Attack();
    const Ref<WorldBossFightHpPanel> hud = PluginMM::world_boss->_fight_hp_panel;
    sandbox::Player().PlayBattle();
    WaitUntil("the banner", [&] { return hud->FindChild("taofa_sucess")->IsActiveSelf(); });
    return hud;
  }
};

TEST_F(WorldBossPlay, AFightFromTheHubHurtsTheBossAndEndsInItsFinishWhoseReturnReopensTheBoss) {
  ReachHome();
  sandbox::SeedFights(1);
  OpenWorldBoss();
  EXPECT_EQ(TextOf("bottom/number/money"), "#6153/3");
  const int64_t hp_before = *model().boss_info->hp;
  Attack();
  const auto entries = sandbox.game.Requests<C2B_WORLD_BOSS_ENTRY>();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_GT(entries[0]->zhenrong_id.value_or(0), 0);
  const Ref<WorldBossFightHpPanel> hud = PluginMM::world_boss->_fight_hp_panel;
  ASSERT_TRUE(hud);
  WaitUntil("the bar over the battle", [&] { return hud->Visible(); });

  sandbox::Player().PlayBattle();
  const Ref<WorldBossFinishPanel> finish = WaitForPanel<WorldBossFinishPanel>();
  WaitUntil("the finish shown", [&] { return finish->Visible(); });
  ASSERT_TRUE(model().finish_info);
  EXPECT_GT(*model().finish_info->harm, 0);
  EXPECT_LT(*model().finish_info->hp, hp_before);
  EXPECT_EQ(finish->GetText("title"), Lang::GetString("world_boss_finish_title2"));
  // The back key leaves it open.
  PressBack();
  RunFor(0.3);
  EXPECT_TRUE(finish->IsShow());

  Tap("btn_return");
  const Ref<WorldBossMainPanel> again = WaitForPanel<WorldBossMainPanel>();
  WaitUntil("the boss again", [&] { return again->Visible() && model().boss_info; });
  EXPECT_EQ(TextOf("bottom/number/money"), "#6152/3");
  // The reopened window asks for the boss again, whose answer may follow the window.
  WaitUntil("the boss hurt", [&] { return *model().boss_info->hp < hp_before; });
}

// The unattended player, as after a stray tap that led into the boss's fight, leaves the finish by its way back, not
// the fight again beside it: the back key leaves the finish open.
TEST_F(WorldBossPlay, TheUnattendedPlayerLeavesTheFinishByItsWayBack) {
  ReachHome();
  sandbox::SeedFights(1);
  OpenWorldBoss();
  Attack();
  sandbox::Player player;
  player.PlayBattle();
  const Ref<WorldBossFinishPanel> finish = WaitForPanel<WorldBossFinishPanel>();
  const size_t entries = sandbox.game.Requests<C2B_WORLD_BOSS_ENTRY>().size();
  player.ReachHomeOrBoard();
  EXPECT_FALSE(finish->IsShow());
  EXPECT_EQ(sandbox.game.Requests<C2B_WORLD_BOSS_ENTRY>().size(), entries) << "no fight again";
}

/// A battle left after a few moves: the result and the boss's page count what the battle showed it dealing, not a
/// share of the boss's health.
TEST_F(WorldBossPlay, ABattleLeftAfterSomeMovesCountsTheDamageThatItShowed) {
  ReachHome();
  sandbox::SeedFights(1);
  OpenWorldBoss();
  Attack();
  const Ref<WorldBossFightHpPanel> hud = PluginMM::world_boss->_fight_hp_panel;
  ASSERT_TRUE(hud);
  const int64_t shown = LeaveTheBattleAfterMoves<WorldBossFinishPanel>(*this, hud, 3);
  const Ref<WorldBossFinishPanel> finish = WaitForPanel<WorldBossFinishPanel>();
  EXPECT_EQ(*model().finish_info->harm, shown);
  EXPECT_TRUE(finish->GetText("item2/times").starts_with(Lang::GetString("world_boss_finish_harm", shown)));

  Tap("btn_return");
  const Ref<WorldBossMainPanel> page = WaitForPanel<WorldBossMainPanel>();
  const std::string& nick = PluginMM::character->model->Character->nick;
  const auto own_row = [&]() -> Ref<HarmTopllist> {
    const Ref<B2C_WORLD_BOSS_TOPLIST>& board = model().toplist_info;
    if (!board || !board->toplist) return nullptr;
    return board->toplist->Find([&](const auto& row) { return *row->nick == nick; });
  };
  WaitUntil("the page's board with the player", [&] { return page->Visible() && own_row(); });
  EXPECT_EQ(*model().toplist_info->harm, shown);
  // The board draws the players in view: the player's own row once scrolled to.
  const Weak<List> rows = page->FindChild<List>("monster_info/jisha_info/scroll_rect_info/content");
  rows->MoveToItem(own_row(), false, false);
  WaitUntil("the player's row", [&] { return rows->FindItemByData(own_row()) != nullptr; });
  const Weak<SceneObject> drawn = rows->FindItemByData(own_row());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(drawn, "Text1")), nick);
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(drawn, "Text2")), Lang::GetString("world_boss_rank_harm", shown));
}

/// The screen's room shows the boss's model, once the download after the start-up has brought it.
TEST_F(WorldBossPlay, TheScreensRoomShowsTheBossesModel) {
  ReachHome();
  const auto cached = [] { return CacheManager::IsCached("role/12201.ab"); };
  if (!cached()) {
    BaseMM::versionloader->CheckLostResourceOnBG();
    WaitUntil("the background download", cached, 60);
  }
  OpenWorldBoss();
  EXPECT_EQ(DB::MonsterBaseMap[*model().boss_info->boss_id]->res_id, 12201);
  WaitUntil("the boss's model in the room", [] {
    const Weak<SceneObject> image = Scene::FindObject("room_img_boss_room");
    return image && image->ChildCount() > 0 && image->Child(0)->Find("12201/12201(Clone)");
  });
}

TEST_F(WorldBossPlay, AKillShowsItsBannerWithTheKillerAndThenTheFinishOfTheSlainBoss) {
  const Ref<WorldBossFightHpPanel> hud = KillTheBoss();
  RunFor(0.8);
  EXPECT_FALSE(UIManager::FindPanel<WorldBossFinishPanel>()) << "within the banner's second";
  WaitUntil("the finish of the slain boss", [] { return UIManager::FindPanel<WorldBossFinishPanel>() != nullptr; },
            0.5);
  EXPECT_FALSE(hud->FindChild("taofa_sucess")->IsActiveSelf());
  const Ref<WorldBossFinishPanel> finish = UIManager::FindPanel<WorldBossFinishPanel>();
  EXPECT_EQ(*model().finish_info->hp, 0);
  const std::string& nick = PluginMM::character->model->Character->nick;
  EXPECT_EQ(hud->GetText("taofa_sucess/item/Text"), Lang::GetString("world_boss_finish_end", nick));
  EXPECT_EQ(finish->GetText("title"), Lang::GetString("world_boss_finish_title1"));
  EXPECT_EQ(finish->GetText("item1/Text"), Lang::GetString("world_boss_finish_status1", "Varkhul"));
}

/// A tap on the kill's banner opens the finish at once, and the banner's second then opens no other.
TEST_F(WorldBossPlay, ATapOnTheKillsBannerOpensTheFinishAtOnceAndOnlyOnce) {
  const Ref<WorldBossFightHpPanel> hud = KillTheBoss();
  const float shown = AppTime::realtimeSinceStartup;
  Tap(hud->FindChild("taofa_sucess"));
  WaitUntil("the finish", [] { return UIManager::FindPanel<WorldBossFinishPanel>() != nullptr; }, 0.5);
  EXPECT_LT(AppTime::realtimeSinceStartup - shown, 0.9F) << "before the banner's second";
  EXPECT_FALSE(hud->FindChild("taofa_sucess")->IsActiveSelf());
  RunFor(1.2);
  int finishes = 0;
  for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
    if (As<WorldBossFinishPanel>(info->panel)) ++finishes;
  }
  EXPECT_EQ(finishes, 1);
}

TEST_F(WorldBossPlay, ThePauseOnlyTipsAndTheWindowsEndBringsTheDaysRewardWithItsGrade) {
  FightAndReturn();
  Tap("btn_exit");
  WaitUntil("home", [] { return IsHome(); });

  // Past the window's end: the boss rests, and the grade's reward waits.
  AdvanceServerClock(model().boss_info->end_time - TimeUtils::GetServerTimeSec() + 5);
  OpenWorldBoss();
  WaitUntil("the day's reward", [] { return UIManager::FindPanel<WorldBossDailyReward>() != nullptr; });
  ASSERT_TRUE(PluginMM::world_boss->GetWorldBossDailyReward());
  Tap("btn_get");
  WaitUntil("the claim", [&] { return !sandbox.game.Requests<PackReward::C2M_REWARD_FETCH_OTHER>().empty(); });
  WaitUntil("the reward gone", [] { return !PluginMM::world_boss->GetWorldBossDailyReward(); });

  Tap("btn_tiaozhan");
  RunFor(0.3);
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
  EXPECT_EQ(sandbox.game.Requests<C2B_WORLD_BOSS_ENTRY>().size(), 1);
}

TEST_F(WorldBossPlay, ABattleBegunLateCountsDownTheWindowsLastTenSecondsAndEndsLostWithTheWindow) {
  ReachHome();
  sandbox::SeedFights(1);
  OpenWorldBoss();
  const int32_t end = *model().boss_info->end_time;
  AdvanceServerClock(end - 30 - TimeUtils::GetServerTimeSec());
  Attack();
  const Weak<fight::Battle> battle = PluginMM::fight->Battle();
  EXPECT_EQ(battle->FinType, fight::FinishRule::kRoundLimitAndDeadline);
  EXPECT_EQ(battle->FinEndTime_INBOSS, end);
  WaitUntil("the battle's clock", [&] { return battle->EndTime != 0; });
  const float seconds_left = battle->EndTime - HostClock::Time();
  EXPECT_GT(seconds_left, 10);
  EXPECT_LT(seconds_left, 30);
  EXPECT_FALSE(UIManager::FindPanel<CountDownPanel>());

  // The board waits for the first move meanwhile.
  const Ref<CountDownPanel> count_down = WaitForPanel<CountDownPanel>();
  EXPECT_LE(battle->EndTime - HostClock::Time(), 10);
  EXPECT_NEAR(count_down->Expire, battle->EndTime, 0.1);
  EXPECT_TRUE(sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>().empty());

  // The window's end finishes the battle, with no move made.
  const Ref<WorldBossFinishPanel> finish = WaitForPanel<WorldBossFinishPanel>();
  WaitUntil("the finish shown", [&] { return finish->Visible(); });
  const auto finishes = sandbox.game.Requests<PackFight::C2M_FIGHT_FINISH>();
  ASSERT_EQ(finishes.size(), 1);
  EXPECT_FALSE(*finishes[0]->is_win);
  EXPECT_GE(TimeUtils::GetServerTimeSec(), end);
  Tap("btn_return");
  WaitUntil("the count-down gone with the battle", [&] { return !count_down->IsShow(); });
}

TEST_F(WorldBossPlay, TheShownScreenAsksForTheLinesEveryThreeSecondsAndTheClosedOneNever) {
  ReachHome();
  const Ref<WorldBossMainPanel> boss = OpenWorldBoss();
  const auto asked = [&] { return sandbox.game.Requests<C2B_WORLD_BOSS_PK_HISTORY>().size(); };
  // The count starts once the sandbox has the opening's own request, so that neither where the span's edges fall
  // between the asks nor how late the sandbox takes them changes it: the asks three, six and nine seconds after the
  // opening fall inside it, the one at twelve seconds only when the opening's request reached the sandbox late.
  WaitUntil("the opening's request", [&] { return asked() > 0; });
  const size_t at_open = asked();
  RunFor(10.5);
  EXPECT_GE(asked() - at_open, 3);
  EXPECT_LE(asked() - at_open, 4);
  Tap(boss->FindChild("btn_exit"));
  WaitUntil("the screen closed", [&] { return !boss->IsShow(); });
  RunFor(1);  // An ask made before the closing reaches the sandbox.
  const size_t at_close = asked();
  RunFor(9);
  EXPECT_EQ(asked(), at_close);
}

TEST_F(WorldBossPlay, AKillRaisesTheStarWhichTheScreenTellsBeforeTheDaysRewardWhoseClaimWaitsForItsAnimations) {
  ReachHome();
  sandbox::SeedFights(1);
  OpenWorldBoss();
  sandbox::SetWorldBossHp(1);
  Attack();
  sandbox::Player().PlayBattle();
  WaitUntil("the finish of the slain boss", [] {
    const Ref<WorldBossFinishPanel> finish = UIManager::FindPanel<WorldBossFinishPanel>();
    return finish && finish->Visible();
  });
  const int32_t end = *model().boss_info->end_time;
  Tap("btn_return");
  WaitForPanel<WorldBossMainPanel>();
  Tap("btn_exit");
  WaitUntil("home", [] { return IsHome(); });

  AdvanceServerClock(end - TimeUtils::GetServerTimeSec() + 5);
  WaitUntil("the day's reward", [] { return PluginMM::world_boss->GetWorldBossDailyReward() != nullptr; });
  const Ref<WorldBossMainPanel> boss = OpenWorldBoss();
  const Ref<WorldBossLevelUpPanel> star = WaitForPanel<WorldBossLevelUpPanel>();
  WaitUntil("the new star shown", [&] { return star->Visible(); });
  EXPECT_EQ(star->FindChild<List>("star_group")->ItemCount(), 4);
  EXPECT_EQ(TextOf("desc_info/desc_text/Text"), Lang::GetString("world_boss_star_upgrade", 4));
  // The back key closes the new star, not the boss's screen beneath it, and the reward waits.
  PressBack();
  WaitUntil("the new star closed", [] { return !UIManager::FindPanel<WorldBossLevelUpPanel>(); });
  EXPECT_TRUE(boss->IsShow());
  EXPECT_FALSE(UIManager::FindPanel<WorldBossDailyReward>());
  Tap(boss->FindChild("btn_exit"));
  WaitUntil("the boss's screen closed", [&] { return !boss->IsShow(); });

  Tap("wanfa_6");  // Again from the hub beneath.
  Tap(WaitForPanel<WorldBossLevelUpPanel>()->FindChild("btn_next"));
  const Ref<WorldBossDailyReward> reward = WaitForPanel<WorldBossDailyReward>();
  WaitUntil("the day's reward shown", [&] { return reward->Visible(); });
  EXPECT_FALSE(UIManager::FindPanel<WorldBossLevelUpPanel>());
  Tap("btn_get");
  RunFor(0.9);
  EXPECT_TRUE(sandbox.game.Requests<PackReward::C2M_REWARD_FETCH_OTHER>().empty()) << "before the animations";
  WaitUntil("the claim", [&] { return !sandbox.game.Requests<PackReward::C2M_REWARD_FETCH_OTHER>().empty(); });
  WaitUntil("the reward gone", [] { return !PluginMM::world_boss->GetWorldBossDailyReward(); });
}

TEST_F(WorldBossPlay, TheBarOverTheBattleFollowsTheServersHealth) {
  ReachHome();
  sandbox::SeedFights(1);
  OpenWorldBoss();
  Attack();
  const Ref<WorldBossFightHpPanel> hud = PluginMM::world_boss->_fight_hp_panel;
  WaitUntil("the bar over the battle", [&] { return hud->Visible(); });
  // Another player's blow, as the server tells it.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    session.Send(Make<M2C_WORLD_BOSS_HP_UPDATE>([](auto& r) {
      r.hp = 250'000;
      r.max_hp = 1'000'000;
      r.harm = 0;
    }));
  });
  WaitUntil("the bar moved", [&] { return hud->GetText("progress_bar/value1") == LangUtils::GetNumStr(250'000); });
  EXPECT_EQ(hud->GetText("progress_bar/value2"), LangUtils::GetNumStr(1'000'000));
  EXPECT_FLOAT_EQ(hud->FindChild<Image>("progress_bar/slider")->fillAmount(), 0.25F);
}

TEST_F(WorldBossPlay, ClosingUnderTheShownScreenRedrawsItASecondAfterAndAChallengeThenOnlyTips) {
  ReachHome();
  const Ref<WorldBossMainPanel> boss = OpenWorldBoss();
  const std::string notopen = Lang::GetString("world_boss_notopen", "");
  const auto closed_shown = [&] {
    return boss->FindChild("monster_info/jisha_player")->IsActiveSelf() &&
           boss->GetText("monster_info/jisha_player/Text").starts_with(notopen.substr(0, notopen.size() / 2));
  };
  ASSERT_FALSE(closed_shown());
  AdvanceServerClock(model().boss_info->end_time - TimeUtils::GetServerTimeSec() + 1);
  RunFor(0.6);
  EXPECT_FALSE(closed_shown()) << "noticed within half a second, redrawn a second later";
  WaitUntil("the closed state", closed_shown, 1.5);

  Tap("btn_tiaozhan");
  // The tip is written at the tap, and the frames of the tap may take the server's clock over a second's turn before
  // the time left is read here: the tip names the time left now or a second more.
  const int32_t left = *model().boss_info->next_time - TimeUtils::GetServerTimeSec();
  EXPECT_THAT(BaseMM::notice->LastTip(),
              testing::AnyOf(Lang::GetString("world_boss_enter_unopen", LangUtils::GetTimeStr(left)),
                             Lang::GetString("world_boss_enter_unopen", LangUtils::GetTimeStr(left + 1))));
  RunFor(0.3);
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
  EXPECT_TRUE(sandbox.game.Requests<C2B_WORLD_BOSS_ENTRY>().empty());
}

// The requests send back what the player holds: the boss's stamp once a boss came, 0 for the board once a board came,
// and the last history's stamp, or before any the boss's; the boss's lines are kept newest first.
TEST_F(WorldBossPlay, TheRequestsSendBackTheStampsHeldAndTheBossesLinesAreKeptNewestFirst) {
  ReachHome();
  const Ref<WorldBossMainPanel> panel = OpenWorldBoss();
  const auto infos = sandbox.game.Requests<C2B_WORLD_BOSS_INFO>();
  ASSERT_GE(infos.size(), 2);  // The hub's, then the screen's.
  EXPECT_FALSE(infos[0]->timestamp.has_value());
  EXPECT_TRUE(infos.back()->timestamp.has_value());
  const auto boards = sandbox.game.Requests<C2B_WORLD_BOSS_TOPLIST>();
  ASSERT_EQ(boards.size(), 1);
  EXPECT_FALSE(boards[0]->timestamp.has_value());
  WaitUntil("two histories", [&] { return sandbox.game.Requests<C2B_WORLD_BOSS_PK_HISTORY>().size() >= 2; }, 8);
  const auto histories = sandbox.game.Requests<C2B_WORLD_BOSS_PK_HISTORY>();
  // The boss's stamp held then: the screen's own boss, a second later perhaps, may have come since.
  ASSERT_TRUE(histories[0]->timestamp.has_value());
  EXPECT_LE(*histories[0]->timestamp, *model().boss_info->timestamp);
  EXPECT_GE(*histories[0]->timestamp, *model().boss_info->timestamp - 5);
  WaitUntil("the history held", [&] { return model().history_info != nullptr; });
  const int32_t held = *model().history_info->timestamp;
  WaitUntil("a history after it", [&] {
    const auto asked = sandbox.game.Requests<C2B_WORLD_BOSS_PK_HISTORY>();
    return asked.size() > histories.size() && asked.back()->timestamp.value_or(-1) >= held;
  }, 8);

  panel->Hide();
  RunFor(0.3);
  WorldBossMainPanel::ShowPanel();
  WaitUntil("the board asked again", [&] { return sandbox.game.Requests<C2B_WORLD_BOSS_TOPLIST>().size() == 2; });
  EXPECT_EQ(sandbox.game.Requests<C2B_WORLD_BOSS_TOPLIST>()[1]->timestamp, 0);

  // Lines of the server's, oldest first.
  const auto line = [](int64_t harm) {
    return Make<WorldBossHarm>([&](auto& h) {
      h.harm = harm;
      h.nick = "Aldric";
    });
  };
  const Ref<B2C_WORLD_BOSS_INFO> held_boss = model().boss_info;
  const Ref<B2C_WORLD_BOSS_INFO> boss = Make<B2C_WORLD_BOSS_INFO>([&](auto& r) {
    r.boss_id = *held_boss->boss_id;
    r.star = *held_boss->star;
    r.max_hp = *held_boss->max_hp;
    r.hp = *held_boss->hp;
    r.end_time = *held_boss->end_time;
    r.start_time = *held_boss->start_time;
    r.timestamp = *held_boss->timestamp;
    r.next_time = *held_boss->next_time;
    r.color = *held_boss->color;
    r.harms = Array{line(1), line(2), line(3)};
  });
  OpcodeMap::DispatchProbuf(ToInt(B2C_WORLD_BOSS_INFO::kOpcode), boss);
  Array<int64_t> kept;
  for (const Ref<WorldBossHarm>& each : model().boss_info->harms) kept.push_back(*each->harm);
  EXPECT_EQ(kept, (Array<int64_t>{3, 2, 1}));
}

// The finish's fight again attacks at once with the saved line-up, no editor between, and on a new boss that another
// player felled says so first.
TEST_F(WorldBossPlay, TheFinishsFightAgainAttacksWithTheSavedLineUpAndWarnsOfANewBossFirst) {
  ReachHome();
  sandbox::SeedFights(2);
  OpenWorldBoss();
  Attack();
  sandbox::Player().PlayBattle();
  const Ref<WorldBossFinishPanel> finish = WaitForPanel<WorldBossFinishPanel>();
  WaitUntil("the finish shown", [&] { return finish->Visible(); });
  const int32_t lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_WORLD_BOSS)->id;
  const size_t entries = sandbox.game.Requests<C2B_WORLD_BOSS_ENTRY>().size();
  model().boss_info->boss_change = true;
  model().boss_info->last_killer_uk = "roster_kestrel";
  Tap(finish->FindChild("item4/btn_group/btn_play"));
  const Ref<CommonMessagePanel> ask = WaitForPanel<CommonMessagePanel>();
  WaitUntil("the warning", [&] { return ask->Visible(); });
  EXPECT_EQ(sandbox.game.Requests<C2B_WORLD_BOSS_ENTRY>().size(), entries);
  Tap(ask->FindChild("btn_group/btn1"));
  WaitUntil("the attack", [&] { return sandbox.game.Requests<C2B_WORLD_BOSS_ENTRY>().size() == entries + 1; });
  EXPECT_EQ(sandbox.game.Requests<C2B_WORLD_BOSS_ENTRY>().back()->zhenrong_id, lineup);
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
  WaitUntil("the boss's battle again", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
}

// A new boss in the place of one that another player felled: the challenge first says so, and its OK goes on to the
// line-up; after the player's own kill it asks nothing.
TEST_F(WorldBossPlay, AChallengeOnANewBossThatAnotherFelledSaysSoFirstAndItsOkGoesOn) {
  ReachHome();
  OpenWorldBoss();
  model().boss_info->boss_change = true;
  model().boss_info->last_killer_uk = "roster_kestrel";
  const std::string title = DB::MonsterBaseMap[*model().boss_info->boss_id]->title;
  Tap("btn_tiaozhan");
  const Ref<CommonMessagePanel> ask = WaitForPanel<CommonMessagePanel>();
  WaitUntil("the warning", [&] { return ask->Visible(); });
  EXPECT_EQ(ask->GetText("content"), Lang::GetString("world_boss_kill_tip", title, title));
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
  Tap(ask->FindChild("btn_group/btn1"));
  const Ref<ZhenrongPanel> lineup = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the line-up", [&] { return lineup->Visible(); });
  lineup->Hide();
  RunFor(0.5);

  model().boss_info->last_killer_uk = PluginMM::character->model->Character->unique_key;
  Tap("btn_tiaozhan");
  WaitForPanel<ZhenrongPanel>();
  const Ref<CommonMessagePanel> box = UIManager::FindPanel<CommonMessagePanel>();
  EXPECT_FALSE(box && box->IsShow());
}

TEST_F(WorldBossPlay, WithTheDaysAttacksSpentAChallengeSellsATicketWhichGivesOneBack) {
  const Ref<WorldBossMainPanel> boss = FightAndReturn();
  WaitUntil("one attack spent", [&] { return boss->GetText("bottom/number/money") == "#6152/3"; });
  // The other two, spent elsewhere.
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    const auto tickets = sandbox::AccountOf(session).counters->Get(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS);
    tickets->count = tickets->now_storeup_count;
  });
  const auto tickets = PluginMM::conter->GetCounter(CounterDefs::COUNTER_BASE_ID_WORLD_BOSS);
  tickets->count = tickets->now_storeup_count;
  PluginMM::conter->model->CountersChangeEvent.Invoke();
  PluginMM::world_boss->model->RecvBossInfo.Invoke();
  RunFor(0.3);
  EXPECT_EQ(boss->GetText("bottom/number/money"), "#6150/3");
  EXPECT_EQ(boss->GetText("bottom/btn_tiaozhan/Text"), Lang::GetString("arena_main_tickets_short"));

  const int64_t gold = PluginMM::character->model->Character->gold;
  Tap("btn_tiaozhan");
  Tap(WaitForNode("btn_buy"));
  WaitUntil("an attack back", [&] { return boss->GetText("bottom/number/money") == "#6151/3"; });
  const auto buys = sandbox.game.Requests<PackShop::C2M_SHOP_BUY>();
  ASSERT_EQ(buys.size(), 1);
  EXPECT_EQ(buys[0]->equip_id, WorldBossControl::kTicketItem);
  EXPECT_EQ(buys[0]->use_num, 1);
  WaitUntil("paid", [&] { return PluginMM::character->model->Character->gold == gold - 30; });
  EXPECT_FALSE(UIManager::FindPanel<ZhenrongPanel>());
  Tap("btn_tiaozhan");
  WaitForPanel<ZhenrongPanel>();
}

TEST_F(WorldBossPlay, TheBoardsAskTheTenthDamageAsAnEmptyObjectAndTheRankRiseTitleCountsTheNextStar) {
  ReachHome();
  OpenWorldBoss();
  Tap("btn_toplist");
  WaitForPanel<WorldBossToplistPanel>();
  WaitUntil("the tenth's damage asked",
            [&] { return !sandbox.game.Requests(C2B_WORLD_BOSS_GET_TEN_SCORE::kOpcode).empty(); });
  const sandbox::Request asked = sandbox.game.Requests(C2B_WORLD_BOSS_GET_TEN_SCORE::kOpcode)[0];
  EXPECT_EQ(asked.type, Net::EncodeType::String);
  EXPECT_EQ(BinByteBufReader(asked.payload).ReadString(), "{}");

  Tap("btn_rank_rise");
  WaitForPanel<CommonMessagePanel>();
  Tap("btn1");
  const Ref<WorldBossRankRisePanel> rise = WaitForPanel<WorldBossRankRisePanel>();
  WaitUntil("the rank rise shown", [&] { return rise->Visible(); });
  ASSERT_EQ(*model().boss_info->star, 3);
  EXPECT_EQ(rise->GetText("title/Text"), Lang::GetString("world_boss_rise_star", "#595#595#595#595"));
  // The window asks as it opens, and the ask may reach the server a frame after the window stands.
  WaitUntil("the rank rise's own ask",
            [&] { return sandbox.game.Requests(C2B_WORLD_BOSS_GET_TEN_SCORE::kOpcode).size() >= 2; });
  EXPECT_EQ(sandbox.game.Requests(C2B_WORLD_BOSS_GET_TEN_SCORE::kOpcode).size(), 2);
}

}  // namespace
}  // namespace dravik
