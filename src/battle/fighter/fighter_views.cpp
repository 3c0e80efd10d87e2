/*
 * Links a fighter to its view in `appear`, which may be null or of the other side's type, so a
 * cast tests it before use. `InitEnemyAppear` creates an enemy's view and `Destroy` drops it; in
 * between, notices, weak points and head bars go through it. Card reveals are routines that wait
 * for the card's animation. The ground marker of a hidden monster is held by the fighter and not
 * by the view.
 */
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/fighter/fighter.h"
#include "battle/hud/enemy_head_info_node.h"
#include "battle/view/enemy_fighter_appear.h"
#include "battle/view/hero_fighter_appear.h"
#include "core/module/plugin_mm.h"
#include "platform/scene/scene_object.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

constexpr int32_t kDefaultBossBars = 2;
constexpr float kMarkerScaleTime = 0.3F;
constexpr std::string_view kNotOwnHero = "非己方英雄，不可调用此接口";

}  // namespace

void Fighter::Notice(FighterNotice notice, const Value& param) {
  if (appear) appear->Notice(notice, param);
  if (notice == FighterNotice::OnRelive) PlayedDie = false;
}

Ref<EnemyFighterAppear> Fighter::EnemyAppear() const { return As<EnemyFighterAppear>(appear); }

Ref<HeroFighterAppear> Fighter::HeroAppear() const { return As<HeroFighterAppear>(appear); }

Weak<SceneObject> Fighter::GetRetinueObj(int32_t retinue_id) const {
  return appear ? appear->GetRetinueObj(retinue_id) : nullptr;
}

void Fighter::Destroy() {
  if (appear) appear->Destroy();
  appear = nullptr;
  ClearHideEffect();
}

// Hiding takes effect at once, while showing lasts until the card's animation is over. A call that
// changes nothing returns without replaying it, and a fighter without a hero view keeps its old
// `CardVisable`.
Routine Fighter::SetCardVisable(bool visible) {
  if (visible == CardVisable) co_return;
  if (!HeroAppear()) co_return Log::LogError(kNotOwnHero);
  CardVisable = visible;
  if (!visible) co_return HeroAppear()->SetHeroCardHide();
  co_yield Task::Call(RevealCard());
}

Routine Fighter::ShowAssist() {
  // Set before the checks, so that `pre_base_id` returns to 0 on the early exits too.
  Task::SetLeave({this, [this] { pre_base_id = 0; }});
  if (pre_base_id == 0) co_return Log::LogError("没有助战英雄");
  CardVisable = true;
  if (!HeroAppear()) co_return Log::LogError(kNotOwnHero);
  co_yield Task::Call(RevealCard());
}

Routine Fighter::RevealCard() {
  // The local reference keeps the card alive during the wait, even if `Destroy` clears `appear`.
  // Callers must have checked that a hero view exists.
  const Ref<HeroFighterAppear> card = HeroAppear();
  card->PlayShowCard();
  while (card->IsShowCard) co_yield 0;
}

void Fighter::InitEnemyAppear(const Weak<SceneObject>& center_spot) {
  const auto bar = ColumnInScene() && noumenon_obj_id == 0 ? PluginMM::fight->GetEnemyHeadNode() : nullptr;
  if (bar && bar->IsBossNode) {
    if (boss_hp_num == 0) boss_hp_num = kDefaultBossBars;
    bar->BossHpNum = boss_hp_num;
  }
  const auto view = New<EnemyFighterAppear>(this);
  appear = view;
  view->InitEnemyAppear(bar, center_spot);
}

void Fighter::CheckEnemyHeadInfo() {
  const Ref<EnemyFighterAppear> view = EnemyAppear();
  if (!view || noumenon_obj_id > 0) return;
  if (!IsDead() && ColumnInFight()) {
    // The test keeps an enemy that already has a node from taking a second one.
    if (!view->HasHeadInfoNode()) view->InitHeadInfoNode(PluginMM::fight->GetEnemyHeadNode());
  } else if (!IsTrain()) {
    view->ReleaseHeadInfoNode();
  }
}

void Fighter::ShowHeadInfo() {
  if (const auto view = EnemyAppear(); view && noumenon_obj_id <= 0) view->ShowHeadInfo(true);
}

void Fighter::SetWeakPoint(Vector3 offset, int32_t count, int32_t off_colum) {
  weak_offset = offset;
  weak_cnt = count;
  weak_offset_colum = off_colum;
  if (const auto view = EnemyAppear()) view->SetWeakPoint();
}

void Fighter::ClearWeakPoint() {
  if (const auto view = EnemyAppear()) view->ClearWeakPoint();
  weak_offset.reset();
  weak_offset_colum = 0;
  weak_cnt = 0;
}

// Needs exactly two entries in `showed_c_turns`, and turn 1 gets no marker: {1, 3} marks the row
// of turn 3 alone. The old marker is cleared even when no new one follows.
void Fighter::ShowHideMonsterGroundEffect(int32_t /*wave_id*/) {
  if (!is_hide_monster) return;
  ClearHideEffect();
  if (showed_c_turns.size() != 2) return;
  for (const int32_t turn : showed_c_turns) {
    if (turn == 1) continue;
    _hide_monster_effect.Hold(
        PluginMM::fight->Battle()->AddHideMonsterGroundEffect(current_column(), RowOfRound(turn), body_size));
  }
}

Routine Fighter::ResetHideMonsterEffect() {
  if (!_hide_monster_effect) co_return;
  const Weak<Transform> marker = _hide_monster_effect.sceneObject()->transform();
  co_yield Task::Call(TweenUtils::PlayScale(marker, 1, 0, kMarkerScaleTime, nullptr));
  if (!marker) co_return;
  marker->SetPosition(PluginMM::fight->Battle()->GetRoundEffectPostion(current_column(), row, body_size));
  co_yield Task::Call(TweenUtils::PlayScale(marker, 0, 1, kMarkerScaleTime, nullptr));
}

}  // namespace dravik::fight
