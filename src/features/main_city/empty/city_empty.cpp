/*
 * Represents a plot of the town that a stage opens, as a scene object with a panel floating over
 * it. The object reads its state from the building records of its positions, and on each update
 * projects its place to the screen and hands that to the panel. The panel keeps the stage, the
 * last position and whether the plot may open, which together decide its text, its button and its
 * effect. The object does not pass its status on to the panel: whoever shows the panel supplies
 * that flag.
 */
#include "features/main_city/empty/city_empty.h"

#include "core/app/app.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/city_defs.h"
#include "data/entity/tollgate.h"
#include "features/main_city/empty/empty_cloud_effect.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/notice_control.h"
#include "ui/framework/rect_ext.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {
namespace {

constexpr int32_t kOpenEffect = 404079;

// Gives an empty title for an id that is not positive or not in the table, which OnRefresh turns
// into an empty text.
std::string StageTitle(int tollgate_id) {
  const Ref<entity::TollgateBase> stage = tollgate_id > 0 ? DB::TollgateBaseMap.Find(tollgate_id) : nullptr;
  return stage ? stage->title : "";
}

}  // namespace

REGISTER_COMPONENT(CityEmpty);

CityEmptyHeadPanel::CityEmptyHeadPanel()
    : MyPanel2({.tree = "unopen_headinfo_panel", .depth = PanelDepth::HeadInfo, .uncheck_show_hide_time = true}) {
  ClickOn("btn_open", &CityEmptyHeadPanel::Open);
}

void CityEmptyHeadPanel::ShowFor(int tollgate_id, bool can_open) {
  // Stored first, because the refresh that follows builds the text from it.
  _tollgate_id = tollgate_id;
  // Showing a panel already on screen hides it first, and hiding forgets the flag: set it after.
  Show();
  SetCanOpen(can_open);
}

void CityEmptyHeadPanel::SetCanOpen(bool can_open) {
  _can_open = can_open;
  if (Visible()) OnRefresh();
}

void CityEmptyHeadPanel::SetPostion(Vector2 postion) {
  // Remembered even while the panel is hidden, but applied only when it is visible.
  _ui_postion = postion;
  UpdatePostion();
}

void CityEmptyHeadPanel::UpdatePostion() {
  if (Visible()) cachedRectTransform()->SetAnchoredPosition(_ui_postion);
}

void CityEmptyHeadPanel::OnHide() {
  // The same panel can be shown for another stage, which must not start out as ready to open.
  _can_open = false;
  ReleaseEffect();
}

void CityEmptyHeadPanel::OnRefresh() {
  // The button explains, while the stage is still to clear, why it does not open yet.
  if (_btn) rect_ext::SetGrayAll(_btn.get(), !_can_open);
  if (_can_open) {
    SetText("Text", "");
    // A refresh may come repeatedly while the plot can open; the check keeps it to one running
    // loop.
    if (!_effect && _btn) {
      _effect = BaseMM::partical->PlayLoopEffect(kOpenEffect, _btn->transform());
      if (_effect) _effect->BindUI();
    }
    return;
  }
  const std::string title = StageTitle(_tollgate_id);
  SetText("Text", title.empty() ? "" : Lang::GetString("period_act_tollgate_limit2", title));
  ReleaseEffect();
}

void CityEmptyHeadPanel::ReleaseEffect() { ParticalInstance::ReleaseAndForget(_effect); }

// One button serves both states: it asks the model to open the area once that is allowed, and
// until then shows a tip that names the stage, or a general one when the stage is unknown.
void CityEmptyHeadPanel::Open() {
  if (_can_open) return PluginMM::mainCity->model->OpenEmptyArea(_tollgate_id);
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap.Find(_tollgate_id);
  BaseMM::notice->ShowTip(stage ? Lang::GetString("mcity_open_tips", stage->title)
                                : Lang::GetString("mcity_cannotopen_tips"));
}

Weak<CityEmpty> CityEmpty::CreateCityEmpty(int tollgate_id) {
  const Weak<SceneObject> object = SceneObject::Create(Format("empty_{0}", tollgate_id));
  SceneObjectUtils::SetLayerRecursively(object, MainCityControl::kTownLayer);
  const Weak<CityEmpty> empty = object->AddComponent<CityEmpty>();
  empty->TollgateId = tollgate_id;
  return empty;
}

void CityEmpty::SetEmptyObject(const Weak<EmptyCloudEffect>& obj) {
  Cloud = obj;
  // The place is that of the cloud's parent, not of the cloud itself; without a parent the object
  // stays where it is.
  if (obj && obj->transform()->Parent()) transform()->SetPosition(obj->transform()->Parent()->Position());
}

void CityEmpty::UpdateStatus() {
  // Stays locked when no position has a record. Otherwise the first record found decides and the
  // later positions are not looked at: with positions 3 and 4 and a record only for 4, that of 4
  // counts.
  _status = Status::locked;
  for (const int postion : postions) {
    const auto detail = PluginMM::mainCity->model->GetBuildingDetail(postion);
    if (!detail) continue;
    // Only the town's placeholder locks; a record without a status counts as opened, as any other status does.
    const Optional<int32_t>& status = detail->status;
    _status = status == -1                                                  ? Status::locked
              : status == BuildingsDefs::BUILDINGS_POSITION_STATUS_CAN_OPEN ? Status::can_open
                                                                            : Status::opened;
    return;
  }
}

void CityEmpty::SetHeadPanel(const Ref<CityEmptyHeadPanel>& panel) {
  _head_panel = panel;
  UpdateHeadPanelPostion();
}

void CityEmpty::OnUpdate() {
  if (_head_panel) UpdateHeadPanelPostion();
}

void CityEmpty::UpdateHeadPanelPostion() {
  const Weak<Camera> camera = Camera::Main();
  // Without an active main camera the panel keeps its last position.
  if (!_head_panel || !camera || !camera->IsActiveAndEnabled()) return;
  if (Cloud && Cloud->transform()->Parent()) transform()->SetPosition(Cloud->transform()->Parent()->Position());
  // Aims 5 units above the plot. Viewport coordinates run from 0 to 1 across the screen, so an x
  // of 0.25 on a width of 1920 becomes 480.
  const Vector3 viewport = camera->WorldToViewportPoint(transform()->Position() + Vector3(0, 5, 0));
  _head_panel->SetPostion({viewport.x * App::ScreenSize.x, viewport.y * App::ScreenSize.y});
}

}  // namespace dravik
