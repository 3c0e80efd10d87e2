#pragma once

#include "data/json/token_reader.h"

/// Reads the relaxed JSON into anything that a field table can hold; one text at a time. A reference to an object
/// that is no record is an index into a table of objects. A first entry "__type__" names a record's class, among
/// those of `TypeUtils::RegisterType`.
namespace dravik::myjson::JsonDecoder {

/// The last `Decode` met a "__type__" that names no known class, and read that object as null.
inline bool has_lost_type = false;

/// Reads into the variable of type `type` at `field`. A failure is logged and resets the variable.
void Decode(std::string_view text, const FieldType& type, void* field, Array<Ref<Object>> objects);
template <class T>
T Decode(std::string_view text, Array<Ref<Object>> objects = {}) {
  T result{};
  Decode(text, FieldTypeOf<T>(), &result, std::move(objects));
  return result;
}
/// Fills the members that the text names. A failure is logged and thrown.
void Decode(std::string_view text, const Ref<Record>& target);
void SetObjects(Array<Ref<Object>> objects);

// Each of these starts at the current token and consumes what it reads.

/// An empty place resets the variable.
void ReadValue(TokenReader& reader, const FieldType& type, void* field);
/// Without a target, a record is made at the first entry, so {} gives null.
Ref<Record> ReadObject(TokenReader& reader, const RecordType& type, Ref<Record> target);
void ReadArray(TokenReader& reader, const FieldType& type, void* field);
void ReadDirectory(TokenReader& reader, const FieldType& type, void* field);
void SkipValue(TokenReader& reader);
/// Calls `read_item` at each place of an array.
void ReadItems(TokenReader& reader, const std::function<void()>& read_item);

/// An int32 if the text reads as one, else a float, else the text.
Value NumberOrText(const std::string& text);

}  // namespace dravik::myjson::JsonDecoder
