/*
 * Turns an enumerator list, given as source text, into lookup tables from name to value and from
 * value to name. The constructor fills them once, reading from left to right; the lookups only
 * search them.
 */
#include "base/text/enum.h"

#include "base/text/format.h"
#include "base/text/text.h"

namespace dravik {
namespace {

int32_t ReadLiteral(std::string_view literal) {
  const std::string digits = Replace(Replace(literal, "'", ""), " ", "");
  char* end = nullptr;
  // Base 0 accepts decimal, 0x and octal forms; the cast below keeps the low 32 bits, so
  // 0xFFFFFFFF becomes -1.
  const int64_t value = std::strtoll(digits.c_str(), &end, 0);
  if (*end != '\0') throw UsageError(Format("the enumerator value {0} is not an integer literal", literal));
  return static_cast<int32_t>(value);
}

}  // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration) : _name(name) {
  // The value that the next enumerator gets without an initializer: "A = 1, B, C = A" gives 1, 2
  // and 1.
  int32_t value = 0;
  while (!Trim(declaration).empty()) {
    const std::string_view enumerator = declaration.substr(0, declaration.find(','));
    declaration.remove_prefix(std::min(enumerator.size() + 1, declaration.size()));

    const size_t equals = enumerator.find('=');
    if (equals != enumerator.npos) {
      const std::string_view initializer = Trim(enumerator.substr(equals + 1));
      const Optional<int32_t> earlier = ValueOf(initializer);
      value = earlier ? *earlier : ReadLiteral(initializer);
    }
    const std::string_view member = Trim(enumerator.substr(0, equals));
    _members.push_back({member, value});
    // `emplace` keeps the first entry, so a later alias does not rename the value.
    _name_by_value.emplace(value, member);
    _value_by_name.emplace(member, value++);
  }
}

std::string EnumInfo::NameOf(int32_t value) const {
  const auto entry = _name_by_value.find(value);
  return entry == _name_by_value.end() ? std::to_string(value) : std::string(entry->second);
}

Optional<int32_t> EnumInfo::ValueOf(std::string_view name) const {
  const auto entry = _value_by_name.find(name);
  if (entry == _value_by_name.end()) return std::nullopt;
  return entry->second;
}

}  // namespace dravik
