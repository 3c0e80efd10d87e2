/*
 * Converts between untyped values and typed fields. Collections are walked through the function
 * pointers of their `FieldType`, so nested ones recurse through the element's own `get` and `set`.
 */
#include "base/records/field_type.h"

#include "base/text/text.h"

namespace dravik::detail {

void ReadFloats(const Value& value, std::span<float> floats) {
  const ValueList list = value.AsList();
  // The count must match exactly: two numbers for a three-float vector throw before any float is
  // written.
  if (list.size() != std::ssize(floats)) ThrowBadCast(value.KindName(), Format("{0} numbers", floats.size()));
  for (int i = 0; i < list.size(); ++i) floats[i] = list[i].To<float>();
}

Value WriteFloats(std::span<const float> floats) { return ValueList(Array<Value>(floats.begin(), floats.end())); }

DateTime ReadDateTime(const Value& value) {
  const Optional<DateTime> time = DateTime::TryParse(value.Text());
  if (!time) throw FormatError(Format("\"{0}\" is not a date", value));
  return *time;
}

int32_t ReadEnumerator(const Value& value, const EnumInfo& info) {
  // Text that names no enumerator falls through to the number conversion.
  const Optional<int32_t> named = value.IsText() ? info.ValueOf(Trim(value.Text())) : std::nullopt;
  return named ? *named : value.To<int32_t>();
}

Value GetCollection(const FieldType& type, const void* field) {
  const void* payload = type.peek(field);
  if (!payload) return {};
  const auto item = [&](int index) { return type.element->get(type.item_at(payload, index)); };
  if (type.kind == FieldKind::kList) {
    const auto list = ValueList::Make();
    for (int i = 0; i < type.count(payload); ++i) list->push_back(item(i));
    return list;
  }
  const auto table = ValueTable::Make();
  for (int i = 0; i < type.count(payload); ++i) {
    // Table keys are text, so the integer key 7 is stored under "7".
    table->Set(type.key->get(type.key_at(payload, i)).ToString(), item(i));
  }
  return table;
}

void SetCollection(const FieldType& type, void* field, const Value& value) {
  if (value.IsNone()) return type.reset(field);
  // A table literal cannot tell an empty table from an empty list.
  const bool fits =
      type.kind == FieldKind::kList ? value.IsList() : value.IsTable() || (value.IsList() && value.AsList().empty());
  if (!fits) ThrowBadCast(value.KindName(), type.name);

  // Old contents are replaced, not merged. A shared collection gets a new object here, so other
  // holders keep the old one.
  void* payload = type.emplace(field);
  for (const Value& item : value.AsList()) type.element->set(type.append(payload), item);
  // Keys that become equal once converted share one entry, and the later item wins.
  for (const auto& [key, item] : value.AsTable()) type.element->set(type.find_or_add(payload, key), item);
}

}  // namespace dravik::detail
