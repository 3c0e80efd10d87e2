/*
 * Manages the grid on the ground and the marker that shows a chosen column. The grid's instance
 * also holds the places of the columns, so the marker depends on UpdateGridEffect having run
 * first. Showing, moving and fading the marker share _column_effect_task, and showing it anew
 * stops whatever that task was doing.
 */
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/scene.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

constexpr int32_t kPvpGridEffect = 405038;
constexpr int32_t kMarkerEffect = 405026;
constexpr Color kMarkerColor = Color32(255, 200, 83, 128).ToColor();
constexpr float kMarkerFadeSeconds = 1;

// The range of the scenes' art that has no ground to draw a grid on.
constexpr int32_t kFirstGridlessScene = 80001;
// Both ends belong to the range.
constexpr int32_t kLastGridlessScene = 89999;

// Two separate reasons to leave the grid out: the sort of the scene, or its art.
bool SceneAllowsGrid() {
  const int32_t res_id = BattleScene::Row().res_id;
  return BattleScene::Sort() != SceneDefs::SCENE_SORT_ID_WORLD_BOSS &&
         (res_id < kFirstGridlessScene || res_id > kLastGridlessScene);
}

// Switches only the child with the lines. The instance stays, and with it the column places that
// GetColumnEffectPostion looks up by name.
void ShowGridLines(const Weak<ParticalInstance>& grid, bool show) {
  if (const Weak<Transform> lines = grid ? grid->FindChildByName("parent") : nullptr) {
    lines->sceneObject()->SetActive(show);
  }
}

Routine FadeMarker(Weak<ParticalInstance> marker) {
  const Weak<Transform> plane = marker->FindChildByName("Plane");
  const Weak<MeshRenderer> renderer = plane ? plane->GetComponent<MeshRenderer>() : nullptr;
  const Ref<Material> material = renderer ? renderer->material() : nullptr;
  // Registered before the material is tested, so a marker without one is still hidden. Putting the
  // colour back matters because the same marker is used again and would otherwise stay as faint as
  // the fade left it.
  Task::SetLeave([marker, material] {
    if (material) material->SetColor(kColorProperty, kMarkerColor);
    if (marker) marker->SetEffectObjVisable(false);
  });
  if (!material) co_return;
  for (TweenUtils::Progress progress(kMarkerFadeSeconds, false, nullptr); !progress.Done(); co_yield 0) {
    // Only the alpha changes, from 128/255, about 0.5, down to 0.
    material->SetColor(kColorProperty, kMarkerColor.WithAlpha(progress.Step(kMarkerColor.a, 0)));
  }
}

// The fade starts after the marker has arrived.
Routine MoveMarker(Weak<ParticalInstance> marker, Vector3 target) {
  co_yield Task::Call(
      TweenUtils::MovePos(marker->transform(), target, BattleTuning::swap_item_duration, false, nullptr));
  co_yield Task::Call(FadeMarker(marker));
}

}  // namespace

void Battle::UpdateGridEffect() {
  const Weak<Transform> spot = _ground.grid_center_obj ? _ground.grid_center_obj->transform() : nullptr;
  if (_ground_grid_partical) {
    // A grid that exists is moved to the new wave's spot rather than made again.
    _ground_grid_partical->SetParent(spot);
  } else {
    _ground_grid_partical = BaseMM::partical->PlayLoopEffect(IsPVP ? kPvpGridEffect : ParticalDef::ID_GRID, spot);
  }
  // Asked anew on each update, so a changed player setting takes effect here.
  ShowGridLines(_ground_grid_partical, PluginMM::fight->GridSetting() && SceneAllowsGrid());
}

void Battle::HideGridEffect() { ShowGridLines(_ground_grid_partical, false); }

void Battle::ClearGridEffects() {
  // The task works on the marker, so it is stopped before the marker is released.
  _column_effect_task->Stop();
  for (Weak<ParticalInstance>* effect : {&_column_effect, &_ground_grid_partical}) {
    // The member is emptied before the release, so that later calls find no effect and
    // StartColumnEffect makes a new one.
    if (*effect) std::exchange(*effect, nullptr)->Release();
  }
}

// Looked up each time rather than kept: the grid moves to each wave's spot, and a kept place would stay on the first.
Vector3 Battle::GetColumnEffectPostion(int column) const {
  const Weak<Transform> place =
      _ground_grid_partical ? _ground_grid_partical->FindChildByName(ToText(column)) : nullptr;
  // Without a grid, or for a column it has no child for, the origin is returned.
  return place ? place->Position() : Vector3();
}

void Battle::StartColumnEffect(int column) {
  // A fade still running would go on thinning the marker and hide it at its end.
  _column_effect_task->Stop();
  if (!_column_effect) _column_effect = BaseMM::partical->PlayLoopEffect(kMarkerEffect, Vector3());
  _column_effect->transform()->SetPosition(GetColumnEffectPostion(column));
  if (_ground.grid_center_obj)
    _column_effect->transform()->SetRotation(_ground.grid_center_obj->transform()->Rotation());
  _column_effect->SetEffectObjVisable(true);
}

void Battle::MoveColumnEffect(int column) {
  // The target place is worked out now, so a grid that moves during the flight does not change it.
  if (_column_effect) _column_effect_task->Start(MoveMarker(_column_effect, GetColumnEffectPostion(column)));
}

void Battle::StopColumnEffect() {
  if (_column_effect) _column_effect_task->Start(FadeMarker(_column_effect));
}

}  // namespace dravik::fight
