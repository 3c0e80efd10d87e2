/*
 * Plays two kinds of list animation. The first collects the clip players of the active children,
 * holds each at its opening frame and releases them as the stagger lets them go, checking again on
 * each late update. The second moves one overall rate between 0 and 1 per frame and derives each
 * row's offset and alpha from it, so a flight can start at any rate or turn round midway. Times
 * must be worked out before the rate is applied, since the placing divides by a row's share of
 * them.
 */
#include "ui/widgets/list/list_anim.h"

#include "core/log/log.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_group.h"
#include "ui/framework/tree/ui_registry.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/list/list.h"

namespace dravik {

REGISTER_UI_COMPONENT(62, ListAnim);
REGISTER_UI_COMPONENT(34, ListSlideAnim);

void ListAnim::PlayAnim() {
  _waiting.clear();
  for (const Ref<SceneObject> child : OwningObject().Children()) {
    // Children that are inactive or have no player take no slot, so the stagger counts only those
    // that will play.
    const Weak<ClipPlayer> player = child->GetComponent<ClipPlayer>();
    if (!player || !child->IsActiveInHierarchy()) continue;
    player->Stop();
    if (player->default_clip) player->default_clip->Sample(child, 0);
    _waiting.push_back(player);
  }
  const Weak<GridLayoutGroup> grid = GetComponent<GridLayoutGroup>();
  _stagger.Begin(grid, DelayTime);
  // The first clip of a plain list starts in this call; a grid waits for the late update, because
  // its column count may not be known yet.
  if (!grid) StartDueClips();
}

void ListAnim::StartDueClips() {
  for (int i = 0; i < _waiting.size(); ++i) {
    // Taking the player out of its slot makes it start once. With a delay of 0.04, slot 5 starts
    // after 0.2 s in a plain list, but after 0.08 s in a grid of four columns (wave 1 + 1).
    if (_waiting[i] && _stagger.IsDue(i)) std::exchange(_waiting[i], nullptr)->Play();
  }
  if (!_waiting.Any([](const Weak<ClipPlayer>& player) { return player != nullptr; })) _waiting.clear();
}

void ListAnim::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, DelayTime);
}

void ListAnim::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, DelayTime);
}

void ListSlideAnim::StartFly(int dir, float rate, float wait_time, bool auto_destroy) {
  _fly_dir = dir;
  _fly_rate = rate;
  _wait_time = wait_time;
  _auto_destroy = auto_destroy;
  const auto group = GetComponent<HorizontalOrVerticalLayoutGroup>();
  _move_axis = group && group->IsHorz() ? 1 : 0;
  _off = group ? group->padding() : RectOffset();
  // A dynamic list's group padding also holds the room for elements without an item, which would
  // push the rows away from their places.
  if (const Weak<List> list = GetComponent<List>()) _off = list->GetRawPadding().value_or(_off);
  UpdateTimes();
  ApplyRate();
}

void ListSlideAnim::UpdateTimes() {
  // The first child is no row. Four rows at the default times last 0.06 * 3 + 0.1 = 0.28 s, of
  // which one row takes about 0.357.
  const int rows = OwningObject().ChildCount() - 1;
  _duration = rows >= 1 ? line_wait * static_cast<float>(rows - 1) + line_duration : 0;
  _line_rate = rows >= 1 ? line_duration / _duration : 0;
}

void ListSlideAnim::UpdateFly() {
  const float step = HostClock::DeltaTime();
  // A step of zero must not go on: without rows the duration is 0 too, and 0 / 0 is no number. A
  // positive step then gives infinity, which the clamp turns into the end of the flight.
  if (_fly_dir == 0 || step <= 0) return;
  UpdateTimes();
  if (_wait_time > 0) _wait_time -= step;
  else _fly_rate = Clamp01(_fly_rate + step / _duration * static_cast<float>(_fly_dir));
  ApplyRate();

  if (_fly_rate != (_fly_dir > 0 ? 1 : 0)) return;
  _fly_dir = 0;
  if (_auto_destroy) OwningObject().DestroyLater();
}

void ListSlideAnim::ApplyRate() {
  const SceneObject& object = OwningObject();
  if (!Require(object.OwnRectTransform() != nullptr, "no rt")) return;
  const int rows = object.ChildCount() - 1;
  for (int row = 0; row < rows; ++row) {
    const float place = rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) : 0;
    // Flying in lowers the rate from 1, so the row with the latest start lands first; reversing
    // the order makes that the top row.
    if (!PlaceRow(*object.Child(row + 1), _fly_dir < 0 ? 1 - place : place)) return;
  }
}

bool ListSlideAnim::PlaceRow(SceneObject& row, float order) {
  UIState* row_state = StateOf(&row);
  RectTransform* rect = row.OwnRectTransform();
  if (!Require(row_state != nullptr, "no state2") || !Require(rect != nullptr, "no rt2")) return false;
  row_state->set_keepSide(KeepSide::FreePos);

  // With four rows the starts are 0, 0.214, 0.429 and 0.643. At an overall rate of 0.5 the second
  // row is at (0.5 - 0.214) / 0.357 = 0.8 of its way, with alpha 0.2.
  const float start = Lerp(0.0F, 1 - _line_rate, order);
  const float rate = Clamp01((_fly_rate - start) / _line_rate);
  const float size = rect->Size()[_move_axis];
  float slide = Lerp(0.0F, size * distance_rate, rate);
  if (std::isnan(slide)) {
    Log::LogError("size2:{0}, distance_rate:{1}, rate_pos:{2}, rate:{3}, rate_start:{4}, line_rate:{5}", size,
                  distance_rate, rate, _fly_rate, start, _line_rate);
    slide = 0;
  }
  rect->DockToSide(_move_axis, _move_axis == 1, slide + static_cast<float>(_move_axis == 1 ? _off.top : _off.left),
                   size);
  row.GetOrAddComponent<CanvasGroup>()->alpha = 1 - rate;
  return true;
}

// On false the caller must return at once, as its next lines use the missing part.
bool ListSlideAnim::Require(bool is_there, std::string_view what) {
  if (is_there) return true;
  Log::LogError("AssetObj failed, msg:{0}", what);
  set_enabled(false);
  return false;
}

}  // namespace dravik
