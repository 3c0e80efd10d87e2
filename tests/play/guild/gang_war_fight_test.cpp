// The war as the master of a founded guild plays it against the sandbox: the war opened and applied to, its fight
// stage against Ember Court, a free stronghold's detail, the attack's line-up under the lock, a won battle and its
// finish, and the way back to the town, the guild and the war window.

#include <filesystem>

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/replay/fight_replay_control.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/defs/gang_defs.h"
#include "data/defs/social_defs.h"
#include "data/entity/scene.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_model.h"
#include "features/chat/chat_panel.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_model.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gangwar/detail/gang_war_detail_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/gangwar/record/gang_war_record_panel.h"
#include "features/gangwar/result/gang_war_finish_panel.h"
#include "features/gangwar/result/gang_war_result_panel.h"
#include "features/gift/gift_panels.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_panel.h"
#include "net/records/character.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/gang/guild_war.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackGangWar;

constexpr int32_t kApplyStageSeconds = 31;
constexpr int32_t kWinningSeed = 1;

class GangWarFight : public PlayTest {
 protected:
  void SetUp() override {
    EnterGame();
    sandbox.game.RecordRequests();
    GangModel& gang = *PluginMM::gang->model;
    gang.SendC2M_GANG_CREATE("Brine Keep", 1, 0, 1, "");
    WaitUntil("the founded guild", [] { return PluginMM::gang->HasGang(); });
    GangWarModel& war = model();
    war.SendC2B_GANG_WAR_OPEN();
    WaitUntil("the war opened", [] { return model().enter_info && model().enter_info->open == 1; });
    war.SendC2M_GANG_WAR_APPLY();
    WaitUntil("the application", [] { return model().enter_info->is_apply != 0; });
    AdvanceServerClock(kApplyStageSeconds);
    war.SendC2B_GANG_WAR_ENTER_INFO();
    WaitUntil("the fight stage", [] {
      return model().enter_info->stage == 2 && model().occupy_info && !model().occupy_info->enemy_occupy.empty();
    });
  }
  static GangWarModel& model() { return *PluginMM::gangwar->model; }

  /// The war window over the guild's war tab.
  Ref<GangWarMainPanel> OpenWindow() {
    PluginMM::gang->ShowGangMainPanel("gang_pvp");
    WaitForPanel<GangMainPanel>();
    const Ref<GangWarMainPanel> window = GangWarMainPanel::ShowPanel();
    WaitUntil("the enemy's cards",
              [&] { return window->Visible() && window->FindChild<List>("enemy_info")->ItemCount() > 0; });
    return window;
  }
  static Weak<SceneObject> CardOf(const Ref<GangWarMainPanel>& window, bool (*test)(const OccupyInfo&)) {
    const Weak<List> rows = window->FindChild<List>("enemy_info");
    for (int r = 0; r < rows->ItemCount(); ++r) {
      const Weak<List> cards = rows->GetItem(r)->GetComponent<List>();
      for (int c = 0; c < cards->ItemCount(); ++c) {
        const Ref<OccupyInfo> data = mygui_ext::GetData(cards->GetItem(c)).As<OccupyInfo>();
        if (test(*data)) return cards->GetItem(c);
      }
    }
    return nullptr;
  }
  static bool Free(const OccupyInfo& o) { return o.type == 1 && o.pre_attack_status.value_or(0) == 0; }
  /// The lock operations sent for a stronghold, in order.
  std::vector<int> Locks(int32_t occupy_id) {
    std::vector<int> ops;
    for (const auto& request : sandbox.game.Requests<C2B_SET_PRE_ATTACK_LOCK>()) {
      if (request->occupy_id == occupy_id) ops.push_back(request->oper_type);
    }
    return ops;
  }

  /// A won attack on a free stronghold of the window, from its card through the detail, the attack's editor under the
  /// lock and the battle, to the finish shown.
  Ref<GangWarFinishPanel> WinAnAttack(const Ref<GangWarMainPanel>& window) {
    const Weak<SceneObject> card = CardOf(window, &GangWarFight::Free);
    EXPECT_TRUE(card);
    if (!card) return nullptr;
    const Ref<OccupyInfo> target = mygui_ext::GetData(card).As<OccupyInfo>();
    Tap(card);
    const Ref<GangWarDetailPanel> detail = WaitForPanel<GangWarDetailPanel>();
    EXPECT_EQ(detail->data->occupy_data->occupy_id, target->id);
    EXPECT_EQ(sandbox.game.Requests<C2B_GANG_WAR_VIEW_OCCUPY>().size(), 1);

    Tap(detail->FindChild("btn_attack"));
    const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
    WaitUntil("the editor shown", [&] { return editor->Visible(); });
    EXPECT_EQ(editor->ZhenrongView->Wanfaid, 19);
    EXPECT_TRUE(editor->ZhenrongView->ShowAutoTeam);
    WaitUntil("the lock", [&] { return Locks(target->id) == std::vector<int>{1}; });

    // The attack's own line-up, empty in a first war, is filled by the editor's automatic team.
    Tap(editor->FindChild("btn_team_auto"));
    WaitUntil("five heroes", [&] { return editor->ZhenrongView->GetSelectedHero() == 5; });
    sandbox::SeedFights(kWinningSeed);
    Tap(editor->FindChild("btn1"));
    WaitUntil("the war's battle", [this] { return sandbox.game.Requests<C2M_GANG_WAR_START_PK>().size() == 1; });
    EXPECT_EQ(sandbox.game.Requests<C2M_GANG_WAR_START_PK>()[0]->occupy_id, target->id);
    WaitUntil("the lock released", [&] { return Locks(target->id) == std::vector<int>({1, 2}); });
    WaitUntil("the war's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
    EXPECT_EQ(PluginMM::scene->model->SceneBase->scene_sort_id, GangWarControl::kSceneSort);
    EXPECT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);

    const Ref<GangWarFinishPanel> finish = WaitForPanel<GangWarFinishPanel>();
    WaitUntil("the finish shown", [&] { return finish->Visible(); });
    return finish;
  }

  /// The town again, with the guild's war tab and a new war window over it, one attack spent.
  void ExpectTheWarWindowAgain(const Ref<GangWarMainPanel>& before) {
    const Ref<GangMainPanel> guild = WaitForPanel<GangMainPanel>();
    EXPECT_EQ(guild->tag, "gang_pvp");
    WaitUntil("the war window again", [&] {
      const Ref<GangWarMainPanel> again = GangWarMainPanel::Shown();
      return again && again != before && again->Visible();
    });
    EXPECT_NE(PluginMM::scene->model->SceneBase->scene_sort_id, GangWarControl::kSceneSort);
    EXPECT_EQ(model().enter_info->attack_num, 2);
  }
};

TEST_F(GangWarFight, AWonAttackOnAFreeStrongholdScoresAndLeadsBackToTheWarWindow) {
  const Ref<GangWarMainPanel> window = OpenWindow();
  // The enemy's side stands with its master in the middle of the row nearest the front.
  const Weak<List> rows = window->FindChild<List>("enemy_info");
  const Weak<List> front = rows->GetItem(rows->ItemCount() - 1)->GetComponent<List>();
  ASSERT_GE(front->ItemCount(), 3);
  EXPECT_EQ(mygui_ext::GetData(front->GetItem(front->ItemCount() == 3 ? 1 : 2)).As<OccupyInfo>()->gang_job, 4);

  const Ref<GangWarFinishPanel> finish = WinAnAttack(window);
  ASSERT_TRUE(finish);
  ASSERT_TRUE(model().finish_info);
  EXPECT_TRUE(model().finish_info->is_win);
  EXPECT_EQ(finish->GetText("title_win/title"), Lang::GetString("gangwar_finish_title_win"));
  EXPECT_EQ(finish->GetText("score_info/content/Text"), ToText(model().finish_info->get_score));
  EXPECT_GT(finish->FindChild<List>("result_info/self/team_info")->ItemCount(), 0);
  EXPECT_GT(finish->FindChild<List>("result_info/other/team_info")->ItemCount(), 0);

  Tap(finish->FindChild("btn_ok"));
  ExpectTheWarWindowAgain(window);
}

// The finish blocks what lies below it, so the back key is its own: it leaves the battle as "btn_ok" does, and does
// not strand the player in the war's scene.
TEST_F(GangWarFight, TheFinishsBackKeyLeavesTheBattleAsItsButtonDoes) {
  const Ref<GangWarMainPanel> window = OpenWindow();
  ASSERT_TRUE(WinAnAttack(window));
  PressBack();
  ExpectTheWarWindowAgain(window);
}

// Felling the enemy's last standing stronghold raises its whole side again at once: the war window that the player
// comes back to says so, once.
TEST_F(GangWarFight, FellingTheEnemysLastStrongholdRaisesItsSideAndTheWindowSaysSoOnce) {
  const int32_t enemy = model().enter_info->enemy_gang->gang_id;
  sandbox.game.ForEachSession([&](sandbox::Session&) {
    for (const Ref<sandbox::GuildWar>& war : sandbox::ServerGuildWars().wars) {
      if (war->enemy_id != enemy) continue;
      const int32_t now = static_cast<int32_t>(TimeUtils::GetServerTimeSec());
      for (const Ref<OccupyInfo>& stronghold : war->enemy_occupy) {
        stronghold->type = GangWarDefs::GANG_WAR_PK_STATUS_BE_DEAD;
        stronghold->cd = now + 600;
        stronghold->pre_attack_status = 0;
      }
      // The last stands with a third of its health, which one won attack takes.
      OccupyInfo& last = *war->enemy_occupy->back();
      last.type = GangWarDefs::GANG_WAR_PK_STATUS_DEFAULT;
      last.cd = 0;
      for (const auto& hero : last.hero_hps) hero->hp_per = 3333;
    }
  });
  model().SendC2B_GANG_WAR_ENTER_INFO();
  const Ref<GangWarMainPanel> window = OpenWindow();
  WaitUntil("one free card", [&] { return CardOf(window, &GangWarFight::Free) != nullptr; });
  const Ref<GangWarFinishPanel> finish = WinAnAttack(window);
  ASSERT_TRUE(finish);
  Tap(finish->FindChild("btn_ok"));
  ExpectTheWarWindowAgain(window);
  WaitUntil("the tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("gangwar_reborn_tip"); });
  EXPECT_FALSE(model().show_reborn);
  for (const Ref<OccupyInfo>& stronghold : *model().occupy_info->enemy_occupy) {
    EXPECT_EQ(stronghold->type, GangWarDefs::GANG_WAR_PK_STATUS_DEFAULT) << stronghold->id;
  }
  // The next answers name no reborn side: the tip is not told again.
  model().SendC2B_GANG_WAR_ENTER_INFO();
  RunFor(1);
  EXPECT_FALSE(model().show_reborn);
}

/// The card that another attacks and the one that another has locked refuse their taps; the fight button picks a free
/// stronghold; the record opens on the war's fights.
TEST_F(GangWarFight, TheBusyCardsRefuseTheFightButtonPicksAFreeOneAndTheRecordOpens) {
  const Ref<GangWarMainPanel> window = OpenWindow();
  for (const auto test : {+[](const OccupyInfo& o) { return o.type == 2; },
                          +[](const OccupyInfo& o) { return o.type == 1 && o.pre_attack_status.value_or(0) == 1; }}) {
    const Weak<SceneObject> card = CardOf(window, test);
    ASSERT_TRUE(card);
    Tap(card);
    EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("gangwar_map_attacking"));
  }
  EXPECT_TRUE(sandbox.game.Requests<C2B_GANG_WAR_VIEW_OCCUPY>().empty());

  Tap("btn_find");
  const Ref<GangWarDetailPanel> detail = WaitForPanel<GangWarDetailPanel>();
  const Ref<OccupyInfo> chosen = model().occupy_info->enemy_occupy->Find(
      [&](const Ref<OccupyInfo>& o) { return o->id == detail->data->occupy_data->occupy_id; });
  ASSERT_TRUE(chosen);
  EXPECT_TRUE(Free(*chosen));
  detail->Hide();
  WaitUntil("the mask lowered", [&] { return !window->FindChild("black_mask")->IsActiveSelf(); });

  Tap("record_info");
  const Ref<GangWarRecordPanel> record = WaitForPanel<GangWarRecordPanel>();
  EXPECT_EQ(record->sel_tag, 1);
  WaitUntil("the record asked", [this] { return sandbox.game.Requests<C2B_FIGHT_RECORD_INFOS>().size() == 1; });
}

/// The attack just won is the record's last fight, and its row's replay button plays it after the confirmation; the
/// sample's fights without a recording offer none.
TEST_F(GangWarFight, TheRecordsRowOfAWonAttackPlaysItsReplay) {
  const Ref<GangWarMainPanel> window = OpenWindow();
  const Ref<GangWarFinishPanel> finish = WinAnAttack(window);
  ASSERT_TRUE(finish);
  Tap(finish->FindChild("btn_ok"));
  ExpectTheWarWindowAgain(window);
  // The town's return may offer a gift over the window first; the player closes it.
  RunFor(1);
  if (const Ref<DiyGiftPanel> gift = UIManager::FindPanel<DiyGiftPanel>(); gift && gift->Visible()) {
    PressBack();
    WaitUntil("the gift closed", [&] { return !gift->IsShow(); });
  }

  Tap("record_info");
  const Ref<GangWarRecordPanel> record = WaitForPanel<GangWarRecordPanel>();
  const Weak<List> list = record->FindChild<List>("viewstack/record/content");
  const auto fight = [&](const Value& row) { return row.As<GangWarFightInfo>(); };
  WaitUntil("the won fight's row", [&] {
    const Array<Value>& rows = list->GetInnerDataList();
    return !rows.empty() && !fight(rows.back())->replay_id.value_or("").empty();
  });
  RunFor(0.3);
  // The list opens on its last rows, which the view builds: only the won fight's offers its replay.
  const Array<Value> rows = list->GetInnerDataList();
  int built = 0;
  for (int i = 0; i < rows.size(); ++i) {
    const Weak<SceneObject> item = list->FindItemByData(rows[i]);
    if (!item) continue;
    ++built;
    EXPECT_EQ(mygui_ext::FindChild(item, "info1/btn_wathc_game")->IsActiveSelf(), i == rows.size() - 1) << i;
  }
  EXPECT_GE(built, 2);
  const Weak<SceneObject> last = list->FindItemByData(rows.back());
  ASSERT_TRUE(last);
  const std::string replay_id = fight(rows.back())->replay_id.value_or("");
  Tap(mygui_ext::FindChild(last, "info1/btn_wathc_game"));
  const Ref<CommonMessagePanel> confirm = WaitForPanel<CommonMessagePanel>();
  Tap(confirm->FindChild("btn_group/btn1"));
  WaitUntil("the replay", [] { return PluginMM::fight->Battle() && PluginMM::fight->Battle()->IsReplay; }, 30);
  EXPECT_EQ(PluginMM::fight_replay->LastReplayId, replay_id);
}

/// A day on, the cycle's end reward opens its result in the town; its close leaves the reward for the next entry, its
/// leave collects it.
TEST_F(GangWarFight, TheCyclesEndOpensItsResultInTownUntilItsRewardIsCollected) {
  AdvanceServerClock(sandbox::kDay);
  const Ref<GangWarResultPanel> result = WaitForPanel<GangWarResultPanel>();
  WaitUntil("the ranking", [&] { return result->Visible() && model().rank_info; });
  EXPECT_EQ(result->data->module_id, 37U);
  EXPECT_EQ(sandbox.game.Requests<C2B_GANG_WAR_RANK>().size(), 1);
  EXPECT_FALSE(result->FindChild("title_lose")->IsActiveSelf());

  Tap(result->FindChild("btn_exit"));
  WaitUntil("the result closed", [&] { return !result->IsShow(); });
  EXPECT_TRUE(PluginMM::gangwar->GetEndReward());
  PluginMM::gang->ShowGangMainPanel("gang_pvp");
  const Ref<GangWarResultPanel> again = WaitForPanel<GangWarResultPanel>();
  WaitUntil("the result again", [&] { return again->Visible(); });
  Tap(again->FindChild("btn_leave"));
  WaitUntil("the reward collected",
            [this] { return sandbox.game.Requests<PackReward::C2M_REWARD_FETCH_OTHER>().size() == 1; });
  WaitUntil("the result closed", [&] { return !again->IsShow(); });
}

/// The cycle's end tells the guild's chat its ranking, which the guild's tab shows as the ranking's rows.
TEST_F(GangWarFight, TheCyclesEndPostsTheGuildsRankingInItsChat) {
  AdvanceServerClock(sandbox::kDay);
  const Ref<GangWarResultPanel> result = WaitForPanel<GangWarResultPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  Tap(result->FindChild("btn_exit"));
  WaitUntil("the result closed", [&] { return !result->IsShow(); });

  Tap("text_info");
  const Ref<ChatPanel> chat = WaitForPanel<ChatPanel>();
  Tap("tap_gang");
  WaitUntil("the guild's tab", [&] { return chat->m_contentLogic->chat_type == ChatDefs::CHAT_TYPE_GANG; });
  Ref<ChatMessageItem> post;
  WaitUntil("the ranking's post", [&] {
    post = chat->m_contentLogic->m_msglist->Find([](const auto& m) { return m->langid_type == 4; });
    return post != nullptr;
  });
  // The sample's one kill of the cycle is the guild's only score.
  const std::string killer = sandbox::FindOtherPlayer("sample-quill")->account.character->nick.value_or("");
  const std::string expected =
      Lang::GetString("gangwar_chat_toplist_title") + "\n[1] <color=blue1>" + killer + "</color> 500\n";
  Weak<SceneObject> row;
  WaitUntil("its row",
            [&] { return (row = chat->FindChild<List>("chat_list")->FindItemByData(Value(post))) != nullptr; });
  EXPECT_TRUE(mygui_ext::FindChild(row, "left/head/icon_gm")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(row, "left/dialog_info/Text")), expected);
  Tap(chat->FindChild("btn_exit"));
  WaitUntil("the chat closed", [&] { return !chat->Visible(); });

  // A member who comes later, on a device that holds no chat yet, finds it among the latest messages; once out of
  // the guild, the guild's messages are no longer among them.
  const auto posts_after_coming_anew = [] {
    ChatModel& chats = *PluginMM::chat->model;
    const std::string saved = chats.getchatHistory(ChatDefs::CHAT_TYPE_GANG)->GetSavePath();
    chats.OnRestart();
    std::filesystem::remove_all(std::filesystem::path(saved).parent_path());
    bool came = false;
    const Ref<Object> owner = New<Object>();
    chats.OnLastGetOk.AddLisenter(owner, [&] { came = true; });
    chats.GetLastMsg();
    WaitUntil("the latest messages", [&] { return came; });
    return chats.getchatHistory(ChatDefs::CHAT_TYPE_GANG)
        ->queue_list->Where([](const auto& m) {
      return m->langid_type == 4;
    }).size();
  };
  EXPECT_EQ(posts_after_coming_anew(), 1);
  PluginMM::gang->model->SendC2B_GANG_MEMBER_LEAVE();
  WaitUntil("out of the guild", [] { return !PluginMM::gang->HasGang(); });
  EXPECT_EQ(posts_after_coming_anew(), 0);
}

// From the home without the town, whose mail listener and entry stay silent, a result left for later opens with the
// guild window.
TEST_F(GangWarFight, FromTheHomeWithoutTheTownALeftResultOpensWithTheGuildWindow) {
  constexpr int32_t kHomeWithoutTown = 10002;
  AdvanceServerClock(sandbox::kDay);
  const Ref<GangWarResultPanel> result = WaitForPanel<GangWarResultPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  Tap(result->FindChild("btn_exit"));
  WaitUntil("the result closed", [&] { return !result->IsShow(); });
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::SendEntry(session, kHomeWithoutTown); });
  WaitUntil("home without the town", [] {
    return PluginMM::scene->model->SceneBase->id == kHomeWithoutTown && PluginMM::scene->IsSceneLoaded();
  });
  RunFor(1);
  EXPECT_FALSE(FindOne<GangWarResultPanel>()->IsShow());
  Tap("gang");
  WaitForPanel<GangMainPanel>();
  WaitUntil("the result again", [&] {
    const Ref<GangWarResultPanel> again = FindOne<GangWarResultPanel>();
    return again && again->Visible();
  });
}

}  // namespace
}  // namespace dravik
