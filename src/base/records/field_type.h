#pragma once

#include "base/records/value.h"

namespace dravik {

class Record;
class RecordType;

/// What a field holds, once `Optional`, `Required` or a shared handle around it is set aside.
enum class FieldKind : uint8_t {
  // clang-format off
  kBool, kInt8, kInt16, kInt32, kInt64, kUInt8, kUInt16, kUInt32, kUInt64, kFloat, kDouble,
  // clang-format on
  kText,      ///< `std::string`
  kBytes,     ///< `Bytes`
  kValue,     ///< `Value`
  kDateTime,  ///< `DateTime`; as a `Value`, its text
  kFloats,    ///< A vector, quaternion, colour or rectangle; as a `Value`, a list of its floats
  kRecord,    ///< `Ref` to a record
  kObject,    ///< `Ref` to any other object
  kWeak,      ///< `Weak` to any object
  kList,      ///< `Array` or `SharedArray`
  kMap,       ///< `OrderedMap` or `SharedMap`
};

enum class Presence : uint8_t { kAlways, kOptional, kRequired };

/// One C++ type as the interpreters of field tables see it. `field` is the address of a variable of that type;
/// a payload is the address of the plain number, text or collection within it, or the `Record` it refers to.
struct FieldType {
  FieldKind kind;
  Presence presence = Presence::kAlways;
  std::string_view name;
  const FieldType* element = nullptr;  ///< A list's items or a map's values.
  const FieldType* key = nullptr;
  const RecordType& (*record)() = nullptr;
  const EnumInfo& (*enumeration)() = nullptr;  ///< For a named enumeration, whose kind is `kInt32`.

  /// The payload, or null while the field is absent.
  const void* (*peek)(const void* field) = nullptr;
  /// Gives the field a new default payload and returns it. Null for `kObject` and `kWeak`.
  void* (*emplace)(void* field) = nullptr;
  void (*reset)(void* field) = nullptr;
  /// Plain assignment: records and shared collections stay shared.
  void (*copy)(void* to, const void* from) = nullptr;
  /// None while absent. A typed collection is copied into a new list or table.
  Value (*get)(const void* field) = nullptr;
  /// The standard conversion, item by item for collections; none resets. A record field takes an object only.
  void (*set)(void* field, const Value& value) = nullptr;

  // For the payload of a list or map. Items are fields of type `element`, keys of type `key`.
  int (*count)(const void* payload) = nullptr;
  const void* (*item_at)(const void* payload, int index) = nullptr;
  const void* (*key_at)(const void* payload, int index) = nullptr;
  void (*reserve)(void* payload, int count) = nullptr;
  void* (*append)(void* payload) = nullptr;
  void* (*find_or_add)(void* payload, const Value& key) = nullptr;
};

template <class T>
const RecordType& RecordTypeOf();

namespace detail {

void ReadFloats(const Value& value, std::span<float> floats);
Value WriteFloats(std::span<const float> floats);
DateTime ReadDateTime(const Value& value);
int32_t ReadEnumerator(const Value& value, const EnumInfo& info);
Value GetCollection(const FieldType& type, const void* field);
void SetCollection(const FieldType& type, void* field, const Value& value);

template <class T>
constexpr FieldKind NumberKind() {
  if constexpr (std::is_enum_v<T>) return NumberKind<std::underlying_type_t<T>>();
  if (std::is_same_v<T, bool>) return FieldKind::kBool;
  if (std::is_floating_point_v<T>) return sizeof(T) == sizeof(float) ? FieldKind::kFloat : FieldKind::kDouble;
  const FieldKind smallest = std::is_signed_v<T> ? FieldKind::kInt8 : FieldKind::kUInt8;
  return static_cast<FieldKind>(ToInt(smallest) + std::countr_zero(sizeof(T)));
}

template <class T>
concept FloatTuple = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                     std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>;

template <class T>
struct Described {
  static const FieldType kType;
};

template <class T>
T& FieldAt(const void* field) {
  return *static_cast<T*>(const_cast<void*>(field));
}

/// The operations that do not depend on the kind, for a field that is its own payload.
template <class T>
constexpr FieldType PlainType(FieldKind kind) {
  return {
      .kind = kind,
      .name = QualifiedTypeName<T>(),
      .peek = [](const void* field) { return field; },
      .emplace = [](void* field) -> void* { return &(FieldAt<T>(field) = T{}); },
      .reset = [](void* field) { FieldAt<T>(field) = T{}; },
      .copy = [](void* to, const void* from) { FieldAt<T>(to) = FieldAt<T>(from); },
  };
}

template <class T>
constexpr FieldKind ScalarKind() {
  if constexpr (std::is_same_v<T, std::string>) return FieldKind::kText;
  else if constexpr (std::is_same_v<T, Bytes>) return FieldKind::kBytes;
  else if constexpr (std::is_same_v<T, Value>) return FieldKind::kValue;
  else if constexpr (std::is_same_v<T, DateTime>) return FieldKind::kDateTime;
  else if constexpr (FloatTuple<T>) return FieldKind::kFloats;
  else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return NumberKind<T>();
  else static_assert(sizeof(T) == 0, "A field table cannot hold this type: declare it as an ordinary member.");
}

template <class T>
Value GetScalar(const void* field) {
  const T& held = FieldAt<T>(field);
  if constexpr (std::is_same_v<T, Bytes>) return std::string(held.begin(), held.end());
  else if constexpr (std::is_same_v<T, DateTime>) return held.ToString();
  else if constexpr (FloatTuple<T>) return WriteFloats({static_cast<const float*>(field), sizeof(T) / sizeof(float)});
  else return held;
}

template <class T>
void SetScalar(void* field, const Value& value) {
  T& held = FieldAt<T>(field);
  if (value.IsNone()) held = T{};
  else if constexpr (std::is_same_v<T, Bytes>) held.assign(value.Text().begin(), value.Text().end());
  else if constexpr (std::is_same_v<T, Value>) held = value;
  else if constexpr (std::is_same_v<T, DateTime>) held = ReadDateTime(value);
  else if constexpr (FloatTuple<T>) ReadFloats(value, {static_cast<float*>(field), sizeof(T) / sizeof(float)});
  else if constexpr (NamedEnum<T>) held = static_cast<T>(ReadEnumerator(value, DescribeEnum(held)));
  else held = value.To<T>();
}

// The overloads of `Describe` take a null pointer that only carries the type.
template <class T>
constexpr FieldType Describe(T* /*tag*/) {
  FieldType type = PlainType<T>(ScalarKind<T>());
  type.get = GetScalar<T>;
  type.set = SetScalar<T>;
  if constexpr (NamedEnum<T>) type.enumeration = []() -> const EnumInfo& { return DescribeEnum(T{}); };
  return type;
}

template <class Handle, class T>
constexpr FieldType HandleType(FieldKind kind) {
  FieldType type = PlainType<Handle>(kind);
  type.presence = Presence::kOptional;
  type.peek = [](const void* field) -> const void* { return FieldAt<Handle>(field).object(); };
  type.emplace = nullptr;
  type.get = [](const void* field) { return Value(FieldAt<Handle>(field)); };
  type.set = [](void* field, const Value& value) { FieldAt<Handle>(field) = value.Cast<T>(); };
  return type;
}

template <class T>
constexpr FieldType Describe(Weak<T>* /*tag*/) {
  return HandleType<Weak<T>, T>(FieldKind::kWeak);
}

template <class T>
constexpr FieldType Describe(Ref<T>* /*tag*/) {
  FieldType type = HandleType<Ref<T>, T>(FieldKind::kObject);
  if constexpr (std::is_base_of_v<Record, T> && std::is_default_constructible_v<T>) {
    type.kind = FieldKind::kRecord;
    type.record = RecordTypeOf<T>;
    type.peek = [](const void* field) -> const void* { return static_cast<Record*>(FieldAt<Ref<T>>(field).get()); };
    type.emplace = [](void* field) -> void* { return static_cast<Record*>((FieldAt<Ref<T>>(field) = New<T>()).get()); };
  }
  return type;
}

template <class Wrapper, class T>
constexpr FieldType WrappedType(Presence presence) {
  FieldType type = Describe(static_cast<T*>(nullptr));
  const FieldType wrapper = PlainType<Wrapper>(type.kind);
  type.presence = presence;
  type.reset = wrapper.reset;
  type.copy = wrapper.copy;
  type.peek = [](const void* field) -> const void* {
    const Wrapper& held = FieldAt<Wrapper>(field);
    return held.has_value() ? &*held : nullptr;
  };
  type.emplace = [](void* field) -> void* { return &FieldAt<Wrapper>(field).emplace(); };
  type.get = [](const void* field) {
    const Wrapper& held = FieldAt<Wrapper>(field);
    return held.has_value() ? Described<T>::kType.get(&*held) : Value();
  };
  type.set = [](void* field, const Value& value) {
    if (value.IsNone()) return FieldAt<Wrapper>(field).reset();
    T converted{};
    Described<T>::kType.set(&converted, value);
    FieldAt<Wrapper>(field).emplace() = std::move(converted);
  };
  return type;
}

template <class T>
constexpr FieldType Describe(Optional<T>* /*tag*/) {
  return WrappedType<Optional<T>, T>(Presence::kOptional);
}

template <class T>
constexpr FieldType Describe(Required<T>* /*tag*/) {
  if constexpr (kIsHandle<T>) {
    FieldType type = Describe(static_cast<T*>(nullptr));
    type.presence = Presence::kRequired;
    return type;
  } else {
    return WrappedType<Required<T>, T>(Presence::kRequired);
  }
}

template <class Collection, class Item>
constexpr FieldType CollectionType(FieldKind kind) {
  FieldType type = PlainType<Collection>(kind);
  type.element = &Described<Item>::kType;
  type.count = [](const void* payload) { return FieldAt<Collection>(payload).size(); };
  type.reserve = [](void* payload, int count) { FieldAt<Collection>(payload).reserve(count); };
  type.get = [](const void* field) { return GetCollection(Described<Collection>::kType, field); };
  type.set = [](void* field, const Value& value) { SetCollection(Described<Collection>::kType, field, value); };
  return type;
}

template <class T>
constexpr FieldType Describe(Array<T>* /*tag*/) {
  FieldType type = CollectionType<Array<T>, T>(FieldKind::kList);
  type.item_at = [](const void* list, int index) -> const void* { return &FieldAt<Array<T>>(list)[index]; };
  type.append = [](void* list) -> void* { return &FieldAt<Array<T>>(list).emplace_back(); };
  return type;
}

template <class K, class V>
constexpr FieldType Describe(OrderedMap<K, V>* /*tag*/) {
  using Map = OrderedMap<K, V>;
  FieldType type = CollectionType<Map, V>(FieldKind::kMap);
  type.key = &Described<K>::kType;
  type.item_at = [](const void* map, int index) -> const void* { return &FieldAt<Map>(map).ValueAt(index); };
  type.key_at = [](const void* map, int index) -> const void* { return &FieldAt<Map>(map).KeyAt(index); };
  type.find_or_add = [](void* map, const Value& key) -> void* { return &FieldAt<Map>(map).GetOrAdd(key.To<K>()); };
  return type;
}

template <class Collection>
constexpr FieldType Describe(Shared<Collection>* /*tag*/) {
  using Handle = Shared<Collection>;
  FieldType type = Describe(static_cast<Collection*>(nullptr));
  const FieldType handle = PlainType<Handle>(type.kind);
  type.presence = Presence::kOptional;
  type.reset = handle.reset;
  type.copy = handle.copy;
  type.peek = [](const void* field) -> const void* {
    return FieldAt<Handle>(field) ? &*FieldAt<Handle>(field) : nullptr;
  };
  type.emplace = [](void* field) -> void* { return &*(FieldAt<Handle>(field) = Handle::Make()); };
  type.get = [](const void* field) {
    if constexpr (std::is_convertible_v<Handle, Value>) return Value(FieldAt<Handle>(field));
    else return GetCollection(Described<Handle>::kType, field);
  };
  type.set = [](void* field, const Value& value) {
    if constexpr (std::is_same_v<Handle, ValueList>) {
      if (value.IsList()) return void(FieldAt<Handle>(field) = value.AsList());
    } else if constexpr (std::is_same_v<Handle, ValueTable>) {
      if (value.IsTable()) return void(FieldAt<Handle>(field) = value.AsTable());
    }
    SetCollection(Described<Handle>::kType, field, value);
  };
  return type;
}

template <class T>
constinit const FieldType Described<T>::kType = Describe(static_cast<T*>(nullptr));

}  // namespace detail

/// Equal types have the same description, so addresses can be compared.
template <class T>
constexpr const FieldType& FieldTypeOf() {
  return detail::Described<T>::kType;
}

}  // namespace dravik
