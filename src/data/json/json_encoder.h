#pragma once

#include "base/base.h"

namespace dravik::myjson {

/// Writes the text that `JsonDecoder` reads. What is absent is written as nothing at all, and with `ignore_default`
/// so are zeros, false and empty texts.
namespace JsonEncoder {

/// Writes the variable of type `type` at `field`. An object that is no record is written as its index in `objects`,
/// to which it is added first. Records that contain themselves throw `UsageError`.
std::string Write(const FieldType& type, const void* field, bool ignore_default, Array<Ref<Object>>& objects);

template <class T>
std::string Encode(const T& value, bool ignore_default, Array<Ref<Object>>& objects) {
  objects.clear();
  return Write(FieldTypeOf<T>(), &value, ignore_default, objects);
}
template <class T>
std::string Encode(const T& value, bool ignore_default) {
  Array<Ref<Object>> objects;
  return Encode(value, ignore_default, objects);
}

}  // namespace JsonEncoder

namespace JsonDumper {
inline std::string Dump(const Value& /*value*/) { return "not support!"; }
}  // namespace JsonDumper

}  // namespace dravik::myjson
