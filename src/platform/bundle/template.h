#pragma once

#include "platform/bundle/asset.h"
#include "platform/scene/scene_object.h"

namespace dravik {

/// A tree of objects to be cloned. It is described by its root node; every entry is optional:
///
///     { name = "door", tag = "Element", layer = 5, active = false,
///       position = {0, 1, 0}, rotation = {0, 0, 90}, scale = {2, 2, 1},
///       rect = { anchor_min = {0, 0}, anchor_max = {1, 1}, pivot = {0.5, 0.5},
///                anchored_position = {0, 0}, size_delta = {0, 0} },     -- or offset_min and offset_max
///       components = { { component = "BoxCollider", enabled = false, size = {1, 2, 1} } },
///       children = { ... } }
///
/// A root without a name takes the template's, and a child without a layer its parent's. `FieldReader` says how
/// fields are written.
class Template final : public Asset {
 public:
  RECORD(Template, Asset);

  ~Template() override;

  /// A live copy named "name(Clone)": a child of `parent`, or a root of the active scene.
  Weak<SceneObject> Instantiate(const Weak<SceneObject>& parent = nullptr) const { return _root->Clone(parent); }
  /// The original, which is in no scene and never runs. Null once the template is destroyed.
  Weak<SceneObject> root() const { return _root; }

  void Read(const Value& description, FieldReader& reader) override;

 private:
  void OnDestroy() override;

  Ref<SceneObject> _root;
};

/// Builds the detached tree of a node as `Template` describes it.
Ref<SceneObject> ReadObjectTree(std::string_view default_name, const Value& node, FieldReader& reader);

}  // namespace dravik
