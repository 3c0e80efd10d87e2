/*
 * Turns description values into record fields, guided by the field tables. Fill looks up the field
 * for each entry, and ReadInto chooses by the field's kind: plain values are set directly, while
 * collections and nested records come back to ReadInto for their parts. Text in a record or object
 * field is an asset name for the finder, and in a weak field a path in the object tree. ReadingAt
 * wraps the steps, so an error gathers its location on the way out.
 */
#include "platform/bundle/field_reader.h"

#include "base/text/hex.h"
#include "platform/scene/scene_object.h"

namespace dravik {
namespace {

constexpr std::string_view kAssetKindKey = "asset";

template <class T>
bool Holds(const FieldType& type) {
  return type.name == QualifiedTypeName<T>();
}

Color ParseColor(std::string_view text) {
  const Optional<Color> color = text.starts_with('#') ? TryParseHexColor(text.substr(1)) : std::nullopt;
  if (!color) throw FormatError(Format("\"{0}\" is not a colour", text));
  return *color;
}

Value ListWith(const ValueList& numbers, float last) {
  Array<Value> longer = numbers.Copy();
  longer.push_back(last);
  return ValueList(std::move(longer));
}

/// The short forms of colours, vectors and rotations as full lists of numbers.
Value FullFloats(const FieldType& type, const Value& value) {
  const ValueList numbers = value.AsList();
  if (Holds<Color>(type) && value.IsText()) {
    const Color color = ParseColor(value.Text());
    return FieldTypeOf<Color>().get(&color);
  }
  // A colour {1, 0.5, 0} becomes {1, 0.5, 0, 1}, and a vector {3, 4} becomes {3, 4, 0}. Lists of
  // other lengths go on unchanged, for type.set to judge.
  if (Holds<Color>(type) && numbers.size() == 3) return ListWith(numbers, 1);
  if (Holds<Vector3>(type) && numbers.size() == 2) return ListWith(numbers, 0);
  if (Holds<Quaternion>(type) && numbers.size() == 3) {
    // This comes back here with the vector type, for which three numbers are already full, so the
    // recursion ends.
    const Quaternion rotation = RotationFromEuler(FieldReader::ReadPlain<Vector3>(value));
    return FieldTypeOf<Quaternion>().get(&rotation);
  }
  return value;
}

/// A field table knows a reference's class only by what it accepts.
bool TrySet(const FieldType& type, void* field, const Value& object) {
  // A CastError means that the object does not fit; other errors are real failures and pass
  // through.
  try {
    type.set(field, object);
    return true;
  } catch (const CastError&) {
    return false;
  }
}

}  // namespace

void ReadingAt(std::string_view place, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    // Nested calls put the outer place first, as in "outer: inner: message". The type becomes
    // FormatError whatever was thrown, so callers need to catch just that.
    throw FormatError(Format("{0}: {1}", place, error.what()));
  }
}

ValueTable EntriesOf(const Value& table) {
  if (!table.IsTable() && !table.IsNone() && !(table.IsList() && table.AsList().empty())) {
    throw FormatError(Format("a table is needed, not {0}", table.KindName()));
  }
  return table.AsTable();
}

ValueList ItemsOf(const Value& list) {
  if (!list.IsList() && !list.IsNone() && !(list.IsTable() && list.AsTable().empty())) {
    throw FormatError(Format("a list is needed, not {0}", list.KindName()));
  }
  return list.AsList();
}

void FieldReader::Fill(Record& record, const Value& table) {
  // Fields are filled in the table's order, and those set before a failure keep their new values.
  for (const auto& [name, value] : EntriesOf(table)) {
    if (!FillField(record, name, value)) throw FormatError(Format("{0} has no field \"{1}\"", record.TypeName(), name));
  }
}

bool FieldReader::FillField(Record& record, std::string_view field, const Value& value) {
  const FieldInfo* info = record.Type().FindField(field);
  if (info) ReadingAt(field, [&] { ReadInto(*info->type, info->In(record), value); });
  return info != nullptr;
}

void FieldReader::ReadInto(const FieldType& type, void* field, const Value& value) {
  // These need no reading, and a none must not reach the branches below, which expect text, a list
  // or a table.
  if (value.IsNone() || value.IsObject()) return type.set(field, value);
  switch (type.kind) {
    case FieldKind::kFloats: return type.set(field, FullFloats(type, value));
    case FieldKind::kList:
    case FieldKind::kMap: return ReadCollection(type, field, value);
    case FieldKind::kRecord:
    case FieldKind::kObject:
      return value.IsText() ? ReadAssetName(type, field, value.Text()) : ReadNested(type, field, value);
    case FieldKind::kWeak: return ReadPath(type, field, value.Text());
    default:
      // Checked ahead of type.set so that the message can name the enumeration. Numbers skip this
      // check.
      if (type.enumeration && value.IsText() && !type.enumeration().ValueOf(value.Text())) {
        throw FormatError(Format("{0} has no value \"{1}\"", type.enumeration().Name(), value));
      }
      return type.set(field, value);
  }
}

void FieldReader::ReadCollection(const FieldType& type, void* field, const Value& value) {
  void* items = type.emplace(field);
  if (type.kind == FieldKind::kList) {
    // Each item is read straight into its new slot, so lists of lists or of records need no code
    // of their own.
    for (const Value& item : ItemsOf(value)) ReadInto(*type.element, type.append(items), item);
  } else {
    for (const auto& [key, item] : EntriesOf(value)) ReadInto(*type.element, type.find_or_add(items, key), item);
  }
}

void FieldReader::ReadNested(const FieldType& type, void* field, const Value& table) {
  // A copy, because the kind entry is removed below and the caller's table must stay as it is.
  const ValueTable entries = EntriesOf(table).Copy();
  Ref<Record> record;
  if (const Value kind = entries->Get(kAssetKindKey); !kind.IsNone()) {
    const AssetKinds::Factory factory = AssetKinds::Find(kind.Text());
    if (!factory) throw FormatError(Format("unknown asset kind \"{0}\"", kind));
    // Left in, it would be taken for a field of the asset, and Fill would throw.
    entries->Remove(kAssetKindKey);
    record = factory();
  } else if (type.record) {
    record = type.record().Create();
  } else {
    throw FormatError(Format("the table must say which \"{0}\" it is", kAssetKindKey));
  }
  if (As<Component>(record)) throw FormatError("a component is referred to by a Weak");

  // Set before it is filled, so a record of the wrong class is refused before its table is read.
  type.set(field, record);
  const Ref<Asset> asset = As<Asset>(record);
  if (!asset) return Fill(*record, entries);
  // Read rather than Fill, so that overrides and OnLoaded run for nested assets too.
  asset->Read(entries, *this);
}

void FieldReader::ReadAssetName(const FieldType& type, void* field, const std::string& name) {
  if (name.empty()) return type.reset(field);
  // The trial writes to the field itself, and Bundle::Build runs it before the asset is read. The
  // set after the search therefore settles the field on what was found, or on null.
  const AssetTest fits = [&](Asset& asset) { return TrySet(type, field, &asset); };
  const Ref<Asset> asset = _find_asset ? _find_asset(name, fits) : nullptr;
  type.set(field, asset);
  if (!asset) throw FormatError(Format("there is no asset \"{0}\" that fits {1}", name, type.name));
}

void FieldReader::ReadPath(const FieldType& type, void* field, std::string_view path) {
  if (!root) throw FormatError("only a component can refer to an object");
  const bool is_relative = path == "." || path.starts_with("./");
  // For "." the minimum is 1, since substr(2) would throw on a single character, and the path left
  // is empty. "./door" leaves "door".
  const Weak<SceneObject> object =
      is_relative ? current->Find(path.substr(std::min<size_t>(2, path.size()))) : root->Find(path);
  if (!object) throw FormatError(Format("there is no object \"{0}\"", path));
  // The object itself is tried first and then its components in order, so the field's type decides
  // which of them the path means.
  if (TrySet(type, field, object)) return;
  for (const Ref<Component>& component : object->Components()) {
    if (TrySet(type, field, component)) return;
  }
  throw FormatError(Format("nothing on \"{0}\" fits {1}", path, type.name));
}

}  // namespace dravik
