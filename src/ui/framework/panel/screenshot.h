#pragma once

#include "platform/render/textures/render_texture.h"
#include "ui/framework/panel/panel_defs.h"
#include "util/scene/objcleaner.h"

namespace dravik {

/// One user's claim on the shared picture of the screen, which is taken when nobody uses it yet or another kind is
/// asked for.
class Screenshot final : public Object, public IRelease {
 public:
  explicit Screenshot(ScreenshotType type) : _type(type) {}

  /// The first call makes the claim.
  Ref<RenderTexture> GetTexture();
  void Release() override;
  /// Forgets all claims and takes a new picture.
  void ResetAndCapture();

  static void AddRef(ScreenshotType type);
  static void DecRef();
  static void CaptureScreen();

 private:
  enum class State { None, Used, Released };

  State _state = State::None;
  ScreenshotType _type;
};

}  // namespace dravik
