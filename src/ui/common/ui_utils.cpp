/*
 * Moves a shown panel onto a UI layer and hands its canvas to the camera that goes with that
 * layer. Each public function names one pair of layer and camera and leaves the work to MovePanel;
 * the 3D one then stands the returned canvas in the world.
 */
#include "ui/common/ui_utils.h"

#include "core/module/plugin_mm.h"
#include "platform/canvas/canvas.h"
#include "ui/common/camera/camera_control.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/panel/panel_info.h"
#include "util/scene/scene_object_utils.h"

namespace dravik::UIUtils {
namespace {

/// The panel's canvas, once it stands on the layer; absent when its canvas object has no canvas, or it is not shown.
Weak<Canvas> MovePanel(const Weak<MyPanel2>& panel, int layer, const Weak<Camera>& camera) {
  const Ref<PanelInfo> info = panel->info();
  if (!info) return nullptr;
  SceneObjectUtils::SetLayerRecursively(info->go, layer);
  if (info->canvas) info->canvas->set_world_camera(camera);
  return info->canvas;
}

}  // namespace

void SetPanelOnUINormal(const Weak<MyPanel2>& panel) { MovePanel(panel, ObjLayer::UI, PluginMM::camera->UICamera()); }

void SetPanelOnUIOverLayer(const Weak<MyPanel2>& panel) {
  MovePanel(panel, ObjLayer::UI_OverLayer, PluginMM::camera->UICameraHigh());
}

void SetPanelOnUIFightLayer(const Weak<MyPanel2>& panel) {
  MovePanel(panel, ObjLayer::UI_Fight, PluginMM::camera->UICameraFightPanel());
}

void SetPanelOnUIScreenShootLayer(const Weak<MyPanel2>& panel) {
  MovePanel(panel, ObjLayer::UI_ScreenShoot, PluginMM::camera->UICameraScreenShoot());
}

void SetPanelOnUI3DLayer(const Weak<MyPanel2>& panel, Vector3 local_postion, float local_scale) {
  const Weak<Camera> camera = PluginMM::camera->UICamera3D();
  const Weak<Canvas> canvas = MovePanel(panel, ObjLayer::UI_3D, camera);
  // A canvas also means that the panel's info was there, so info() is used below without another
  // test.
  if (!canvas) return;
  canvas->set_mode(CanvasMode::WorldSpace);
  const Weak<RectTransform> place = panel->info()->rt;
  // The offset is added once and is not turned with the camera: a camera at (0, 0, -10) and an
  // offset of (0, 0, 5) give (0, 0, -5).
  place->SetPosition(camera->transform()->Position() + local_postion);
  place->SetLocalScale(Vector3(local_scale));
}

}  // namespace dravik::UIUtils
