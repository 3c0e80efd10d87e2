// Texts and table cells.

#include "util/convert/convert_utils.h"

#include "data/text/lua_parse2.h"
#include "util/text/string_utils.h"

namespace dravik::ConvertUtils {
namespace {

constexpr int kUidBits = 36;

bool IsNumberOrText(const FieldType& type) { return type.kind <= FieldKind::kText; }

void SetScalarCell(std::string_view cell, const FieldType& type, void* field) {
  if (cell.empty()) {
    type.emplace(field);
  } else if (&type == &FieldTypeOf<int32_t>()) {
    // Nearly all cells are of these two types, which need no `Value` in between.
    *static_cast<int32_t*>(field) = Parse<int32_t>(cell);
  } else if (&type == &FieldTypeOf<std::string>()) {
    *static_cast<std::string*>(field) = cell;
  } else if (type.kind == FieldKind::kFloat || type.kind == FieldKind::kDouble) {
    type.set(field, Replace(cell, ",", ""));
  } else {
    type.set(field, cell);
  }
}

/// From {1,2,3}, {"a","b"} or a,b. Only within braces do quotes mean anything.
void SetArrayCell(std::string_view cell, const FieldType& type, void* field) {
  const bool braced = Contains(cell, "{");
  const std::string text = braced ? Replace(Replace(cell, "{", ""), "}", "") : std::string(cell);
  Array<std::string> pieces = StringUtils::ParseStringArr(text, ',');
  if (braced) StringUtils3::RemoveQuote(pieces);
  void* list = type.emplace(field);
  try {
    for (const std::string& piece : pieces) type.element->set(type.append(list), piece);
  } catch (const Error&) {
    type.reset(field);
    throw;
  }
}

}  // namespace

float ToFloat(std::string_view str, std::string_view format) { return ToFloat(ToText(Parse<float>(str), format)); }

float ToFloatNoFourFive(float source_value, int32_t num) {
  const auto scale = static_cast<float>(std::pow(10.0, std::max(num, 0)));
  return std::floor(source_value * scale) / scale;
}

void splitGuid(int64_t guid, int32_t& aid, int64_t& uid) {
  aid = static_cast<int32_t>(guid >> kUidBits);
  uid = guid & ((int64_t{1} << kUidBits) - 1);
}

const ValueList& s_array_list() {
  static const auto list = ValueList::Make();
  return list;
}

const ValueTable& s_hashtable() {
  static const auto table = ValueTable::Make();
  return table;
}

void ChangeType4Csv(std::string_view value, const FieldType& type, void* field) {
  if (IsNumberOrText(type)) {
    SetScalarCell(value, type, field);
  } else if (&type == &FieldTypeOf<ValueList>()) {
    type.set(field, value.empty() ? s_array_list() : LuaParse2::ParseString(value).AsList());
  } else if (&type == &FieldTypeOf<ValueTable>()) {
    type.set(field, value.empty() ? s_hashtable() : LuaParse2::ParseString(value).AsTable());
  } else if (type.kind == FieldKind::kList && IsNumberOrText(*type.element)) {
    SetArrayCell(value, type, field);
  } else {
    throw UsageError(Format("ChangeType4Csv not supported! type:{0}, value:{1}", type.name, value));
  }
}

}  // namespace dravik::ConvertUtils
