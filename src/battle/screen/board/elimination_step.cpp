/*
 * Carries out one step of a cascade on the board, either from live matches or from a recorded
 * step. The live path first gathers the pieces hit into one list without duplicates, then plays
 * the bonus blasts and bubble bursts, and only then removes pieces and cracks the ice beside them.
 * Both paths fill the step's attack list, which PlayElimateEffect turns into orbs, so that has to
 * run after one of them. The lists grow and are not reset, so an instance serves a single step.
 */
#include "battle/screen/board/elimination_step.h"

#include "battle/board/pluzzles_match_info.h"
#include "battle/director/battle.h"
#include "battle/view/hero_fighter_appear.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_def.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/partical_def.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

using fight::Battle, ParticalDef::GetTrimatchID, Pluzzles::ToColorID;

// These two are followed by one effect for each colour.
constexpr int32_t kBubblePopEffects = 401076;
constexpr int32_t kBubbleBurstEffects = 401082;
constexpr int32_t kBubbleFlightEffect = 401088;
constexpr int32_t kBrokenIceEffect = 401094;

constexpr int kBlastTime = 300;
constexpr int kBubbleBurstTime = 200;
constexpr int kBubbleHarmTime = 700;
constexpr float kBubbleFlightSeconds = 0.2F;
constexpr const char* kCameraShock = "camera_shock";

int32_t RemovalEffect(Pluzzles::ItemType type) { return GetTrimatchID(ToColorID(type), TrimatchEffectType::BaoUI); }

void ReleaseOnLeave(const Weak<ParticalInstance>& effect) { Task::SetLeave({effect, &ParticalInstance::Release}); }

}  // namespace

// The board is fetched through the member `_panel`, as the parameter has been moved from by then.
// This works because `_panel` is declared before `_board`.
EliminationStep::EliminationStep(Weak<FightPanel> panel, Weak<Battle> battle, FightPanel::Step step)
    : _panel(std::move(panel)), _battle(std::move(battle)), _board(_panel->Board()), _step(std::move(step)) {}

Routine EliminationStep::RemoveMatchedItems(Array<Ref<Pluzzles::PluzzlesMatchInfo>> matches, Piece moved) {
  _moved = moved;
  for (const auto& match : matches) Collect(*match);

  if (!_bonus_5_list.empty()) {
    Shake();
    // The starting bonuses count as reached already, so that no other ring sets them off a second
    // time.
    _hight_items = _bonus_5_list;
    for (const Piece& piece : _bonus_5_list) Blast(piece);
    while (Task::IsSubTaskRuning()) co_yield 0;
  }
  if (!_bonus_4_list.empty()) {
    BaseMM::sound->PlayUISound(SoundDef::ID_TRIMATCH_MATCH_4);
    for (const Piece& piece : _bonus_4_list) _board->PlayColumnBlast(piece);
    co_yield kBlastTime;
  }

  // Expired bubbles are singled out while the whole list is still on the board, and burst ahead of
  // the common removal.
  const Pluzzles::ItemList expired = _bom_list.Where([&](const Piece& piece) { return IsExpiredBubble(piece); });
  bool has_paopao_harm = false;
  // The compound assignment does not short-circuit, so every expired bubble bursts even after one
  // has found a hero.
  for (const Piece& bubble : expired) has_paopao_harm |= BurstBubble(bubble);
  if (!expired.empty()) co_yield kBubbleBurstTime;
  if (has_paopao_harm) co_yield kBubbleHarmTime;

  // BreakIceAround uses this list to tell which neighbours it has cracked, so it must start empty
  // for the step.
  _step->ice_bombs->clear();
  for (const Piece& piece : _bom_list) {
    Remove(piece);
    BreakIceAround(piece);
  }
  CheerHeroes();
  BaseMM::sound->PlayUISound(SoundDef::ID_TRIMATCH_MATCH_3);
}

void EliminationStep::Collect(const Pluzzles::PluzzlesMatchInfo& match) {
  // A click sets the first position and leaves the second at 0; a drag sets both.
  const bool is_click = _step->first.code >= 1 && _step->second.code == 0;
  for (const Piece& piece : match.MatchedList) {
    // A piece that belongs to two matches is taken once, and so attacks and is removed once.
    if (_bom_list.Contains(piece)) continue;
    // A piece under ice is still hit, but it does not attack.
    if (piece->ice_layer <= 0) _step->AddAttackItem(*piece);
    _bom_list.push_back(piece);
    // On a click only the clicked bonus shows its blast; other bonuses that were hit are just
    // removed with the rest.
    if (!Pluzzles::IsBonus(piece->Type) || (is_click && piece->Postion() != _step->first)) continue;
    (Pluzzles::IsBonus5(piece->Type) ? _bonus_5_list : _bonus_4_list).push_back(piece);
  }
}

void EliminationStep::Shake() const {
  PluginMM::camera->Shock(kCameraShock);
  Battle::PlayAnimClip(_panel->sceneObject(), "ui_shock");
}

void EliminationStep::Blast(const Piece& bonus5) {
  BaseMM::sound->PlayUISound(SoundDef::ID_TRIMATCH_MATCH_5_02);
  _board->PlayEffect(ParticalDef::GetTrimatchID_Bonus5(ToColorID(bonus5->Type)), bonus5);
  Task::RunSubTask(_Bonus5BomCycleEffect(bonus5));
}

// The ring's radius grows with the progress, and pieces of the bonus's type light up once it
// reaches them. A five-bonus that is reached starts a ring of its own as a subtask, and the wait
// at the end makes this routine outlast it.
Routine EliminationStep::_Bonus5BomCycleEffect(Piece bonus5) {
  Task::SetLeave({this, &EliminationStep::ReleaseRingLights});
  TweenUtils::Progress progress(Battle::xiao_5_boom_time, false, nullptr);
  while (!progress.Done()) {
    const float radius = progress.Step() * Battle::xiao_5_boom_time * Battle::xiao_5_cycle_speed;
    // `_bom_list` does not change while rings run, so the nested Blast is free to start another
    // ring inside this loop. The rings share `_hight_items`, which lights a piece once at most.
    for (const Piece& piece : _bom_list) {
      if (!piece->IsSameType(*bonus5) || _hight_items.Contains(piece)) continue;
      if (BoardView::ItemDistance(piece, bonus5) > radius) continue;
      _hight_items.push_back(piece);
      _boom5_partical_list.push_back(BaseMM::partical->PlayLoopEffect(ParticalDef::ID_5BOOM_LIGHT_SAME_COLOR,
                                                                      _board->grid->transform(),
                                                                      BoardView::RectOf(piece)->LocalPosition()));
      if (!Pluzzles::IsBonus5(piece->Type)) continue;
      PluginMM::camera->Shock(kCameraShock);
      Blast(piece);
    }
    co_yield 0;
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

void EliminationStep::ReleaseRingLights() {
  // The list is emptied before the lights are released, so a ring that ends later finds only
  // lights added since. A light may be gone already, hence the check.
  for (const Weak<ParticalInstance>& light : std::exchange(_boom5_partical_list, {})) {
    if (light) light->Release();
  }
}

bool EliminationStep::IsExpiredBubble(const Piece& piece) const {
  // A bubble that the player moved does not count as expired: it pops like an ordinary one and
  // sends nothing to the heroes.
  return piece->IsPaoPaoItem() && piece->IsLifeEnd && piece != _moved;
}

bool EliminationStep::BurstBubble(const Piece& bubble) {
  const int color = ToColorID(bubble->Type);
  _board->model->RemoveItem(bubble);
  _board->PlayEffect(kBubbleBurstEffects + color, bubble);
  bool flies = false;
  // Each living hero of the bubble's colour gets an orb of its own, so two such heroes mean two
  // flights. The removed piece keeps its object, so its position can still be read.
  for (const Ref<fight::Fighter>& hero : _battle->SelfFighters()) {
    if (hero->IsDead() || hero->color_type != color) continue;
    flies = true;
    Task::RunSubTask(PaoPaoFlyBoom(BoardView::RectOf(bubble)->LocalPosition(), hero, kBubbleBurstEffects + color));
  }
  return flies;
}

Routine EliminationStep::PaoPaoFlyBoom(Vector3 start, Ref<fight::Fighter> hero, int32_t burst_effect) {
  // The burst is given time to show before the orb appears. The hero's place is read after this
  // wait, not when the bubble burst.
  co_yield kBubbleBurstTime;
  const auto orb = BaseMM::partical->PlayLoopEffect(kBubbleFlightEffect, _board->grid->transform(), start);
  ReleaseOnLeave(orb);
  const Vector3 card = hero->HeroAppear()->GetCenterUIObj()->transform()->Position();
  co_yield Task::Call(TweenUtils::MovePos(orb->transform(), card, kBubbleFlightSeconds, false, nullptr));
  hero->appear->PlayBodyEffect(burst_effect);
}

void EliminationStep::Remove(const Piece& piece) {
  const bool removed = _board->model->RemoveItem(piece);
  // A bubble leaves early, so it neither makes heroes cheer nor enters the ice list. One that
  // expired has already shown its burst and gets no pop.
  if (piece->IsPaoPaoItem()) {
    if (!IsExpiredBubble(piece)) _board->PlayEffect(kBubblePopEffects + ToColorID(piece->Type), piece);
    return;
  }
  // The colour counts even when ice keeps the piece on the board. Petrified pieces have none.
  if (!piece->IsShihua()) _remove_colors.set(ToColorID(piece->Type));
  if (removed) return _board->PlayEffect(RemovalEffect(piece->Type), piece);
  ShowBrokenIce(piece);
  // The old place equals the present one, as the piece stays. The cascade checks this list for new
  // matches.
  ice_item_list.push_back({piece->Row, piece->Column, piece});
}

void EliminationStep::ShowBrokenIce(const Piece& piece) const {
  _board->PlayEffect(kBrokenIceEffect, piece);
  _board->SetItemObjTypeImage(piece);
}

void EliminationStep::BreakIceAround(const Piece& piece) {
  Pluzzles::ItemList neighbors;
  _board->model->GetItemNeighborWithoutSelf(piece, neighbors);
  for (const Piece& neighbor : neighbors) {
    const int32_t pos = neighbor->Postion().code;
    // The positions already cracked are skipped, so a neighbour with 2 layers that touches two
    // removed pieces ends with 1 layer and not 0. Pieces that are themselves hit are left to
    // Remove.
    if (neighbor->ice_layer < 1 || _step->ice_bombs->Contains(pos) || _bom_list.Contains(neighbor)) continue;
    _step->ice_bombs->push_back(pos);
    --neighbor->ice_layer;
    ShowBrokenIce(neighbor);
  }
}

void EliminationStep::CheerHeroes() const {
  for (const Ref<fight::Fighter>& hero : _battle->SelfFighters()) {
    // The range test has to come before the bitset is indexed, since an index beyond its size is
    // undefined.
    const bool has_color = hero->color_type >= 1 && hero->color_type <= Pluzzles::kColorCount;
    if (hero->IsDead() || !hero->CardVisable || !has_color || !_remove_colors[hero->color_type]) continue;
    _panel->PlayHeroHeadAnim(hero->id, "hero_ui_attack2");
  }
}

Routine EliminationStep::RemoveMatchedItems_Replay() {
  // Blasts come first because they read the types of pieces that the loop below takes off the
  // board.
  if (PlayRecordedBlasts()) co_yield kBlastTime;
  for (const auto& combo : _step->clean_combos) {
    for (const auto& unit : combo->match_infos) {
      for (const auto& record : unit->item_info) RemoveRecorded(*record);
    }
  }
  BaseMM::sound->PlayUISound(SoundDef::ID_TRIMATCH_MATCH_3);
}

bool EliminationStep::PlayRecordedBlasts() const {
  bool has_bonus = false;
  bool has_shaken = false;
  for (const auto& combo : _step->clean_combos) {
    for (const auto& unit : combo->match_infos) {
      // The first record of a unit stands for the whole unit when looking for a bonus.
      const Piece piece =
          unit->item_info.empty() ? nullptr : _board->PieceAt(ZhuPosition(unit->item_info[0]->position));
      if (!piece || !Pluzzles::IsBonus(piece->Type)) continue;
      has_bonus = true;
      if (Pluzzles::IsBonus4(piece->Type)) {
        _board->PlayColumnBlast(piece);
        continue;
      }
      // The shake and the sound happen once for the step, however many five-bonuses it has; the
      // effects are played for each.
      if (!std::exchange(has_shaken, true)) {
        Shake();
        BaseMM::sound->PlayUISound(SoundDef::ID_TRIMATCH_MATCH_5_02);
      }
      _board->PlayEffect(ParticalDef::GetTrimatchID_Bonus5(ToColorID(piece->Type)), piece);
    }
  }
  return has_bonus;
}

// Ice decides between the two outcomes. Recorded 0 layers on a piece that has 1 leaves it in place
// without ice, while recorded 0 on a piece that has none removes it.
void EliminationStep::RemoveRecorded(const PackFight::MatchUnitItem& record) {
  const Piece piece = _board->PieceAt(ZhuPosition(record.position));
  if (!piece) return;
  // A piece that loses its last layer stays too, and is recorded with 0 layers.
  if (record.ice_layer && (*record.ice_layer != 0 || piece->ice_layer > 0)) {
    piece->ice_layer = *record.ice_layer;
    return ShowBrokenIce(piece);
  }
  piece->ice_layer = 0;  // The refill reuses it.
  _board->model->DoRemoveItem(piece);
  _step->AddAttackItem(*piece);
  _board->PlayEffect(RemovalEffect(piece->Type), piece);
}

Routine EliminationStep::PlayElimateEffect() {
  for (const fight::AttackItem& item : _step->AttackItemList) {
    if (!item.IsPaoPaoItem()) Task::RunSubTask(_MoveAttackItem(item));
  }
  while (Task::IsSubTaskRuning()) co_yield 0;
}

Routine EliminationStep::_MoveAttackItem(fight::AttackItem item) {
  const Weak<Transform> grid = _board->grid->transform();
  const Vector3 start(BoardView::GetItemPostion(item.row, item.column), 0);
  // The start comes from the recorded cell and not from a piece, because the collapse and refill
  // may already be moving pieces about.
  const Vector3 end(start.x, Battle::ui_fly_dest_y, 0);
  const auto orb =
      BaseMM::partical->PlayLoopEffect(GetTrimatchID(item.color_id(), TrimatchEffectType::FlyUI), grid, start);
  ReleaseOnLeave(orb);
  co_yield Battle::emlimation_wait;
  // The orb rises straight up at a fixed speed, so lower rows fly longer: a climb of 400 at speed
  // 800 takes 0.5.
  const float duration = (end.y - start.y) / Battle::ui_fly_speed;
  co_yield Task::Call(TweenUtils::EffectMovePos(orb->transform(), start, end, duration, false, nullptr, true));
  BaseMM::partical->PlayOnceEffect(GetTrimatchID(item.color_id(), TrimatchEffectType::WAITUI), grid, end, 1);
}

}  // namespace dravik
