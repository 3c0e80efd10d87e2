#include "features/hero/utils/entity_utils.h"

#include "data/eval/eval.h"

namespace dravik::EntityUtils {

namespace {

bool IsNumber(const FieldInfo& field) { return field.type->kind <= FieldKind::kDouble; }

double NumberOf(const FieldInfo& field, const Record& record) { return field.Get(record).To<double>(); }

/// Each number field of `total` becomes `combine` of it and the same field of `other`, in double precision; the
/// standard conversion rounds half to even into an integer field.
template <class Combination>
void Combine(Record& total, const Record& other, Combination combine) {
  for (const FieldInfo& field : total.Type().Fields()) {
    if (!IsNumber(field)) continue;
    const FieldInfo* same = other.Type().FindField(field.name);
    if (!same || !IsNumber(*same)) continue;
    field.Set(total, combine(NumberOf(field, total), NumberOf(*same, other)));
  }
}

/// A new record of the class of `entity1` whose number fields are those of `entity1`: a field's initial value takes no
/// part in what is then added or taken; the other fields keep their initial values.
Ref<Record> NumbersOf(const Record& entity1) {
  const Ref<Record> copy = entity1.Type().Create();
  Combine(*copy, entity1, [](double /*initial*/, double value) { return value; });
  return copy;
}

}  // namespace

Ref<Record> EntityObjSum(const Record& entity1, const Record& entity2) {
  const Ref<Record> sum = NumbersOf(entity1);
  EntityObjSum(*sum, entity2);
  return sum;
}

void EntityObjSum(Record& entity_total, const Record& entity_tmp) {
  Combine(entity_total, entity_tmp, [](double a, double b) { return a + b; });
}

Ref<Record> EntityObjDec(const Record& entity1, const Record& entity2) {
  const Ref<Record> difference = NumbersOf(entity1);
  EntityObjDec(*difference, entity2);
  return difference;
}

void EntityObjDec(Record& entity1, const Record& entity2) {
  Combine(entity1, entity2, [](double a, double b) { return a - b; });
}

void EntityObjSum(Record& entity_total, const ValueTable& table) {
  for (const auto& [name, value] : table) EntityObjSum(entity_total, name, value.To<double>());
}

void EntityObjDec(Record& entity1, const ValueTable& table) {
  for (const auto& [name, value] : table) EntityObjSum(entity1, name, -value.To<double>());
}

void EntityObjSum(Record& entity_total, double value) {
  for (const FieldInfo& field : entity_total.Type().Fields()) {
    if (IsNumber(field) && NumberOf(field, entity_total) > 0)
      field.Set(entity_total, NumberOf(field, entity_total) + value);
  }
}

void EntityObjPercMulti(Record& entity_total, const Record& entity_perc) {
  Combine(entity_total, entity_perc, [](double a, double b) { return a * (1 + b); });
}

void EntityObjValuesMulti(Record& entity, double multi) {
  for (const FieldInfo& field : entity.Type().Fields()) {
    if (IsNumber(field)) field.Set(entity, NumberOf(field, entity) * multi);
  }
}

void EntityObjSum(Record& entity_total, std::string_view effect_type, double value) {
  const FieldInfo* field = entity_total.Type().FindField(effect_type);
  if (field && IsNumber(*field)) field->Set(entity_total, NumberOf(*field, entity_total) + value);
}

std::string GetFiledStr(const Record& info, std::string_view filedname) {
  const FieldInfo* text_field = info.Type().FindField(filedname);
  if (!text_field) return {};
  const std::string text = text_field->Get(info).ToString();
  eval::Eval evaluator([&info](std::string_view name, const Array<float>* /*args*/) -> float {
    const FieldInfo* field = info.Type().FindField(name);
    return field && IsNumber(*field) ? static_cast<float>(NumberOf(*field, info)) : 0.0F;
  });
  std::string result;
  size_t at = 0;
  for (size_t from = 0;;) {
    const size_t open = text.find('{', from);
    const size_t close = open == std::string::npos ? open : text.find('}', open + 1);
    if (close == std::string::npos) break;
    // A formula stays on one line: a brace left open at a line's end is text, and the search goes on after it.
    if (text.find('\n', open) < close) {
      from = open + 1;
      continue;
    }
    result.append(text, at, open - at);
    const float value = evaluator.GetNumber(std::string_view(text).substr(open + 1, close - open - 1));
    // The general form of a float's seven digits: 100000 and 0.0001 as they are, not in powers of ten.
    result += ToText(value);
    at = from = close + 1;
  }
  result.append(text, at);
  return result;
}

}  // namespace dravik::EntityUtils
