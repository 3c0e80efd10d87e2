/*
 * Reads the tables and node records of a UI-tree file. The constructor reads the table block and
 * finds the pool for each kind of node; the records of a sub-tree are read when `LoadNodeArr` is
 * first asked for them, and then kept. The checks made here let `UIHelper::Build` index parents,
 * names and kinds directly.
 */
#include "ui/framework/tree/ui_tree.h"

#include "ui/framework/tree/proto_cache.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/widgets/core/record_io.h"

namespace dravik {
namespace {

/// Walks over a tree recurse, so a damaged file must not make one of any depth.
constexpr int kMaxDepth = 128;

/// In the order of the file.
template <class Tables, class Visit>
void ForEachTable(Tables& t, Visit visit) {
  // The fold visits the tables from left to right for both `Read` and `Write`, so moving one
  // changes the file format on both sides.
  [&](auto&... tables) { (visit(tables), ...); }(t.str_arr, t.proto_keys, t.proto_cnts, t.atlas_names, t.tex_names,
                                                 t.font_names, t.clip_names, t.template_names, t.sub_name_arr,
                                                 t.sub_offset_arr);
}

}  // namespace

void UITreeTables::Read(BinaryReader& reader) {
  if (reader.ReadByte() != sign_tree) throw FormatError("sign-tree error!");
  version = reader.ReadUInt16();
  ForEachTable(*this, [&](auto& table) { BinaryIOUtils::ReadArray(reader, table); });
  // Paired tables are walked with one index, and `name()` takes entry 0 without a test.
  if (proto_cnts.size() != proto_keys.size() || sub_offset_arr.size() != sub_name_arr.size() || sub_name_arr.empty()) {
    throw FormatError("The tables of the UI tree do not match");
  }
}

void UITreeTables::Write(BinaryWriter& writer) const {
  WriteFields(writer, sign_tree, version);
  ForEachTable(*this, [&](const auto& table) { BinaryIOUtils::WriteArray(writer, table); });
}

UITree::UITree(Bytes file) : _file(std::move(file)) {
  BinaryReader reader(_file);
  reader.SetPosition(reader.ReadUInt32());
  Read(reader);
  for (const std::string& key : proto_keys) proto_caches.push_back(&ProtoCacheManager::GetCache(key));
  // Sized once, so the array that a running build walks over stays in place while another sub-tree
  // is loaded.
  _sub_nodes.resize(sub_name_arr.size());
}

const Array<UINode>& UITree::LoadNodeArr(int index) {
  if (!_sub_nodes[index].empty()) return _sub_nodes[index];

  BinaryReader reader(_file);
  reader.SetPosition(sub_offset_arr[index]);
  Array<UINode> nodes(reader.CheckCount(reader.ReadUInt16(), UINode::kSize));
  if (nodes.empty()) throw FormatError("The sub-tree has no nodes");
  Array<int> depths;
  for (UINode& node : nodes) {
    ReadFields(reader, node.name_id, node.parent_id, node.proto_id, node.flags, node.data_offset);
    const bool is_root = depths.empty();
    // `depths` holds only the nodes read so far, so node 3 can name just 0, 1 or 2 as its parent.
    // The root's own `parent_id` is ignored.
    const bool has_place = is_root || (depths.HasIndex(node.parent_id) && depths[node.parent_id] < kMaxDepth);
    if (!has_place || !str_arr.HasIndex(node.name_id) || !proto_keys.HasIndex(node.proto_id)) {
      throw FormatError(Format("Node {0} of the sub-tree is damaged", depths.size()));
    }
    depths.push_back(is_root ? 0 : depths[node.parent_id] + 1);
  }
  // Stored only after all checks, so a damaged sub-tree throws again on the next call.
  return _sub_nodes[index] = std::move(nodes);
}

Weak<SceneObject> UITree::CreateItem(std::string_view proto_key, const Weak<UIState>& parent) {
  // `proto_key` is looked up in `sub_name_arr`, not in `proto_keys`; an empty one builds the
  // screen.
  return UIHelper::Build(this, proto_key, parent);
}

void UITree::FreeItem(const Weak<SceneObject>& item) { UIHelper::Free(item); }

}  // namespace dravik
