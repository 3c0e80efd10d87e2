#pragma once

#include "platform/render/renderers/renderer.h"

namespace dravik {

/// Keeps a model's renderer on a material of its own, which it destroys with the model.
class FixSkelMaterial : public Component {
 public:
  void InitSkel(Weak<Renderer> renderer, Ref<Material> material) {
    _render = std::move(renderer);
    _material = std::move(material);
  }

 private:
  void OnLateUpdate() override {
    if (_render && _material && _render->shared_material() != _material) _render->set_material(_material);
  }
  void OnDestroy() override {
    if (_material) _material->DestroyNow();
  }

  Weak<Renderer> _render;
  Ref<Material> _material;
};

}  // namespace dravik
