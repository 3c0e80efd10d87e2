/*
 * Keeps the leaderboards' button floating over a building in the scene. The component shows its
 * own panel at start, projects the building's top to the screen after each frame's updates and
 * hands the point to the panel, then hides the panel when it is destroyed. The panel redraws its
 * red dot when reward entries change.
 */
#include "features/toplist/toplist_enter_panel.h"

#include "core/app/app.h"
#include "core/module/plugin_mm.h"
#include "features/toplist/toplist_control.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/transform.h"

namespace dravik {
namespace {

constexpr std::string_view kDot = "ToplistEnterPanel/toplist_enter";
constexpr float kDotOffset = -10;

}  // namespace

REGISTER_COMPONENT(ToplistEnterHead);

ToplistEnterPanel::ToplistEnterPanel()
    : MyPanel2({.tree = "toplist_enter_panel", .depth = PanelDepth::HeadInfo, .uncheck_show_hide_time = true}) {
  RefreshOn(PluginMM::toplist->model->EventRewardUpdate);
  ClickOn("toplist_enter", [] { PluginMM::toplist->ShowToplist(ToplistControl::kArena); });
}

void ToplistEnterPanel::SetPostion(Vector2 postion) {
  // Stored even while the panel is hidden, so that OnRefresh can place it where it belongs when it
  // is drawn.
  _ui_postion = postion;
  if (Visible()) cachedRectTransform()->SetAnchoredPosition(_ui_postion);
}

// The same eight kinds as the boards' own tabs, the guilds' aside.
void ToplistEnterPanel::OnRefresh() {
  if (PluginMM::toplist->HasUnFecthReward()) {
    AddFlag(kDot, kDotOffset, kDotOffset);
  } else {
    RemoveFlag(kDot);
  }
  cachedRectTransform()->SetAnchoredPosition(_ui_postion);
}

void ToplistEnterHead::OnStart() { _panel = ShowNew<ToplistEnterPanel>(); }

void ToplistEnterHead::OnDestroy() {
  if (_panel && _panel->IsShow()) _panel->Hide();
  _panel = nullptr;
}

// Over the top of the lighthouse's collider, or over its foot without one.
void ToplistEnterHead::OnLateUpdate() {
  const Weak<Camera> camera = Camera::Main();
  if (!_panel || !camera || !camera->IsActiveAndEnabled()) return;
  const Weak<BoxCollider> collider = sceneObject()->GetComponentInChildren<BoxCollider>();
  Vector3 top = transform()->Position();
  if (collider) {
    const Bounds bounds = collider->WorldBounds();
    // The middle of the box seen from above, at its highest point: centre (10, 4, 6) with a top of
    // 9 gives (10, 9, 6).
    top = {bounds.center.x, bounds.max().y, bounds.center.z};
  }
  const Vector3 viewport = camera->WorldToViewportPoint(top);
  // Viewport coordinates run from 0 to 1 across the view, so 0.5 on a screen 1920 wide becomes
  // 960.
  _panel->SetPostion({viewport.x * App::ScreenSize.x, viewport.y * App::ScreenSize.y});
}

}  // namespace dravik
