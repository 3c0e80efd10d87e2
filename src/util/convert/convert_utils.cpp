// Texts and table cells.

#include "util/convert/convert_utils.h"

#include <charconv>

#include "data/text/lua_parse2.h"

namespace dravik::ConvertUtils {
namespace {

// The low 36 bits of a guid hold the uid, and the bits above them the aid.
constexpr int kUidBits = 36;

// Relies on the order of the FieldKind enumerators: a kind inserted before kText would be sent to
// SetScalarCell.
bool IsNumberOrText(const FieldType& type) { return type.kind <= FieldKind::kText; }

/// Nearly every cell is a bare int32 or a text, which need no `Value` in between.
void SetFromText(std::string_view text, const FieldType& type, void* field) {
  if (&type == &FieldTypeOf<int32_t>()) {
    int32_t number = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text. For "12 " the scan stops one character early, and "+5"
    // fails at once, so both go on to Parse, which has the last word.
    const bool is_bare = problem == std::errc() && end == text.data() + text.size();
    *static_cast<int32_t*>(field) = is_bare ? number : Parse<int32_t>(text);
  } else if (&type == &FieldTypeOf<std::string>()) {
    *static_cast<std::string*>(field) = text;
  } else {
    type.set(field, text);
  }
}

void SetScalarCell(std::string_view cell, const FieldType& type, void* field) {
  if (cell.empty()) {
    type.emplace(field);
  } else if (type.kind == FieldKind::kFloat || type.kind == FieldKind::kDouble) {
    // A quoted float cell may group its thousands with commas, "1,000.5", as the standard parse of a number allows;
    // the point alone separates the decimals.
    type.set(field, Replace(cell, ",", ""));
  } else {
    SetFromText(cell, type, field);
  }
}

void AppendPieces(std::string_view text, bool unquote, const FieldType& type, void* list) {
  // The <= lets a trailing comma give a last, empty piece: for "a," the first round moves start to
  // 2, the size of the text, and one more round reads "". An empty text gives no piece.
  for (size_t start = 0; !text.empty() && start <= text.size();) {
    std::string_view piece = text.substr(start, text.find(',', start) - start);
    start += piece.size() + 1;
    if (unquote && piece.size() > 1 && piece.starts_with('"') && piece.ends_with('"')) {
      piece = piece.substr(1, piece.size() - 2);
    }
    SetFromText(piece, *type.element, type.append(list));
  }
}

/// From {1,2,3}, {"a","b"} or a,b. Only within braces do quotes mean anything. A bad piece leaves no half array.
void SetArrayCell(std::string_view cell, const FieldType& type, void* field) {
  const bool braced = Contains(cell, "{");
  std::string text(cell);
  if (braced) std::erase_if(text, [](char c) { return c == '{' || c == '}'; });
  try {
    AppendPieces(text, braced, type, type.emplace(field));
  } catch (const Error&) {
    type.reset(field);
    throw;
  }
}

}  // namespace

float ToFloat(std::string_view str, std::string_view format) { return ToFloat(ToText(Parse<float>(str), format)); }

float ToFloatNoFourFive(float source_value, int32_t num) {
  // A negative num counts as 0. With num 1, 1.29 becomes floor(12.9) / 10 = 1.2, and -1.21 becomes
  // floor(-12.1) / 10 = -1.3.
  const auto scale = static_cast<float>(std::pow(10.0, std::max(num, 0)));
  return std::floor(source_value * scale) / scale;
}

void splitGuid(int64_t guid, int32_t& aid, int64_t& uid) {
  // The shift leaves 28 significant bits, so the cast loses nothing. A guid of (5 << 36) + 7 gives
  // aid 5 and uid 7.
  aid = static_cast<int32_t>(guid >> kUidBits);
  uid = guid & ((int64_t{1} << kUidBits) - 1);
}

const ValueList& s_array_list() {
  // A local static is built once, even when several threads make the first call together.
  static const auto list = ValueList::Make();
  return list;
}

const ValueTable& s_hashtable() {
  static const auto table = ValueTable::Make();
  return table;
}

void ChangeType4Csv(std::string_view value, const FieldType& type, void* field) {
  // The untyped list and table are known by the address of their descriptor, the rest by kind. An
  // array passes only if its elements are numbers or texts, so a list of lists ends in the throw.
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
