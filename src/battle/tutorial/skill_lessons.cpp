/*
 * Plays the lessons that have the player cast a skill, choose an enemy, use an item or press a
 * switch. They are built from the steps of Lesson, and those about a cast mostly go through
 * AwaitCast, which ends when the hero's energy is no longer full. Conditions that make a lesson
 * pointless are checked before Lesson::Begin, so that a skipped lesson leaves no trace. Changes to
 * state outside the lesson are undone by leave handlers or by lines further down the routine.
 */
#include "battle/director/battle.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/screen/fight_panel.h"
#include "battle/tutorial/lesson.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/battle_defs.h"
#include "data/entity/skill.h"
#include "features/story/scenario_control.h"

// The lessons about skills, battle items and the switches.
namespace dravik::fight {
namespace {

enum SkillPage { kTapEnemy = 20, kTargetMark = 21, kUseItem = 24, kAutoPlay = 27, kSpeedUp = 28 };

constexpr int32_t kRingEffect = 404124;
constexpr int32_t kEnemyArrowEffect = 405035;
constexpr Vector3 kEnemyArrowOffset{0, 3.8F, 0};
constexpr int32_t kTaughtItem = 21020004;
/// Between lighting something and the words about it.
constexpr int kLookMs = 300;

// Picks the hero for the last step of FightStudy_ChooseEnemey: alive, ready to cast, and with a
// skill on the enemy side whose target kind is one of these two.
bool CanHitChosenEnemy(const Ref<Fighter>& hero) {
  if (hero->IsDead() || !hero->IsFullMP()) return false;
  const entity::SkillDetail& skill = *DB::SkillDetailMap[hero->skill_id];
  return skill.target_zhenying == FightDefs::ZHENYING_ENEMY &&
         (skill.target_rand_type == FightDefs::TARGET_RAND_TYPE_ONE ||
          skill.target_rand_type == FightDefs::TARGET_RAND_TYPE_NEAR_AND_ME);
}

// `duplicate` is the panel method that makes the copy of the switch to show, which lets both
// switch lessons share these steps.
Routine TeachSwitch(Weak<Battle> battle, Weak<FightPanel> panel, Weak<SceneObject> (FightPanel::*duplicate)(),
                    int page) {
  co_yield Task::Call(Lesson::ClearScreen(panel));
  const auto lesson = Lesson::Begin(battle);
  co_yield Task::Call(lesson->FadeIn());
  // The copy is handed to the lesson, whose End destroys it. The ring is played on the copy, so
  // the copy has to exist first.
  lesson->copy = std::invoke(duplicate, *panel);
  lesson->mark.Play(kRingEffect, lesson->copy);
  co_yield kLookMs;
  co_yield Task::Call(lesson->ShowPage(page));
  // ClearScreen locked the board at the start, and nothing else in this routine frees it.
  lesson->FreeBoard();
  co_yield Task::Call(lesson->AwaitTap());
}

}  // namespace

Routine Battle::Fight_WarningUseSkill(int32_t pos) {
  if (_panel->IsAuto() || PluginMM::scenario->NeedWaitScenarioEnd()) co_return;
  const Ref<Fighter> hero = GetFighter(pos);
  if (hero->IsDead() || !hero->IsFullMP()) co_return;

  // A cast under guidance does not prove that the player has learnt it.
  _panel->CheckTeachedNormalSkill = false;
  // Puts the flag back when the routine leaves, including when it is stopped in the middle of the
  // wait.
  Task::SetLeave({_panel, [panel = _panel] { panel->CheckTeachedNormalSkill = true; }});
  const auto lesson = Lesson::Begin(this);
  lesson->LockBoard();
  lesson->frees_board_at_end = true;
  co_yield Task::Call(lesson->FadeIn());
  lesson->LiftHero(*hero);
  co_yield Task::Call(lesson->ShowPage(Lesson::kCastPage));
  lesson->FreeBoard();
  // Also ends as soon as hero skills are playing, even if this hero's energy is still full, unlike
  // AwaitCast.
  for (; hero->IsFullMP() && !IsHeroTaskPlaying(); co_yield 0) lesson->RaiseGlow(*hero);
}

Routine Battle::FightStudy_UseSkill() {
  co_yield Task::Call(Lesson::ClearScreen(_panel));
  const auto lesson = Lesson::Begin(this);
  co_yield Task::Call(lesson->FadeIn());
  const Ref<Fighter> hero = GetFighter(3);
  // Fills the energy directly. Without it the wait in AwaitCast would end at once for a hero that
  // is not full.
  hero->mp = hero->max_mp;
  hero->ui_mp = 0;
  hero->ResetUIMp();
  lesson->LiftHero(*hero);
  co_yield kLookMs;
  co_yield Task::Call(lesson->AwaitCast(hero));
  // AwaitCast leaves up the shade that Explain brought, so it is removed before the skills play.
  StopStudyFadeIn();
  co_yield Task::Call(lesson->AwaitSkillsPlayed());
}

Routine Battle::FightStudy_1_1_UseSkill() {
  const auto lesson = Lesson::Begin(this);
  lesson->LockBoard();
  // One hero after the other: the second card is not lifted until the skills of the first have
  // played out.
  for (const int32_t hero_id : {2, 4}) {
    co_yield Task::Call(lesson->AwaitCast(GetFighter(hero_id)));
    co_yield Task::Call(lesson->AwaitSkillsPlayed());
  }
  // The skills may have ended in mid-turn, and the board has to be waiting before the move is
  // looked up on it.
  co_yield Task::Call(lesson->AwaitTurn());
  const Optional<GuidedMove> move = lesson->OnTheBoard({.lit = {2, 11, 12, 13}, .from = 2, .to = 12});
  if (!move) co_return lesson->FreeBoard();
  co_yield Task::Call(lesson->FadeIn());
  lesson->PointAt(*move);
  co_yield 0;
  co_yield Task::Call(lesson->AwaitMove());
}

Routine Battle::FightStudy_1_2_3() {
  const auto lesson = Lesson::Begin(this);
  lesson->LockBoard();
  co_yield Task::Call(lesson->AwaitCast(GetFighter(3)));
}

Routine Battle::FightStudy_ChooseEnemey() {
  const Ref<Fighter> enemy = _currnet_enemy->fighter_list.Find([](const Ref<Fighter>& f) { return !f->IsDead(); });
  const Ref<Fighter> attacker = _self_fighter_list.Find(CanHitChosenEnemy);
  // Nothing is saved on this path, so the lesson is not marked as taught.
  if (!enemy || !attacker) co_return;

  // From here on the lesson counts as taught however the routine ends, and the save is marked for
  // writing.
  Task::SetLeave({this, [this] {
    _teach_choose_enemy = false;
    App::save_config->TeachedChooseEnemy = true;
    App::save_config->SetDirty();
  }});
  const auto lesson = Lesson::Begin(this);
  lesson->LockBoard();
  // Clears the current target, so that the wait for default_enemy below answers to a new choice
  // and not to an old one.
  SetDefaultTarget(0);
  co_yield Task::Call(lesson->Explain(kTapEnemy));
  const auto view = enemy->EnemyAppear();
  view->SetHighLight(true);
  while (!_enemy_move_tasks->IsDone()) co_yield 0;

  lesson->mark.Play(kEnemyArrowEffect, view->GetAppearObject(), kEnemyArrowOffset);
  _panel->ChooseEnemyStudyID = enemy->id;
  // Turned off both after the choice and by the handler below, which covers a routine that is
  // stopped while waiting.
  _panel->ShowClickFigthStudy(true);
  Task::SetLeave({_panel, [panel = _panel] { panel->ShowClickFigthStudy(false); }});
  while (!_currnet_enemy->default_enemy) co_yield 0;

  lesson->mark.Release();
  _panel->ShowClickFigthStudy(false);
  // The wave can have its default enemy while the battle still reports target 0; the enemy pointed
  // at is then made the target, so that the mark has something to show.
  if (GetDefaultEnemy() == 0) SetDefaultTarget(enemy->id);
  ShowGuide(kTargetMark, true);
  view->SetDefaultEnmeyHightLight_FightStudy(true);
  co_yield Task::Call(lesson->AwaitTap());

  view->SetHighLight(false);
  view->SetDefaultEnmeyHightLight_FightStudy(false);
  co_yield Task::Call(lesson->AwaitCast(attacker));
}

Routine Battle::FightStudy_UseEquip() {
  // Slots count from 1: an item at index 0 gives slot 1, and one that is not found gives -1 + 1 =
  // 0.
  const int slot = _equips_info.Copy().FindIndex([](const auto& item) { return item->equip_id == kTaughtItem; }) + 1;
  if (slot == 0) co_return;
  co_yield Task::Call(Lesson::ClearScreen(_panel));
  const auto lesson = Lesson::Begin(this);
  // The choice of the item's target takes the shade over.
  lesson->keeps_shade_at_end = true;
  co_yield Task::Call(lesson->FadeIn());
  lesson->mark.Play(kRingEffect, _panel->SetHighLightEquipItem(slot, true));
  co_yield kLookMs;
  co_yield Task::Call(lesson->ShowPage(kUseItem));
  lesson->FreeBoard();
  // Raised here and cleared elsewhere once the item is used. The board is freed before this, or
  // the player could not act.
  _panel->WaitingStudyUseEquip = true;
  while (_panel->WaitingStudyUseEquip) co_yield 0;
  _panel->SetHighLightEquipItem(slot, false);
  co_yield 0;
}

Routine Battle::FightStudy_AutoFight() {
  return TeachSwitch(this, _panel, &FightPanel::DuplicationToggleAuto, kAutoPlay);
}

Routine Battle::FightStudy_SpeedFight() {
  return TeachSwitch(this, _panel, &FightPanel::DuplicationToggleSpeed, kSpeedUp);
}

}  // namespace dravik::fight
