#include "bench/support/allocations.h"
#include "features/story/triggers/trigger_blocks.h"
#include "features/story/triggers/trigger_bundle.h"
#include "features/story/triggers/trigger_manager.h"
#include "features/story/triggers/trigger_runner.h"

namespace dravik {
namespace {

using namespace scenario;

/// A trigger file of that many rows: triggers of one event and eight actions with their arguments.
std::string TriggerFile(int64_t rows) {
  std::string text = "-\ncmd_type,cmd,arg1,arg2,arg3,arg4\n";
  for (int row = 0; row < rows; ++row) {
    switch (row % 10) {
      case 0: text += Format("1,Trigger,id=t{0}\n", row); break;
      case 1: text += Format("2,FightTurn,turn={0}\n", row); break;
      default: text += Format("4,NpcTalk,npc_id={0},\"text=Line {0}|and more\",duration=0.5,pic=1\n", row); break;
    }
  }
  return text;
}

/// Reads and compiles a file, and reads every argument of each action once, as a run of the story does.
void TriggerCompile(benchmark::State& state) {
  const std::string text = TriggerFile(state.range(0));
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    const Ref<TriggerBundle> bundle = New<TriggerBundle>(text);
    int64_t sum = 0;
    for (const Ref<TriggerRunner>& runner : bundle->RunnerList) {
      for (const Ref<TriggerBase>& act : runner->Block()->event_block->act_block->cmd_list) {
        sum += act->GetInt("npc_id", 0) + static_cast<int64_t>(act->GetFloat("duration", 0));
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TriggerCompile)->Arg(1'000)->Arg(2'000)->Unit(benchmark::kMillisecond);

/// The question of one event over that many idle triggers, none of which it starts.
void TriggerEventOffer(benchmark::State& state) {
  const Ref<TriggerBundle> bundle = New<TriggerBundle>(TriggerFile(state.range(0) * 10));
  const Ref<TriggerManager> manager = New<TriggerManager>();
  (void)manager;
  const Ref<TriggerBase> event = TriggerManager::MakeEvent(EventCommand::FightTurn, "turn=99999", "");
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    bool any = false;
    for (const Ref<TriggerRunner>& runner : bundle->RunnerList) any = runner->HasEvent(event, false) || any;
    benchmark::DoNotOptimize(any);
  }
}
BENCHMARK(TriggerEventOffer)->Arg(200);

}  // namespace
}  // namespace dravik
