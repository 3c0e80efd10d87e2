#pragma once

#include "base/base.h"

namespace dravik {

/// Questions about the types of field tables.
namespace TypeUtils {

/// Lets outside data name this record class. No other class can be found.
void RegisterType(const RecordType& type);
/// By full name, such as "entity.HeroBase"; null for a class that is not registered.
const RecordType* FindType(std::string_view name);
std::string FullName(const RecordType& type);

/// A number or a bool, but not an enumeration.
bool IsPrimitive(const FieldType& type);
/// The zero of a primitive type; none for every other.
Value GetDefaultValue(const FieldType& type);
bool IsDefault(const FieldType& type, const Value& value);

}  // namespace TypeUtils

/// Records by field name. "Simple" fields are numbers, bools and texts.
namespace ReflectionUtils {

/// Fills the simple fields that the table names. A value that does not convert throws.
void FromHashtable(const ValueTable& src, const Ref<Record>& dst);
/// The same class, and equal in all simple fields.
bool IsSimpleEqual(const Ref<Record>& a, const Ref<Record>& b);
/// `dst` must be of the class of `src`, or derived from it.
void SimpleCopy(const Ref<Record>& src, const Ref<Record>& dst);

// An absent record or a missing field reads as none and is not written.
Value GetFieldValue(const Ref<Record>& obj, std::string_view name);
void SetFieldValue(const Ref<Record>& obj, std::string_view name, const Value& value);

/// The registered class whose name has "Player" where this one has "Config".
const RecordType* GetPlayerType(std::string_view cfg_type_name);

/// Joined with "|"; floats have one decimal.
std::string Args2String(const Array<Value>& args);
/// One value for each parameter; an empty piece gives none, too few pieces throw `RangeError`.
Array<Value> String2Args(std::string_view str, const Array<const FieldType*>& parameters);

}  // namespace ReflectionUtils
}  // namespace dravik
