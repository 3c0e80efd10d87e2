#pragma once

#include "base/base.h"

/// Field-by-field arithmetic on records, and description texts computed from a record's numbers.
namespace dravik::EntityUtils {

/// A new record of the same class whose number fields are the sums.
Ref<Record> EntityObjSum(const Record& entity1, const Record& entity2);
template <class T>
Ref<T> EntityObjSum(const Ref<T>& entity1, const Ref<T>& entity2) {
  return static_cast<T*>(EntityObjSum(static_cast<const Record&>(*entity1), *entity2).get());
}
/// Adds each number field of `entity_tmp` into the total.
void EntityObjSum(Record& entity_total, const Record& entity_tmp);
/// A new record of the same class whose number fields are the differences.
Ref<Record> EntityObjDec(const Record& entity1, const Record& entity2);
template <class T>
Ref<T> EntityObjDec(const Ref<T>& entity1, const Ref<T>& entity2) {
  return static_cast<T*>(EntityObjDec(static_cast<const Record&>(*entity1), *entity2).get());
}
/// Takes each number field of `entity2` from `entity1`.
void EntityObjDec(Record& entity1, const Record& entity2);
/// The same with a table of field name to value.
void EntityObjSum(Record& entity_total, const ValueTable& table);
void EntityObjDec(Record& entity1, const ValueTable& table);
/// Adds `value` to each number field above 0.
void EntityObjSum(Record& entity_total, double value);
/// Multiplies each number field by one plus the same field of `entity_perc`.
void EntityObjPercMulti(Record& entity_total, const Record& entity_perc);
void EntityObjValuesMulti(Record& entity, double multi);
/// Adds `value` to the field named `effect_type`, if the record has one.
void EntityObjSum(Record& entity_total, std::string_view effect_type, double value);

/// The text field with each "{expression}" replaced by its value over the record's numbers, in a float's general
/// form: 2.5, 120, 100000, 0.0001.
std::string GetFiledStr(const Record& info, std::string_view filedname);

}  // namespace dravik::EntityUtils
