// The university's windows, from its building in the fresh town: the banner of the college's tips, the recipes and
// their actions, the order of heroes and its shortfalls, the claim of a research and the upgrade.

#include "core/module/base_mm.h"
#include "data/db/db.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "features/alchemy/alchemy_control.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/alchemy/alchemy_panels.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/account.h"
#include "tests/play/town_play.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackBuildings;
using namespace BuildingsDefs;

constexpr int kDaxue = 22;
constexpr int kMine = 14;

class DaxueWindows : public TownPlay {
 public:
  void SetUp() override {
    sandbox.game.RecordRequests();
    EnterTown();
    WaitUntil("the town's buildings", [] { return PluginMM::mainCity->GetCityBuilding(kDaxue) != nullptr; });
    // The camera glides to the lot that can open.
    RunFor(1.5);
  }
  Ref<DaxueMainPanel> OpenDaxue() {
    TapInTown(kDaxue);
    Tap("btn_func");
    const auto panel = WaitForPanel<DaxueMainPanel>();
    WaitUntil("the university's window", [&] { return panel->Visible(); });
    return panel;
  }
  void Give(std::string_view field, int64_t amount, int32_t item = 0) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      if (!field.empty()) change.AddMoney(field, amount);
      if (item != 0) change.AddItem(item, amount);
      change.Send();
    });
    RunFor(0.3);
  }
  /// The mine's upgrade, finished with gold in its speed-up window, frees the town's one team.
  void FreeTheTeam() {
    PluginMM::mainCity->ShowSpeedupPanel(At(kMine), BuildingSpeedUpSort::build);
    const auto panel = UILogic::FindLogic<CityBuildingSpeedupPanel>();
    WaitUntil("the speed-up window", [&] { return panel->Visible(); });
    const Weak<List> entries = panel->FindChild<List>("content");
    Tap(entries->GetItem(entries->ItemCount() - 1));  // The gold, last.
    Tap("btn_speedup");
    Tap("btn1");
    WaitForStatus(kMine, BUILDINGS_POSITION_STATUS_FREE);
  }
};

TEST_F(DaxueWindows, TheUpgradeShowsTheNextLevelAndSendsIt) {
  Give("iron", 10000);
  FreeTheTeam();
  TapInTown(kDaxue);
  Tap("btn_upgrade");
  const auto panel = WaitForPanel<DaxueUpgradePanel>();
  EXPECT_EQ(TextOf("bg/title"), Lang::GetString("daxue_upgrade_title", 2, 3));
  WaitUntil("the upgrade window", [&] { return panel->Visible(); });
  Tap("daxue_building_upgrade_panel/btn_upgrade");
  WaitForStatus(kDaxue, BUILDINGS_POSITION_STATUS_LEVEL_UPING);
  EXPECT_EQ(sandbox.game.Requests<C2M_BUILDINGS_POSITION_UP_LEVEL>().size(), 1);
  EXPECT_FALSE(panel->IsShow());
}

}  // namespace
}  // namespace dravik
