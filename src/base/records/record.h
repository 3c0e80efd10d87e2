#pragma once

#include <cstddef>

#include "base/records/field_type.h"

namespace dravik {

/// One entry of a field table.
struct FieldInfo {
  std::string_view name;
  int32_t id;  ///< The number on the wire, or 0.
  int32_t offset;
  const FieldType* type;

  // The record must be of the class whose table holds this entry, or derived from it.
  void* In(Record& record) const { return reinterpret_cast<char*>(&record) + offset; }
  const void* In(const Record& record) const { return reinterpret_cast<const char*>(&record) + offset; }
  bool IsPresent(const Record& record) const { return type->peek(In(record)) != nullptr; }
  Value Get(const Record& record) const { return type->get(In(record)); }
  void Set(Record& record, const Value& value) const { type->set(In(record), value); }
};

/// The field table of one record class: the base class's fields, then its own in declaration order.
class RecordType {
 public:
  using Factory = Ref<Record> (*)();

  RecordType(std::string_view qualified_name, const RecordType* base, Factory factory,
             std::span<const FieldInfo> own_fields);

  std::string_view Name() const { return WithoutNamespaces(_qualified_name); }
  /// The enclosing namespaces below `dravik`, such as "PackFight"; empty if there are none.
  std::string_view Namespace() const;
  const RecordType* Base() const { return _base; }
  bool IsA(const RecordType& other) const;
  std::span<const FieldInfo> Fields() const { return _fields; }
  /// Null when there is no field of exactly this name.
  const FieldInfo* FindField(std::string_view name) const;
  /// Throws `UsageError` for a class without a default constructor.
  Ref<Record> Create() const;

 private:
  std::string_view _qualified_name;
  const RecordType* _base;
  Factory _factory;
  std::vector<FieldInfo> _fields;
};

/// An object with a field table, which the codec, the table loader, JSON filling, copying by name, the Lua
/// bridge and the bundles interpret. Fields are public, and ordinary members and methods may stand among them.
///
///     struct HeroBase : Record {
///       RECORD(HeroBase);
///       MEMBER(int32_t, id);
///       MEMBER(float, scale, 1);  // With a default.
///       MEMBER(bool, default_);   // Named "default": a trailing underscore is dropped.
///     };
class Record : public Object {
 public:
  /// The table of the nearest class that declares one.
  const RecordType& Type() const { return _type(); }

  /// Lets `RECORD` set the table as each class of the object is constructed.
  struct TypeStamp {
    template <class T>
    explicit TypeStamp(T* record) {
      static_cast<Record*>(record)->_type = RecordTypeOf<T>;
    }
  };

 private:
  static const RecordType& EmptyType();

  const RecordType& (*_type)() = EmptyType;
};

/// Opens the field table of a class derived from `Record`. A class that inherits fields names its base too:
/// `RECORD(Derived, Base)`. The name must be the enclosing class's own, so that a copied record cannot keep the
/// name, and with it the table, of the one it was copied from.
#define RECORD(Name, ...)                                                                           \
  using RecordSelf = Name;                                                                          \
  using RecordBase = ::dravik::detail::BaseRecordOf<__VA_ARGS__>;                                   \
  enum : int { kFieldCounterStart = __COUNTER__ };                                                  \
  static void DescribeField();                                                                      \
  void CheckRecordName() const {                                                                    \
    static_assert(std::is_same_v<Name, std::remove_cvref_t<decltype(*this)>>,                       \
                  "RECORD and MESSAGE name the class they stand in: this one names another class"); \
  }                                                                                                 \
  [[no_unique_address]] ::dravik::detail::StampOf<Name> record_type_stamp { this }

/// A field that tables and JSON fill by name, with an optional default.
#define MEMBER(Type, name, ...) DRAVIK_DECLARE_FIELD(0, Type, name, __VA_ARGS__)

/// A field with its number on the wire: `Required<T>` or `Optional<T>` for a number, text or `Bytes`, `Ref<T>` or
/// `Required<Ref<T>>` for a nested record, `Repeated<T>` or `IntHash<T>`.
#define FIELD(id, Type, name) DRAVIK_DECLARE_FIELD(id, Type, name)

// A template, so that only the files that use a record's table pay for compiling it.
#define DRAVIK_DECLARE_FIELD(id, Type, name, ...)                                       \
  template <class T>                                                                    \
  static constexpr ::dravik::FieldInfo DescribeField(                                   \
      T*, ::dravik::detail::FieldIndex<__COUNTER__ - kFieldCounterStart - 1>) {         \
    return {#name, id, offsetof(T, name), &::dravik::FieldTypeOf<decltype(T::name)>()}; \
  }                                                                                     \
  Type name { __VA_ARGS__ }

namespace detail {

template <class T>
using ItemOf = std::conditional_t<std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Bytes>,
                                  T, Ref<T>>;

template <int kIndex>
struct FieldIndex {};

template <class Base = void>
struct BaseRecordOf {
  using Type = Base;
};

/// A type of its own for each class, so the empty members of a class and its base can share an address.
template <class T>
struct StampOf : Record::TypeStamp {
  using TypeStamp::TypeStamp;
};

template <class T, int kCount = 0>
constexpr int CountFields() {
  if constexpr (requires { T::DescribeField(static_cast<T*>(nullptr), FieldIndex<kCount>()); }) {
    return CountFields<T, kCount + 1>();
  } else {
    return kCount;
  }
}

/// The class whose table a base has, or void.
template <class Base>
struct TableOf {
  using Type = void;
};
template <class Base>
  requires requires { typename Base::RecordSelf; }
struct TableOf<Base> {
  using Type = typename Base::RecordSelf;
};
template <class T>
using TableBaseOf = typename TableOf<typename T::RecordBase::Type>::Type;

template <class T>
constexpr int CountAllFields() {
  using Base = TableBaseOf<T>;
  if constexpr (std::is_void_v<Base>) {
    return CountFields<T>();
  } else {
    return CountAllFields<Base>() + CountFields<T>();
  }
}

/// The wire numbers of the fields of `T` and of its bases, 0 for a field that does not travel.
template <class T>
constexpr std::array<int32_t, CountAllFields<T>()> FieldNumbers() {
  std::array<int32_t, CountAllFields<T>()> numbers{};
  size_t next = 0;
  using Base = TableBaseOf<T>;
  if constexpr (!std::is_void_v<Base>) {
    for (const int32_t number : FieldNumbers<Base>()) numbers[next++] = number;
  }
  [&]<int... kIndex>(std::integer_sequence<int, kIndex...>) {
    ((numbers[next++] = T::DescribeField(static_cast<T*>(nullptr), FieldIndex<kIndex>()).id), ...);
  }(std::make_integer_sequence<int, CountFields<T>()>());
  return numbers;
}

template <class T>
constexpr bool RepeatsFieldNumber() {
  constexpr auto numbers = FieldNumbers<T>();
  for (size_t i = 0; i < numbers.size(); ++i) {
    for (size_t j = i + 1; j < numbers.size(); ++j) {
      if (numbers[i] != 0 && numbers[i] == numbers[j]) return true;
    }
  }
  return false;
}

template <class T, int... kIndex>
const RecordType* NewRecordType(std::integer_sequence<int, kIndex...> /*indices*/) {
  static_assert(!RepeatsFieldNumber<T>(), "Two fields of this record, or of it and its base, have one number");
  std::array<FieldInfo, sizeof...(kIndex)> fields{T::DescribeField(static_cast<T*>(nullptr), FieldIndex<kIndex>())...};
  // Offsets count from the `Record` within the object, which another base class may precede.
  alignas(T) char storage[sizeof(T)];
  const auto record_offset = reinterpret_cast<char*>(static_cast<Record*>(reinterpret_cast<T*>(storage))) - storage;
  for (FieldInfo& field : fields) field.offset -= static_cast<int32_t>(record_offset);

  using Base = typename T::RecordBase::Type;
  const RecordType* base = nullptr;
  if constexpr (!std::is_void_v<Base>) base = &RecordTypeOf<Base>();
  RecordType::Factory factory = nullptr;
  if constexpr (std::is_default_constructible_v<T>) factory = []() -> Ref<Record> { return New<T>(); };
  return new RecordType(QualifiedTypeName<T>(), base, factory, fields);
}

}  // namespace detail

/// A list field of numbers, texts or records; absent until it is given one.
template <class T>
using Repeated = SharedArray<detail::ItemOf<T>>;
/// A map field with integer keys; absent until it is given one.
template <class T>
using IntHash = SharedMap<int32_t, detail::ItemOf<T>>;

/// The table of `T`; a class without `RECORD` has the fields of the nearest base with one.
template <class T>
const RecordType& RecordTypeOf() {
  if constexpr (!requires { typename T::RecordSelf; }) {
    return Record().Type();
  } else if constexpr (!std::is_same_v<typename T::RecordSelf, T>) {
    return RecordTypeOf<typename T::RecordSelf>();
  } else {
    static const RecordType* const type =
        detail::NewRecordType<T>(std::make_integer_sequence<int, detail::CountFields<T>()>());
    return *type;
  }
}

}  // namespace dravik
