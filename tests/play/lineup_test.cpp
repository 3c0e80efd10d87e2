// The line-ups and counters of a logged-in player, against the sandbox's account.

#include "core/module/plugin_mm.h"
#include "features/hero/hero_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/counter_model.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

using PackZhenRong::C2M_ZHENRONG_ADD;
using PackZhenRong::C2M_ZHENRONG_CHANGE;
using PackZhenRong::C2M_ZHENRONG_LIST;
using PackZhenRong::M2C_ZHENRONG_UPDATE;
using ZhenrongUtils::ZHENRONG_ATTACK;
using ZhenrongUtils::ZHENRONG_DEFENSE;

class LineupTest : public PlayTest {
 public:
  // Recording begins before any login, so the counts the tests check cover the whole session,
  // including what the client sends while it enters the game.
  LineupTest() { sandbox.game.RecordRequests(); }

  // Passed to AddLisenter beside each callback; the fixture holds it so that it lives as long as
  // the test.
  const Ref<Object> listener = New<Object>();

  const Ref<ZhenrongModel>& model() const { return PluginMM::zhenrong->model; }

  // Waits for the team data as well as the login, because the tests index the list and look teams
  // up by id straight afterwards.
  void EnterWithLineups() {
    EnterGame();
    WaitUntil("the line-ups", [this] { return !model()->zhenrongData->isEmpty(); });
  }

  /// A roster hero that the line-ups can hold.
  static Ref<HeroInfo> Hero(int32_t ch_hero_id, int32_t hero_id) {
    // The hero id is written both on the info and on its inner record, while ch_hero_id is
    // separate: it is the one the sent line-up is checked for.
    const auto hero = New<HeroInfo>();
    hero->heroid = hero_id;
    hero->ch_info = New<ChHerodata>();
    hero->ch_info->ch_hero_id = ch_hero_id;
    hero->ch_info->hero_id = hero_id;
    hero->ch_info->star_level = 1;
    return hero;
  }
};

TEST_F(LineupTest, TheLoginGivesTheTeamsInColourOrderWithTheirMapsAndTheCounters) {
  EnterWithLineups();
  const auto& lineups = model()->zhenrongData->zhenrongList;
  ASSERT_EQ(lineups.size(), 2);
  EXPECT_EQ(lineups[0]->id, 1);
  EXPECT_EQ(lineups[1]->color, 2);
  EXPECT_EQ(lineups[1]->nick(), Lang::GetString("zhenrong_name") + "2");
  EXPECT_EQ(lineups[0]->nick(), Lang::GetString("zhenrong_tip16", 1));
  EXPECT_EQ(lineups[0]->heroList.size(), 5);
  EXPECT_EQ(lineups[0]->items.size(), 4);
  EXPECT_EQ(PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_DEFENSE, 1), lineups[0]);
  EXPECT_FALSE(model()->zhenrongData->Attack_zhenrong);

  WaitUntil("the counters", [] { return !PluginMM::conter->model->counters.empty(); });
  EXPECT_TRUE(PluginMM::conter->GetSubCounter(8, 3));
  EXPECT_EQ(PluginMM::conter->GetRemainTime(1), 5);
  EXPECT_TRUE(PluginMM::conter->HasRemainTime(0));
  // The counters came with the login: the client holds them without having asked.
  EXPECT_TRUE(sandbox.game.Requests<PackCounters::C2M_COUNTER_GET_COUNTER>().empty());
}

TEST_F(LineupTest, AnEditedCopyIsSavedAndComesBackWithTheUpdate) {
  EnterWithLineups();
  const Ref<ZhenRongDetail> team = model()->zhenrongData->GetZhenrong(1);
  const Ref<ZhenRongDetail> copy = model()->GetZherongCopy(team);
  EXPECT_EQ(copy->nick(), team->nick());
  // The copy has position objects of its own, so filling its heroes below leaves the live team
  // untouched until the server's update.
  EXPECT_NE(copy->heroList[0], team->heroList[0]);

  // An empty position is refused before anything is sent.
  model()->SendChange(copy);
  // Gives a wrongly sent change time to reach the sandbox; without it the check for no requests
  // could pass too early.
  RunFor(0.5);
  EXPECT_TRUE(Contains(UIManager::DumpTree(), Lang::GetString("zhenrong_tip14")));
  EXPECT_TRUE(sandbox.game.Requests<C2M_ZHENRONG_CHANGE>().empty());

  // Fills all five positions: i = 4 gives ch_hero_id 5 and hero id 10105, which is why
  // hero_info[4] is expected to carry 5 on the wire.
  for (int i = 0; i < 5; ++i) copy->heroList[i]->ch_hero = Hero(i + 1, 10101 + i);
  copy->other_param = "season 3";
  int updates = 0;
  model()->OnZhenrongUpdate.AddLisenter({listener, [&] { ++updates; }});
  model()->SendChange(copy);
  WaitUntil("the update", [&] { return updates > 0; });
  const auto sent = sandbox.game.Requests<C2M_ZHENRONG_CHANGE>();
  ASSERT_EQ(sent.size(), 1);
  const auto& wire = sent[0]->data;
  EXPECT_EQ(wire->hero_info[4]->ch_hero_id, 5);
  EXPECT_EQ(wire->hero_info[4]->equips.size(), 1);
  EXPECT_EQ(wire->juanzhou_equips.size(), 4);
  EXPECT_EQ(*wire->fight_capacity, copy->fight_capacity);
  EXPECT_EQ(*wire->leader_hero_id, 0);
  // The name and colour were not edited, and the change leaves both fields out rather than sending
  // them empty.
  EXPECT_FALSE(wire->nick.has_value());
  EXPECT_FALSE(wire->color.has_value());
  // The update is written into the existing object, so references to the team taken before the
  // save stay valid and show the new values.
  EXPECT_EQ(model()->zhenrongData->GetZhenrong(1), team);
  EXPECT_EQ(team->other_param, "season 3");
}

TEST_F(LineupTest, AModesOwnLineUpIsMadeOnceAndKept) {
  EnterWithLineups();
  const Ref<ZhenRongDetail> first = PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_ATTACK, 13);
  // Asked at once, before waiting for the server: the second look-up must find the line-up made by
  // the first, or two adds would be sent.
  const Ref<ZhenRongDetail> again = PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_ATTACK, 13);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first->id, 104);
  EXPECT_EQ(first->sort_id, 13);
  EXPECT_FALSE(ZhenrongModel::HaveHero(first));
  WaitUntil("the new line-up", [&] { return sandbox.game.Requests<C2M_ZHENRONG_ADD>().size() == 1; });
  // Not every mode has its own line-up: mode 2 gets the ordinary team 1, where mode 13 got 104.
  EXPECT_EQ(PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_ATTACK, 2)->id, 1);

  // The server keeps it: the next list carries it.
  model()->SendReq();
  WaitUntil("the list", [&] { return sandbox.game.Requests<C2M_ZHENRONG_LIST>().size() == 1; });
  RunFor(0.5);
  // Unlike an update, a list replaces the objects: id 104 is found again, but as a new instance,
  // so a reference held across a list goes stale.
  EXPECT_NE(model()->zhenrongData->GetZhenrong(104), first);
  EXPECT_TRUE(model()->zhenrongData->GetZhenrong(104));
  EXPECT_EQ(sandbox.game.Requests<C2M_ZHENRONG_ADD>().size(), 1);
}

TEST_F(LineupTest, AnUpdateOfAnUnknownTeamSkipsOnlyThatTeam) {
  EnterWithLineups();
  const auto update = New<M2C_ZHENRONG_UPDATE>();
  // The unknown 250 stands between two known teams, so that team 2 changes only if the loop
  // carries on past it.
  for (const int32_t id : {1, 250, 2}) {
    const auto& record = update->data.Ensure().emplace_back(New<PackZhenRong::ZhenRongDetail>());
    record->id = id;
    record->sort_id = 1;
    record->other_param = "changed";
  }
  int updates = 0;
  model()->OnZhenrongUpdate.AddLisenter({listener, [&] { ++updates; }});
  {
    // The unknown team is expected to raise an error; the guard's scope covers the dispatch alone.
    const ExpectedErrors errors;
    OpcodeMap::DispatchProbuf(ToInt(M2C_ZHENRONG_UPDATE::kOpcode), update);
  }
  // The event fires once for the whole message, not once for each of its records.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(model()->zhenrongData->GetZhenrong(2)->other_param, "changed");
  EXPECT_FALSE(model()->zhenrongData->GetZhenrong(250));
}

TEST_F(LineupTest, APastRefreshTimeAsksAgainAtEveryLookUpUntilTheAnswer) {
  EnterWithLineups();
  WaitUntil("the counters", [] { return !PluginMM::conter->model->counters.empty(); });
  // Replaces the sandbox's answer with silence, so the counter stays past its refresh time and
  // each look-up has reason to ask again.
  sandbox.game.On<PackCounters::C2M_COUNTER_GET_COUNTER>([](sandbox::Session&, auto) {});
  PluginMM::conter->model->counters[1]->update_sec = 1;
  PluginMM::conter->GetCounter(1);
  PluginMM::conter->GetCounter(1);
  // One look-up sends a C2M and a C2B request, so two look-ups make two of each.
  WaitUntil("two pairs", [&] { return sandbox.game.Requests<PackCounters::C2M_COUNTER_GET_COUNTER>().size() == 2; });
  EXPECT_EQ(sandbox.game.Requests<PackCounters::C2B_COUNTER_GET_COUNTER>().size(), 2);
  // Counter 2 still has its own refresh time from the login, so looking it up sends nothing and
  // the count stays at 2.
  PluginMM::conter->GetCounter(2);
  RunFor(0.5);
  EXPECT_EQ(sandbox.game.Requests<PackCounters::C2M_COUNTER_GET_COUNTER>().size(), 2);
}

}  // namespace
}  // namespace dravik
