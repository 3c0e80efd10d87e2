#pragma once

#include "platform/scene/scene_object.h"
#include "ui/framework/tree/ui_registry.h"

namespace dravik {

class UITree;

/// The pool of the nodes that have one set of components. Free nodes wait, inactive, under its holder object.
class ProtoCache {
 public:
  /// A component reference has one byte for the component.
  static constexpr int kMaxComponents = 256;

  /// Throws `FormatError` or `KeyError` for a bad key.
  explicit ProtoCache(std::string key);

  /// An inactive node without children.
  Weak<SceneObject> Alloc();
  /// Takes a cleared node back, and ends the references to it, with the memory of its list of children. One that has
  /// lost a component is destroyed.
  void Free(SceneObject& node);
  /// Makes nodes until this many are free.
  void Prealloc(int count);

  const std::string& key() const { return _key; }
  const Array<const UIRegistry::Type*>& comp_types() const { return _comp_types; }
  int used_count() const { return _used_count; }
  int created_count() const { return _created_count; }
  int cached_count() const { return _holder ? _holder->ChildCount() : 0; }
  bool Holds(const SceneObject& node) const { return _holder && node.ParentObject() == _holder.get(); }
  /// The record side of the node's component at `index`, if it has one.
  IFastComp* FastCompAt(const SceneObject& node, int index) const;

 private:
  const Weak<SceneObject>& Holder();
  void CreateNew();
  bool IsOfKey(const SceneObject& node, int index) const;

  std::string _key;
  Array<const UIRegistry::Type*> _comp_types;
  Weak<SceneObject> _holder;
  int _used_count = 0;
  int _created_count = 0;
};

/// All pools, by key. They last for the whole run.
namespace ProtoCacheManager {

struct Counts {
  int used = 0;
  int cached = 0;
  int created = 0;
};

ProtoCache& GetCache(std::string_view key);
/// Makes enough nodes to build all of the tree this many times.
void Prealloc(const UITree& tree, int multiple);
Counts GetCounts();
std::string DumpInfo(bool detail);
/// How many nodes each pool has made, as "key=count&key=count".
std::string GetCacheConfig();
/// Fills the pools of such a text, one a frame.
void LoadCacheConfig(std::string config);
/// Starts again without pools, as a new process does.
void ForgetAll();

}  // namespace ProtoCacheManager
}  // namespace dravik
