/*
 * Handles records through their field tables, with names and types known only at run time.
 * RegisterType enters classes into one map under their dotted full names, and FindType and
 * GetPlayerType search that map, so a class must be registered before it is looked up. Filling,
 * comparing and copying share one test for simple fields and pass over the others, while
 * GetFieldValue and SetFieldValue reach any field. Args2String and String2Args carry a list of
 * arguments as one text, and the way back needs the parameter types.
 */
#include "util/convert/reflection_utils.h"

namespace dravik {
namespace {

OrderedMap<std::string, const RecordType*>& RegisteredTypes() {
  // Built on first use, so a registration that runs during static initialization finds the map
  // ready.
  static OrderedMap<std::string, const RecordType*> types;
  return types;
}

bool IsSimple(const FieldInfo& field) {
  // Enumerations fail both tests, so filling, comparing and copying leave them out.
  return TypeUtils::IsPrimitive(*field.type) || field.type->kind == FieldKind::kText;
}

const FieldInfo* FindField(const Ref<Record>& obj, std::string_view name) {
  return obj ? obj->Type().FindField(name) : nullptr;
}

/// The value as a field of that number or text type would give it back.
Value ConvertTo(const FieldType& type, const Value& value) {
  using enum FieldKind;
  // The text "7" becomes the number 7 for kInt32 but passes unchanged for kText. Kinds without a
  // case throw.
  switch (type.kind) {
    case kBool: return value.To<bool>();
    case kInt8: return value.To<int8_t>();
    case kInt16: return value.To<int16_t>();
    case kInt32: return value.To<int32_t>();
    case kInt64: return value.To<int64_t>();
    case kUInt8: return value.To<uint8_t>();
    case kUInt16: return value.To<uint16_t>();
    case kUInt32: return value.To<uint32_t>();
    case kUInt64: return value.To<uint64_t>();
    case kFloat: return value.To<float>();
    case kDouble: return value.To<double>();
    case kText:
    case kValue: return value;
    default: ThrowBadCast(value.KindName(), type.name);
  }
}

}  // namespace

namespace TypeUtils {

// Only the address is kept, so the descriptor must live as long as look-ups can return it.
void RegisterType(const RecordType& type) { RegisteredTypes().Set(FullName(type), &type); }

// The registered classes are a map already, so no look-up is cached, and a class registered after a miss is found.
const RecordType* FindType(std::string_view name) { return RegisteredTypes().Get(name); }

std::string FullName(const RecordType& type) {
  // Without a namespace there is no leading dot; a class C in a::b gives "a.b.C".
  if (type.Namespace().empty()) return std::string(type.Name());
  return Format("{0}.{1}", Replace(type.Namespace(), "::", "."), type.Name());
}

// Relies on the number kinds coming first in FieldKind, up to kDouble. An enumeration can have
// such a kind, hence the second test.
bool IsPrimitive(const FieldType& type) { return type.kind <= FieldKind::kDouble && !type.enumeration; }

Value GetDefaultValue(const FieldType& type) { return IsPrimitive(type) ? ConvertTo(type, 0) : Value(); }

bool IsDefault(const FieldType& type, const Value& value) { return value.IsNone() || value == GetDefaultValue(type); }

}  // namespace TypeUtils

namespace ReflectionUtils {

// A null leaves its field as it was, as `ConvertUtils::SetProperty` does, instead of failing: the server list is read
// in one step, and one entry's empty field would lose every region with it.
void FromHashtable(const ValueTable& src, const Ref<Record>& dst) {
  for (const auto& [key, value] : *src) {
    const FieldInfo* field = dst->Type().FindField(key);
    // If a value does not convert, the fields set for earlier keys stay changed.
    if (field && IsSimple(*field) && !value.IsNone()) field->Set(*dst, value);
  }
}

bool IsSimpleEqual(const Ref<Record>& a, const Ref<Record>& b) {
  if (a == b) return true;
  // Two absent records were already found equal above; one absent record equals nothing.
  if (!a || !b || &a->Type() != &b->Type()) return false;
  return std::ranges::all_of(
      a->Type().Fields(), [&](const FieldInfo& field) { return !IsSimple(field) || field.Get(*a) == field.Get(*b); });
}

void SimpleCopy(const Ref<Record>& src, const Ref<Record>& dst) {
  // The loop applies fields of the source's class to both records, which works only if the target
  // has them as well. Fields that a derived target adds are not touched.
  if (!dst->Type().IsA(src->Type())) ThrowBadCast(dst->Type().Name(), src->Type().Name());
  for (const FieldInfo& field : src->Type().Fields()) {
    if (IsSimple(field)) field.type->copy(field.In(*dst), field.In(*src));
  }
}

Value GetFieldValue(const Ref<Record>& obj, std::string_view name) {
  const FieldInfo* field = FindField(obj, name);
  return field ? field->Get(*obj) : Value();
}

void SetFieldValue(const Ref<Record>& obj, std::string_view name, const Value& value) {
  if (const FieldInfo* field = FindField(obj, name)) field->Set(*obj, value);
}

const RecordType* GetPlayerType(std::string_view cfg_type_name) {
  // "entity.HeroConfig" looks up "entity.HeroPlayer"; a name without "Config" is looked up as it
  // is.
  return TypeUtils::FindType(Replace(cfg_type_name, "Config", "Player"));
}

std::string Args2String(const Array<Value>& args) {
  Array<std::string> texts;
  // The float 2.5, the text "a" and the integer 3 give "2.5|a|3".
  for (const Value& arg : args)
    texts.push_back(arg.GetKind() == Value::Kind::kFloat ? ToText(arg, "f1") : arg.ToString());
  return Join(texts, "|");
}

Array<Value> String2Args(std::string_view str, const Array<const FieldType*>& parameters) {
  // An empty text gives no values at all, even if parameters are expected.
  if (str.empty()) return {};
  const Array<std::string> pieces = Split(str, '|');
  Array<Value> args(parameters.size());
  // The parameters set the length, so surplus pieces are ignored. With three parameters, "5||x"
  // gives 5, none and x.
  for (int i = 0; i < args.size(); ++i) {
    if (!pieces[i].empty()) args[i] = ConvertTo(*parameters[i], pieces[i]);
  }
  return args;
}

}  // namespace ReflectionUtils
}  // namespace dravik
