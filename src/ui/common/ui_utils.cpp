#include "ui/common/ui_utils.h"

#include "core/module/plugin_mm.h"
#include "ui/common/camera/camera_control.h"
#include "ui/framework/panel/my_panel2.h"
#include "util/scene/scene_object_utils.h"

namespace dravik::UIUtils {
namespace {

void MovePanel(const Weak<MyPanel2>& panel, int layer, const Weak<Camera>& camera) {
  SceneObjectUtils::SetLayerRecursively(panel->info()->go, layer);
  panel->info()->canvas->set_world_camera(camera);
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
  MovePanel(panel, ObjLayer::UI_3D, camera);
  const PanelInfo& info = *panel->info();
  info.canvas->set_mode(CanvasMode::WorldSpace);
  info.rt->SetPosition(camera->transform()->Position() + local_postion);
  info.rt->SetLocalScale(Vector3(local_scale));
}

}  // namespace dravik::UIUtils
