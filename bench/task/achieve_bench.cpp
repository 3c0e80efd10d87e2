#include <benchmark/benchmark.h>

#include "bench/support/home_client.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "features/role/character_control.h"
#include "features/role/profile/role_info_panel.h"
#include "features/task/achieve/achieve_messages.h"
#include "features/task/achieve/chengjiu_control.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/player/client_driver.h"
#include "ui/widgets/list/list.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

using namespace PackNormalAchieve;
using sandbox::ClientDriver;

/// One entry a chain, each a copy of the sample's first row: a third claimable, a third running, a third done.
Ref<M2C_NORMAL_ACHIEVE_MAIN> Entries(int count) {
  const Ref<entity::NormalAchieve> first = DB::NormalAchieveList[0];
  constexpr int32_t kFirstCopy = 900000;
  for (int32_t id = kFirstCopy; id < kFirstCopy + count; ++id) {
    if (DB::NormalAchieveMap.HasKey(id)) continue;
    const auto copy = ConvertUtils::CopyProbufFields(first, New<entity::NormalAchieve>());
    copy->id = id;
    DB::NormalAchieveList.push_back(copy);
    DB::NormalAchieveMap.Set(id, copy);
  }
  return Make<M2C_NORMAL_ACHIEVE_MAIN>([&](auto& r) {
    r.datas = Repeated<AchieveDetail>::Make();
    for (int i = 0; i < count; ++i) {
      r.datas->push_back(Make<AchieveDetail>([&](auto& d) {
        d.id = kFirstCopy + (i * 7919) % count;  // Out of order, for the sort.
        d.value = i;
        d.target = count;
        d.status = i % 3;
      }));
    }
  });
}

/// The achievements' page of the role window with `count` entries: the list's answer sorts them, claimable first, and
/// binds a row each. Twice the entries should cost at most 2.2 times as much.
void AchievementList(benchmark::State& state) {
  ClientDriver::Step(1);
  HomeClient();
  const int count = static_cast<int>(state.range(0));
  const Ref<M2C_NORMAL_ACHIEVE_MAIN> list = Entries(count);
  const Ref<RoleInfoPanel> window = PluginMM::character->ShowRoleInfo(RoleInfoPanel::Chengjiu);
  ClientDriver::WaitUntil("the page", [&] { return window->Visible(); });
  ClientDriver::Step(2);
  Timings timings;
  for (auto _ : state) {
    // A fresh copy in the server's order each time, since the page sorts the model's list in place.
    const auto reply = Make<M2C_NORMAL_ACHIEVE_MAIN>([&](auto& r) { r.datas = list->datas.Copy(); });
    const auto start = ThreadCpuTime();
    OpcodeMap::DispatchProbuf(ToInt(M2C_NORMAL_ACHIEVE_MAIN::kOpcode), reply);
    timings.Add(ThreadCpuTime() - start);
    ClientDriver::Step(1);
  }
  state.counters["rows"] = window->FindChild<List>("scroll_rect_normal/content")->ItemCount();
  timings.Report(state);
  window->Hide();
  ClientDriver::Step(5);
}
BENCHMARK(AchievementList)->Arg(250)->Arg(500)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
