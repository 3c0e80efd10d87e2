#pragma once

#include "base/base.h"

namespace dravik {

class SceneObject;

/// The widgets of one overlay, a node of the head panel that overlays borrow and give back.
class CityBuildingHeadNode : public Object {
 public:
  // TODO(main_city): bind the node's widgets, its click data, order and lock effect.
  void Init(const Weak<SceneObject>& go) { root = go; }
  void OnRelease() {}

  Weak<SceneObject> root;
};

}  // namespace dravik
