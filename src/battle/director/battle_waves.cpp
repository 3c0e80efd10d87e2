/*
 * Brings the waves of enemies onto the field. BringOnWave surrounds an arrival, which is the
 * scene's opening for the first wave and a camera clip for later ones, with the boss warning and
 * the stories, then has _InitNextWaveEnemy take the front wave off the queue, place it and let it
 * appear. Added to _start_spot, _wave_id selects both the camera clip and the ground, so the two
 * must stay in step. Positions are computed from _ground, which is therefore set before the
 * fighters are placed.
 */
#include "battle/control/battle_service.h"
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/fighter/enemy_wave.h"
#include "battle/scenery/scene_components.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/enemy_fighter_appear.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/entity/scene.h"
#include "features/story/scenario_control.h"
#include "platform/animation/clip_player.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/camera/camera_control.h"

namespace dravik::fight {
namespace {

constexpr float kQuickAppearDuration = 0.5F;
// Milliseconds to wait in place of the opening when the camera has no clip player.
constexpr int kWaitWithoutCameraClips = 2000;
constexpr int kFramesBeforeCameraStarts = 3;

// The fighters of a row take turns in five depths, so that neighbours do not cover each other.
constexpr int kStaggerDepths = 5;
constexpr float kWaveStaggerStep = 0.3F;

Weak<ClipPlayer> CameraClips() {
  const Weak<SceneObject> root = PluginMM::camera->CameraRoot;
  return root ? root->GetComponent<ClipPlayer>() : nullptr;
}

/// The clip that takes the camera to the spot after `from_spot`.
std::string CameraClipName(int32_t scene_res_id, int from_spot) {
  // Scene 12 and spot 1 give scene_12_camera01.
  return Format("scene_{0}_camera0{1}", scene_res_id, from_spot);
}

Routine PlayCameraClip(std::string name) { return PlayClipToEnd(CameraClips(), std::move(name)); }

/// The two scenes named here open with a story instead.
bool SkipsOpeningClip(const entity::SceneBase& scene) {
  return scene.ignore_start_anim == 1 || scene.id == 302002 || scene.id == 301001;
}

}  // namespace

Routine Battle::_InitSceneEffect() {
  if (IsTestingFight) co_return;
  if (!PluginMM::scene->PlayedBGM()) {
    BattleScene::PlayMusic();
    if (PluginMM::scene->InTrainScene()) {
      for (const char* sound : {"trainMove", "behe_move"}) BaseMM::sound->PlayBackgroundAdditive(sound);
    }
  }

  const std::string clip = CameraClipName(BattleScene::Row().res_id, _start_spot);
  const Weak<ClipPlayer> camera = CameraClips();
  if (!camera) {
    co_yield kWaitWithoutCameraClips;
  } else if (SkipsOpeningClip(BattleScene::Row())) {
    // Jumps straight to the end of the clip, so the camera still stands where the opening would
    // have left it.
    if (camera->Play(clip)) camera->State(clip)->SetNormalizedTime(1);
  } else {
    // The first frames of a scene are long, so the camera waits at its start until they are over.
    camera->Play(clip);
    camera->Rewind();
    // Applies the rewound clip's first frame to the camera, which then rests there until the clip
    // is played again below.
    camera->Sample();
    camera->Stop();
    for (int frame = 0; frame < kFramesBeforeCameraStarts; ++frame) co_yield 0;
    camera->Play(clip);
    SceneObjAnimRoot::OnFightSceneStart.Invoke();
    while (camera && camera->IsPlaying()) co_yield 0;
  }
  while (PluginMM::scene->IsInFightSceneEvent) co_yield 0;
}

Routine Battle::_InitNextWave() {
  _panel->StopAction();
  while (!_drop_effect_tasks->IsDone() || !_die_effect_tasks->IsDone()) co_yield 0;
  ++_wave_id;
  // The wave id has already been raised: with a start spot of 1, wave 2 uses the clip from spot 2,
  // which leads to spot 3, the same spot that InitWaveGround looks up as 2 + 1.
  const std::string clip = CameraClipName(PluginMM::scene->model->ResID, _wave_id + _start_spot - 1);
  co_yield Task::Call(BringOnWave(PlayCameraClip(clip)));
  // The service hears of the wave only after its enemies have appeared and the stories are over.
  _battle_service->StartNextWave(NextPackSeqID());
}

// A wave can have two stories: the one asked for with false plays before the enemies appear, the
// one with true after.
Routine Battle::BringOnWave(Routine arrival) {
  const Ref<ScenarioControl> story = PluginMM::scenario;
  // The warning plays on the way, unless a story comes first.
  if (!story->HasFightWaveScenario(_wave_id, false)) WarnOfBoss();
  co_yield Task::Call(std::move(arrival));
  while (Task::IsSubTaskRuning()) co_yield 0;
  if (story->HasFightWaveScenario(_wave_id, false)) {
    story->OnFightWave(_wave_id, false);
    co_yield Task::Call(BattleScene::WaitForStory());
  }

  // Makes up for a warning held back by a story. If it has already played, the flag turns this
  // call into nothing.
  WarnOfBoss();
  co_yield Task::Call(_InitNextWaveEnemy(true));
  while (Task::IsSubTaskRuning()) co_yield 0;
  if (story->HasFightWaveScenario(_wave_id, true)) {
    story->OnFightWave(_wave_id, true);
    co_yield Task::Call(BattleScene::WaitForStory());
  }
}

void Battle::WarnOfBoss() {
  if (_played_boss_effect || !HasBossNextWave()) return;
  _played_boss_effect = true;
  Task::RunSubTask(_panel->PlayWarning());
}

// Looks at the front of the queue, which is the arriving wave only until InitNextEnemyData removes
// it, so the warning has to come before that.
bool Battle::HasBossNextWave() const {
  return !_enemy_waves.empty() &&
         _enemy_waves.front()->fighter_list.Any([](const Ref<Fighter>& enemy) { return enemy->is_monster_boss; });
}

Routine Battle::_InitNextWaveEnemy(bool quick_appear) {
  InitNextEnemyData();
  const Array<Ref<Fighter>> enemies = GetEnemyList();
  while (!_currnet_enemy->AppearIsDone()) co_yield 0;
  if (!IsFightTesting) UpdateGridEffect();

  const float duration = quick_appear ? kQuickAppearDuration : role_appear_duration;
  for (const auto& enemy : enemies) {
    if (const auto view = enemy->EnemyAppear()) view->PlayAppearEffect(duration, IsFightTesting);
  }
  const auto is_appearing = [](const Ref<Fighter>& enemy) {
    // A fighter without an appearance counts as finished, so it cannot hold up the wave.
    return enemy->appear && enemy->EnemyAppear()->IsAppearing;
  };
  while (!IsFightTesting && enemies.Any(is_appearing)) co_yield 0;
  ClearDropBuffers();

  const auto is_healed_by_a_color = [](const Ref<Fighter>& enemy) { return enemy->color_add_hp > 0; };
  if (!PluginMM::fight->TeachedAddHpItem() && enemies.Any(is_healed_by_a_color)) {
    co_yield Task::Call(FightStudy_AddHpItem());
    PluginMM::fight->SetTeachedAddHpItem(true);
  }
}

void Battle::InitNextEnemyData() {
  if (_currnet_enemy) _currnet_enemy->Release();
  // Expects a wave to be left; the loop gets here only while the battle is undecided.
  _currnet_enemy = _enemy_waves.RemoveAt(0);
  IsOnlyBossWave = _currnet_enemy->OnlyBoss;
  _panel->SetWave(_wave_id, _total_wave);
  // Has to precede the loop, because GetGroundPostion reads the ground set here.
  InitWaveGround(_wave_id);

  for (const auto& enemy : _currnet_enemy->fighter_list) {
    enemy->Update2DPos();
    enemy->is_pvp = IsPVP;
    enemy->postion = GetGroundPostion(*enemy);
    // Test fights need the positions but no views, which is why other code tests EnemyAppear
    // before using it.
    if (IsFightTesting) continue;
    enemy->InitEnemyAppear(_ground.grid_center_obj);
    enemy->ShowHideMonsterGroundEffect(_wave_id);
  }
}

void Battle::InitWaveGround(int wave_id) {
  if (const Optional<GroundInfo> ground = GroundInfo::AtSpot(wave_id + _start_spot)) {
    _ground = *ground;
  } else {
    // The rest of the previous ground is kept, so positions can still be worked out at a spot that
    // is not found.
    _ground.grid_center_obj = nullptr;
  }
}

Optional<GroundInfo> Battle::GetGroundInfo(int wave_id) {
  if (const GroundInfo* known = _ground_info_dict.Find(wave_id)) return *known;
  const Optional<GroundInfo> ground = GroundInfo::AtSpot(wave_id);
  // Only a ground that was found is remembered, so a failed lookup is tried again next time.
  if (ground) _ground_info_dict.Add(wave_id, *ground);
  return ground;
}

Vector3 Battle::GetGroundPostion(FieldPosition pos, int body_size, int column_offset, int fighter_index) const {
  const Vector3 position = _ground.CellPosition(pos, body_size, column_offset);
  if (fighter_index <= 0 || IsPVP) return position;
  // The depth runs from -2 to 2: index 5 gives -2 and a shift of -0.6, index 7 gives 0 and no
  // shift, index 9 gives 2 and a shift of 0.6. Indexes of 0 or less and player battles stay
  // exactly on the cell.
  const int depth = fighter_index % kStaggerDepths - kStaggerDepths / 2;
  return position + Normalized(_ground.ground_forward) * (static_cast<float>(depth) * kWaveStaggerStep);
}

Vector3 Battle::GetGroundPostion(const Fighter& fighter) const {
  // The monster with hands keeps them just in front of its body.
  const int index = fighter.IsShiPo_Hand() ? kStaggerDepths : fighter.IsShiPo() ? 1 : fighter.id;
  return GetGroundPostion(fighter.pos, fighter.body_size, fighter.column_offset, index);
}

}  // namespace dravik::fight
