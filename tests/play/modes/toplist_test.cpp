#include <set>

#include "core/app/base_app.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/tollgate.h"
#include "features/gang/gang_messages.h"
#include "features/role/other/view_character_messages.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_messages.h"
#include "features/shop/month/month_tip_panels.h"
#include "features/toplist/toplist_control.h"
#include "features/toplist/toplist_detail_panel.h"
#include "features/toplist/toplist_enter_panel.h"
#include "features/toplist/toplist_messages.h"
#include "features/toplist/toplist_reward_panel.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/clock.h"
#include "platform/render/camera.h"
#include "resource/lang/lang.h"
#include "sandbox/server/modes/arena.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/player/common_player_info_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackToplist;

ToplistModel& Boards() { return *PluginMM::toplist->model; }

/// A new player at home, every board open, the requests recorded.
class Leaderboards : public PlayTest {
 public:
  void SetUp() override {
    sandbox.game.RecordRequests();
    ReachHome();
  }
  int Asked(int32_t sort_id) const {
    return sandbox.game.Requests<C2B_TOPLIST_GET>().Where([&](const auto& r) { return r->sort_id == sort_id; }).size();
  }
  static Ref<ToplistDetailPanel> OpenFromHome() {
    Tap("tiplist");
    const Ref<ToplistDetailPanel> panel = WaitForPanel<ToplistDetailPanel>();
    WaitUntil("the arena's board", [] { return Boards().GetToplistDetailInfo(ToplistControl::kArena) != nullptr; });
    return panel;
  }
};

TEST_F(Leaderboards, TheBottomBarOpensTheArenaBoardWithTheTabsInTheirOrderAndTheSamplePlayersRanked) {
  const Ref<ToplistDetailPanel> panel = OpenFromHome();
  EXPECT_EQ(panel->SortID, ToplistControl::kArena);
  Array<int32_t> expected;
  for (const int32_t sort_id : {201, 202, 203, 209, 204, 205, 206, 207, 208}) {
    if (ToplistControl::IsBoardOpen(sort_id)) expected.push_back(sort_id);
  }
  EXPECT_EQ(panel->SortIds(), expected);
  const Ref<B2C_TOPLIST_GET> board = Boards().GetToplistDetailInfo(ToplistControl::kArena);
  ASSERT_GE(board->toplist.size(), 20);
  for (int i = 1; i < board->toplist.size(); ++i) EXPECT_EQ(board->toplist[i]->rank, i + 1);
  // The new player's 700 points in the first class: "1,700".
  EXPECT_EQ(board->my_desc.value_or(""), "1,700");
  EXPECT_THAT(TextOf("my_info/text"), testing::HasSubstr("Bronze"));
  EXPECT_FALSE(panel->FindChild("no_info")->IsActiveSelf());
}

/// The rows' objects of the window's list, those of the board's players in view.
std::set<SceneObject*> RowsOf(const Ref<ToplistDetailPanel>& panel) {
  std::set<SceneObject*> rows;
  for (const auto& row : panel->FindChild("content")->Children()) rows.insert(row.get());
  return rows;
}

/// The first row of the shown board, once it is drawn.
Weak<SceneObject> FirstRowOf(const Ref<ToplistDetailPanel>& panel) {
  return panel->FindChild<List>("content")->GetFirstItem();
}

TEST_F(Leaderboards, ABoardIsAskedAgainOnlyOnceItsRefreshTimeHasComeAndItsRowsAreBuiltOnce) {
  const Ref<ToplistDetailPanel> panel = OpenFromHome();
  WaitUntil("the tower's board", [] { return Boards().GetToplistDetailInfo(ToplistControl::kTower) != nullptr; });
  EXPECT_EQ(Asked(ToplistControl::kArena), 1);
  // The list draws the players in view only, and the next board on the same rows.
  WaitUntil("the arena's rows", [&] { return FirstRowOf(panel) != nullptr; });
  const std::set<SceneObject*> rows = RowsOf(panel);
  EXPECT_LT(rows.size(), Boards().GetToplistDetailInfo(ToplistControl::kArena)->toplist.size());
  Tap("sort_item_203");
  WaitUntil("the tower's tab", [&] { return panel->SortID == ToplistControl::kTower; });
  EXPECT_THAT(RowsOf(panel), testing::IsSubsetOf(rows));
  panel->Hide();
  PluginMM::toplist->ShowToplist(ToplistControl::kArena);
  WaitUntil("shown again", [&] { return panel->Visible(); });
  EXPECT_EQ(RowsOf(panel), rows);
  EXPECT_EQ(Asked(ToplistControl::kArena), 1);
  panel->Hide();
  AdvanceServerClock(Boards().GetToplistDetailInfo(ToplistControl::kArena)->next_up_time -
                     TimeUtils::GetServerTimeSec());
  PluginMM::toplist->ShowToplist(ToplistControl::kArena);
  WaitUntil("asked again", [&] { return Asked(ToplistControl::kArena) == 2; });
}

TEST_F(Leaderboards, ATabWhoseBoardHasNotComeShowsTheNoticeAndKeepsTheTitle) {
  sandbox.game.On(C2S::C2B_TOPLIST_GET, [](sandbox::Session& session, const sandbox::Request& request) {
    const auto asked = CPBDecode::FromPayload<C2B_TOPLIST_GET>(request.payload);
    if (asked->sort_id != ToplistControl::kArena) return;  // the others never come
    session.Send(Make<B2C_TOPLIST_GET>([&](auto& r) {
      r.sort_id = asked->sort_id;
      r.start_rank = 1;
      r.num = 100;
      r.my_rank = 0;
      r.next_up_time = TimeUtils::GetServerTimeSec() + 300;
      r.total_num = 0;
      r.unique_key = "";
    }));
  });
  const Ref<ToplistDetailPanel> panel = OpenFromHome();
  // A board without rows: the notice, and the player is not on it.
  EXPECT_TRUE(panel->FindChild("no_info")->IsActiveSelf());
  EXPECT_EQ(TextOf("my_info/text"), "You are not on this board yet.");
  const std::string title = TextOf("titlebox/name");
  Tap("sort_item_203");
  WaitUntil("the tower's tab", [&] { return panel->SortID == ToplistControl::kTower; });
  EXPECT_TRUE(panel->FindChild("no_info")->IsActiveSelf());
  EXPECT_EQ(TextOf("titlebox/name"), title);

  // Until the tower's board comes, whose row takes the notice's place.
  const auto tower = Make<B2C_TOPLIST_GET>([](auto& r) {
    r.sort_id = ToplistControl::kTower;
    r.start_rank = 1;
    r.num = 100;
    r.my_rank = 0;
    r.next_up_time = TimeUtils::GetServerTimeSec() + 300;
    r.total_num = 1;
    r.unique_key = "";
    r.toplist = Array{Make<ToplistMember>([](auto& m) {
      m.gcid = uint64_t{9001};
      m.rank = uint8_t{1};
      m.ch_nick = "Hollen Vire";
      m.desc = "1";
      m.unique_key = "sample-1";
    })};
  });
  OpcodeMap::DispatchProbuf(ToInt(tower->kOpcode), tower);
  WaitUntil("the tower's row", [&] { return !panel->FindChild("no_info")->IsActiveSelf(); });
  EXPECT_EQ(panel->FindChild<List>("content")->GetInnerDataList().size(), 1);
  EXPECT_EQ(TextOf("titlebox/name"), Lang::GetString("toplist_name_babel"));
}

TEST_F(Leaderboards, ClaimingAllWithoutThePlusCardOffersItAndWithItEachReachedThresholdComesBack) {
  sandbox.game.ForEachSession(
      [](sandbox::Session& session) { sandbox::SubjectOf<sandbox::ArenaStanding>(session).arena_level = 3; });
  OpenFromHome();
  Tap("btn_reward_detail");
  const Ref<ToplistRewardPanel> rewards = WaitForPanel<ToplistRewardPanel>();
  WaitUntil("the entries", [&] { return rewards->Rewards().size() == 3 && rewards->Rewards()[1]->Status() == 1; });
  // Silver and Gold reached, Platinum ahead: the view goes to the first to claim.
  EXPECT_EQ(rewards->ScrollTarget(), rewards->Rewards()[0]);
  EXPECT_TRUE(PluginMM::toplist->HasUnFecthReward(ToplistControl::kArena));

  Tap("btn_all_get");
  WaitForPanel<CommonMessagePanel>();
  Tap("btn1");
  const Ref<MonthTip2Panel> offer = WaitForPanel<MonthTip2Panel>();
  EXPECT_TRUE(sandbox.game.Requests<C2M_TOPLIST_GET_AWARD>().empty());
  offer->Hide();
  WaitUntil("the offer closed", [] { return !UIManager::FindPanel<MonthTip2Panel>(); });

  PluginMM::charge->model->month_plusinfo = Make<PackMonthCard::month_card_info>([](auto& card) {
    card.expire_year_month = 209912;
    card.can_get_reward_num = 0;
  });
  PluginMM::charge->model->month_plusinfo->haveCard = true;
  int claims = 0;
  const auto counter = New<Object>();
  Boards().EventRewardUpdate.AddLisenter(counter,
                                         [&](int32_t sort_id) { claims += sort_id == ToplistControl::kArena; });
  Tap("btn_all_get");
  WaitUntil("both claims", [&] { return claims == 2; });
  const auto sent = sandbox.game.Requests<C2M_TOPLIST_GET_AWARD>();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0]->cond, 0);
  EXPECT_EQ(sent[0]->get_award.value_or(0), 1);
  EXPECT_EQ(rewards->Rewards()[0]->Status(), ToplistModel::kFetched);
  EXPECT_EQ(rewards->Rewards()[1]->Status(), ToplistModel::kFetched);
  EXPECT_EQ(rewards->Rewards()[2]->Status(), 0);
  EXPECT_EQ(rewards->ScrollTarget(), rewards->Rewards()[2]);
  EXPECT_FALSE(PluginMM::toplist->HasUnFecthReward(ToplistControl::kArena));
}

TEST_F(Leaderboards, APlayersRowOpensTheProfileOnTheBoardsLineUpAndAGuildsRowAsksForTheGuild) {
  const Ref<ToplistDetailPanel> panel = OpenFromHome();
  const Ref<ToplistMember> first = Boards().GetToplistDetailInfo(ToplistControl::kArena)->toplist[0];
  WaitUntil("the arena's rows", [&] { return FirstRowOf(panel) != nullptr; });
  Tap(FirstRowOf(panel));
  WaitForPanel<CommonPlayerInfoPanel>();
  const auto views = sandbox.game.Requests<PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER>();
  ASSERT_EQ(views.size(), 1);
  EXPECT_EQ(views[0]->unique_key.value_or(""), first->unique_key);
  EXPECT_EQ(views[0]->wanfa_id.value_or(0), 18);  // the arena's defence
  UIManager::FindPanel<CommonPlayerInfoPanel>()->Hide();
  WaitUntil("the profile closed", [] { return !UIManager::FindPanel<CommonPlayerInfoPanel>(); });

  // The guild's card is the guild's own window; here the question alone.
  sandbox.game.On(C2S::C2B_GANG_SIMPLE_INFO, [](sandbox::Session&, const sandbox::Request&) {});
  Tap("sort_item_209");
  WaitUntil("the guilds' rows", [&] {
    const Weak<SceneObject> first = FirstRowOf(panel);
    return panel->SortID == ToplistControl::kGuild && first && mygui_ext::FindChild(first, "gang_info")->IsActiveSelf();
  });
  const Ref<ToplistGang> guild = Boards().GetToplistDetailInfo(ToplistControl::kGuild)->gang_list[0];
  Tap(mygui_ext::FindChild(FirstRowOf(panel), "btn_check"));
  WaitUntil("the guild asked for", [&] { return !sandbox.game.Requests<PackGang::C2B_GANG_SIMPLE_INFO>().empty(); });
  EXPECT_EQ(sandbox.game.Requests<PackGang::C2B_GANG_SIMPLE_INFO>()[0]->gang_id, guild->gang_id);
}

/// Entries of statuses 2, 1, absent and 0 for the arena.
void PushEntries() {
  const auto entry = [](int32_t cond, Optional<int32_t> status) {
    return Make<ToplistAward>([&](auto& a) {
      a.gcid = uint64_t{1};
      a.ch_nick = "";
      a.cond = cond;
      a.status = status;
    });
  };
  const auto list = Make<M2C_TOPLIST_AWARD_LIST>([&](auto& r) {
    r.sort_id = ToplistControl::kArena;
    r.data = Array{entry(1, 2), entry(2, 1), entry(3, std::nullopt), entry(4, 0)};
  });
  OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
}

TEST_F(Leaderboards, AClaimedEntryIsRecordedAsFetchedAndOnlyItsOwnClaimChangesIt) {
  // The boards' own lists came at home, where the new player may have reached a threshold: only the arena's entries
  // count for the town's dot here.
  for (int32_t sort_id = ToplistControl::kCampaign; sort_id <= ToplistControl::kLastColour; ++sort_id) {
    const auto none = Make<M2C_TOPLIST_AWARD_LIST>([&](auto& r) {
      r.sort_id = sort_id;
      r.data.Ensure();
    });
    OpcodeMap::DispatchProbuf(ToInt(none->kOpcode), none);
  }
  PushEntries();
  const auto entries = Boards().RewardsOf(ToplistControl::kArena);
  EXPECT_EQ(*entries[0]->status, ToplistModel::kFetched);
  EXPECT_FALSE(entries[2]->status.has_value());
  EXPECT_TRUE(PluginMM::toplist->HasUnFecthReward());
  const auto claim = Make<M2C_TOPLIST_GET_AWARD>([](auto& r) {
    r.sort_id = ToplistControl::kArena;
    r.cond = 2;
  });
  OpcodeMap::DispatchProbuf(ToInt(claim->kOpcode), claim);
  EXPECT_EQ(*entries[1]->status, ToplistModel::kFetched);
  EXPECT_EQ(*entries[3]->status, 0);
  EXPECT_FALSE(PluginMM::toplist->HasUnFecthReward(ToplistControl::kArena));
  // The guilds' board is not among those that the town's dot asks.
  const auto guilds = Make<M2C_TOPLIST_AWARD_LIST>([](auto& r) {
    r.sort_id = ToplistControl::kGuild;
    r.data = Array{Make<ToplistAward>([](auto& a) {
      a.gcid = uint64_t{1};
      a.ch_nick = "";
      a.cond = 1;
      a.status = 1;
    })};
  });
  OpcodeMap::DispatchProbuf(ToInt(guilds->kOpcode), guilds);
  EXPECT_TRUE(PluginMM::toplist->HasUnFecthReward(ToplistControl::kGuild));
  EXPECT_FALSE(PluginMM::toplist->HasUnFecthReward());
}

// The board window covers the town: once its entrance has had a second, the frames run at the windows' rate and the
// town's camera rests, and both come back as it closes.
TEST_F(Leaderboards, TheBoardWindowRestsTheTownWhileItCoversIt) {
  constexpr int kWindowsFrameRate = 60;
  constexpr int kTownFrameRate = 40;
  OpenFromHome();
  RunFor(1.2);
  EXPECT_EQ(HostClock::TargetFrameRate(), kWindowsFrameRate);
  EXPECT_FALSE(Camera::Main() && Camera::Main()->IsActiveAndEnabled());
  Tap("btn_exit");
  WaitUntil("the board closed", [] { return !PluginMM::toplist->IsToplistPanelVisable(); });
  Step();
  EXPECT_EQ(HostClock::TargetFrameRate(), kTownFrameRate);
  EXPECT_TRUE(Camera::Main() && Camera::Main()->IsActiveAndEnabled());
}

/// The town's lighthouse, named by its template.
constexpr std::string_view kLighthouse = "617001";

/// The list of a kind's entries, with one threshold of that status, or none.
void PushOneEntry(int32_t sort_id, Optional<int32_t> status) {
  const auto list = Make<M2C_TOPLIST_AWARD_LIST>([&](auto& r) {
    r.sort_id = sort_id;
    r.data.Ensure();
    if (!status) return;
    r.data->push_back(Make<ToplistAward>([&](auto& a) {
      a.gcid = uint64_t{1};
      a.ch_nick = "";
      a.cond = 10;
      a.status = status;
    }));
  });
  OpcodeMap::DispatchProbuf(ToInt(list->kOpcode), list);
}

// The head over the town's lighthouse carries a dot while a reward of one of the players' boards waits, not for the
// guilds' board, and opens the arena's board.
TEST_F(Leaderboards, TheTownsHeadDotsAWaitingRewardOfAPlayersBoardAndOpensTheArenasBoard) {
  WaitForPanel<ToplistEnterPanel>();
  const auto dotted = [] { return UILogic::HasFlag("ToplistEnterPanel/toplist_enter"); };
  for (int32_t sort_id = ToplistControl::kCampaign; sort_id <= ToplistControl::kGuild; ++sort_id) {
    PushOneEntry(sort_id, std::nullopt);
  }
  EXPECT_FALSE(dotted());
  PushOneEntry(ToplistControl::kGuild, 1);
  EXPECT_FALSE(dotted()) << "the guilds' board";
  PushOneEntry(ToplistControl::kTower, 1);
  EXPECT_TRUE(dotted());
  const auto claim = Make<M2C_TOPLIST_GET_AWARD>([](auto& r) {
    r.sort_id = ToplistControl::kTower;
    r.cond = 10;
  });
  OpcodeMap::DispatchProbuf(ToInt(claim->kOpcode), claim);
  EXPECT_FALSE(dotted()) << "claimed";

  ShowSceneryInTown(kLighthouse, "toplist_enter");
  Tap("toplist_enter");
  EXPECT_EQ(WaitForPanel<ToplistDetailPanel>()->SortID, ToplistControl::kArena);
}

// The board window's red dots ask each of its tabs' kinds once at a reward event, the shown one for its button; the
// players' dot asks the kinds in order up to the first that has a reward waiting.
TEST_F(Leaderboards, EachRewardEventAsksEveryTabsKindOnceWhetherARewardWaits) {
  // The town's head hears the same events, and asks for its own dot: only the window's asks are counted here.
  WaitForPanel<ToplistEnterPanel>()->Hide();
  const Ref<ToplistDetailPanel> panel = OpenFromHome();
  const int64_t tabs = panel->SortIds().size();
  ASSERT_GE(tabs, 2);
  const ToplistControl& boards = *PluginMM::toplist;
  for (const bool claimed : {false, true}) {
    const int64_t before = boards.RewardAsks();
    if (claimed) {
      const auto claim = Make<M2C_TOPLIST_GET_AWARD>([](auto& r) {
        r.sort_id = ToplistControl::kArena;
        r.cond = 2;
      });
      OpcodeMap::DispatchProbuf(ToInt(claim->kOpcode), claim);
    } else {
      PushEntries();
    }
    EXPECT_EQ(boards.RewardAsks() - before, tabs) << (claimed ? "the claim" : "the entries");
  }
  // No kind below the arena's has a reward waiting.
  for (int32_t sort_id = ToplistControl::kCampaign; sort_id < ToplistControl::kArena; ++sort_id) {
    const auto none = Make<M2C_TOPLIST_AWARD_LIST>([&](auto& r) {
      r.sort_id = sort_id;
      r.data.Ensure();
    });
    OpcodeMap::DispatchProbuf(ToInt(none->kOpcode), none);
  }
  PushEntries();
  const int64_t before = boards.RewardAsks();
  EXPECT_TRUE(boards.HasUnFecthReward());
  EXPECT_EQ(boards.RewardAsks() - before, ToplistControl::kArena - ToplistControl::kCampaign + 1);
}

// Another character kept the last one's boards and claims: only a reconnection, the same character, keeps them now.
TEST_F(Leaderboards, EveryRestartButAReconnectionForgetsTheBoardsAndTheirRewards) {
  OpenFromHome();
  PushEntries();
  for (const RestartType type : {RestartType::Reconnect, RestartType::ChangeAccount}) {
    BaseApp::restart_type = type;
    Boards().OnRestart();
    const bool kept = type == RestartType::Reconnect;
    EXPECT_EQ(Boards().GetToplistDetailInfo(ToplistControl::kArena) != nullptr, kept) << EnumName(type);
    EXPECT_EQ(static_cast<bool>(Boards().RewardsOf(ToplistControl::kArena)), kept) << EnumName(type);
  }
  BaseApp::restart_type = RestartType::None;
}

// A loop of predecessors walked for ever: the walk now stops after as many steps as the table has stages. A player who
// has passed no stage has no title, and no error.
TEST_F(Leaderboards, AStagesTitleWalksBackToItsMainStageAndALoopOfPredecessorsEndsWithNoTitle) {
  const Ref<entity::TollgateBase> duel = DB::TollgateBaseMap[111020];
  EXPECT_EQ(ToplistControl::GetTollgateDesc("111020"), DB::TollgateBaseMap[111010]->title);
  EXPECT_EQ(ToplistControl::GetTollgateDesc("111010"), DB::TollgateBaseMap[111010]->title);
  EXPECT_EQ(ToplistControl::GetTollgateDesc("0"), "") << "a player of no stage passed, without an error";
  const Ref<entity::TollgateBase> first = DB::TollgateBaseMap[111010];
  first->sort_id = duel->sort_id;
  first->pre_tollgate_id = duel->id;
  const ExpectedErrors errors;
  EXPECT_EQ(ToplistControl::GetTollgateDesc("111020"), "");
  EXPECT_TRUE(errors.Has("go round"));
  EXPECT_EQ(ToplistControl::GetTollgateDesc("not a stage"), "");
  EXPECT_TRUE(errors.Has("no stage"));
}

}  // namespace
}  // namespace dravik
