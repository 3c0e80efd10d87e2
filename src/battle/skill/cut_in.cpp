/*
 * Sets up a cut-in's camera before announcing it, and lets a preview run each marker below its
 * root.
 */
#include "battle/skill/cut_in.h"

#include "ui/common/obj_layer.h"

namespace dravik {

REGISTER_COMPONENT(CutInCamera);
REGISTER_COMPONENT(CutInEffect);
REGISTER_COMPONENT(CutInRole);
REGISTER_COMPONENT(CutInPreview);

void CutInCamera::RunCommond() {
  constexpr float kFarClip = 30;
  const Weak<Camera> camera = GetComponent<Camera>();
  camera->background_color = {0, 0, 0, 0};
  camera->far_clip = kFarClip;
  camera->culling_mask = ObjLayerMask::TemplateRoom;
  // Clearing depth alone keeps the colours already drawn, so the battle stays visible around the
  // fighters.
  camera->clear_mode = CameraClear::Depth;
  camera->depth = CutInCameraDepth;
  EventCutInCameraLoaded.Invoke(camera);
}

void CutInPreview::RunCutIn() {
  for (const auto& marker : GetComponentsInChildren<CutInBase>()) marker->RunCommond();
}

}  // namespace dravik
