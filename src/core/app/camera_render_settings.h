#pragma once

#include "core/app/my_render_settings.h"
#include "platform/scene/component.h"

namespace dravik {

/// Draws its camera with a light and fog of its own, if it has `settings`.
class CameraRenderSettings : public Component {
 public:
  RECORD(CameraRenderSettings, Component);
  MEMBER(Ref<MyRenderSettings>, settings);

  void OnPreRender() override;
  void OnPostRender() override;

 private:
  Optional<MyRenderSettings> _save;
};

}  // namespace dravik
