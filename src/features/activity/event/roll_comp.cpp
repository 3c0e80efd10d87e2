#include "features/activity/event/roll_comp.h"

#include "platform/host/clock.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/list/list.h"
#include "util/scene/transform_utils.h"

namespace dravik {

REGISTER_COMPONENT(RollComp);

namespace {

/// A shift smaller than this is no shift.
constexpr float kLeastShift = 0.1F;
/// Farther than any row lies from the centre line.
constexpr float kFarAway = 10000;
/// The reel counts a row that overlaps or touches its frame.
constexpr float kTouching = 1;

}  // namespace

void RollComp::SetUp(Array<Value> items) {
  m_listGo = mygui_ext::FindChild(sceneObject(), "content");
  // Each rebuild frees every row and adds the rows of the new range: kept, a row comes back with its meshes, and one
  // that comes back just outside the frame does not take their room again as it turns into view.
  ListOf()->KeepFreedItems(_kept_rows);
  realstartIndex = 0;
  realEndindex = show_num - 1;
  for (Value& item : items) _data_list.push_back(std::move(item));
  _dest_item = {};
  updateList(true);
  InitRandData();
  aligncenter();
}

Weak<List> RollComp::ListOf() const { return m_listGo->GetComponent<List>(); }

RectTransform& RollComp::ListRect() const { return *m_listGo->rectTransform(); }

int RollComp::GetDataIndex(int index) const {
  const int n = rand_num;
  if (n <= 0) return 0;
  if (index < 0) index += n * ((-index) / n + 1);
  return index % n;
}

void RollComp::updateList(bool initflag) {
  Array<Value> shown;
  for (int i = realstartIndex; i <= realEndindex; ++i) {
    shown.push_back(initflag ? _data_list[i] : _rand_list[GetDataIndex(i)]);
  }
  ++_rebuilds;
  ListOf()->UpdateItems(shown, {this, [this](Weak<SceneObject> item, const Value& data) {
    mygui_ext::SetData(item, data);
    if (_update_handler) _update_handler(item, data);
  }});
}

void RollComp::InitRandData() {
  _rand_list.clear();
  for (const Ref<SceneObject>& child : m_listGo->Children()) _rand_list.push_back(mygui_ext::GetData(child));
  realstartIndex = 0;
  realEndindex = m_listGo->ChildCount() - 1;
  if (!_dest_item.IsNone()) _rand_list.push_back(_dest_item);
  if (_rand_list.size() < rand_num && _data_list.size() > rand_num) {
    for (const Value& item : _data_list) {
      if (_rand_list.size() >= rand_num) break;
      if (!_rand_list.Contains(item)) _rand_list.push_back(item);
    }
  }
  rand_num = _rand_list.size();
}

void RollComp::aligncenter() { ListRect().SetAnchoredPosition({0, list_padding}); }

Value RollComp::getCenterData() {
  float best = kFarAway;
  Value found;
  for (const Ref<SceneObject>& child : m_listGo->Children()) {
    const float y = TransformUtils::CalcOffset(transform(), child->transform()).y;
    if (std::abs(y) > std::abs(best)) continue;
    best = y;
    found = mygui_ext::GetData(child);
  }
  curCenterOffset = best;
  return found;
}

bool RollComp::Contains(const Rect& root_rt, const Bounds& childbounds, float error_rate) {
  const Vector3 margin = childbounds.size * error_rate;
  const Vector3 low = childbounds.min();
  const Vector3 high = childbounds.max();
  return low.x >= root_rt.xMin() - margin.x && high.x <= root_rt.xMax() + margin.x &&
         low.y >= root_rt.yMin() - margin.y && high.y <= root_rt.yMax() + margin.y;
}

Bounds RollComp::GetFirstSeenItem(int& realindex) {
  realindex = realstartIndex;
  const Rect& frame = rectTransform()->LocalRect();
  const auto& children = m_listGo->Children();
  for (int i = 0; i < children.size(); ++i) {
    const Bounds bounds = rect_ext::CalculateRelativeRectTransformBounds(*transform(), *children[i]->rectTransform());
    if (!Contains(frame, bounds, kTouching)) continue;
    realindex = i + realstartIndex;
    return bounds;
  }
  return {};
}

float RollComp::Step() const {
  const float spacing = ListOf()->layoutGroup() ? ListOf()->layoutGroup()->spacing() : 0;
  return m_listGo->Child(0)->rectTransform()->Size().y + spacing;
}

void RollComp::UpdateChildren() {
  if (m_listGo->ChildCount() == 0) return;
  const int old_start = realstartIndex;
  const int old_end = realEndindex;
  const float step = Step();
  int first = 0;
  const Bounds seen = GetFirstSeenItem(first);
  realstartIndex = realEndindex = first;
  const Rect& frame = rectTransform()->LocalRect();
  const auto shifted = [&](int rows) { return Bounds{seen.center + Vector3(0, step * rows, 0), seen.size}; };
  for (int k = 1; Contains(frame, shifted(k), kTouching); ++k) --realstartIndex;
  for (int k = 1; Contains(frame, shifted(-k), kTouching); ++k) ++realEndindex;
  show_num = realEndindex - realstartIndex + 1;
  if (realstartIndex == old_start && realEndindex == old_end) return;
  updateList(false);
  StateOf(m_listGo.get())->RebuildSelfLayout(true);
  const float shift = step * static_cast<float>(old_start - realstartIndex);
  if (std::abs(shift) >= kLeastShift) RaiseList(shift);
}

void RollComp::RaiseList(float amount) {
  const Vector2 at = ListRect().AnchoredPosition();
  ListRect().SetAnchoredPosition({at.x, at.y + amount});
}

void RollComp::MoveToItem(const Value& data, bool ani) {
  _dest_item = data;
  startMove = false;
  InitRandData();
  if (ani) {
    startMove = true;
    moveStartTime = HostClock::Time();
    return;
  }
  StateOf(m_listGo.get())->RebuildSelfLayout(true);
  if (getCenterData() == data) return;
  const int idx = _rand_list.IndexOf(data);
  realstartIndex = idx - 1;
  realEndindex = idx + 1;
  updateList(false);
  aligncenter();
}

void RollComp::OnLateUpdate() {
  if (moveSim) {
    MoveToItem(_data_list[SimIndex], true);
    moveSim = false;
  }
  if (!startMove) return;
  float step = fast_step;
  time_use = HostClock::Time() - moveStartTime;
  if (time_use < slowtime) step = slow_step;
  const Value centre = getCenterData();
  const bool on_target = time_use > min_time && centre == _dest_item;
  if (on_target) step = min_speed;
  RaiseList(step);
  UpdateChildren();
  if (on_target && std::abs(curCenterOffset) <= min_offset) {
    startMove = false;
    // The target stops on the centre line: the list moves back by the row's offset as it now stands. The offset found
    // before this frame's step would not do: it is a frame old, and raising the list by a row's offset moves the row
    // that much further from the line, to twice its distance.
    getCenterData();
    RaiseList(-curCenterOffset);
    UpdateChildren();
  }
}

}  // namespace dravik
