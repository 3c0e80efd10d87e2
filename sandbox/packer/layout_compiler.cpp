/*
 * Turns a described node into the bytes of a UI tree. The node is first built as real scene
 * objects, with empty assets that carry only a name; then the tagged nodes are gathered behind the
 * root as sub-trees, and all are written out together.
 */
#include "sandbox/packer/layout_compiler.h"

#include "platform/animation/animation_clip.h"
#include "platform/bundle/field_reader.h"
#include "platform/bundle/template.h"
#include "platform/font/font.h"
#include "platform/render/textures/sprite.h"
#include "ui/framework/tree/ui_tree_writer.h"

namespace dravik::sandbox {
namespace {

constexpr std::string_view kSubTreeTag = "sub:";

/// An empty asset of that name, of the class that the field takes.
Ref<Asset> StandIn(std::string_view name, const FieldReader::AssetTest& fits) {
  // There is one candidate of each kind, and the field's own test picks the first that fits. A
  // field that takes none of them gets null.
  const Array<Ref<Asset>> kinds{New<Sprite>(), New<ImageTexture>(1, 1), New<Font>(), New<AnimationClip>()};
  const Ref<Asset> asset = kinds.Find([&](const Ref<Asset>& kind) { return fits(*kind); });
  if (asset) asset->name = name;
  return asset;
}

void CollectSubTrees(const SceneObject& parent, Array<UISubTree>& sub_trees) {
  for (const Ref<SceneObject> child : parent.Children()) {
    if (child->tag.starts_with(kSubTreeTag)) {
      // The tag "sub:Item" gives the name "Item". The root's name is already in the list, so no
      // node below may take it.
      const std::string name = child->tag.substr(kSubTreeTag.size());
      if (sub_trees.Any([&](const UISubTree& other) { return other.name == name; })) {
        throw FormatError(Format("two sub-trees are named \"{0}\"", name));
      }
      sub_trees.push_back({name, child});
    }
    // Tagged nodes are searched too, so a sub-tree may hold others, which come after it in the
    // list.
    CollectSubTrees(*child, sub_trees);
  }
}

}  // namespace

Bytes CompileLayout(std::string_view name, const Value& node, const Array<std::string>& atlases) {
  FieldReader reader(StandIn);
  const Ref<SceneObject> root = ReadObjectTree(name, node, reader);
  // The objects must live until the tree is written, and are destroyed also when a doubled name
  // throws.
  const ScopeExit destroy([&] { root->DestroyNow(); });
  Array<UISubTree> sub_trees{{std::string(name), root}};
  CollectSubTrees(*root, sub_trees);
  return WriteUITree(sub_trees, atlases);
}

}  // namespace dravik::sandbox
