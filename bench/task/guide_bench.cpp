// The guides' choice at home: ninety guides, each a pointer on the main screen whose condition looks for a hero, with
// thirty windows open, over a roster of 150 or 300 heroes.

#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "features/guide/guide_declare.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_manager.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/task/task_guide_control.h"

namespace dravik {
namespace {

using namespace task_guide;

constexpr int kGuides = 90;
constexpr int kOpenWindows = 30;
/// No hero of the roster has it, so that every condition reads the whole roster and fails.
constexpr int32_t kMissingHero = 99999;

/// As the game's conditions that ask for a hero by kind.
bool HasTheMissingHero() { return PluginMM::hero->model->GetHeroinfoByHeroid(kMissingHero) != nullptr; }

void SetRoster(int count) {
  Array<int32_t> kinds;
  for (const auto& row : DB::HeroBaseList) kinds.push_back(row->id);
  auto& heroes = PluginMM::hero->model->herodic;
  heroes.clear();
  for (int i = 0; i < count; ++i) {
    const auto hero = New<HeroInfo>();
    hero->ch_info = New<ChHerodata>();
    hero->ch_info->ch_hero_id = i + 1;
    hero->ch_info->hero_id = kinds[i % kinds.size()];
    hero->ch_info->level = 1;
    heroes[i + 1] = hero;
  }
}

/// One choice among the ninety, none of which is valid.
void GuideReevaluation(benchmark::State& state) {
  HomeClient();
  const auto roster = PluginMM::hero->model->herodic;
  SetRoster(static_cast<int>(state.range(0)));
  Array<Ref<GuideTipPanel>> windows;
  for (int i = 0; i < kOpenWindows; ++i) windows.push_back(GuideTipPanel::ShowPanel("", "", 0, 1));
  sandbox::ClientDriver::WaitUntil("the windows",
                                   [&] { return !windows.Any([](const auto& w) { return !w->Visible(); }); });
  GuideManager::Clear();
  for (int i = 0; i < kGuides; ++i) {
    Declare(static_cast<GuideId>(1000 + i), 0, "", &HasTheMissingHero, {Arrow("MainUIPanel", B("bottom/menu/risk"))});
  }
  for (auto _ : state) GuideManager::UpdateGuide();
  state.SetItemsProcessed(state.iterations() * kGuides);
  // The game's own guides again, complete as the server's list says.
  GuideManager::Init(nullptr);
  PluginMM::task_guide->model->SetGuide(ToInt(GuideId::TaskGuide_Gang_160));
  for (const Ref<GuideTipPanel>& window : windows) window->Hide();
  PluginMM::hero->model->herodic = roster;
}
BENCHMARK(GuideReevaluation)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
