/*
 * Plays the town's speed-up and build-list windows against the sandbox server, from the taps to
 * the requests they send and the plot status that comes back. Both tests first finish the mine's
 * running upgrade with gold, because a new build needs the building team free. One then builds on
 * the empty plot with too little silver, and the other has the server turn the build down.
 */
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_list_panel.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/opcodes/server.h"
#include "resource/lang/lang.h"
#include "sandbox/server/town/town.h"
#include "tests/play/town/town_play.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackBuildings;

constexpr int kMine = 14;
constexpr int kEmptyPlot = 16;
constexpr int kRefused = 2102;

/// The town's windows, opened as the overview's buttons open them.
class BuildingWindowsPlay : public TownPlay {
 public:
  // Hides the base method so that recording is already on when the town opens; the tests count
  // requests from this record.
  void EnterTown() {
    sandbox.game.RecordRequests();
    TownPlay::EnterTown();
  }
  // Open the list before calling this: the panel is looked up once, ahead of the wait.
  void TapFirstKind() {
    const auto panel = UILogic::FindLogic<CityBuildingListPanel>();
    WaitUntil("the list of kinds", [&] { return panel->Visible(); });
    Tap(panel->FindChild<List>("content/building_list")->GetItem(0));
  }
  /// Frees the team: the mine's upgrade, finished with gold in its speed-up window.
  void FinishTheMineWithGold() {
    PluginMM::mainCity->ShowSpeedupPanel(At(kMine), BuildingSpeedUpSort::build);
    const auto panel = UILogic::FindLogic<CityBuildingSpeedupPanel>();
    WaitUntil("the speed-up window", [&] { return panel->Visible(); });
    const Weak<List> entries = panel->FindChild<List>("content");
    Tap(entries->GetItem(entries->ItemCount() - 1));  // The gold, last.
    // The gold entry starts with an amount equal to the minutes left, so a single request ends the
    // whole upgrade.
    EXPECT_EQ(panel->num(), panel->left_minute());
    Tap("btn_speedup");
    Tap("btn1");
    // Status 3 is a finished building, 2 one under construction and 1 an empty plot.
    WaitForStatus(kMine, 3);
  }
};

TEST_F(BuildingWindowsPlay, GoldFinishesTheMineAndAShortBuildIsPaidAfterAYes) {
  EnterTown();
  FinishTheMineWithGold();
  EXPECT_EQ(sandbox.game.Requests<C2M_BUILDINGS_POSITION_CD_SPEED_UP>().size(), 1);
  EXPECT_TRUE(sandbox.game.Requests<C2M_BUILDINGS_POSITION_CD_SPEED_UP>()[0]->use_gold.value_or(false));
  EXPECT_EQ(town().BuildingTeamFree, 1);
  EXPECT_FALSE(UILogic::FindLogic<CityBuildingSpeedupPanel>()->IsShow());

  // Short of silver on the client's count: the list asks for diamonds and builds after the yes.
  Role().silver = 0;
  PluginMM::mainCity->ShowBuilidngListPanel(kEmptyPlot);
  TapFirstKind();
  Tap("btn1");
  WaitForStatus(kEmptyPlot, 2);
  const auto builds = sandbox.game.Requests<C2M_BUILDINGS_POSITION_BULILD>();
  ASSERT_EQ(builds.size(), 1);
  EXPECT_TRUE(builds[0]->use_gold.value_or(false));
  // The count goes from 1 back to 0, as the new build takes the team that the gold freed.
  EXPECT_EQ(town().BuildingTeamFree, 0);
}

TEST_F(BuildingWindowsPlay, ABuildTheServerRefusesLeavesThePlotEmptyAndShowsWhy) {
  // Answers the build request with an error alone and leaves the plot's record untouched.
  sandbox.game.On<C2M_BUILDINGS_POSITION_BULILD>([](sandbox::Session& session, Ref<C2M_BUILDINGS_POSITION_BULILD>) {
    const auto error = ValueTable::Make();
    error->Set("err_id", kRefused);
    session.SendJson(S2C::M2C_COMMON_ERROR, error);
  });
  EnterTown();
  FinishTheMineWithGold();
  // With plenty of both, the list sends the build at once, without the question about diamonds.
  Role().silver = 1000000;
  Role().iron = 1000000;
  PluginMM::mainCity->ShowBuilidngListPanel(kEmptyPlot);
  TapFirstKind();
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == Lang::FindError(kRefused); });
  // A few more steps give a wrong status change time to show.
  Step(5);
  EXPECT_EQ(*At(kEmptyPlot)->status, 1);
}

}  // namespace
}  // namespace dravik
