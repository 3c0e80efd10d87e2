// The map's selection of a stronghold and its motion: the pan bounds, the drag with its rubber band, the fling, the
// spring back, the zoom and the slide to a tapped card.

#include "features/gangwar/main/gang_war_map_logic.h"

#include "battle/scenery/screen_handlers.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/defs/common_defs.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gangwar/detail/gang_war_detail_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/other/other_player_control.h"
#include "platform/canvas/canvas.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackGangWar;

namespace {

// Same value as kPkAttacked in the cards' drawing; a change to one needs the other.
constexpr int32_t kMapPkAttacked = 2;
constexpr float kBurstSeconds = 0.5F;
constexpr float kPinchStep = 0.2F;
// Compared with a squared length, so vectors shorter than 0.00001 count as zero.
constexpr float kZeroSquared = 1e-10F;
constexpr float kDepthMasked = -600;
constexpr float kDepthPlain = -100;
/// The frame rate that the motion's per-frame amounts assume when the host sets none.
constexpr int kDefaultFrameRate = 60;
// Divided by the frame rate in InitConstValue: at 60 frames a second a fling loses 20 units per
// second of speed on each frame.
constexpr float kFlingSlowdown = 1200;
constexpr float kZoomSpeed = 30;

bool IsZero(Vector2 v) { return glm::dot(v, v) < kZeroSquared; }

// Zero gives -1, which does no harm in LateMove, where the sign is multiplied by a magnitude of
// zero.
float Sign(float c) { return c > 0 ? 1.0F : -1.0F; }

/// A lock is the player's own only when it names its holder and that is the player; the server refuses an attack on
/// a lock without its holder's key, so the tap does not go on to one.
bool LockedByOther(const OccupyInfo& data) {
  if (data.pre_attack_status.value_or(0) != 1) return false;
  const std::string own = PluginMM::character->model->OwnKey();
  // A lock without a holder's key, or a player whose own key is still empty, counts as another's,
  // so the tap is refused.
  return !data.pre_attack_uk || own.empty() || *data.pre_attack_uk != own;
}

}  // namespace

// Showing

void GangWarMapLogic::OnInit() {
  _model = PluginMM::gang->model;
  _warmodel = PluginMM::gangwar->model;
  _map_scale = FindChild<RectTransform>("map_scale");
  _image = FindChild<RectTransform>("map_scale/map");
  _map_scale->SetLocalScale(Vector3(shrinkScale, shrinkScale, 1));
  // Comes last because the pan limits are computed from the size of _image, which has to be found
  // first.
  InitConstValue();
}

GangWarMapLogic::GangWarMapLogic() {
  RefreshOn(PluginMM::gangwar->model->RecvOccupyInfo);
  RefreshOn(PluginMM::gangwar->model->RecvViewOccupyInfo, &GangWarMapLogic::HandleRecvViewOccupy);
  RefreshOn(ScaleScreenHandler::EventScaleScreen, &GangWarMapLogic::OnScaleScreen);
  ClickOnData(&GangWarMapLogic::TapStronghold);
}

void GangWarMapLogic::OnShow() {
  FindChild<List>("enemy_info")->RemoveAllItems();
  FindChild<List>("player_info")->RemoveAllItems();
}

// Selection

void GangWarMapLogic::TapStronghold(const Ref<OccupyInfo>& data) {
  if (IsMovingByClick) return;
  if (data->type == kMapPkAttacked || LockedByOther(*data)) {
    return BaseMM::notice->ShowTip(Lang::GetString("gangwar_map_attacking"));
  }
  // Ends a running fling; otherwise LateMove would go on pushing the map while MoveToDest slides
  // it to the card.
  vDirect = {0, 0};
  OnClickPoint(&_cur_sender->OwningObject(), data);
}

// Selects a stronghold from its data instead of a tap: looks through the enemy's cards for the
// same id and goes on as if that card had been tapped. Without a match no request is sent and the
// map does not slide.
void GangWarMapLogic::OutClick(const Ref<OccupyInfo>& data) {
  if (IsMovingByClick) return;
  vDirect = {0, 0};
  const Weak<List> rows = FindChild<List>("enemy_info");
  for (int r = 0; r < rows->ItemCount(); ++r) {
    const Weak<List> cards = rows->GetItem(r)->GetComponent<List>();
    for (int c = 0; c < cards->ItemCount(); ++c) {
      const Weak<SceneObject> card = cards->GetItem(c);
      const Ref<OccupyInfo> shown = mygui_ext::GetData(card).As<OccupyInfo>();
      if (shown && shown->id == data->id) OnClickPoint(card, data);
    }
  }
}

// Starts the zoom and the slide together and asks the server for the stronghold at the same time.
// The reply and the end of the slide may come in either order; _view_data and IsMovingByClick
// bring them together.
void GangWarMapLogic::OnClickPoint(const Weak<SceneObject>& tapped, const Ref<OccupyInfo>& data) {
  HideOne<GangWarDetailPanel>();
  targetScale = expandScale;
  // The card as a whole, whichever of its parts took the tap.
  Weak<SceneObject> card = tapped;
  while (card && !mygui_ext::GetData(card).Is<OccupyInfo>()) card = card->Parent();
  if (card) {
    // Where the picture stands when the card's centre meets the marker at the close-up's zoom.
    const Weak<SceneObject> frame_parent = _map_scale->OwningObject().Parent();
    const Vector2 stay = frame_parent->transform()->PointToLocal(FindChild("stay_point")->transform()->Position());
    const Vector2 frame = _map_scale->LocalPosition();
    const Weak<RectTransform> rect = card->rectTransform();
    const Vector2 centre_in_card = rect->LocalRect().center();
    const Vector2 at = _image->PointToLocal(rect->PointToWorld(Vector3(centre_in_card, 0)));
    // With the marker at (0, 100), the frame at (0, 0) and the card's centre at (300, -50), the
    // target is (-300, 150). From a map at (0, 0), destDir is then the whole way (-300, 150), not
    // a unit direction.
    destMapAnchor = stay - frame - at;
    destDir = destMapAnchor - MapPosition();
  }
  // Cleared before the request, so that a reply held for an earlier stronghold cannot open under
  // this one.
  _view_data = nullptr;
  _warmodel->SendC2B_GANG_WAR_VIEW_OCCUPY(data->id, data->gang_id);
  PluginMM::other->model->SendC2B_CHARACTERS_VIEW_OTHER(data->occupy_uk, WanFaDefs::WANFA_SORT_ID_GANG_WAR_DEFENCE,
                                                        ZhenrongUtils::ZHENRONG_ATTACK, false);
  // The same test as in OnUpdate, which skips MoveToDest for so short a way. Setting
  // IsMovingByClick here would leave it set, with no slide to end it.
  if (IsZero(destDir)) {
    destDir = {0, 0};
    return ShowGangDetailInfo();
  }
  IsMovingByClick = true;
}

void GangWarMapLogic::ShowGangDetailInfo() {
  if (IsTaskRuning("_ViewOccupyDetail")) StopTask("_ViewOccupyDetail");
  StartTask("_ViewOccupyDetail", _ViewOccupyDetail());
}

// Waits for the old detail to close, raises the mask, then opens the new detail if its reply is
// already held. Without a reply it ends, and HandleRecvViewOccupy opens the detail when the data
// comes.
Routine GangWarMapLogic::_ViewOccupyDetail() {
  while (GangWarDetailPanel::IsShown()) co_yield 0;
  IsShowDetail = true;
  if (const Ref<GangWarMainPanel> war = GangWarMainPanel::Shown()) war->ShowMask(true);
  co_yield 0;
  // Cleared before the check of _view_data: from here on a reply opens the detail directly instead
  // of being held.
  IsMovingByClick = false;
  if (!_view_data) co_return;
  while (GangWarDetailPanel::IsShown()) co_yield 0;
  // The exchange empties _view_data, so one reply is not shown twice.
  GangWarDetailPanel::ShowPanel(std::exchange(_view_data, nullptr));
}

// During a slide the reply is held for _ViewOccupyDetail. Otherwise it opens at once, unless a
// detail is already shown, in which case it is dropped.
void GangWarMapLogic::HandleRecvViewOccupy(const Ref<B2C_GANG_WAR_VIEW_OCCUPY>& data) {
  if (IsMovingByClick) {
    _view_data = data;
  } else if (!GangWarDetailPanel::IsShown()) {
    GangWarDetailPanel::ShowPanel(data);
  }
}

void GangWarMapLogic::ChangeDepth(bool is_show) {
  for (const std::string_view name : {"map_scale/map/enemy_info", "map_scale/map/player_info"}) {
    const Weak<SceneObject> group = FindChild(name);
    const Vector3 at = group->transform()->LocalPosition();
    group->transform()->SetLocalPosition({at.x, at.y, is_show ? kDepthMasked : kDepthPlain});
    // A sorting of their own draws the cards over the window's mask.
    if (is_show) {
      const Weak<Canvas> canvas = group->GetOrAddComponent<Canvas>();
      const Weak<Canvas> window = GetPanel()->sceneObject()->GetComponentInParent<Canvas>();
      const int32_t order = window ? window->EffectiveSortingOrder() : 0;
      if (UIState* state = StateOf(group.get())) state->OverrideCanvasSorting(order);
      canvas->override_sorting = true;
      canvas->sorting_order = order;
    } else if (const Weak<Canvas> canvas = group->GetComponent<Canvas>()) {
      // The canvas stays on the group with its override off, and the next raising uses it again.
      canvas->override_sorting = false;
    }
  }
  // Lets OnScaleScreen take pinches again.
  if (!is_show) IsShowDetail = false;
}

// Motion

Vector2 GangWarMapLogic::MapPosition() const { return _image ? _image->AnchoredPosition() : Vector2(0); }

float GangWarMapLogic::Zoom() const { return _map_scale ? _map_scale->LocalScale().x : shrinkScale; }

void GangWarMapLogic::SetMapPosition(Vector2 pos) { _image->SetAnchoredPosition(pos); }

// Sets the motion's per-frame amounts and the pan limits, which hold for the map at shrinkScale.
// The edge sizes must not be zero, since GetEdgeRate and GetEdgeV divide by the width of the band.
void GangWarMapLogic::InitConstValue() {
  const int rate = HostClock::TargetFrameRate() > 0 ? HostClock::TargetFrameRate() : kDefaultFrameRate;
  const float s = shrinkScale;
  targetScale = s;
  minV = kFlingSlowdown / static_cast<float>(rate);
  scaleDelta = kZoomSpeed / static_cast<float>(rate);
  destMapAnchor = {0, 0};
  const Vector2 map = _image->Size();
  const Vector2 screen = GetPanel()->sceneObject()->rectTransform()->Size();
  _units_per_pixel = Screen::Size().x > 0 ? screen.x / Screen::Size().x : 1.0F;
  // Half of what overhangs the window, in the picture's unscaled units. A map 2000 wide at scale
  // 0.8 in a window of 1000 gives (1600 - 1000) / 0.8 / 2 = 375, so x runs from -375 to 375. The
  // map has to overhang the window, or the limits change sides.
  leftMax = (map.x * s - screen.x) / s / 2;
  rightMax = -leftMax;
  bottomMax = (map.y * s - screen.y) / s / 2;
  topMax = -bottomMax;
  const float band = s * edgeSizeX;
  // The inner limit, where the rubber band begins: with an edge size of 100 and a scale of 0.8 the
  // band is 80 wide, from 295 to 375.
  leftMin = leftMax - band;
  rightMin = rightMax + band;
  bottomMin = bottomMax - s * edgeSizeY;
  topMin = topMax + s * edgeSizeY;
}

bool GangWarMapLogic::Blocked() const { return GangWarDetailPanel::IsShown() || IsMovingByClick; }

void GangWarMapLogic::OnBeginDrag(const std::string& id) {
  if (Blocked()) return;
  const float now = HostClock::Time();
  // A drag begun within half a second of the last noted start keeps that start, so OnEndDrag
  // counts its time from there, while moveDirect counts the new drag's travel alone.
  if (now - moveStartTime > kBurstSeconds) moveStartTime = now;
  moveDirect = {0, 0};
  IsMoving = true;
  // Dragging leaves the close-up: OnUpdate then zooms back out.
  if (targetScale == expandScale) targetScale = shrinkScale;
}

void GangWarMapLogic::OnDrag(const std::string& id) {
  if (Blocked() || !_cur_event_data || !_cur_event_data->drag_data) return;
  // The finger's pixels in the window's units, so that the map keeps under it on any screen.
  const Vector2 d = _cur_event_data->drag_data->delta * _units_per_pixel;
  const Vector2 p = MapPosition();
  SetMapPosition(p + d * GetEdgeRate(p, d));
  // Adds the finger's full travel, not the damped one, so the fling's speed follows the finger
  // even in the band.
  moveDirect += d;
}

void GangWarMapLogic::OnEndDrag(const std::string& id) {
  if (Blocked()) return;
  IsMoving = false;
  const float dt = HostClock::Time() - moveStartTime;
  // A drag longer than maxSlideTime gives no fling, and one without travel would divide by a zero
  // length below.
  if (dt > maxSlideTime || IsZero(moveDirect)) return;
  const float length = glm::length(moveDirect);
  // The mean speed of the drag, capped: 300 units in 0.2 seconds give 1500 units per second, or
  // maxMoveV if that is less.
  vDirect = moveDirect / length * std::min(length / std::max(dt, 1e-6F), maxMoveV);
}

void GangWarMapLogic::OnUpdate() {
  if (!_image || !_map_scale) return;
  const float dt = HostClock::DeltaTime();
  const float z = Zoom();
  if ((vDirect.x != 0 || vDirect.y != 0) && !IsMoving) LateMove(dt);
  // The exact comparison works because ChangeScale ends on the target itself. The spring back
  // waits for this zoom, as the limits are computed for it.
  if (z == shrinkScale && IsZero(vDirect) && !IsMoving) LateReturn(dt);
  if (z != targetScale) ChangeScale(z, targetScale, dt);
  if (!IsZero(destDir)) MoveToDest(dt);
}

// Moves by the fling, damped near an edge, plus the band's pull inwards, then slows each component
// by minV. At 60 frames a second, 1500 units per second fade in about 75 frames.
void GangWarMapLogic::LateMove(float dt) {
  const Vector2 p = MapPosition();
  SetMapPosition(p + (vDirect * GetEdgeRate(p, vDirect) + GetEdgeV(p)) * dt);
  if (std::abs(vDirect.x) <= minV && std::abs(vDirect.y) <= minV) {
    vDirect = {0, 0};
    return;
  }
  // A component already below the slow-down stops there, rather than change its sign from frame to frame.
  const auto slow = [this](float c) { return Sign(c) * std::max(std::abs(c) - minV, 0.0F); };
  vDirect = {slow(vDirect.x), slow(vDirect.y)};
}

// Inside the inner limits the pull is zero and the map rests where it is; in the band it is drawn
// back.
void GangWarMapLogic::LateReturn(float dt) {
  const Vector2 e = GetEdgeV(MapPosition());
  if (e.x == 0 && e.y == 0) return;
  SetMapPosition(MapPosition() + e * dt);
}

void GangWarMapLogic::ChangeScale(float scale, float target, float dt) {
  const float step = scaleDelta * dt;
  // Takes the target itself once it is within a step, so the zoom neither overshoots nor swings
  // around it.
  const float next = std::abs(target - scale) <= step ? target : scale + (target > scale ? step : -step);
  _map_scale->SetLocalScale(Vector3(next, next, 1));
}

void GangWarMapLogic::MoveToDest(float dt) {
  const Vector2 step = destDir * dt * moveRate;
  const Vector2 rest = destMapAnchor - MapPosition();
  // Arrival is a rest of at most about 1.4 steps, compared in squares. A longer rest exceeds the
  // step, so the slide does not pass its target.
  if (glm::dot(rest, rest) <= 2 * glm::dot(step, step)) {
    SetMapPosition(destMapAnchor);
    destMapAnchor = {0, 0};
    // Cleared before the detail is started, so that OnUpdate stops calling MoveToDest.
    // IsMovingByClick stays set until _ViewOccupyDetail clears it.
    destDir = {0, 0};
    return ShowGangDetailInfo();
  }
  SetMapPosition(MapPosition() + step);
}

// The share of a movement that each axis lets through: 1 inside the inner limits, falling to 0 at
// the outer ones when moving outwards. With a band from 295 to 375, x = 335 is halfway and gives
// 0.5 squared, 0.25.
Vector2 GangWarMapLogic::GetEdgeRate(Vector2 pos, Vector2 delta) const {
  const auto falloff = [](float p, float min, float max) {
    const float k = 1 - std::abs((p - min) / (max - min));
    return k * k;
  };
  // The limits mirror each other, so one comparison covers both sides. The 0 is needed past the
  // outer limit, where the squared falloff would rise again; the min below keeps it.
  float rx = std::abs(pos.x) < std::abs(rightMax) ? 1.0F : 0.0F;
  float ry = std::abs(pos.y) < std::abs(topMax) ? 1.0F : 0.0F;
  if (delta.x < 0 && pos.x < rightMin) rx = std::min(rx, falloff(pos.x, rightMin, rightMax));
  if (delta.x > 0 && pos.x > leftMin) rx = std::min(rx, falloff(pos.x, leftMin, leftMax));
  if (delta.y > 0 && pos.y > bottomMin) ry = std::min(ry, falloff(pos.y, bottomMin, bottomMax));
  if (delta.y < 0 && pos.y < topMin) ry = std::min(ry, falloff(pos.y, topMin, topMax));
  return {rx, ry};
}

// The pull back into the limits, growing evenly with the depth in the band: zero at the inner
// limit and maxMoveV * moveRate at the outer. At x = 335 in a band from 295 to 375 it is half of
// that, towards smaller x.
Vector2 GangWarMapLogic::GetEdgeV(Vector2 pos) const {
  float vx = 0;
  float vy = 0;
  if (pos.x < rightMin) vx = std::abs((pos.x - rightMin) / (rightMax - rightMin));
  if (pos.x > leftMin) vx = -std::abs((pos.x - leftMin) / (leftMax - leftMin));
  if (pos.y > bottomMin) vy = -std::abs((pos.y - bottomMin) / (bottomMax - bottomMin));
  if (pos.y < topMin) vy = std::abs((pos.y - topMin) / (topMax - topMin));
  return Vector2(vx, vy) * maxMoveV * moveRate;
}

void GangWarMapLogic::OnScaleScreen(float scale_distance) {
  // The slide and the detail rely on the close-up, so a pinch must not change the zoom under them.
  if (IsMovingByClick || IsShowDetail) return;
  if (scale_distance <= -kPinchStep) targetScale = shrinkScale;
  if (scale_distance >= kPinchStep) targetScale = expandScale;
}

}  // namespace dravik
