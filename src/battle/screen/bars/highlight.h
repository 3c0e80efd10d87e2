#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

/// The battle screen lifts things above its shades by giving them another parent.
namespace dravik::Highlight {

/// It keeps its place on screen.
inline void MoveTo(const Weak<SceneObject>& node, const Weak<SceneObject>& layer) {
  if (node->Parent() != layer) node->SetParent(layer, Keep::kWorld);
}

/// A copy in the same place, which the caller destroys.
inline Weak<SceneObject> CopyTo(const Weak<SceneObject>& node, const Weak<SceneObject>& layer, std::string name) {
  const Weak<SceneObject> copy = node->Clone(layer);
  copy->name = std::move(name);
  copy->transform()->SetPosition(node->transform()->Position());
  return copy;
}

}  // namespace dravik::Highlight
