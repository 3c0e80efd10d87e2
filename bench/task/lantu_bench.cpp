#include <benchmark/benchmark.h>

#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/season/lantu_panels.h"
#include "net/dispatch/opcode_map.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/player/client_driver.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

using namespace PackLantu;
using sandbox::ClientDriver;

constexpr int32_t kSuit = 1;

/// The sample suit's levels, then copies of its last, a hundred stars apart, up to `levels`.
void GrowSuit(int levels) {
  auto& rows = DB::LantuVisionBaseList;
  const Ref<entity::LantuVisionBase> last = rows.back();
  for (int level = last->level + 1; level <= levels; ++level) {
    const auto copy = ConvertUtils::CopyProbufFields(last, New<entity::LantuVisionBase>());
    copy->id = last->id + level;
    copy->level = level;
    copy->star_num = (level - 1) * 100;
    rows.push_back(copy);
  }
}

int LiveEffects(const Weak<SceneObject>& under) {
  int count = 0;
  for (const auto& effect : under->GetComponentsInChildren<ParticalInstance>()) count += effect->IsActiveAndEnabled();
  return count;
}

/// A star level's claim, as the server answers it: the rows redraw from the new vision part.
Ref<M2C_LANTU_STAR_REWARD> Claimed(int32_t level) {
  return Make<M2C_LANTU_STAR_REWARD>([&](auto& r) {
    r.level = level;
    r.is_vision = false;
    r.vision = Make<VisionInfo>([&](auto& v) {
      v.star = PluginMM::lantu->model->lantu_info->vision->star;
      v.reward_level = level;
      v.vision_reward_level = 0;
      v.is_vision_buy = 1;
      v.reward_suit_id = kSuit;
    });
  });
}

/// The reward tab of a season of `levels` levels, with the stars half-way: one bind of every row with its glows and
/// its cells' effect, as each new season redraws it. Twice the levels should cost at most 2.2 times as much.
/// "effects_after_claims" counts the effects live after ten claims, each a rebind, and "effects_of_one_bind" those of
/// the first: the two should be equal, since every bind clears a row's effects before it plays them again.
void SeasonRewardTab(benchmark::State& state) {
  ClientDriver& client = HomeClient();
  const int levels = static_cast<int>(state.range(0));
  GrowSuit(levels);
  ClientDriver::WaitUntil("the season", [] { return PluginMM::lantu->model->lantu_info != nullptr; });
  VisionInfo& vision = *PluginMM::lantu->model->lantu_info->vision;
  vision.star = (levels / 2) * 100;
  vision.is_vision_buy = 1;
  const Ref<LantuMainPanel> window = LantuMainPanel::ShowPanel();
  ClientDriver::WaitUntil("the window", [&] { return window->Visible(); });
  window->FindChild<ToggleGroup>("tap_group")->SelectItemById("reward");
  const Weak<List> list = window->FindChild<List>("content/scroll_rect/content/item_list");
  ClientDriver::WaitUntil("the rows", [&] { return list && list->ItemCount() == levels; });
  client.Step(2);
  const Weak<SceneObject> rows = list->sceneObject();
  const int one_bind = LiveEffects(rows);
  const Ref<M2C_LANTU_INFO> season = PluginMM::lantu->model->lantu_info;
  Timings timings;
  for (auto _ : state) {
    const auto start = ThreadCpuTime();
    OpcodeMap::DispatchProbuf(ToInt(M2C_LANTU_INFO::kOpcode), season);
    timings.Add(ThreadCpuTime() - start);
    ClientDriver::Step(1);
  }
  for (int i = 1; i <= 10; ++i) {
    OpcodeMap::DispatchProbuf(ToInt(M2C_LANTU_STAR_REWARD::kOpcode), Claimed(i));
    ClientDriver::Step(1);
  }
  state.counters["effects_of_one_bind"] = one_bind;
  state.counters["effects_after_claims"] = LiveEffects(rows);
  timings.Report(state);
  window->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(SeasonRewardTab)->Arg(100)->Arg(200)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
