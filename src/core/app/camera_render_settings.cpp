/*
 * Swaps in a light and fog just before its camera draws, and puts the world's own back afterwards.
 */
#include "core/app/camera_render_settings.h"

namespace dravik {

REGISTER_COMPONENT(CameraRenderSettings);

void CameraRenderSettings::OnPreRender() {
  // With no save left over, OnPostRender restores nothing when settings is null.
  _save.reset();
  if (!settings) return;
  _save.emplace().Save();
  settings->Apply();
}

void CameraRenderSettings::OnPostRender() {
  if (_save) _save->Apply();
}

}  // namespace dravik
