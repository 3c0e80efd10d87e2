/*
 * Puts story figures on the battlefield, then animates, moves and removes them. _fake_objs holds
 * them by aoi_id, and the calls on a single figure look it up there first; apart from adding, an
 * unknown id is quietly ignored. A figure is in the map from before it loads until it is deleted,
 * destroyed or cleared. It needs a field position to be moved by row, while a move to a point
 * works without one.
 */
#include "battle/control/battle_service.h"
#include "battle/director/battle.h"
#include "battle/view/fake_obj_appear.h"
#include "platform/scene/scene.h"
#include "util/tween/tween_utils.h"

namespace dravik::fight {
namespace {

constexpr float kFadeTime = 0.5F;
/// A move this short is a jump.
constexpr float kShortestMove = 0.05F;
/// Figures step forward by turns, so that those on one cell stand apart.
constexpr int kStaggerSteps = 6;
constexpr float kStaggerStep = 0.1F;

}  // namespace

Routine Battle::AddFakeObj(int32_t aoi_id, int32_t res_id, int row, int column, int body_size, int wave_id, int fade) {
  const FieldPosition pos(row, column);
  const Vector3 postion = GetGroundPostionFake(pos, body_size, wave_id);
  co_yield Task::Call(AddFakeObj(aoi_id, res_id, postion, body_size, wave_id, fade, pos));
}

Routine Battle::AddFakeObj(int32_t aoi_id, int32_t res_id, Vector3 postion, int body_size, int wave_id, int fade,
                           FieldPosition pos_2d) {
  if (_fake_objs.Contains(aoi_id)) co_return Log.LogError("已经存在剧情对象，id{0}", aoi_id);
  const auto figure = New<FakeObjAppear>(aoi_id, res_id, body_size, postion, wave_id);
  figure->Pos2D = pos_2d;
  // Added before loading, so that it can be found and removed meanwhile. The wait below compares
  // the figure itself, which also catches an id that has since been given to another.
  _fake_objs.Add(aoi_id, figure);
  figure->InitEnemyAppear(Scene::FindObject(Format("spot0{0}", wave_id)));
  while (!figure->IsDone) {
    // One that is removed while it loads is never done.
    if (_fake_objs.Get(aoi_id) != figure) co_return;
    co_yield 0;
  }
  figure->PlayAppearEffect(kFadeTime, fade != 1);
  while (figure->IsAppearing) co_yield 0;
}

void Battle::FakeObjAnim(int32_t aoi_id, std::string_view anim) {
  if (const auto figure = _fake_objs.Get(aoi_id)) figure->PlayAnim(anim);
}

void Battle::ObjShadow(int32_t aoi_id, bool show) {
  if (const auto figure = _fake_objs.Get(aoi_id)) figure->ShowShadow(show);
}

void Battle::FakeObjAnimSpeed(int32_t aoi_id, float speed) {
  if (const auto figure = _fake_objs.Get(aoi_id)) figure->SetAnimSpeed(speed);
}

Routine Battle::FakeObjDel(int32_t aoi_id, int fade) {
  const auto figure = _fake_objs.Get(aoi_id);
  // Leaves the map before the fade, so the id is free at once while the local reference carries
  // the fade to its end.
  if (!_fake_objs.Remove(aoi_id)) co_return;
  figure->PlayDisAppearEffect(kFadeTime, fade != 1);
  while (figure->IsDisAppearing) co_yield 0;
}

void Battle::DestroyFakeObj(int32_t aoi_id) {
  const auto figure = _fake_objs.Get(aoi_id);
  if (_fake_objs.Remove(aoi_id)) figure->Destroy();
}

Routine Battle::FakeObjMove(int32_t aoi_id, int row, float duration, bool anim) {
  const auto figure = _fake_objs.Get(aoi_id);
  if (!figure) co_return;
  if (figure->Pos2D.code < 0) co_return Log.LogError("剧情对象不是通过行列添加，不可移动，id{0}", aoi_id);
  // The column stays: a figure at row 1, column 3 sent to row 4 ends at row 4, column 3. The new
  // cell is stored before the walk, not after it.
  figure->Pos2D = {row, figure->Pos2D.column()};
  const Vector3 target = GetGroundPostionFake(figure->Pos2D, figure->BodySize(), figure->WaveID);
  co_yield Task::Call(FakeObjMove(aoi_id, target, duration, anim));
}

Routine Battle::FakeObjMove(int32_t aoi_id, Vector3 target_postion, float duration, bool anim) {
  const auto figure = _fake_objs.Get(aoi_id);
  if (!figure) co_return;
  if (anim) figure->PlayWalkAnim();
  const Vector3 start = figure->Postion();
  for (TweenUtils::Progress progress(duration > kShortestMove ? duration : 0, false, nullptr);;) {
    figure->SetWorldPostion(progress.Step(start, target_postion));
    // Tested after the step, so the position is set at least once, even for a jump.
    if (progress.Done()) break;
    co_yield 0;
  }
  if (anim) figure->StopWalkAnim();
}

void Battle::ClearFakeObj() {
  for (const auto& figure : _fake_objs.Values()) figure->Destroy();
  _fake_objs.clear();
}

Vector3 Battle::GetGroundPostionFake(FieldPosition pos, int body_size, int wave_id) {
  const Optional<GroundInfo> ground = GetGroundInfo(wave_id);
  if (!ground) return {};
  // Counts placements by cell and moves by row alike: the first gets 0, the second 0.1, the sixth
  // 0.5 and the seventh 0 again. A wave without ground returns earlier and does not advance the
  // count.
  const float lead = static_cast<float>(_placed_fake_objs++ % kStaggerSteps) * kStaggerStep;
  return ground->CellPosition(pos, body_size) - Normalized(ground->ground_forward) * lead;
}

void Battle::AddFightBufferByScenario(int32_t base_id, int32_t pos) {
  _battle_service->AddFightBufferByScenario(NextPackSeqID(), base_id, pos);
}

}  // namespace dravik::fight
