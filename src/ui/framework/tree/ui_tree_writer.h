#pragma once

#include "platform/scene/scene_object.h"

namespace dravik {

struct UISubTree {
  std::string name;
  Weak<SceneObject> root;
};

/// Saves trees of widgets as a UI-tree file. The first is the screen; the others are its templates, which may lie
/// within it (so that a list item can name the list's toggle group) and are then left out of it.
///
/// Resources are saved by name, so empty stand-ins will do: a sprite is named "atlas/sprite", or lies in a texture
/// named after its atlas. A node without a `UIState`, and a graphic without a `CanvasRenderer`, gets one first.
/// `atlases` are loaded with the tree, beside those of its sprites.
/// Throws for a component class without a number, a reference that leaves its sub-tree, and a table that overflows.
Bytes WriteUITree(const Array<UISubTree>& sub_trees, const Array<std::string>& atlases = {});

}  // namespace dravik
