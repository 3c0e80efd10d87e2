/*
 * Holds debugging aids for a running battle: halting it at each step, swapping in heroes from the
 * table, and logging or altering what is on the field. Stepping rests on three flags, for the
 * mode, for a battle that stands at a halt, and for the halt itself. The flags and the positions
 * in the hero table belong to the whole program, not to one battle.
 */
#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/director/battle.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "resource/update/version_loader_control.h"

namespace dravik::fight {
namespace {

using Heroes = Array<Ref<entity::HeroBase>>;

// The mode. It outlives a single step and sets the next halt after each release.
bool g_on_step_debug = false;
bool g_is_debug_waiting = false;
bool g_waiting_debug_next_step = false;

// Where the hero-swap test stands in the hero table.
int g_change_self_index = 0;
// Each side keeps its own place, so one can move on while the other meets the same team again.
int g_change_target_index = 0;

/// The last row fills a team that the table cannot.
Heroes TakeTeam(int& index, bool advance, std::string_view finished_message) {
  const int rows = DB::HeroBaseList.size();
  Heroes team;
  // Were a team five strong, index 8 in a table of 10 rows would take rows 8, 9, 9, 9 and 9.
  for (int k = 0; k < Battle::kLastHeroId; ++k) team.push_back(DB::HeroBaseList[std::min(index + k, rows - 1)]);
  // The index moves on after the team is taken, so the last, perhaps padded, team is still tested
  // before the count returns to 0.
  if (advance && (index += Battle::kLastHeroId) >= rows) {
    Battle::Log.LogError(finished_message);
    index = 0;
  }
  return team;
}

Routine RequestHeroTest(Heroes own, Heroes opposing) {
  Array<int32_t> res_ids;
  const auto ids_of = [&](const Heroes& team) {
    Array<int32_t> ids;
    for (const auto& hero : team) {
      ids.push_back(hero->id);
      // Both teams add to the same list, so art that they share is checked once.
      if (!res_ids.Contains(hero->res_id)) res_ids.push_back(hero->res_id);
    }
    return ids;
  };
  const Array<int32_t> own_ids = ids_of(own);
  const Array<int32_t> opposing_ids = ids_of(opposing);
  // The swap is requested only after this call is done, so the art is dealt with before the heroes
  // change.
  co_yield Task::Call(BaseMM::versionloader->CheckDependenceResource(res_ids, nullptr, false, nullptr));
  PluginMM::fight->model->Test_ChangeHero(own_ids, opposing_ids);
}

}  // namespace

void Battle::StartOneStepDebug() { g_on_step_debug = g_waiting_debug_next_step = true; }

// Clearing the halt as well lets go a battle that is waiting at this moment.
void Battle::StopOnStepDebug() { g_on_step_debug = g_waiting_debug_next_step = false; }

void Battle::DebugNextStep() {
  // A press counts only while the battle really waits; one made between two halts does not skip
  // the next.
  if (g_on_step_debug && g_is_debug_waiting) g_waiting_debug_next_step = false;
}

Routine Battle::_DebugWaiting() {
  Task::SetLeave([] { g_is_debug_waiting = false; });
  g_is_debug_waiting = true;
  if (g_waiting_debug_next_step) LogDebug("<color=red>等待调试下一步</color>");
  while (g_waiting_debug_next_step) co_yield 0;
  // Sets the next halt if the mode is still on. After `StopOnStepDebug` this gives false, and
  // later steps pass straight through.
  g_waiting_debug_next_step = g_on_step_debug;
}

void Battle::ClearTestHero() { g_change_self_index = g_change_target_index = 0; }

Routine Battle::Test_ChangeHeros(bool change_self, bool change_target) {
  const Heroes own = TakeTeam(g_change_self_index, change_self, "所有英雄测试结束");
  const Heroes opposing = TakeTeam(g_change_target_index, change_target, "所有怪物测试结束");
  co_yield Task::Call(RequestHeroTest(own, opposing));
}

Routine Battle::Test_Hero(int32_t hero_id) {
  const Ref<entity::HeroBase> hero = DB::HeroBaseMap[hero_id];
  // The one hero fills every place of the own team and stands alone on the other side.
  co_yield Task::Call(RequestHeroTest(Heroes(kLastHeroId, hero), {hero}));
}

void Battle::DumpGirdInfo() const { Log.LogError(GetTrimatchLog()); }

void Battle::DEBUG_HIDE_APPEAR() {
  for (const auto& enemy : GetEnemyList()) {
    if (const auto view = enemy->EnemyAppear()) view->DEBUG_HIDE();
  }
}

void Battle::Test_Huoche() {
  constexpr int32_t kMiddleCarriage = 21021;
  for (const auto& enemy : GetEnemyList()) {
    const auto view = enemy->EnemyAppear();
    // Fighters that hang on a parent fighter are passed over, as are those without a view.
    if (view && !enemy->VirtualPartParentFighter) view->PlayHuoPaoDestroy(kMiddleCarriage, true);
  }
}

std::string Battle::FighterStatueString(const Array<Ref<Fighter>>& fighters) {
  std::string text;
  for (const auto& fighter : fighters) text += Format(" {0} {1}/{2}\t", fighter->id, fighter->hp, fighter->max_hp);
  return text;
}

}  // namespace dravik::fight
