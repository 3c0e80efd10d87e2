// Copying between records by field name.

#include "util/convert/convert_utils.h"
#include "util/convert/reflection_utils.h"

namespace dravik::ConvertUtils {
namespace {

using TypeUtils::IsPrimitive;

/// A source field and the target field of the same name.
struct FieldPair {
  // The references and pointers lead into the two records being visited, so a pair is good only
  // during the visit.
  const FieldType& from_type;
  const void* from;
  const FieldType& to_type;
  void* to;
  std::string_view name;

  bool HasSource() const { return from_type.peek(from) != nullptr; }
  Value Source() const { return from_type.get(from); }
  Value Target() const { return to_type.get(to); }

  void Copy() const {
    // One descriptor on both sides allows a direct copy, with no Value in between; types that
    // differ are converted by the target's setter.
    if (&from_type == &to_type) {
      to_type.copy(to, from);
    } else if (from_type.kind == FieldKind::kUInt64 && to_type.kind == FieldKind::kUInt64 && HasSource()) {
      // A `Value` cannot carry the upper half of this range.
      *static_cast<uint64_t*>(to_type.emplace(to)) = *static_cast<const uint64_t*>(from_type.peek(from));
    } else {
      to_type.set(to, Source());
    }
  }
};

template <class Visit>
void ForEachPair(const Record& from, Record& to, Visit visit) {
  const bool same_class = &from.Type() == &to.Type();
  for (const FieldInfo& source : from.Type().Fields()) {
    // Records of one class share their field table, which saves the look-up by name. Fields that
    // the target lacks are passed over.
    const FieldInfo* target = same_class ? &source : to.Type().FindField(source.name);
    if (target) visit(FieldPair{*source.type, source.In(from), *target->type, target->In(to), source.name});
  }
}

/// The same type, once the wrappers that tell presence and sharing are set aside.
bool HoldSame(const FieldType& a, const FieldType& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == FieldKind::kRecord) return &a.record() == &b.record();
  if (!a.element) return a.name == b.name;
  // Lists and maps are compared down to their items: a list of int32 differs from a list of int64
  // at the element's kind.
  return HoldSame(*a.element, *b.element) && (!a.key || HoldSame(*a.key, *b.key));
}

/// A negative number in an update means "unchanged".
bool IsUpdate(const FieldPair& pair) {
  // Zero is an update, -1 is not. The sign is read only from primitives, so an enumeration counts
  // whatever its value, and a text is never converted to a number here.
  return pair.HasSource() && (!IsPrimitive(pair.from_type) || pair.Source().To<double>() >= 0);
}

void NoteUpdate(const FieldPair& pair, const ValueTable& diff) {
  if (!IsUpdate(pair)) return;
  // What is not primitive is recorded without a comparison, so it appears in diff even if it
  // equals the old value.
  if (!IsPrimitive(pair.from_type)) return diff->Add(pair.name, pair.Source());
  const double change = pair.Source().To<double>() - pair.Target().To<double>();
  if (change != 0) diff->Add(pair.name, change);
}

void MergeFloats(const FieldPair& pair) {
  const ValueList source = pair.Source().AsList();
  const ValueList merged = pair.Target().AsList();
  // Goes up to the shorter length and keeps the target's size: {1, -1, 3} merged into {4, 5} gives
  // {1, 5}.
  for (int i = 0; i < std::min(source.size(), merged.size()); ++i) {
    if (source[i].To<float>() >= 0) merged[i] = source[i];
  }
  pair.to_type.set(pair.to, merged);
}

void MergeField(const FieldPair& pair) {
  if (!IsUpdate(pair)) return;
  if (pair.from_type.kind == FieldKind::kRecord) {
    // A nested record that the target lacks stays absent. No diff is passed down, since NoteUpdate
    // has already recorded the nested record as a whole.
    if (const Ref<Record> target = pair.Target().As<Record>()) SetProperty(target, pair.Source().As<Record>());
  } else if (pair.from_type.kind == FieldKind::kFloats) {
    MergeFloats(pair);
  } else if (!IsPrimitive(pair.from_type) || IsPrimitive(pair.to_type)) {
    pair.Copy();
  }
}

void SetProtoValue(const FieldPair& pair) {
  if (!pair.HasSource()) return;
  const FieldKind target = pair.to_type.kind;
  // Tests the kind alone and not IsPrimitive, so an enumeration with a number kind is converted
  // too.
  if (HoldSame(pair.from_type, pair.to_type) || target <= FieldKind::kDouble || target == FieldKind::kDateTime) {
    pair.Copy();
  } else if (target == FieldKind::kRecord && pair.from_type.kind == FieldKind::kRecord) {
    if (const Ref<Record> current = pair.Target().As<Record>()) CopyProbufFields(*pair.Source().As<Record>(), *current);
  }
}

}  // namespace

void SetProperty(const Ref<Record>& obj, const Ref<Record>& data, const ValueTable& diff) {
  // The differences need a pass of their own before the merge: 5 over an old 3 gives 2, but after
  // the merge both sides would hold 5.
  if (diff) ForEachPair(*data, *obj, [&](const FieldPair& pair) { NoteUpdate(pair, diff); });
  // Also ends the descent at a nested record that both sides share.
  if (obj != data) ForEachPair(*data, *obj, MergeField);
}

void UpdateEntity(const Ref<Record>& obj, const Ref<Record>& data) {
  // Unlike MergeField, this replaces a float list as a whole, negative items included.
  ForEachPair(*data, *obj, [](const FieldPair& pair) {
    if (IsUpdate(pair)) pair.Copy();
  });
}

void CopyFields(const Record& from, Record& to) {
  ForEachPair(from, to, [](const FieldPair& pair) {
    if (HoldSame(pair.from_type, pair.to_type)) pair.Copy();
  });
}

void CopyProbufFields(const Record& from, Record& to) { ForEachPair(from, to, SetProtoValue); }

}  // namespace dravik::ConvertUtils
