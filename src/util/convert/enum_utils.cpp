/*
 * Reads and lists enumerations through their EnumInfo, so one body serves different types, and the
 * Parse template puts its default where the result is absent.
 */
#include "util/convert/enum_utils.h"

#include "core/log/log.h"

namespace dravik::EnumUtils {

Optional<int32_t> ParseValue(const EnumInfo& info, std::string_view str) {
  if (str.empty()) return std::nullopt;
  // A number is taken as it is, whether or not a member has that value.
  if (const Optional<int32_t> number = TryParse<int32_t>(str)) return number;
  int32_t combined = 0;
  for (const std::string& name : Split(str, ',')) {
    const int index =
        info.Members().FindIndex([&](const auto& member) { return EqualsIgnoreCase(member.name, Trim(name)); });
    if (index < 0) {
      Log::LogError("Enum.Parse failed! type:{0}, str:{1}, err:{2}", info.Name(), str,
                    Format("no member \"{0}\"", name));
      return std::nullopt;
    }
    // With A = 1 and B = 4, "a, b" gives 5. One unknown name discards the whole text.
    combined |= info.Members()[index].value;
  }
  return combined;
}

void GetNameAndValues(const EnumInfo& info, Array<std::string>& names, Array<int32_t>& values) {
  // Sorts a copy, since the description's own order must stay.
  Array<EnumInfo::Member> members = info.Members();
  members.Sort([](const auto& a, const auto& b) { return a.value < b.value; });
  names.clear();
  values.clear();
  for (const EnumInfo::Member& member : members) {
    names.emplace_back(member.name);
    values.push_back(member.value);
  }
}

}  // namespace dravik::EnumUtils
