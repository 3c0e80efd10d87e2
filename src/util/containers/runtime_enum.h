#pragma once

#include "base/base.h"

namespace dravik {

/// The base of an enumeration `T` whose members are registered at run time: `Init`, then `Add` for each.
template <class T>
class RuntimeEnum : public Object {
 public:
  int32_t value() const { return _value; }
  const std::string& name() const { return _name; }
  int32_t Compare(const T& other) const { return _value - other.value(); }
  std::string ToString() const override { return _name; }

  /// The values of a compact enumeration lie from 0 up to `count`.
  static void Init(int count, bool is_compact) {
    _table = {.is_compact = is_compact, .values = Array<int32_t>(count), .names = Array<std::string>(count)};
  }

  /// One member too many, a value out of range, and a name or value that is taken all throw.
  static Ref<T> Add(int32_t value, std::string_view name) {
    const int index = _table.by_name.size();
    CheckIndex(index);
    if (_table.is_compact) CheckIndex(value);
    if (Contains(name)) throw KeyError(Format("name {0} is already there", name));
    const Ref<T> member = New<T>();
    _table.by_value.Add(value, member);
    _table.by_name.Add(name, member);
    member->_value = _table.values[index] = value;
    member->_name = _table.names[index] = name;
    return member;
  }

  /// An unknown value throws, but a gap in a compact enumeration gives null.
  static Ref<T> Parse(int32_t value) {
    if (!_table.is_compact) return _table.by_value[value];
    CheckIndex(value);
    return _table.by_value.Get(value);
  }

  /// Looks up the name in lower case. "" and "0" mean no member, and are no error.
  static Ref<T> TryParse(std::string_view name, bool raise_error) {
    LastError.clear();
    if (name.empty() || name == "0") return nullptr;
    const Ref<T> member = Find(ToLower(name));
    if (!member && raise_error) {
      LastError = Format("TryParse, failed!  type:{0}, name:{1}", TypeNameOf<T>(), name);
      HostLog::Error(LastError);
    }
    return member;
  }

  // By the exact name.
  static Ref<T> Find(std::string_view name) { return _table.by_name.Get(name); }
  static bool Contains(std::string_view name) { return _table.by_name.Contains(name); }

  // In the order of registration, with all `count` slots.
  static const Array<int32_t>& Values() { return _table.values; }
  static const Array<std::string>& Names() { return _table.names; }

  /// Sets each variable to the member of its name.
  static void FixMembers(const Array<std::pair<std::string, Ref<T>*>>& fields) {
    for (const auto& [name, field] : fields) {
      if (const Ref<T> member = TryParse(name, true)) {
        *field = member;
      } else {
        HostLog::Error(Format("FixMembers, cant parse! type:{0}, field:{1}", TypeNameOf<T>(), name));
      }
    }
  }

  inline static std::string LastError;

 private:
  struct Table {
    bool is_compact;
    Array<int32_t> values;
    Array<std::string> names;
    OrderedMap<int32_t, Ref<T>> by_value;
    OrderedMap<std::string, Ref<T>> by_name;
  };

  static void CheckIndex(int index) {
    if (!_table.values.HasIndex(index)) ThrowBadIndex(index, _table.values.size());
  }

  inline static Table _table{};

  int32_t _value = 0;
  std::string _name;
};

}  // namespace dravik
