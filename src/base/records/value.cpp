/*
 * Converts, prints and compares the untyped value, whose whole state is one variant. The index of
 * the alternative held is also the value's kind, so the variant's order, the Kind enumeration and
 * the names in KindName must change together. Conversions visit the variant: numbers get a range
 * check, texts are parsed and none gives zero. ToString and NestedText call each other to print
 * lists and tables down to a fixed depth.
 */
#include "base/records/value.h"

namespace dravik {
namespace {

/// Lists and tables can hold themselves.
constexpr int kMaxTextDepth = 16;

template <class To, class From>
To ConvertNumber(From number) {
  if constexpr (std::is_same_v<To, bool>) {
    // Bool comes first and without rounding: 0.4 gives true, though it would round to 0.
    return number != 0;
  } else if constexpr (std::is_floating_point_v<To> || std::is_same_v<From, bool>) {
    // Precision may be lost here without an exception: the int64 16777217 becomes 16777216 as a
    // float.
    return static_cast<To>(number);
  } else {
    if constexpr (std::is_integral_v<From>) {
      // Compares by value across signedness, so -1 does not pass as a large unsigned number.
      if (std::in_range<To>(number)) return static_cast<To>(number);
    } else {
      const double whole = RoundHalfEven<double>(number);
      // The digits leave out the sign bit, so int32_t gives 2147483648.0, a power of two that a
      // double holds exactly, unlike the largest int64_t. The check comes after rounding: for
      // int32_t 2147483647.5 becomes 2147483648 and throws, while for uint8_t -0.5 becomes zero
      // and passes. NaN fails both comparisons and throws too.
      const double end = std::ldexp(1.0, std::numeric_limits<To>::digits);
      if (whole >= (std::is_signed_v<To> ? -end : 0) && whole < end) return static_cast<To>(whole);
    }
    throw OverflowError(Format("{0} does not fit {1}", number, TypeNameOf<To>()));
  }
}

std::string NestedText(const Value& value, int depth) {
  if (!value.IsList() && !value.IsTable()) return value.ToString();
  // Depths 0 to 15 print their items, so a list that holds only itself ends after sixteen opening
  // braces. Plain values were handled above and still print at depth 16.
  if (depth == kMaxTextDepth) return "...";
  Array<std::string> items;
  // A value is a list or a table, so at most one of these loops adds items. A list of 1 and a
  // table with a = 2 gives "{1,{a=2}}".
  for (const Value& item : value.AsList()) items.push_back(NestedText(item, depth + 1));
  for (const auto& [key, item] : value.AsTable()) items.push_back(key + "=" + NestedText(item, depth + 1));
  return "{" + Join(items, ",") + "}";
}

}  // namespace

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(const char* text) : _data(std::string(text)) {}

void Value::SetNumber(bool number) { _data = number; }
void Value::SetNumber(int32_t number) { _data = number; }
void Value::SetNumber(int64_t number) { _data = number; }
void Value::SetNumber(float number) { _data = number; }
void Value::SetNumber(double number) { _data = number; }
void Value::SetObject(Object* object) { _data = Ref<Object>(object); }

Value::Value(ValueList list) {
  // The moves' noexcept above is the variant's own.
  static_assert(std::is_nothrow_move_constructible_v<decltype(_data)> &&
                std::is_nothrow_move_assignable_v<decltype(_data)>);
  // An absent handle leaves the variant at none, so IsList does not hold for a value built from a
  // null list.
  if (list) _data = std::move(list);
}

Value::Value(ValueTable table) {
  if (table) _data = std::move(table);
}

Value Value::ListOf(std::initializer_list<Value> items) { return ValueList(Array<Value>(items)); }

Value Value::TableOf(std::initializer_list<std::pair<std::string, Value>> entries) {
  return ValueTable(OrderedMap<std::string, Value>(entries));
}

template <class T>
T Value::ToNumber() const {
  return std::visit([&]<class Held>(const Held& held) -> T {
    if constexpr (std::is_same_v<Held, std::monostate>) {
      return T{};
    } else if constexpr (std::is_arithmetic_v<Held>) {
      return ConvertNumber<T>(held);
    } else if constexpr (std::is_same_v<Held, std::string>) {
      return Parse<T>(held);
    } else {
      ThrowBadCast(KindName(), TypeNameOf<T>());
    }
  }, _data);
}

// The template's body is visible only here, so each type that To passes on needs a line, including
// the underlying types of enumerations; a missing one fails at link time.
template bool Value::ToNumber() const;
template int8_t Value::ToNumber() const;
template int16_t Value::ToNumber() const;
template int32_t Value::ToNumber() const;
template int64_t Value::ToNumber() const;
template uint8_t Value::ToNumber() const;
template uint16_t Value::ToNumber() const;
template uint32_t Value::ToNumber() const;
template uint64_t Value::ToNumber() const;
template float Value::ToNumber() const;
template double Value::ToNumber() const;

std::string Value::ToString() const {
  return std::visit([&]<class Held>(const Held& held) -> std::string {
    if constexpr (std::is_same_v<Held, std::monostate>) {
      return {};
    } else if constexpr (std::is_same_v<Held, ValueList> || std::is_same_v<Held, ValueTable>) {
      // NestedText sends only plain values back to ToString, so the two cannot call each other
      // endlessly.
      return NestedText(*this, 0);
    } else {
      return ToText(held);
    }
  }, _data);
}

const std::string& Value::Text() const {
  // Checked before std::get, which would throw std::bad_variant_access instead of CastError. The
  // reference returned is into this value and ends when the value is changed or destroyed.
  if (!IsText()) ThrowBadCast(KindName(), "text");
  return std::get<std::string>(_data);
}

ValueList Value::AsList() const { return IsList() ? std::get<ValueList>(_data) : nullptr; }

ValueTable Value::AsTable() const { return IsTable() ? std::get<ValueTable>(_data) : nullptr; }

Object* Value::GetObject() const { return IsObject() ? std::get<Ref<Object>>(_data).get() : nullptr; }

Value Value::operator[](std::string_view key) const {
  if (!IsTable()) ThrowBadCast(KindName(), "table");
  return std::get<ValueTable>(_data)->Get(key);
}

Value Value::operator[](int index) const {
  if (!IsList()) ThrowBadCast(KindName(), "list");
  return std::get<ValueList>(_data)[index];
}

std::string_view Value::KindName() const {
  // These are indexes 0 to 8 of the variant, in its order; an object, index 9, gives its class
  // name below.
  static constexpr std::array kNames{"none", "bool", "int32", "int64", "float", "double", "text", "list", "table"};
  if (!IsObject()) return kNames[_data.index()];
  // A value moved from keeps its kind, but no longer its object.
  const Object* object = GetObject();
  return object ? object->TypeName() : kNames[0];
}

// The variant compares the index first, so an int32 1 and an int64 1 are unequal.
bool Value::operator==(const Value& other) const { return _data == other._data; }

}  // namespace dravik
