#pragma once

#include "platform/scene/scene_object.h"
#include "ui/framework/tree/ui_loader.h"

/// Builds screens from UI trees out of pooled nodes, and takes them apart again.
namespace dravik::UIHelper {

inline constexpr int LAYER_UI = 5;

/// Resolves the references of every build. The UI manager sets it.
inline Ref<UILoader> s_runtime_loader;

inline std::string GetUIFname(std::string_view ui_name) { return Format("ui_{0}.da0", ui_name); }
/// Throws for a damaged file.
Ref<UITree> Load(Bytes file);

/// Builds the sub-tree of that name, or for "" the screen, under `parent`. Its root is inactive. A failure is
/// logged and gives null, with every node back in its pool. A component's `Load` must not build.
Weak<SceneObject> Build(const Ref<UITree>& tree, std::string_view name, const Weak<UIState>& parent);
/// Returns the tree's nodes to their pools, which ends all references to them, and destroys what came from none.
void Free(Weak<SceneObject> root);
/// Copies a template from the resources inside the package. The copy is inactive.
Weak<SceneObject> BuildLocal(std::string_view res_id, const Weak<UIState>& parent);
/// Initialises the states of a tree that was not built from a file. With `add_state`, the root gets one first.
void InitState(const Weak<SceneObject>& root, bool add_state);
/// Runs the three stages of `IInitComps` over the tree, active or not.
void InitComps(const Weak<SceneObject>& root);
/// The name of the tree whose records are being read; empty outside a build.
std::string CurrentUIName();

void Prealloc(const UITree& tree, int multiple);
std::string GetCacheInfo(bool detail);
void InitCache(std::string config);

// For tools that frame the records of components. Files have no such frames.
inline constexpr uint8_t sign_comp_start = 's';
inline constexpr uint8_t sign_comp_end = 'e';
void WriteSign(BinaryWriter& writer, uint8_t sign);
/// Throws `FormatError`, listing the components and marking the one at `index`.
void CheckSign(BinaryReader& reader, uint8_t sign, const Array<Ref<Component>>& components, int index, bool is_start);

}  // namespace dravik::UIHelper
