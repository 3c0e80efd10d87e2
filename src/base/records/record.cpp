/*
 * Builds the field table of a record class and answers lookups on it. The constructor copies the
 * base's fields before adding its own, so the base must be complete first and a field lookup needs
 * no walk up the chain; only IsA follows the base pointers.
 */
#include "base/records/record.h"

namespace dravik {

RecordType::RecordType(std::string_view qualified_name, const RecordType* base, Factory factory,
                       std::span<const FieldInfo> own_fields)
    : _qualified_name(qualified_name), _base(base), _factory(factory) {
  if (base) _fields = base->_fields;
  for (FieldInfo field : own_fields) {
    if (field.name.ends_with('_')) field.name.remove_suffix(1);
    _fields.push_back(field);
  }
}

std::string_view RecordType::Namespace() const {
  constexpr std::string_view kRoot = "dravik::";
  // "dravik::PackFight::MatchUnit" is cut to "dravik::PackFight::", then trimmed to "PackFight";
  // "dravik::Unit" ends up empty.
  std::string_view scope = _qualified_name.substr(0, _qualified_name.size() - Name().size());
  if (scope.starts_with(kRoot)) scope.remove_prefix(kRoot.size());
  if (scope.ends_with("::")) scope.remove_suffix(2);
  return scope;
}

bool RecordType::IsA(const RecordType& other) const { return this == &other || (_base && _base->IsA(other)); }

const FieldInfo* RecordType::FindField(std::string_view name) const {
  // The first match wins, so a base's field comes before a derived one of the same name.
  const auto field = std::ranges::find(_fields, name, &FieldInfo::name);
  return field == _fields.end() ? nullptr : &*field;
}

Ref<Record> RecordType::Create() const {
  if (!_factory) throw UsageError(Format("{0} has no default constructor", Name()));
  return _factory();
}

const RecordType& Record::EmptyType() {
  static const RecordType type("Record", nullptr, nullptr, {});
  return type;
}

}  // namespace dravik
