#pragma once

#include "platform/scene/component.h"

namespace dravik {

class RawImage;

// TODO(battle/skill): play a cut-in into the shared texture.
class FightCutInEffect : public Component {
 public:
  static void CreateRenderTexture(const Weak<RawImage>& cutin_image) {}
  static void ReleaseRenderTexture() {}
};

}  // namespace dravik
