/*
 * Turns the records of a sub-tree into live nodes in three passes, and returns them to their pools
 * later. `Build` first allocates and parents all nodes, then reads their component records with
 * the loader bound to that list, then runs `PostLoad`. An error in any pass is logged, and freeing
 * the root returns the nodes made so far. `Free` clears a node's components, frees its children,
 * then gives the node itself to its pool. `BuildLocal` clones templates instead.
 */
#include "ui/framework/tree/ui_helper.h"

#include "core/log/log.h"
#include "platform/bundle/bundle.h"
#include "platform/bundle/template.h"
#include "ui/framework/tree/platform_records.h"
#include "ui/framework/tree/proto_cache.h"
#include "ui/widgets/core/ui_state.h"
#include "util/bytes/binary_stream.h"
#include "util/diagnostics/my_expception.h"

namespace dravik::UIHelper {
namespace {

using NodeList = Array<Ref<SceneObject>>;

constexpr int kInitStages = 3;

/// The nodes of the build in progress, kept so that a build allocates nothing. A build that a load begins takes a
/// list of its own.
NodeList g_shared_nodes;
bool g_shared_nodes_taken = false;

Weak<SceneObject> ObjectOf(const Weak<UIState>& state) { return state ? state->sceneObject() : nullptr; }

void LoadComps(SceneObject& node, const ProtoCache& proto, UILoader& loader) {
  int last_id = 0;
  for (int i = 0; i < proto.comp_types().size(); ++i) {
    const int id = proto.comp_types()[i]->id;
    Component& component = *node.Components()[i];
    loader.LastError.clear();
    // Records carry no length, so each component must read exactly its own bytes, and a class
    // without a reader ends the build. Platform components must also stand in rising id order: 1,
    // 3, 6 loads, while 1, 6, 3 throws.
    if (IFastComp* fast = proto.FastCompAt(node, i)) fast->Load(loader, loader.BaseReader());
    else if (id > last_id && id <= UIRegistry::kClipPlayer)
      PlatformRecords::Load(id, component, loader, loader.BaseReader());
    else throw FormatError("LoadOrSave, unknown comp:" + component.ToString());
    if (!loader.LastError.empty()) Log::LogError("Load has error! path:{0}, msg:{1}", node.Path(), loader.LastError);
    last_id = id;
  }
}

void AllocNodes(const UITree& tree, const Array<UINode>& records, const Weak<SceneObject>& parent, NodeList& nodes) {
  nodes.reserve(records.size());
  for (const UINode& record : records) {
    const bool is_root = nodes.empty();
    nodes.push_back(tree.proto_caches[record.proto_id]->Alloc());
    SceneObject& node = *nodes[nodes.size() - 1];
    node.name = tree.str_arr[record.name_id];
    node.SetParent(is_root ? parent : Weak(nodes[record.parent_id]), Keep::kLocal);
    // The root stays inactive whatever its flag says, so its children do not come alive in the
    // scene while records are still being read.
    if (!is_root && (record.flags & UINode::kActiveSelf) != 0) node.SetActive(true);
  }
}

// Runs once all nodes exist, because a record may refer to a component of a later node.
void LoadNodes(const Ref<UITree>& tree, const Array<UINode>& records, const NodeList& nodes) {
  const Ref<UILoader> loader = s_runtime_loader;
  BinaryReader reader(tree->bytes());
  loader->Begin(tree, nodes, reader);
  // Set up only after `Begin` has succeeded: when that throws because another tree is loading,
  // `Clear` must not unbind the outer build.
  const ScopeExit unbind([&] { loader->Clear(); });
  for (int i = 0; i < nodes.size(); ++i) {
    reader.SetPosition(records[i].data_offset);
    LoadComps(*nodes[i], *tree->proto_caches[records[i].proto_id], *loader);
  }
}

// The loader is unbound by now, so a `PostLoad` may build further items; a build from within a
// `Load` fails in `Begin`.
void PostLoadNodes(const NodeList& nodes) {
  for (const Ref<SceneObject>& node : nodes.span()) {
    UIState& state = *StateOf(node.get());
    state.CheckInit();
    for (int i = 0; i < node->Components().size(); ++i) {
      if (IFastComp* fast = state.proto_cache->FastCompAt(*node, i)) fast->PostLoad();
    }
  }
}

// The free's deferred release keeps a component that a clearing destroys in memory.
void ClearComps(const Weak<SceneObject>& node, const ProtoCache& proto) {
  // Goes from the back, so destroying a component does not shift those still to come, and tests
  // node and index again because a clearing may remove either. With a key of 4 parts and 6
  // components, 5 and 4 are cleared and destroyed, 3 to 0 only cleared.
  for (int i = node->Components().size() - 1; i >= 0 && node; --i) {
    if (!node->Components().HasIndex(i)) continue;
    Component& component = *node->Components().span()[i];
    if (IFastComp* fast = proto.FastCompAt(*node, i)) Guarded([&] { fast->Clear(); });
    else PlatformRecords::Clear(component);
    if (i >= proto.comp_types().size()) component.DestroyNow();
  }
}

// A listener that is destroyed on the way runs a panel's code, which may free any of these nodes itself.
void FreeAll(Weak<SceneObject> node) {
  const UIState* state = StateOf(node.get());
  ProtoCache* proto = state ? state->proto_cache : nullptr;
  if (!proto) return node->DestroyNow();
  // It is already back in its pool; a second `Free` would lower the used count twice.
  if (proto->Holds(*node)) return;

  ClearComps(node, *proto);
  // Children go back before their parent, because `Alloc` promises nodes without any. Each one
  // freed leaves the list, hence the backward walk.
  for (int i = node ? node->ChildCount() - 1 : -1; i >= 0 && node; --i) {
    if (i < node->ChildCount()) FreeAll(node->Child(i));
  }
  // Let go first: a node that nobody else references keeps its weak link for the next use.
  if (SceneObject* const freed = std::exchange(node, nullptr).get()) proto->Free(*freed);
}

}  // namespace

Ref<UITree> Load(Bytes file) { return New<UITree>(std::move(file)); }

Weak<SceneObject> Build(const Ref<UITree>& tree, std::string_view name, const Weak<UIState>& parent) {
  NodeList own_nodes;
  // True for the outermost build only; a nested one finds the list taken, uses `own_nodes` and
  // leaves the flag alone.
  const bool shares = !std::exchange(g_shared_nodes_taken, true);
  NodeList& nodes = shares ? g_shared_nodes : own_nodes;
  const ScopeExit give_back([&] {
    nodes.clear();
    if (shares) g_shared_nodes_taken = false;
  });
  try {
    const int index = name.empty() ? 0 : tree->sub_name_arr.IndexOf(std::string(name));
    if (index < 0) throw KeyError("The file has no such sub-tree");
    const Array<UINode>& records = tree->LoadNodeArr(index);
    AllocNodes(*tree, records, ObjectOf(parent), nodes);
    LoadNodes(tree, records, nodes);
    PostLoadNodes(nodes);
    return nodes[0];
  } catch (const std::exception& error) {
    Log::LogError("Build, tree:{0}, name:{1}, err:{2}, stack:{3}", tree ? tree->name() : "", name, error.what(),
                  MyExpception::StackTraceOf(error));
    if (!nodes.empty()) Free(nodes[0]);
    return nullptr;
  }
}

void Free(Weak<SceneObject> root) {
  const DeferredRelease keep_memory;
  if (root) root->SetActive(false);
  if (root) FreeAll(std::move(root));
}

Weak<SceneObject> BuildLocal(std::string_view res_id, const Weak<UIState>& parent) {
  const Ref<Bundle> package = Bundle::Builtin();
  const Ref<Template> found = package ? package->Load<Template>(res_id) : nullptr;
  const Weak<SceneObject> original = found ? found->root() : nullptr;
  if (!original) throw KeyError(Format("BildLocal, cant find res_id:{0}", res_id));
  // The copy takes over the inactive state. The template itself stays inactive too.
  original->SetActive(false);
  Weak<SceneObject> copy = original->Clone(ObjectOf(parent));
  InitState(copy, false);
  return copy;
}

void InitState(const Weak<SceneObject>& root, bool add_state) {
  if (add_state) root->GetOrAddComponent<UIState>();
  // Inactive children are included. This loop calls `PostLoad` on the states alone, while `Build`
  // also calls it on other components with a record side.
  for (const Weak<UIState> state : root->GetComponentsInChildren<UIState>(true)) {
    state->CheckInit();
    state->PostLoad();
  }
}

void InitComps(const Weak<SceneObject>& root) {
  const Array<Weak<IInitComps>> components = root->GetComponentsInChildren<IInitComps>(true);
  // All components finish one stage before the next begins: A and B run as A1, B1, A2, B2, A3, B3.
  // The list is gathered once, so a component added on the way is left out, and a destroyed one is
  // skipped.
  for (int stage = 1; stage <= kInitStages; ++stage) {
    for (const Weak<IInitComps> component : components) {
      if (component) component->InitComps(stage);
    }
  }
}

std::string CurrentUIName() {
  return s_runtime_loader && s_runtime_loader->tree() ? s_runtime_loader->tree()->name() : "";
}

void Prealloc(const UITree& tree, int multiple) { ProtoCacheManager::Prealloc(tree, multiple); }
std::string GetCacheInfo(bool detail) { return ProtoCacheManager::DumpInfo(detail); }
void InitCache(std::string config) { ProtoCacheManager::LoadCacheConfig(std::move(config)); }

void WriteSign(BinaryWriter& writer, uint8_t sign) { writer.Write(sign); }

void CheckSign(BinaryReader& reader, uint8_t sign, const Array<Ref<Component>>& components, int index, bool is_start) {
  // A match just moves the reader one byte on; the text is put together for a mismatch alone.
  if (reader.ReadByte() == sign) return;
  std::string text = Format("sign error! is_start:{0}\n", is_start);
  for (int i = 0; i < components.size(); ++i)
    text += Format("  comp:{0}{1}\n", components[i], i == index ? ", error!" : "");
  throw FormatError(text);
}

}  // namespace dravik::UIHelper
