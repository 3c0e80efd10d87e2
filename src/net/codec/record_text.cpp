/*
 * Walks a record's description and builds one line of log text from the fields that hold a value.
 * Single values and collections take separate paths, but each element of a collection ends in the
 * same value formatting, and a nested record starts the walk again with its own description, so
 * the braces nest as the records do.
 */
#include "net/codec/record_text.h"

#include "net/codec/field_values.h"

namespace dravik {
namespace {

std::string ValueText(const CPBFieldInfo& field, const void* payload, std::string_view blob_text) {
  const auto value_text = [&]<class Wire>(Wire) -> std::string {
    using T = typename Wire::Held;
    // The cast is sound only while `iDataType` matches the type the payload points to, as nothing
    // here checks it.
    const T& value = *static_cast<const T*>(payload);
    if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, std::string>) return Format("'{0}'", value);
    else if constexpr (std::is_same_v<T, Bytes>) return Format("'{0}'", blob_text);
    else return ToText(value);
  };
  return detail::VisitWireType(field.iDataType, value_text, [&] {
    return RecordText(*field.pMsgInfoRef, *static_cast<const Record*>(payload), blob_text);
  });
}

std::string CollectionText(const CPBFieldInfo& field, const void* collection, std::string_view blob_text) {
  const FieldType& type = *field.member.type;
  Array<std::string> items;
  for (int i = 0; i < type.count(collection); ++i) {
    // An int hash entry 7 holding 100 gives "[7]=100", while a list item gets no prefix.
    const std::string key = field.bIsIntHash ? Format("[{0}]=", type.key->get(type.key_at(collection, i))) : "";
    items.push_back(key + ValueText(field, type.element->peek(type.item_at(collection, i)), blob_text));
  }
  return "{" + Join(items, ",") + "}";
}

}  // namespace

std::string RecordText(const CPBMessageInfo& description, const Record& record, std::string_view blob_text) {
  Array<std::string> fields;
  for (const CPBFieldInfo& field : description.Fields()) {
    const void* payload = field.member.type->peek(field.member.In(record));
    // An absent field leaves no trace, not even its name.
    if (!payload) continue;
    const auto text_of = field.bRepeat || field.bIsIntHash ? CollectionText : ValueText;
    fields.push_back(Format("{0}={1}", field.strFldName, text_of(field, payload, blob_text)));
  }
  return "{" + Join(fields, ",") + "}";
}

}  // namespace dravik
