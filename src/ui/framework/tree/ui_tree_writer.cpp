/*
 * Turns live widget trees into one block of bytes: an offset to the tables, then for each sub-tree
 * its component data followed by its node records, then the tables. A sub-tree is walked first to
 * number its nodes and components. Only then do the components save themselves, calling back into
 * the writer to turn references into those numbers and resource names into table indices. Names
 * enter the tables while the data is written, so the tables come last and the offset at the front
 * is filled in at the end.
 */
#include "ui/framework/tree/ui_tree_writer.h"

#include "platform/animation/animation_clip.h"
#include "platform/font/font.h"
#include "platform/render/textures/sprite.h"
#include "ui/framework/tree/platform_records.h"
#include "ui/framework/tree/proto_cache.h"
#include "ui/framework/tree/ui_tree.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

/// The entry's index, adding it if it is new. The last 16-bit value is left for "none".
uint16_t Intern(Array<std::string>& table, std::string_view entry) {
  // Entries are only appended, so an index that has already been written stays valid.
  int index = table.FindIndex([&](const std::string& known) { return known == entry; });
  if (index < 0) {
    index = table.size();
    table.emplace_back(entry);
  }
  // The limit also lets callers store 1 + index in 16 bits.
  if (index >= UITreeTables::kNoName) throw OverflowError("A table of the UI tree is full");
  return static_cast<uint16_t>(index);
}

struct SavedComponent {
  Component* component;
  const UIRegistry::Type* type;
};

/// In the order of a key: the platform's by their ids, the state, then the widgets as they stand.
Array<SavedComponent> ComponentsToSave(SceneObject& node) {
  // These calls can change the node's components, so they come before the list is taken.
  node.GetOrAddComponent<UIState>();
  if (const Weak<List> list = node.GetComponent<List>()) list->DropIfUnsavable();
  if (const Weak<Graphic> graphic = node.GetComponent<Graphic>()) graphic->canvasRenderer();

  Array<SavedComponent> saved;
  for (const Ref<Component> component : node.Components()) {
    const UIRegistry::Type* type = UIRegistry::FindType(*component);
    if (!type) throw UsageError("LoadOrSave, unknown comp:" + component->ToString());
    saved.push_back({component.get(), type});
  }
  if (saved.size() > ProtoCache::kMaxComponents) throw OverflowError(node.Path() + " has too many components");
  // Widget ids above the state's all collapse to one rank, so widgets tie and are not reordered by
  // their ids. That they stay as they stand relies on the sort keeping ties in place.
  const auto rank = [](const SavedComponent& entry) { return std::min(entry.type->id, UIRegistry::kState + 1); };
  saved.Sort([&](const SavedComponent& a, const SavedComponent& b) { return rank(a) < rank(b); });
  return saved;
}

class TreeWriter final : public IResourceSaverEx {
 public:
  TreeWriter(const Array<UISubTree>& sub_trees, const Array<std::string>& atlases) : _sub_trees(sub_trees) {
    // Added before any sprite is written, so these atlases take the first indices and are listed
    // even if no sprite uses them.
    for (const std::string& atlas : atlases) Intern(_tables.atlas_names, atlas);
  }

  Bytes Write() {
    // Holds the place of the table offset, which is known only after all sub-trees are written.
    _writer.Write<uint32_t>(0);
    for (const UISubTree& sub_tree : _sub_trees) WriteSubTree(sub_tree);
    const int table_offset = _writer.Position();
    _tables.Write(_writer);
    _writer.SetPosition(0);
    _writer.Write<uint32_t>(table_offset);
    return _writer.GetBytes();
  }

  void WriteComponent(const Weak<Component>& component) override {
    // Null is not among the references and becomes 0. A component that is set but was not
    // collected for the current sub-tree has no number and throws.
    const int32_t* reference = _references.Find(component.get());
    if (component && !reference) {
      throw UsageError(Format("{0} lies outside the sub-tree {1}", component, _tables.sub_name_arr.back()));
    }
    _writer.Write<int32_t>(reference ? *reference : 0);
  }

  void WriteSprite(const Ref<Sprite>& sprite) override {
    if (!sprite) return _writer.Write<uint32_t>(0);
    // "common/btn" gives the atlas "common" and the sprite "btn". Without a slash the whole name
    // is the sprite, and its texture, which must then be set, names the atlas: "sa_common" becomes
    // "common".
    const size_t slash = sprite->name.find('/');
    const bool is_id = slash != std::string::npos;
    std::string atlas = is_id ? sprite->name.substr(0, slash) : sprite->texture->name;
    if (!is_id && atlas.starts_with("sa_")) atlas.erase(0, 3);
    const uint32_t atlas_index = Intern(_tables.atlas_names, atlas);
    // The atlas goes in the high 16 bits and 1 + the sprite's index in the low ones, so 0 means no
    // sprite. Atlas 2 with string 5 gives 131072 + 6 = 131078. The limit in Intern keeps the added
    // 1 from carrying into the atlas.
    _writer.Write<uint32_t>(1 + (atlas_index << 16) +
                            Intern(_tables.str_arr, sprite->name.substr(is_id ? slash + 1 : 0)));
  }

  void WriteTexture(const Ref<Texture>& texture) override {
    WriteEntry(_tables.tex_names, texture ? texture->name : "");
  }
  void WriteClip(const Ref<AnimationClip>& clip) override { WriteEntry(_tables.clip_names, clip ? clip->name : ""); }
  void WriteFont(const Ref<Font>& font) override { WriteEntry(_tables.font_names, font ? font->name : ""); }
  void WriteTemplate(std::string_view name) override { WriteEntry(_tables.template_names, name); }
  void WriteLang(std::string_view text) override { WriteEntry(_tables.str_arr, text); }
  void WriteName(const Optional<std::string>& name) override {
    // Stored without the added 1, unlike the other entries: an empty name is a real one here, and
    // only an absent name becomes kNoName.
    _writer.Write(name ? Intern(_tables.str_arr, *name) : UITreeTables::kNoName);
  }

 private:
  struct Node {
    UINode record;
    Array<SavedComponent> components;
  };

  void WriteEntry(Array<std::string>& table, std::string_view entry) {
    // 0 stands for no entry, so the first one in the table is written as 1.
    _writer.Write<uint16_t>(entry.empty() ? 0 : 1 + Intern(table, entry));
  }

  void WriteSubTree(const UISubTree& sub_tree) {
    _tables.sub_name_arr.push_back(sub_tree.name);
    _nodes.clear();
    _references.clear();
    // Every component needs its number before the first one is saved, since it may refer to a node
    // further down.
    Collect(*sub_tree.root, 0);

    for (Node& node : _nodes) {
      node.record.data_offset = _writer.Position();
      for (const auto& [component, type] : node.components) {
        if (type->as_fast_comp) type->as_fast_comp(component)->Save(*this, _writer);
        else PlatformRecords::Save(type->id, *component, *this, _writer);
      }
    }
    // Points at the node count, behind the component data, because the records hold data offsets
    // that are known only by now.
    _tables.sub_offset_arr.push_back(_writer.Position());
    WriteNarrow<uint16_t>(_writer, _nodes.size());
    for (const auto& [record, components] : _nodes) {
      WriteFields(_writer, record.name_id, record.parent_id, record.proto_id, record.flags, record.data_offset);
    }
  }

  // Goes depth first and adds a node before its children, so a parent's index is lower than
  // theirs. The root names index 0, itself, as its parent.
  void Collect(SceneObject& object, int parent) {
    const int index = _nodes.size();
    Node node{.components = ComponentsToSave(object)};
    Array<int> ids;
    for (const auto& [component, type] : node.components) {
      // Each node owns a block of kMaxComponents numbers, which is why ComponentsToSave limits the
      // count. Numbering starts at 1, leaving 0 for null.
      _references.Add(component, 1 + index * ProtoCache::kMaxComponents + ids.size());
      ids.push_back(type->id);
    }
    node.record = {.name_id = Intern(_tables.str_arr, object.name),
                   .parent_id = static_cast<uint16_t>(parent),
                   .proto_id = Intern(_tables.proto_keys, Join(ids, "|")),
                   .flags = object.IsActiveSelf() ? UINode::kActiveSelf : uint16_t{0}};
    // Runs parallel to the keys: a new key gets a new counter, which tells how many nodes share
    // that list of components.
    _tables.proto_cnts.resize(_tables.proto_keys.size());
    ++_tables.proto_cnts[node.record.proto_id];
    _nodes.push_back(std::move(node));

    for (const Ref<SceneObject> child : object.Children()) {
      if (!_sub_trees.Any([&](const UISubTree& other) { return other.root == child; })) Collect(*child, index);
    }
  }

  const Array<UISubTree>& _sub_trees;
  BinaryWriter _writer;
  UITreeTables _tables;
  // Of the sub-tree that is being written.
  Array<Node> _nodes;
  OrderedMap<const Component*, int32_t> _references;
};

}  // namespace

Bytes WriteUITree(const Array<UISubTree>& sub_trees, const Array<std::string>& atlases) {
  return TreeWriter(sub_trees, atlases).Write();
}

}  // namespace dravik
