/*
 * Runs a balance test as a coroutine: for each pair of line-ups it requests one set-up, waits for
 * the reply and fights it repeatedly with fresh seeds. The reply comes in through
 * `OnGetFightTestInfo`, which leaves it in a variable that the waiting coroutine polls. Each pair
 * has its own result entity, logged when the pair is done and again in the closing dump.
 */
#include "battle/debug/balance_test.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/protocol/fight_info.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "core/task/task_runners.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "features/campaign/tollgate_control.h"

namespace dravik::fight {
namespace {

constexpr int32_t kHeroTeam = 1;
constexpr int32_t kSeedLimit = 100'000'000;
constexpr int kEntitiesPerDump = 100;

// The latest reply, or null while one is awaited. It is cleared before each request, so that the
// set-up of the pair before is not taken for the new one.
Ref<PackTollgate::M2C_TOLLGATE_FIGHT_TEST_GEN> g_last_fight_data;

Array<int32_t> TeamIds(bool heroes_only) {
  Array<int32_t> ids;
  // An id that several rows share is taken once, in the table's order.
  for (const auto& row : DB::HeroFightTestList) {
    if ((!heroes_only || row->type == kHeroTeam) && !ids.Contains(row->id)) ids.push_back(row->id);
  }
  return ids;
}

std::string Summary(const FightTestResultEntity& pair) {
  return Format("team {0} VS team {1},\t战斗次数 {2}\t胜利 {3} \t平局 {4}\t平均战斗回合 {5}", pair.team_id_1,
                pair.team_id_2, pair.fight_count, pair.win_times, pair.peace_round,
                pair.total_times == 0 ? 0 : pair.total_round / pair.total_times);
}

std::string Harms(const FightTestResultEntity& pair) {
  Array<int32_t> harms;
  // The lists are strung end to end: {5, 7} and {9} give 5,7,9.
  for (const auto& battle : pair.total_harm_info) harms.Append(battle);
  return Join(harms, ",");
}

std::string Combos(const FightTestResultEntity& pair) {
  std::string text;
  for (const auto& [length, moves] : pair.combo_info) text += Format("combo{0} 次数{1},", length, moves);
  return text;
}

Routine TestPair(Ref<FightTestResultEntity> pair, Array<int32_t> color_weigh, int32_t zhupan_id, bool debug) {
  g_last_fight_data = nullptr;
  PluginMM::tollgate->model->TestFight(pair->team_id_1, pair->team_id_2, color_weigh, zhupan_id);
  while (!g_last_fight_data) co_yield 0;

  const Ref<PackFight::M2C_FIGHT_INFO> fight_info = g_last_fight_data->fight_info;
  for (int i = 0; i < pair->fight_count; ++i) {
    // The whole series reuses one set-up, and these two seeds are what is drawn anew for each
    // fight.
    fight_info->supply_random = Random::Range(1, kSeedLimit);
    fight_info->skill_random = Random::Range(1, kSeedLimit);
    co_yield Task::Call(PluginMM::fight->_FightTest(fight_info, pair, debug));
  }
  HostLog::Info(Format("{0}\n {1}", Summary(*pair), Harms(*pair)));
}

}  // namespace

void Battle::StartFightTest(int32_t team_id1, int32_t team_id2, int fight_times, Array<int32_t> color_weigh,
                            int32_t zhupan_id, bool debug) {
  // Both checks come before the coroutine starts, because its leave handler would otherwise clear
  // the flag of a test that is still running.
  if (IsFightTesting) return Log.LogError("上次测试尚未结束");
  if (!App::config->use_local_lua) {
    return Log.LogError("启动前需要勾选main上面的use_local_lua(表示客户端计算而不是发包给服务器计算战斗)");
  }
  SceneTask::Run(BalanceTest::Run(team_id1, team_id2, fight_times, std::move(color_weigh), zhupan_id, debug));
}

Routine BalanceTest::Run(int32_t team_id1, int32_t team_id2, int fight_times, Array<int32_t> color_weigh,
                         int32_t zhupan_id, bool debug) {
  // Set before the first way out, so that the flag also falls when the team id is refused below;
  // otherwise no later test could start.
  Task::SetLeave([] { Battle::IsFightTesting = false; });
  Battle::IsFightTesting = true;
  if (team_id1 >= 1 && !TeamIds(true).Contains(team_id1)) co_return HostLog::Error("己方必须是英雄队伍");

  fight_result_list = decltype(fight_result_list)::Make();
  // With both ids below 1, three hero teams and five teams in all make 15 pairs, a team against
  // itself included.
  for (const int32_t own : team_id1 >= 1 ? Array{team_id1} : TeamIds(true)) {
    for (const int32_t other : team_id2 >= 1 ? Array{team_id2} : TeamIds(false)) {
      const auto pair = fight_result_list->emplace_back(New<FightTestResultEntity>());
      pair->team_id_1 = own;
      pair->team_id_2 = other;
      pair->fight_count = fight_times;
      // The pairs run one after another, since they share the single variable for the reply.
      co_yield Task::Call(TestPair(pair, color_weigh, zhupan_id, debug));
    }
  }
  DumpFightTestResult();
  BattleScene::Leave();
}

void BalanceTest::OnGetFightTestInfo(Ref<PackTollgate::M2C_TOLLGATE_FIGHT_TEST_GEN> data) {
  g_last_fight_data = std::move(data);
}

void BalanceTest::DumpFightTestResult() {
  std::string dump;
  int count = 0;
  for (const auto& pair : fight_result_list) {
    dump +=
        Format("combo统计:{0}\t总回合 {1}\n{2}\n {3}", Summary(*pair), pair->total_round, Combos(*pair), Harms(*pair));
    // The text goes out in blocks: 250 pairs are logged after the 100th and the 200th, and the
    // last 50 after the loop.
    if (++count % kEntitiesPerDump == 0) HostLog::Error(std::exchange(dump, {}));
  }
  if (!dump.empty()) HostLog::Error(dump);
}

}  // namespace dravik::fight
