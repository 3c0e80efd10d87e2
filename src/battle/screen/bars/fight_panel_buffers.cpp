/*
 * Shows battle buffers on the fight panel in two ways: as locks on the edges of the board, and as
 * effects or icons that fly between fighters. Adding or removing a board-wide buffer goes through
 * ChangeEdge, which finds the edge in kEdgeLocks by the buffer's sort id, plays the matching
 * motion and then sets or lifts the lock. The flights clone a node, dress it through Launch and
 * hand it to ScreenFlight. Clean-up is registered with Task::SetLeave, so that flight nodes and
 * looping effects go when their routine leaves.
 */
#include "battle/director/battle.h"
#include "battle/screen/fight_panel.h"
#include "battle/screen/screen_flight.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "data/db/tables/heroes/skill.h"
#include "data/defs/skill_defs.h"
#include "data/entity/battle.h"
#include "data/entity/skill.h"
#include "platform/animation/clip_player.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"

namespace dravik {
namespace {

using namespace BufferDefs;

/// How an edge's view comes or goes.
struct Motion {
  std::string_view clip;
  int32_t effect_id;
};

/// A board-wide buffer that locks one edge of the board.
struct EdgeLock {
  int32_t buffer_sort_id;
  std::string_view view;
  void (FightPanel::*lock)(bool);
  Motion show;
  Motion hide;
};

constexpr Motion kPetrify{"fight_left_show", 404084};
constexpr Motion kCrumble{"fight_left_hide", 404085};
constexpr Motion kSeal{"fight_block_show", 404086};
constexpr Motion kUnseal{"fight_block_hide", 404087};
// The sort id is the key, so each row needs its own. Left and right share one pair of motions, top
// and bottom the other.
constexpr std::array<EdgeLock, 4> kEdgeLocks{{
    {BUFFER_SORT_ID_FOR_SHIHUA_LEFT, "block_left", &FightPanel::LockLeft, kPetrify, kCrumble},
    {BUFFER_SORT_ID_FOR_SHIHUA_RIGHT, "block_right", &FightPanel::LockRight, kPetrify, kCrumble},
    {BUFFER_SORT_ID_FOR_FENGYING_TOP, "block_top", &FightPanel::LockTop, kSeal, kUnseal},
    {BUFFER_SORT_ID_FOR_FENGYING_BOTTOM, "block_bottom", &FightPanel::LockBottom, kSeal, kUnseal},
}};

constexpr int kLockPause = 1000;
constexpr int kEnemyStealDelay = 300;
constexpr int32_t kStolenBufferEffect = 404129;
constexpr Vector2 kExtractBelowHead{0, 200};
constexpr Vector2 kStealBelowHead{0, 100};
constexpr float kChestHeight = 0.6F;

/// The bonuses for matches of four and five have no view, and take no time.
bool IsSilent(const fight::FighterBuffer& buffer) {
  const int32_t sort = buffer.Base()->buffer_sort_id;
  return sort == BUFFER_SORT_ID_FOR_4_XIAO_ADD_HARM_PERC || sort == BUFFER_SORT_ID_FOR_5_XIAO_ADD_HARM_PERC;
}

// Null means that the buffer locks no edge. The pointer leads into the constant table, so a
// routine may keep it across its yields.
const EdgeLock* FindEdgeLock(const fight::FighterBuffer& buffer) {
  const auto* found = std::ranges::find(kEdgeLocks, buffer.Base()->buffer_sort_id, &EdgeLock::buffer_sort_id);
  return found == kEdgeLocks.end() ? nullptr : found;
}

/// The effect plays until the current routine leaves.
void PlayUntilLeave(int32_t effect_id, const Weak<SceneObject>& parent) {
  const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(effect_id, parent->transform());
  Task::SetLeave({effect, &ParticalInstance::Release});
}

// A buffer that has no edge still takes the kLockPause wait, while a null or silent one ends at
// once.
Routine ChangeEdge(Ref<FightPanel> panel, Ref<fight::FighterBuffer> buffer, bool lock) {
  // A buffer that the battle does not hold, as a removal sent twice, has nothing to show; the battle reports it, and
  // the routine that started this one goes on.
  if (!buffer || IsSilent(*buffer)) co_return;
  const EdgeLock* edge = FindEdgeLock(*buffer);
  const Weak<SceneObject> view = edge ? panel->FindChild(edge->view) : nullptr;
  if (view) {
    const Motion& motion = lock ? edge->show : edge->hide;
    view->SetActive(true);
    // With left_round at 3 the edge shows 2 when it is locked, and a removal shows 0.
    // UpdateGlobalBuffer writes left_round as it stands.
    mygui_ext::SetText(view, "Text", lock ? buffer->left_round - 1 : 0);
    PlayUntilLeave(motion.effect_id, view);
    const Weak<ClipPlayer> anim = view->GetComponent<ClipPlayer>();
    if (anim) anim->Stop();
    // The lock changes after the clip has ended, so the board follows what the player has just
    // seen.
    co_yield Task::Call(PlayClipToEnd(anim, std::string(motion.clip)));
    (*panel.*edge->lock)(lock);
  }
  co_yield kLockPause;
  // The view is weak and is tested again, as it may have been destroyed during the pause. A locked
  // edge stays visible.
  if (view && !lock) view->SetActive(false);
}

/// The node is destroyed when the current routine leaves, after its effect has been taken off it.
void Launch(const Weak<SceneObject>& node, Vector2 start, int32_t effect_id) {
  node->rectTransform()->SetAnchoredPosition(start);
  const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(effect_id, node->transform());
  Task::SetLeave([node, effect] {
    if (effect) BaseMM::partical->ReleaseInstance(effect);
    if (node) node->DestroyLater();
  });
}

void LaunchBuffer(const Weak<SceneObject>& node, Vector2 start, int32_t buff_id) {
  Launch(node, start, kStolenBufferEffect);
  mygui_ext::SetRawImage(node, AtlasNameUtils::GetBufferIcon(DB::BufferBaseMap[buff_id]));
}

// Ids up to kLastHeroId belong to heroes, whose point is taken from their card. A higher id is an
// enemy, placed by projecting its world position.
Vector2 ExtractPoint(const fight::Fighter& fighter) {
  if (fighter.id > fight::Battle::kLastHeroId) return FightPanel::WorldPosToPanel(fighter.postion);
  return fighter.appear->GetHeadUIPostion() - kExtractBelowHead;
}

// A view 2 high puts the point 1.2 above the enemy's position; without a view the position itself
// is used.
Vector2 ChestPoint(const fight::Fighter& enemy) {
  const Ref<fight::EnemyFighterAppear> view = enemy.EnemyAppear();
  return FightPanel::WorldPosToPanel(enemy.postion + kUp * (view ? kChestHeight * view->Height() : 0));
}

Vector2 CardPoint(const fight::Fighter& hero) { return hero.appear->GetHeadUIPostion() - kStealBelowHead; }

}  // namespace

void FightPanel::ResetGlobalBuffers() {
  for (const EdgeLock& edge : kEdgeLocks) SetActive(edge.view, false);
}

void FightPanel::InitGlobalBufferSceneObject() { ResetGlobalBuffers(); }

// The buffer is looked up at the call and handed to the routine, which does not ask the battle for
// it again.
Routine FightPanel::AddGlobalBuffer(int32_t buf_id) { return ChangeEdge(this, _battle->GetGlobalBuffer(buf_id), true); }

Routine FightPanel::RemoveGlobalBuffer(int32_t buf_id) {
  return ChangeEdge(this, _battle->GetGlobalBuffer(buf_id), false);
}

Routine FightPanel::UpdateGlobalBuffer(int32_t buf_id) {
  const Ref<fight::FighterBuffer> buffer = _battle->GetGlobalBuffer(buf_id);
  if (!buffer || IsSilent(*buffer)) co_return;
  if (const EdgeLock* edge = FindEdgeLock(*buffer))
    mygui_ext::SetText(FindChild(edge->view), "Text", buffer->left_round);
  co_yield 0;
}

Routine FightPanel::PlayUIExtractEffect(Ref<fight::Fighter> target, Ref<fight::Fighter> attacker, int32_t effect_id,
                                        Action<> call_back) {
  const Vector2 start = ExtractPoint(*target);
  const Weak<SceneObject> node = CloneFlightNode(_add_mp_effect_node);
  Launch(node, start, effect_id);
  co_yield Task::Call(ScreenFlight::Swing(node->rectTransform(), start, ExtractPoint(*attacker)));
  BaseMM::sound->PlayUISound("mana_recv");
  // Called last, so a routine that is stopped during the flight does not reach it.
  call_back();
}

Routine FightPanel::_PlayStealBuffer3D2UI(Ref<fight::Fighter> target, Ref<fight::Fighter> attacker, int32_t buff_id,
                                          int delay) {
  if (delay > 0) co_yield delay;
  if (buff_id < 1 || !target || !attacker) co_return;
  const Vector2 start = ChestPoint(*target);
  const Weak<SceneObject> node = CloneFlightNode(_steal_buffer_node);
  LaunchBuffer(node, start, buff_id);
  co_yield 0;
  co_yield Task::Call(ScreenFlight::Swing(node->rectTransform(), start, CardPoint(*attacker)));
}

Routine FightPanel::_PlayStealBufferUI23D(Ref<fight::Fighter> target, Ref<fight::Fighter> attacker, int32_t buff_id,
                                          int delay) {
  // A delay of 200 waits 500 in all, and a negative one counts as 0, leaving 300. The wait comes
  // before the checks, so it is taken even when nothing will fly.
  co_yield kEnemyStealDelay + std::max(delay, 0);
  if (buff_id < 1 || !target || !attacker) co_return;
  const Vector2 start = CardPoint(*target);
  const Weak<SceneObject> node = CloneFlightNode(_steal_buffer_node);
  LaunchBuffer(node, start, buff_id);
  co_yield 0;
  const Vector2 end = ChestPoint(*attacker);
  // The middle point lies half way across, at the height of the end: from (0, 0) to (200, 400) it
  // is (100, 400).
  co_yield Task::Call(ScreenFlight::Fly(node->rectTransform(), start, {Lerp(start.x, end.x, 0.5F), end.y}, end));
}

}  // namespace dravik
