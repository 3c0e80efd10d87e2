// The season track from home's "lantu": the done card's claim turns it over to its successor while its stars fly in
// and cross a level; a card moved on by the server offers its claim; a level's reward claimed from its row; the wish
// card bought in the store, which closes its offer and takes the pass off the charge page; levels bought for gold, or
// refused short of it; and a stale season asked for again a second after its countdown, then no more than once every
// two seconds.

#include "core/module/plugin_mm.h"
#include "data/db/tables/shop.h"
#include "data/defs/task_defs.h"
#include "data/entity/character.h"
#include "data/entity/store/shop.h"
#include "features/role/character_control.h"
#include "features/shop/charge/charge_logic.h"
#include "features/shop/charge/charge_utils.h"
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/season/lantu_panels.h"
#include "features/task/season/lantu_tiaozhan_logic.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/tasks.h"
#include "tests/play/play.h"
#include "ui/common/reward/common_reward_panel.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackLantu;

constexpr int32_t kDoneCard = 6011;
constexpr int32_t kSuccessor = 6016;

class SeasonTrack : public PlayTest {
 public:
  void SetUp() override {
    sandbox.game.RecordRequests();
    ReachHome();
    WaitUntil("the season", [] { return Model().lantu_info != nullptr; });
  }
  static LantuModel& Model() { return *PluginMM::lantu->model; }
  static VisionInfo& Vision() { return *Model().lantu_info->vision; }
  static bool Shows(std::string_view name) {
    const Weak<SceneObject> node = FindNode(name);
    return node && node->IsActiveInHierarchy();
  }
  static int64_t Gold() { return PluginMM::character->model->Character->gold; }
  static Ref<LantuMainPanel> OpenSeason() {
    Tap(WaitForNode("lantu"));
    const auto window = WaitForPanel<LantuMainPanel>();
    WaitForNode("mission_card1");
    return window;
  }
  void SetGold(int64_t gold) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      change.AddMoney("gold", gold - sandbox::AccountOf(session).character->gold.value_or(0));
      change.Send();
    });
    WaitUntil("the gold", [gold] { return Gold() == gold; });
  }
  /// Until the window of that class has gone.
  template <class Panel>
  static void WaitForClosed() {
    WaitUntil(Format("{0} closed", TypeNameOf<Panel>()), [] { return !UIManager::FindPanel<Panel>(); });
  }
  static void OpenRewards() {
    Tap("tap_group/reward");
    WaitUntil("the rows", [] { return FindNode("target10") != nullptr; });
    RunFor(1);  // The list's scroll to the row of interest.
  }
};

TEST_F(SeasonTrack, TheDoneCardTurnsToItsSuccessorAndItsStarsCrossALevel) {
  // Level 10 is claimable at 950 stars, and one round card is done.
  WaitUntil("home's count", [] { return TextOf("lantu/number/Text") == "2"; });
  const auto window = OpenSeason();
  EXPECT_FALSE(PluginMM::lantu->checkDailyTask());
  ASSERT_EQ(window->tiaozhan()->_card_list.size(), 8);
  EXPECT_EQ(TextOf("tap_group/reward/number/Text"), "1");

  Tap("mission_card1/btn_get_reward");
  WaitUntil("the claim", [this] { return sandbox.game.Requests<C2M_LANTU_REWARD>().size() == 1; });
  EXPECT_EQ(sandbox.game.Requests<C2M_LANTU_REWARD>()[0]->id, kDoneCard);
  // The card turns over: mirrored while it shows the stars it gave.
  WaitUntil("the turned card", [] { return Shows("mission_card1/text3") && TextOf("mission_card1/text3") == "+100"; });
  EXPECT_LT(FindNode("mission_card1")->transform()->LocalScale().x, 0);
  WaitUntil("the turn's end", [&] { return window->tiaozhan()->canclick; });
  EXPECT_EQ(FindNode("mission_card1")->transform()->LocalScale().x, 1);
  EXPECT_EQ(mygui_ext::FindData<LantuTask>(FindNode("mission_card1"))->id, kSuccessor);
  EXPECT_EQ(Vision().star, 1050);
  // The count-up crosses level 11, and the reward tab then counts its two claimable levels.
  WaitUntil("the reward tab's count", [] { return TextOf("tap_group/reward/number/Text") == "2"; }, 10);

  OpenRewards();
  Tap("target10/normal_item");
  WaitForPanel<CommonRewardPanel>();
  ASSERT_EQ(sandbox.game.Requests<C2M_LANTU_STAR_REWARD>().size(), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_LANTU_STAR_REWARD>()[0]->level, 10);
  EXPECT_FALSE(sandbox.game.Requests<C2M_LANTU_STAR_REWARD>()[0]->is_vision);
  EXPECT_EQ(Vision().reward_level, 10);
}

// The server's change of a card takes the held card of its slot, and the shown card offers its claim.
TEST_F(SeasonTrack, AWonStageMovesItsDailyCardWhichThenOffersItsClaim) {
  constexpr int32_t kStagesCard = 6001;
  const auto window = OpenSeason();
  const auto card = [&]() -> Weak<SceneObject> {
    for (const Weak<SceneObject>& item : window->tiaozhan()->_card_list) {
      const Ref<LantuTask> task = mygui_ext::FindData<LantuTask>(item);
      if (task && task->id == kStagesCard) return item;
    }
    return {};
  };
  ASSERT_TRUE(card());
  EXPECT_FALSE(card()->Find("btn_get_reward")->IsActiveSelf());
  const auto held = Model().lantu_info->tasks;
  sandbox.game.ForEachSession(
      [](sandbox::Session& session) { sandbox::CountSeasonCards(session, TaskDefs::TASK_TYPE_CNT_TOLLGATE_WIN); });
  WaitUntil("the claim offered", [&] { return card() && card()->Find("btn_get_reward")->IsActiveSelf(); });
  ASSERT_EQ(held->size(), 8) << "merged into the held list";
  const int slot = held->FindIndex([](const auto& task) { return task->order == 11; });
  ASSERT_GE(slot, 0);
  EXPECT_EQ(held[slot]->id, kStagesCard);
  EXPECT_EQ(held[slot]->status, 1);
  EXPECT_EQ(held[slot]->value, held[slot]->target);
  // The other daily cards are as they were.
  EXPECT_EQ(held->Where([](const auto& task) { return task->status == 1; }).size(), 2);
}

TEST_F(SeasonTrack, TheWishCardBoughtInTheStoreClosesItsOfferAndLeavesTheChargePage) {
  const Ref<entity::VoucherMallBase> pass = DB::VoucherMallBaseMap[LantuWishCardPanel::VOUCHER_LANTU_ID];
  EXPECT_TRUE(ChargeLogic::IsShown(*pass));
  OpenSeason();
  OpenRewards();
  Tap("title_right/lock");
  WaitForPanel<LantuWishCardPanel>();
  Tap("btn_buy");
  WaitForClosed<LantuWishCardPanel>();
  EXPECT_TRUE(PluginMM::lantu->IsVisionBuy());
  EXPECT_FALSE(ChargeLogic::IsShown(*pass));
  EXPECT_FALSE(Shows("title_right/lock"));
}

TEST_F(SeasonTrack, LevelsAreBoughtForGoldAndRefusedShortOfIt) {
  OpenSeason();
  OpenRewards();
  Tap("btn_maiduan");
  WaitForPanel<LantuBuyPanel>();
  // Down to the first level not reached, 11 at 1000 stars: 50 stars at 150 gold a hundred.
  for (int i = 0; i < 30; ++i) {
    Tap("btn_del");
    RunFor(0.15);
  }
  EXPECT_EQ(TextOf("num_input/wish_star/number"), "1000");
  EXPECT_NE(TextOf("condition_info/tips").find("75"), std::string::npos) << TextOf("condition_info/tips");

  SetGold(10);
  Tap("btn_buy");
  WaitUntil("the refusal", [this] { return sandbox.game.Requests<C2M_LANTU_MAIDUAN>().size() == 1; });
  RunFor(0.5);
  EXPECT_TRUE(UIManager::FindPanel<LantuBuyPanel>());
  EXPECT_EQ(Vision().star, 950);

  SetGold(100);
  RunFor(0.5);
  Tap("btn_buy");
  WaitForClosed<LantuBuyPanel>();
  EXPECT_EQ(sandbox.game.Requests<C2M_LANTU_MAIDUAN>()[1]->star, 50);
  WaitUntil("the new season", [] { return Vision().star == 1000; });
  EXPECT_EQ(Gold(), 25);
}

TEST_F(SeasonTrack, AStaleSeasonIsAskedForASecondAfterItsCountdownThenAtMostEveryTwoSeconds) {
  OpenSeason();
  const int32_t refresh = Model().lantu_info->refresh_time;
  const auto asks = [this] { return sandbox.game.Requests<C2M_LANTU_INFO>().size(); };
  // Into the closing days: the tab counts down to the next season.
  AdvanceServerClock(refresh - TimeUtils::GetServerTimeSec() - 30);
  WaitUntil("the closing layout", [] { return Shows("state2"); });
  RunFor(1);
  const size_t before = asks();
  AdvanceServerClock(31);
  RunFor(0.7);
  EXPECT_EQ(asks(), before);
  WaitUntil("the ask a second after the countdown", [&] { return asks() == before + 1; }, 3);
  // The sandbox keeps the stale season, whose every answer redraws the tab.
  RunFor(7);
  EXPECT_GE(asks(), before + 3);
  EXPECT_LE(asks(), before + 5);
}

}  // namespace
}  // namespace dravik
