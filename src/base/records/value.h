#pragma once

#include <string>
#include <variant>

#include "base/collections/shared.h"

namespace dravik {

class Value;
using ValueList = SharedArray<Value>;
using ValueTable = SharedMap<std::string, Value>;

/// The one untyped value: what JSON, table cells and widget data hold. Copies share lists, tables and objects.
class Value {
 public:
  enum class Kind { kNone, kBool, kInt32, kInt64, kFloat, kDouble, kText, kList, kTable, kObject };

  Value() = default;
  Value(std::nullptr_t) {}
  // These and the setters below are out of line: each use of the variant's own costs the file that makes it a
  // tenth of a second or more to compile.
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();
  /// Integers that may not fit 32 signed bits become int64; enumerators become their number.
  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  Value(T number) {
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
      SetNumber(number);
    } else if constexpr (sizeof(T) < sizeof(int32_t) || std::is_same_v<T, int32_t> || std::is_enum_v<T>) {
      SetNumber(static_cast<int32_t>(number));
    } else {
      SetNumber(static_cast<int64_t>(number));
    }
  }
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  // An absent list, table, object or field gives none.
  Value(ValueList list);
  Value(ValueTable table);
  template <class T>
  Value(const Ref<T>& ref) : Value(ref.object()) {}
  template <class T>
  Value(const Weak<T>& weak) : Value(weak.object()) {}
  template <std::derived_from<Object> T>
  Value(T* object) {
    if (object) SetObject(object);
  }
  template <class T>
  Value(const Optional<T>& field) : Value(field.has_value() ? Value(*field) : Value()) {}
  template <class T>
    requires(!kIsHandle<T>)
  Value(const Required<T>& field) : Value(field.has_value() ? Value(*field) : Value()) {}

  static Value ListOf(std::initializer_list<Value> items);
  static Value TableOf(std::initializer_list<std::pair<std::string, Value>> entries);

  Kind GetKind() const { return static_cast<Kind>(_data.index()); }
  bool IsNone() const { return GetKind() == Kind::kNone; }
  bool IsBool() const { return GetKind() == Kind::kBool; }
  bool IsInteger() const { return GetKind() == Kind::kInt32 || GetKind() == Kind::kInt64; }
  bool IsNumber() const { return GetKind() >= Kind::kInt32 && GetKind() <= Kind::kDouble; }
  bool IsText() const { return GetKind() == Kind::kText; }
  bool IsList() const { return GetKind() == Kind::kList; }
  bool IsTable() const { return GetKind() == Kind::kTable; }
  bool IsObject() const { return GetKind() == Kind::kObject; }

  /// The standard conversion to a number, bool, enumeration or `std::string`. Fractions round half to even,
  /// texts are parsed, none gives zero or "". Throws `OverflowError`, `FormatError` or `CastError`.
  template <class T>
  T To() const {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(To<std::underlying_type_t<T>>());
    } else if constexpr (std::is_same_v<T, std::string>) {
      return ToString();
    } else {
      return ToNumber<T>();
    }
  }
  /// Any value as text; "" for none.
  std::string ToString() const;

  /// Throws `CastError` unless the value is text.
  const std::string& Text() const;
  // These three give null when the value is of another kind or class.
  ValueList AsList() const;
  ValueTable AsTable() const;
  template <class T>
  Ref<T> As() const {
    return dynamic_cast<T*>(GetObject());
  }
  template <class T>
  bool Is() const {
    return dynamic_cast<T*>(GetObject()) != nullptr;
  }
  /// Like `As`, but anything other than none or a `T` throws `CastError`.
  template <class T>
  Ref<T> Cast() const {
    if (!IsNone() && !Is<T>()) ThrowBadCast(KindName(), TypeNameOf<T>());
    return As<T>();
  }

  /// The table's entry, or none when the key is missing. Throws `CastError` unless the value is a table.
  Value operator[](std::string_view key) const;
  /// The list's item. Throws `CastError` unless the value is a list, and `RangeError` for a bad index.
  Value operator[](int index) const;

  /// "int32", "list" and so on, or the object's class.
  std::string_view KindName() const;

  /// Equal kind and content; lists, tables and objects compare by identity.
  bool operator==(const Value& other) const;

 private:
  template <class T>
  T ToNumber() const;
  Object* GetObject() const;
  void SetNumber(bool number);
  void SetNumber(int32_t number);
  void SetNumber(int64_t number);
  void SetNumber(float number);
  void SetNumber(double number);
  void SetObject(Object* object);

  std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, ValueList, ValueTable, Ref<Object>>
      _data;
};

}  // namespace dravik
