// The roster's rebuild and the information panel's opening, on a logged-in client with a large roster.

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "bench/support/samples.h"
#include "core/module/plugin_mm.h"
#include "features/bag/package_messages.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/player/client_driver.h"

namespace dravik {
namespace {

using sandbox::ClientDriver;

constexpr int kBagEntries = 500;

void LogIn() {
  static const bool done = [] {
    HomeClient();
    // A bag of 500 entries, which the roster's fruit store and red dots count.
    OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode),
                              Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([](auto& r) {
      for (int slot = 1; slot <= kBagEntries; ++slot) {
        r.items.Ensure().push_back(Make<PackChItemPackage::ItemPackage>([&](auto& e) {
          e.order_by = static_cast<int16_t>(slot);
          e.equip_id = slot % 2 ? 21010115 : 21010344;
          e.ch_equip_id = 5000 + slot;
          e.stack_num = 3;
        }));
      }
      r.size_show = 1000;
    }));
    return true;
  }();
  (void)done;
}

/// A whole rebuild of the roster's grid, per hero, with ten teams; the row list builds only the rows in view.
void HeroRosterRebuild(benchmark::State& state) {
  LogIn();
  GiveRoster(static_cast<int>(state.range(0)));
  // Of the roster's heroes 1 to 50, which the roster looks each hero up in.
  GiveTeams([](ZhenRongHeroInfo& place, int32_t team, int i) {
    place.ch_hero = PluginMM::hero->model->GetHeroinfo((team - 1) * 5 + i + 1);
  });
  PluginMM::hero->ShowMain();
  const Ref<HeroPanel> roster = FindOne<HeroPanel>();
  ClientDriver::WaitUntil("the roster", [&] { return roster->Visible(); });
  for (auto _ : state) roster->packageupdate();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  roster->Hide();
}
BENCHMARK(HeroRosterRebuild)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

/// The roster shown with an unchanged width: a frame measures the columns and rebuilds nothing.
void HeroRosterFrame(benchmark::State& state) {
  LogIn();
  GiveRoster(500);
  PluginMM::hero->ShowMain();
  const Ref<HeroPanel> roster = FindOne<HeroPanel>();
  ClientDriver::WaitUntil("the roster", [&] { return roster->Visible(); });
  const AllocationCounter allocations(state);
  for (auto _ : state) HeroPanel::GetShowCol(roster->RowListGo(), HeroPanel::default_col);
  roster->Hide();
}
BENCHMARK(HeroRosterFrame);

/// The information panel opened on the first hero of a list of that many, until its centred card stands.
void HeroInfoPanelOpen(benchmark::State& state) {
  LogIn();
  const int count = static_cast<int>(state.range(0));
  GiveRoster(count);
  const Array<Ref<HeroInfo>>& heroes = PluginMM::hero->model->heroList;
  int views = 0;
  for (auto _ : state) {
    const Ref<HeroInfoPanel> shown = PluginMM::hero->ShowInfoPanel();
    shown->Herolist = heroes;
    ClientDriver::WaitUntil("the card", [&] { return shown->GetCurLogic() != nullptr; });
    views = shown->CardViewCount();
    shown->Hide();
  }
  state.counters["card_views"] = views;
}
BENCHMARK(HeroInfoPanelOpen)->Arg(1)->Arg(300)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
