/*
 * Runs test battles on the ordinary battle panels and gathers their statistics. StartFightTest
 * checks the settings and passes them to the current battle, while the two FightControl routines
 * each create a battle and wait in PlayTestBattle until it is over. _FightTest then adds its
 * figures to a result shared by the whole series.
 */
#include "battle/control/fight_test.h"

#include "battle/control/fight_control.h"
#include "battle/control/panels/fight_effect_panel.h"
#include "battle/director/battle.h"
#include "battle/director/fight_test_result.h"
#include "battle/screen/fight_panel.h"

namespace dravik {

Weak<FightTest> FightTest::Instance() {
  static Weak<FightTest> instance;
  // The weak reference turns null if the object is destroyed, and the next call builds a new one.
  if (!instance) {
    instance = SceneObject::Create("_FightTest")->AddComponent<FightTest>();
    instance->sceneObject()->KeepAcrossScenes();
  }
  return instance;
}

void FightTest::StartFightTest() {
  if (!battle) return Log::LogError("当前不在战斗场景中");
  // Weights may be left out altogether; otherwise there must be one for each colour, all above 0.
  if (!color_weights.empty() && color_weights.size() != Pluzzles::kColorCount) return Log::LogError("权重必须为5个");
  if (color_weights.Any([](int32_t weight) { return weight <= 0; })) return Log::LogError("权重参数必须大于0");
  battle->StartFightTest(team_id_1, team_id_2, fight_times, color_weights, zhupan_id, debug_fight_test);
}

Routine FightControl::_FightTest(Ref<PackFight::M2C_FIGHT_INFO> fight_info, Ref<fight::FightTestResultEntity> result,
                                 bool debug) {
  CreateBattle();
  // A strong reference, because the figures are read after the battle has ended, when `_battle`
  // may no longer hold it.
  const Ref<fight::Battle> battle = _battle;
  battle->DebugFightTest = debug;
  _fight_panel->StartAutoFight();
  co_yield Task::Call(PlayTestBattle(fight_info));

  result->total_harm_info.push_back(battle->test_each_round_total_harm);
  // Moves are summed per combo over all battles, while the harm list above gets one entry per
  // battle.
  for (const auto& [combo, moves] : battle->test_combo_info) result->combo_info[combo] += moves;
  ++result->total_times;
  result->total_round += battle->Round;
  result->max_round = std::max(result->max_round, battle->Round);
  if (battle->IsWin) ++result->win_times;
  // A draw is a battle that the turn loop's cap of test rounds ended, lost, with the heroes still standing: no test
  // battle plays past the cap, so none lasts more than its rounds.
  if (battle->Round >= fight::Battle::kMaxTestRound && !battle->IsWin && !battle->IsSelfAllDead())
    ++result->peace_round;
}

Routine FightControl::FightTest_ChangeHero(Ref<PackFight::M2C_FIGHT_INFO> fight_info) {
  StopVerify();
  CreateBattle();
  // Must be set before Init runs, since AddVerifyPack looks at it to keep this battle's requests
  // out of the queue.
  _battle->IsTestingFight = true;
  co_yield Task::Call(PlayTestBattle(fight_info));
}

Routine FightControl::PlayTestBattle(Ref<PackFight::M2C_FIGHT_INFO> fight_info) {
  // Held weakly so that the wait below also ends when the battle is destroyed before it reaches
  // IsEnd.
  const Weak<fight::Battle> battle = _battle;
  battle->Init(fight_info, _fight_panel, _fight_effect_panel, true);
  IsFighting = true;
  while (battle && !battle->IsEnd) co_yield 0;
}

}  // namespace dravik
