/*
 * Keeps UI nodes for reuse in one pool for each distinct list of component ids. A pool parses its
 * key once, makes nodes with those components in that order, and hands them out from the end of
 * its holder's children; `Free` puts them back there. Being a child of the holder is what makes a
 * node free, so that count is never stored. The manager finds pools by key, and can write their
 * sizes as a text that fills them again.
 */
#include "ui/framework/tree/proto_cache.h"

#include "core/task/task.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {
namespace {

constexpr float kFarAway = -1000;

// Held by pointer, because trees and the states of nodes keep raw addresses of pools, which must
// survive changes to the map.
OrderedMap<std::string, std::unique_ptr<ProtoCache>> g_caches;
/// Pools that `ForgetAll` dropped; a tree loaded before still points at its own.
Array<std::unique_ptr<ProtoCache>> g_forgotten;

const Weak<SceneObject>& CacheRoot() {
  static Weak<SceneObject> root;
  if (!root) {
    root = SceneObject::CreateRect("fast_ui_cache");
    root->SetActive(false);
    root->KeepAcrossScenes();
    root->transform()->SetPosition(Vector3(kFarAway));
  }
  return root;
}

// Takes the text by value, since the coroutine runs on after its caller has returned. An entry
// such as "1|11=20" fills that pool up to 20 free nodes; one without '=' is skipped and costs no
// frame.
Routine FillCaches(std::string config) {
  for (const std::string& entry : Split(config, '&', EmptyPieces::kDrop)) {
    const size_t equals = entry.find('=');
    if (equals == std::string::npos) continue;
    ProtoCacheManager::GetCache(entry.substr(0, equals)).Prealloc(Parse<int32_t>(entry.substr(equals + 1)));
    co_yield 0;
  }
}

}  // namespace

ProtoCache::ProtoCache(std::string key) : _key(std::move(key)) {
  int states = 0;
  for (const std::string& part : Split(_key, '|')) {
    const int id = Parse<int32_t>(part);
    const UIRegistry::Type& type = UIRegistry::GetType(id);
    const bool is_transform = id == UIRegistry::kRectTransform || id == UIRegistry::kTransform;
    // True for a transform that is not first, and for a first part that is no transform: "1|11"
    // passes, "11|1" and "1|2|11" throw.
    if (is_transform != _comp_types.empty())
      throw FormatError(Format("The node key {0} has a misplaced transform", _key));
    states += id == UIRegistry::kState;
    _comp_types.push_back(&type);
  }
  if (states != 1) throw FormatError(Format("The node key {0} needs one state", _key));
  if (_comp_types.size() > kMaxComponents) throw FormatError(Format("The node key {0} is too long", _key));
}

const Weak<SceneObject>& ProtoCache::Holder() {
  if (!_holder) _holder = SceneObject::CreateRect(_key, CacheRoot());
  return _holder;
}

void ProtoCache::CreateNew() {
  const bool has_rect = _comp_types[0]->id == UIRegistry::kRectTransform;
  const Weak<SceneObject> node =
      has_rect ? SceneObject::CreateRect(_key, Holder()) : SceneObject::Create(_key, Holder());
  node->SetActive(false);
  // Starts at 1 because the node is created with its transform, part 0 of the key. Adding in key
  // order makes an index mean the same component here and in `_comp_types`.
  for (int i = 1; i < _comp_types.size(); ++i) node->AddComponent(_comp_types[i]->factory);
  StateOf(node.get())->proto_cache = this;
  ++_created_count;
}

Weak<SceneObject> ProtoCache::Alloc() {
  if (cached_count() == 0) CreateNew();
  ++_used_count;
  // The node stays under the holder until the caller gives it another parent; a second `Alloc`
  // before that would return the same one.
  Weak<SceneObject> node = _holder->Child(cached_count() - 1);
  node->layer = UIHelper::LAYER_UI;
  return node;
}

void ProtoCache::Free(SceneObject& node) {
  --_used_count;
  for (int i = 0; i < _comp_types.size(); ++i) {
    if (!IsOfKey(node, i)) return node.DestroyNow();
  }
  node.SetActive(false);
  node.SetParent(Holder(), Keep::kLocal);
  node.ReleaseChildRoom();
  node.ExpireReferences();
}

void ProtoCache::Prealloc(int count) {
  while (cached_count() < count) CreateNew();
}

bool ProtoCache::IsOfKey(const SceneObject& node, int index) const {
  if (!_comp_types.HasIndex(index) || !node.Components().HasIndex(index)) return false;
  const Component* component = node.Components()[index].get();
  return typeid(*component) == *_comp_types[index]->info;
}

// `index` must exist on the node, but it may lie past the end of the key or at another class; then
// the `dynamic_cast` decides.
IFastComp* ProtoCache::FastCompAt(const SceneObject& node, int index) const {
  Component* component = node.Components()[index].get();
  if (!IsOfKey(node, index)) return dynamic_cast<IFastComp*>(component);
  return _comp_types[index]->as_fast_comp ? _comp_types[index]->as_fast_comp(component) : nullptr;
}

namespace ProtoCacheManager {

ProtoCache& GetCache(std::string_view key) {
  if (!g_caches.Contains(key)) g_caches.Add(key, std::make_unique<ProtoCache>(std::string(key)));
  return *g_caches[key];
}

void Prealloc(const UITree& tree, int multiple) {
  // Sets a level rather than adding: with a multiple of 2 and a count of 3, a pool with 4 free
  // nodes makes 2 more.
  for (int i = 0; i < tree.proto_caches.size(); ++i) tree.proto_caches[i]->Prealloc(multiple * tree.proto_cnts[i]);
}

Counts GetCounts() {
  Counts counts;
  for (const auto& [key, cache] : g_caches) {
    counts.used += cache->used_count();
    counts.cached += cache->cached_count();
    counts.created += cache->created_count();
  }
  return counts;
}

std::string DumpInfo(bool detail) {
  const auto [used, cached, created] = GetCounts();
  std::string text = Format(detail ? "UICache, used:{0}, created:{1}" : "UICache, {0}/{1}", used, created);
  // A node that `Free` destroyed is neither used nor cached: 10 created, 4 used and 5 cached leave
  // 1 lost.
  if (const int lost = created - used - cached; lost != 0) text += Format(", lost:{0}", lost);
  text += "\n";
  if (!detail) return text;
  text += Format("  config:{0}\n", GetCacheConfig());
  for (const auto& [key, cache] : g_caches)
    text += Format("  {0}, {1}/{2}\n", key, cache->cached_count(), cache->created_count());
  return text;
}

std::string GetCacheConfig() {
  Array<std::string> entries;
  for (const auto& [key, cache] : g_caches) entries.push_back(Format("{0}={1}", key, cache->created_count()));
  return Join(entries, "&");
}

void LoadCacheConfig(std::string config) { Task::Run(FillCaches(std::move(config))); }

void ForgetAll() {
  for (auto& [key, cache] : g_caches) g_forgotten.push_back(std::move(cache));
  g_caches.clear();
}

}  // namespace ProtoCacheManager
}  // namespace dravik
