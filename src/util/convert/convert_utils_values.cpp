// Decoded data to typed values and records, and back.

#include "core/log/log.h"
#include "platform/json/json.h"
#include "util/convert/convert_utils.h"
#include "util/convert/reflection_utils.h"

namespace dravik::ConvertUtils {
namespace {

// ChangeType4Hashtable sets both on entry, for nested items too, so after a failure deep inside a
// record they name the innermost value that was being converted.
thread_local Value g_last_value;
thread_local const FieldType* g_last_type = nullptr;

// A table gives its values and loses its keys.
ValueList AsUntypedList(const Value& value) { return value.IsTable() ? value.AsTable()->Values() : value.AsList(); }

ValueTable AsUntypedTable(const Value& value) {
  // The items {"a", "b"} get the text keys "1" and "2".
  return value.IsList() ? ConvertHashtable<std::string, Value>(value) : value.AsTable();
}

/// A table literal cannot tell an empty table from an empty list.
bool IsTableLike(const Value& value) { return value.IsTable() || (value.IsList() && value.AsList().empty()); }

void FillList(const ValueList& items, const FieldType& type, void* field) {
  void* list = type.emplace(field);
  // A none item still takes up a slot, which is then reset, so the later items keep their
  // positions.
  for (const Value& item : items) ChangeType4Hashtable(item, *type.element, type.append(list));
}

void FillMap(const ValueTable& entries, const FieldType& type, void* field) {
  void* map = type.emplace(field);
  for (const auto& [key, item] : entries) {
    // Different text keys can turn into one typed key. find_or_add then returns the slot already
    // in use, and only the unchanged count tells that nothing was added.
    const int count = type.count(map);
    void* slot = type.find_or_add(map, key);
    if (type.count(map) == count) throw KeyError(Format("key {0} is already there", key));
    ChangeType4Hashtable(item, *type.element, slot);
  }
}

void FillRecord(const Value& value, const FieldType& type, void* field) {
  // An empty list matches neither test below and leaves the record as emplace made it.
  const Ref<Record> record = static_cast<Record*>(type.emplace(field));
  if (value.IsText()) SetProperty(record, Json::TryRead(value.Text()).AsTable());
  if (value.IsTable()) SetProperty(record, value.AsTable());
}

/// Whether a field's own setter takes a value of this shape. Numbers fill enumerations and optional numbers too: what
/// answers carry for such fields is meant for them, and dropping it with a log line would lose it.
bool IsDirect(const Value& value, FieldKind kind) {
  using enum FieldKind;
  // Lists and maps answer false because their items must be converted one by one. A record field
  // takes only an object directly; tables and texts go on to FillRecord.
  switch (kind) {
    case kBytes:
    case kDateTime: return value.IsText();
    case kFloats: return value.IsList();
    case kRecord:
    case kObject:
    case kWeak: return value.IsObject();
    case kList:
    case kMap: return false;
    default: return true;
  }
}

void NoteChange(const FieldInfo& field, const Value& before, const Value& after, const ValueTable& diff) {
  if (!TypeUtils::IsPrimitive(*field.type)) return diff->Set(field.name, true);
  // An optional number that was absent reads as none, so there is nothing to subtract from and no
  // entry is made.
  if (!before.IsNumber() || !after.IsNumber()) return;
  // By way of text, so that a float's rounding does not show in the difference.
  const double change = Parse<double>(after.ToString()) - Parse<double>(before.ToString());
  if (change != 0) diff->Set(field.name, change);
}

}  // namespace

void ChangeType4Hashtable(const Value& value, const FieldType& type, void* field) {
  // A none clears the field and leaves the notes for GetLastConvertInfo as they were.
  if (value.IsNone()) return type.reset(field);
  g_last_value = value;
  g_last_type = &type;

  // The untyped containers come first because they also accept each other's shape, which the
  // branches below would not convert.
  if (&type == &FieldTypeOf<ValueList>()) {
    type.set(field, AsUntypedList(value));
  } else if (&type == &FieldTypeOf<ValueTable>()) {
    type.set(field, AsUntypedTable(value));
  } else if (IsDirect(value, type.kind)) {
    type.set(field, value);
  } else if (type.kind == FieldKind::kList && value.IsList()) {
    // Arrays and typed lists are one kind of field, so a list of items fills either.
    FillList(value.AsList(), type, field);
  } else if (type.kind == FieldKind::kMap && IsTableLike(value)) {
    FillMap(value.AsTable(), type, field);
  } else if (type.kind == FieldKind::kRecord && (IsTableLike(value) || value.IsText())) {
    FillRecord(value, type, field);
  } else {
    Log::LogError("Not support from value:{0} => type:{1} ", value, type.name);
    type.reset(field);
  }
}

std::string GetLastConvertInfo() {
  std::string text;
  // Json::Write may refuse a value; plain text takes its place, so that describing one failure
  // does not raise another.
  try {
    text = Json::Write(g_last_value);
  } catch (const FormatError&) {
    text = g_last_value.ToString();
  }
  return Format("value={0}, type:{1}, expect type:{2}", text, g_last_value.KindName(),
                g_last_type ? g_last_type->name : "");
}

void SetProperty(const Ref<Record>& obj, const ValueTable& ht, const ValueTable& diff,
                 const Array<std::string>& ignore_keys) {
  // The log shows true for the argument that is absent.
  if (!obj || !ht) return Log::LogError("params error! obj:{0}, ht:{1}", !obj, !ht);
  for (const auto& [key, value] : ht) {
    const FieldInfo* field = obj->Type().FindField(key);
    if (!field || value.IsNone() || ignore_keys.Contains(key)) continue;
    // Must be read before the conversion overwrites it. If that conversion throws, the fields set
    // for earlier keys keep their new values.
    const Value before = diff ? field->Get(*obj) : Value();
    ChangeType4Hashtable(value, *field->type, field->In(*obj));
    // The field is read back instead of using the table's value, so the difference is between
    // numbers as the field stores them.
    if (diff) NoteChange(*field, before, field->Get(*obj), diff);
  }
}

void SetProperty(const Ref<Record>& obj, const ValueTable& ht, int32_t zoom_multi) {
  if (!obj || !ht) return Log::LogError("params error! obj:{0}, ht:{1}, diff:{2}", !obj, !ht, zoom_multi);
  // The caller's table keeps its own numbers; the scaling is done on a copy.
  const ValueTable scaled = ht.Copy();
  for (const auto& [key, value] : scaled) {
    // A bool turns into a number, so true with a factor of 3 becomes 3. Texts and nested tables
    // stay unscaled.
    if (value.IsNumber() || value.IsBool()) value = value.To<double>() * zoom_multi;
  }
  SetProperty(obj, scaled);
}

ValueTable Object2Hashtable(const Ref<Record>& obj) {
  const ValueTable table = Object2Hashtable(obj, false);
  for (const auto& [name, value] : table) {
    // Only a record held directly by a field is turned into a table; one inside a list stays a
    // record. Nesting must not lead back to an outer record, or the recursion would not end.
    if (const Ref<Record> nested = value.As<Record>()) value = Object2Hashtable(nested);
  }
  return table;
}

ValueTable Object2Hashtable(const Ref<Record>& from, bool is_0_no_add) {
  const auto table = ValueTable::Make();
  for (const FieldInfo& field : from->Type().Fields()) {
    const Value value = field.Get(*from);
    // To<double> is reached only with the flag set, which is why texts and records can pass
    // without it.
    if (!value.IsNone() && !(is_0_no_add && value.To<double>() == 0)) table->Set(field.name, value);
  }
  return table;
}

}  // namespace dravik::ConvertUtils
