/*
 * Plays the extra effects that middle effects may carry: a changed piece, a revival, a push back
 * or a reshuffle. SpecEffect starts them when a command asks for it, and PlayMissedBoardChanges,
 * called after the timeline, starts the board changes if no command did. The flag played_special
 * links the two, and both go through PlayExtraEffect.
 */
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "battle/skill/skill_player.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/task/task_runners.h"

namespace dravik::fight {
namespace {

// `SpecailEffect::effect_type`.
constexpr int32_t kChangePiece = 1;
constexpr int32_t kRelive = 3;
constexpr int32_t kPushBack = 4;
constexpr int32_t kReshuffle = 6;

// These two alter the grid, so they must be shown even without a command; a revival or a push is
// left out of the catch-up.
bool ChangesBoard(const PackFight::SpecailEffect& effect) {
  return effect.effect_type == kChangePiece || effect.effect_type == kReshuffle;
}

Routine Relive(Ref<Fighter> fighter) {
  constexpr float kAppearSeconds = 0.5F;
  const auto view = fighter->EnemyAppear();
  while (view && view->PlayingDie) co_yield 0;
  // Sent once the death animation is over, so the two do not overlap, and before the check of the
  // view, so that a fighter without one is revived as well.
  fighter->Notice(FighterNotice::OnRelive);
  if (!view) co_return;
  while (!view->IsDone) co_yield 0;
  view->PlayAppearEffect(kAppearSeconds, false);
  while (view->IsAppearing) co_yield 0;
}

}  // namespace

void SkillPlayer::SpecEffect(const SkillCommand_SpecEffect& command) {
  // Get is used because the id may be gone, which the next line tests for.
  const Result result = _playing_skill_dict.Get(command.SequenceID);
  if (!result) return Battle::Log.LogError("_playing_skill_dict no sequenceid {0}", command.SequenceID);
  // Leaves played_special unset, so the catch-up can still show the board changes later.
  if (!result->sys_server_data) return;
  if (!result->fight_unit) return Battle::Log.LogError("没有特殊效果数据");
  if (result->fight_unit->error) return;

  result->played_special = true;
  const PieceChangeLook look{command.change_grid_item_effect_id, command.change_grid_item_wait_time};
  for (const Effect& effect : EffectsOf(*result, SkillPhrase::middle)) {
    if (!effect->extra_effect) continue;
    // Started as a task of the scene and not awaited, so the extra effects of several targets run
    // side by side.
    SceneTask::Run(
        PlayExtraEffect(_battle->GetFighter(effect->target_id), effect->extra_effect, look, result->fight_unit));
  }
}

void SkillPlayer::PlayMissedBoardChanges(const Result& result) {
  // The order of the tests matters: the flag is set just when the answer is there and has no
  // error. A second call then finds it set and returns.
  if (!result->sys_server_data || result->fight_unit->error || std::exchange(result->played_special, true)) return;
  for (const Effect& effect : EffectsOf(*result, SkillPhrase::middle)) {
    if (!effect->extra_effect || !ChangesBoard(*effect->extra_effect)) continue;
    // No fighter is needed, since the filter above lets through board changes alone.
    SceneTask::Run(PlayExtraEffect(nullptr, effect->extra_effect, {}, result->fight_unit));
  }
}

Routine SkillPlayer::PlayExtraEffect(Ref<Fighter> fighter, Ref<PackFight::SpecailEffect> extra_effect,
                                     PieceChangeLook look, Ref<PackFight::FightUnit> fight_unit) {
  if (!extra_effect) co_return;
  const Repeated<int32_t> params = extra_effect->effect_params;
  // Missing trailing parameters read as 0: with three given, index 3 yields 0. The first two have
  // no such fallback.
  const auto optional_param = [&](int index) { return index < params.size() ? params[index] : 0; };

  switch (extra_effect->effect_type) {
    case kChangePiece:
      Panel().ChangeItemColor(ZhuPosition(params[0]), params[1], true, look.effect_id, look.wait_time,
                              optional_param(2), optional_param(3));
      break;
    // A buffer's hit may name a fighter that is no longer there: what would revive or push it plays nothing.
    case kRelive:
      // The one case that is awaited; the others start their change and return.
      if (fighter) co_yield Task::Call(Relive(fighter));
      break;
    case kPushBack:
      if (!fighter) break;
      // Set before the move is started, so that the move begins with the new value in place.
      fighter->left_round = params[0];
      _battle->_other_skill_effect_tasks->Run(_battle->_PlayEnemyMove(fighter, false, true));
      break;
    case kReshuffle:
      // The new grid comes from the unit and not from the effect's parameters; without it the grid
      // stays as it is.
      if (!fight_unit || !fight_unit->op_xipai) co_return Battle::Log.LogError("洗牌技能没有返回牌面数据");
      Panel().OnReInitGrid(fight_unit->op_xipai->xipai_items, true);
      break;
    default: break;
  }
}

}  // namespace dravik::fight
