/*
 * Turns the table that describes a node into a detached tree of scene objects, and keeps such a
 * tree as the original that a template clones. `ReadObjectTree` hands the work to a `TreeReader`
 * made for that one tree: it builds the objects depth-first and queues their component tables,
 * then adds the components, then fills their fields. During the field pass the caller's
 * `FieldReader` is lent the tree's root and the object being filled.
 */
#include "platform/bundle/template.h"

#include "platform/bundle/field_reader.h"

namespace dravik {
namespace {

constexpr std::string_view kKindKey = "component";
constexpr int kLayerCount = 32;

/// Offsets count from the anchors and the pivot, whatever the table's order.
constexpr std::string_view kRectKeys[] = {"anchor_min", "anchor_max", "pivot",     "anchored_position",
                                          "size_delta", "offset_min", "offset_max"};

void ReadRect(RectTransform& rect, const ValueTable& entries) {
  // Unknown keys are refused first: the loop further down looks up the known keys alone and would
  // pass over a misspelt one in silence.
  for (const auto& [key, value] : entries) {
    if (std::ranges::count(kRectKeys, key) == 0) throw FormatError(Format("a rect has no \"{0}\"", key));
  }
  if (!entries) return;
  // A rect given by its offsets counts the one it leaves out as zero.
  const bool by_offsets = entries->Contains("offset_min") || entries->Contains("offset_max");
  // With `offset_max` alone given, `offset_min` is set to zero and `offset_max` is then read; with
  // neither, both are left as they are.
  for (const std::string_view key : kRectKeys) {
    if (entries->Contains(key)) {
      ReadingAt(key, [&] { rect.ReadProperty(key, entries[key]); });
    } else if (by_offsets && key == "offset_min") {
      rect.SetOffsetMin({});
    } else if (by_offsets && key == "offset_max") {
      rect.SetOffsetMax({});
    }
  }
}

// Lets the entries that `ReadObject` handles itself pass, so that any other unknown key counts as
// a mistake.
void ReadNodeEntry(SceneObject& object, std::string_view key, const Value& value) {
  if (key == "tag") {
    object.tag = value.Text();
  } else if (key == "layer") {
    object.layer = value.To<int32_t>();
    if (object.layer < 0 || object.layer >= kLayerCount) throw FormatError("it runs from 0 to 31");
  } else if (key == "active") {
    object.SetActive(value.To<bool>());
  } else if (key == "position" || key == "rotation" || key == "scale") {
    object.OwnTransform().ReadProperty(key, value);
  } else if (key != "name" && key != "rect" && key != "components" && key != "children") {
    throw FormatError("a node has no such entry");
  }
}

/// Objects first, then components, then their fields: so no component sees a half-built tree, and a field can
/// refer to anything in it.
class TreeReader {
 public:
  explicit TreeReader(FieldReader& reader) : _reader(reader) {}

  Ref<SceneObject> Read(std::string_view default_name, const Value& node) {
    const Ref<SceneObject> root = SceneObject::CreateDetached(default_name);
    ReadObject(*root, node);
    for (Planned& planned : _components) At(*planned.object, [&] { AddComponent(planned); });
    const ScopedValue from_root(_reader.root, root);
    for (const Planned& planned : _components) At(*planned.object, [&] { ReadFields(planned); });
    return root;
  }

 private:
  // A component still to be made. `object` is a bare pointer, kept valid by the root that `Read`
  // holds; `component` is empty until `AddComponent` fills it, so `ReadFields` has to come later.
  struct Planned {
    SceneObject* object;
    ValueTable entries;
    Weak<Component> component;
  };

  static void At(const SceneObject& object, const std::function<void()>& step) {
    ReadingAt(Format("node \"{0}\"", TrimStart(object.Path(), "/")), step);
  }

  void ReadObject(SceneObject& object, const Value& node) {
    ValueTable entries;
    // `At` takes the path before it runs the step, so the name gets a step of its own: the next
    // step then reports the node by the name it was given.
    At(object, [&] {
      entries = EntriesOf(node).Copy();
      if (entries->Contains("name")) object.name = entries["name"].Text();
    });
    ValueList children;
    At(object, [&] {
      // The rect goes first, whatever the table's order, so that position, rotation and scale are
      // read when the `RectTransform` is already there.
      if (entries->Contains("rect")) ReadRect(*object.AddComponent<RectTransform>(), EntriesOf(entries["rect"]));
      for (const auto& [key, value] : entries) ReadingAt(key, [&] { ReadNodeEntry(object, key, value); });
      for (const Value& table : ItemsOf(entries->Get("components"))) {
        _components.push_back({&object, EntriesOf(table).Copy()});
      }
      children = ItemsOf(entries->Get("children"));
    });
    // Children are read outside the parent's `At`, so each step names one node and not the whole
    // chain of its ancestors.
    for (const Value& child : children) ReadObject(*SceneObject::Create("", &object), child);
  }

  static void AddComponent(Planned& planned) {
    const std::string kind = planned.entries->Get(kKindKey).ToString();
    const ComponentFactory factory = ComponentKinds::Find(kind);
    if (!factory) throw FormatError(Format("unknown component \"{0}\"", kind));
    planned.component = planned.object->AddComponent(factory);
  }

  void ReadFields(const Planned& planned) {
    Component& component = *planned.component;
    const ScopedValue from_here(_reader.current, planned.object);
    for (const auto& [key, value] : planned.entries) {
      if (key == kKindKey) continue;
      // Stays true when `enabled` or `FillField` takes the entry; only a refusal by
      // `ReadProperty`, which is asked last, makes the field unknown.
      bool known = true;
      ReadingAt(component.TypeName(), [&] {
        if (key == "enabled") return component.set_enabled(value.To<bool>());
        if (_reader.FillField(component, key, value)) return;
        ReadingAt(key, [&] { known = component.ReadProperty(key, value); });
      });
      if (!known) throw FormatError(Format("{0} has no field \"{1}\"", component.TypeName(), key));
    }
  }

  FieldReader& _reader;
  Array<Planned> _components;
};

}  // namespace

REGISTER_ASSET(Template);

Ref<SceneObject> ReadObjectTree(std::string_view default_name, const Value& node, FieldReader& reader) {
  return TreeReader(reader).Read(default_name, node);
}

Template::~Template() = default;

void Template::Read(const Value& description, FieldReader& reader) {
  // A template named "ui/door.txt" gives its root the default name "door".
  _root = ReadObjectTree(Files::Path(name).stem().string(), description, reader);
}

void Template::OnDestroy() {
  // `_root` is emptied before the tree is destroyed, so `root()` already answers null while that
  // runs.
  if (_root) std::exchange(_root, nullptr)->DestroyNow();
}

}  // namespace dravik
