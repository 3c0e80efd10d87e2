#pragma once

#include "ui/widgets/core/fast_comp.h"

namespace dravik {

class ProtoCache;

/// One node of a sub-tree. Node 0 is the root, and every parent precedes its children.
struct UINode {
  static constexpr int kSize = 12;
  static constexpr uint16_t kActiveSelf = 1;

  uint16_t name_id;
  uint16_t parent_id;
  uint16_t proto_id;
  uint16_t flags;
  /// Where the records of its components lie, back to back.
  uint32_t data_offset;
};

/// The table block of a UI-tree file, to which the file's first word points.
struct UITreeTables {
  static constexpr uint8_t sign_tree = 't';
  static constexpr uint16_t kNoName = 0xFFFF;

  /// Throws `FormatError`.
  void Read(BinaryReader& reader);
  void Write(BinaryWriter& writer) const;

  uint16_t version = 1;
  /// The names of nodes and sprites, and the texts.
  Array<std::string> str_arr;
  /// The component ids of each kind of node, such as "1|5|11|12", and how many nodes are of that kind.
  Array<std::string> proto_keys;
  Array<uint16_t> proto_cnts;
  Array<std::string> atlas_names;
  Array<std::string> tex_names;
  Array<std::string> font_names;
  Array<std::string> clip_names;
  Array<std::string> template_names;
  /// The screen comes first, then the templates that its widgets build on demand.
  Array<std::string> sub_name_arr;
  Array<uint32_t> sub_offset_arr;
};

/// A loaded UI-tree file, from which `UIHelper::Build` makes screens and items.
class UITree final : public Object, public UITreeTables, public IItemCreator {
 public:
  /// Throws `FormatError` for damaged tables, and `KeyError` for an unknown component id.
  explicit UITree(Bytes file);

  const std::string& name() const override { return sub_name_arr[0]; }
  Weak<SceneObject> CreateItem(std::string_view proto_key, const Weak<UIState>& parent) override;
  void FreeItem(const Weak<SceneObject>& item) override;

  /// The nodes of a sub-tree, read and checked on first use. Throws `FormatError`.
  const Array<UINode>& LoadNodeArr(int index);
  ByteView bytes() const { return _file; }

  /// Parallel to `clip_names`; whoever loads the file supplies them.
  Array<Ref<AnimationClip>> clips;
  /// Parallel to `proto_keys`.
  Array<ProtoCache*> proto_caches;

 private:
  Bytes _file;
  Array<Array<UINode>> _sub_nodes;
};

}  // namespace dravik
