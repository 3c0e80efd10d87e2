#include "net/codec/message_info.h"

#include <mutex>

#include "net/codec/field_values.h"
#include "net/wire/pb_assert.h"

namespace dravik {
namespace {

using enum PBMSG_DATATYPE;

// Recursive, because a description builds those of its nested records.
std::recursive_mutex g_descriptions_mutex;
std::unordered_map<const RecordType*, CPBMessageInfo> g_descriptions;
/// The classes whose descriptions the running outermost call has added.
std::vector<const RecordType*> g_being_built;

std::mutex g_registry_mutex;
OrderedMap<int32_t, const CPBMessageInfo*> g_registry;

PBMSG_DATATYPE PlainDataType(FieldKind kind) {
  switch (kind) {
    case FieldKind::kInt8: return PBDT_INT8;
    case FieldKind::kInt16: return PBDT_INT16;
    case FieldKind::kInt32: return PBDT_INT32;
    case FieldKind::kInt64: return PBDT_INT64;
    case FieldKind::kUInt8: return PBDT_UINT8;
    case FieldKind::kUInt16: return PBDT_UINT16;
    case FieldKind::kUInt32: return PBDT_UINT32;
    case FieldKind::kUInt64: return PBDT_UINT64;
    case FieldKind::kBool: return PBDT_BOOL;
    case FieldKind::kFloat: return PBDT_FLOAT;
    case FieldKind::kText: return PBDT_STRING;
    case FieldKind::kBytes: return PBDT_BLOB;
    case FieldKind::kRecord: return PBDT_MESSAGE;
    default: return PBDT_NONE;
  }
}

/// The codec reaches a field's variable by its exact type, so the flags and the data type must agree with it.
bool MatchesDeclaration(const CPBFieldInfo& field) {
  const FieldType* declared = field.member.type;
  const auto matches_values = [&]<class Wire>(Wire) {
    using T = typename Wire::Held;
    if (field.bIsIntHash) return declared == &FieldTypeOf<IntHash<T>>();
    if (field.bRepeat) return declared == &FieldTypeOf<Repeated<T>>();
    return declared == (field.bOptional ? &FieldTypeOf<Optional<T>>() : &FieldTypeOf<Required<T>>());
  };
  const auto matches_records = [&] {
    return field.iDataType == PBDT_MESSAGE && field.pMsgInfoRef && declared->presence != Presence::kAlways &&
           (!field.bIsIntHash || declared->key == &FieldTypeOf<int32_t>());
  };
  return detail::VisitWireType(field.iDataType, matches_values, matches_records);
}

}  // namespace

CPBFieldInfo::CPBFieldInfo(const FieldInfo& declared)
    : member(declared),
      strFldName(declared.name),
      fld_id(declared.id),
      bOptional(declared.type->presence != Presence::kRequired),
      bRepeat(declared.type->kind == FieldKind::kList),
      bIsIntHash(declared.type->kind == FieldKind::kMap) {
  const FieldType& value = bRepeat || bIsIntHash ? *declared.type->element : *declared.type;
  iDataType = PlainDataType(value.kind);
  if (iDataType == PBDT_MESSAGE) pMsgInfoRef = &GetPBMsgInfo(value.record());
}

static_assert(alignof(int) >= std::atomic_ref<int>::required_alignment);

int CPBMessageInfo::LastPayloadLength() const {
  return std::atomic_ref(_last_payload_length).load(std::memory_order_relaxed);
}

void CPBMessageInfo::SetLastPayloadLength(int length) const {
  std::atomic_ref(_last_payload_length).store(length, std::memory_order_relaxed);
}

CPBMessageInfo::CPBMessageInfo(const RecordType& record_class)
    : strMsgName(record_class.Name()), strPkgName(record_class.Namespace()), tpCreateMsg(&record_class) {}

void CPBMessageInfo::AddFldInfo(const CPBFieldInfo& field) {
  PBAssert::AssertTrue(field.fld_id > 0 && field.fld_id < kIdLimit);
  if (!MatchesDeclaration(field)) {
    throw UsageError(Format("{0}.{1} is not declared with a type that can travel", strMsgName, field.strFldName));
  }
  CPBFieldInfo chosen = field;
  chosen.encode = detail::ChooseEncodeStep(field);
  chosen.decode = detail::ChooseDecodeStep(field);
  chosen.mark_byte = static_cast<uint8_t>(field.fld_id >> 3);
  chosen.mark_bit = static_cast<uint8_t>(1 << (field.fld_id & 7));
  chosen.low_mark = field.fld_id < 64 ? uint64_t{1} << field.fld_id : 0;
  std::erase_if(_fields, [&](const CPBFieldInfo& other) { return other.fld_id == field.fld_id; });
  _fields.insert(std::ranges::upper_bound(_fields, field.fld_id, {}, &CPBFieldInfo::fld_id), chosen);
  for (size_t i = 0; i < _fields.size(); ++i) _place_by_id[_fields[i].fld_id] = i + 1;
  _required[field.fld_id] = !field.bOptional;
  _required_count = static_cast<int>(_required.count());
}

const CPBMessageInfo& GetPBMsgInfo(const RecordType& record_class) {
  const std::lock_guard lock(g_descriptions_mutex);
  // Entered before its fields are, so that a record may nest itself.
  const auto [entry, is_new] = g_descriptions.try_emplace(&record_class, record_class);
  CPBMessageInfo& description = entry->second;
  if (!is_new) return description;

  const bool is_outermost = g_being_built.empty();
  g_being_built.push_back(&record_class);
  try {
    for (const FieldInfo& field : record_class.Fields()) {
      if (field.id == 0) continue;
      // A declared record cannot repeat a number; a table made by hand is refused here.
      if (description.GetFldInfoById(field.id)) {
        throw UsageError(Format("{0}.{1} repeats the number {2}", record_class.Name(), field.name, field.id));
      }
      description.AddFldInfo(CPBFieldInfo(field));
    }
  } catch (...) {
    // No half-built description may stay, nor one that refers to it.
    for (const RecordType* added : std::exchange(g_being_built, {})) g_descriptions.erase(added);
    throw;
  }
  if (is_outermost) g_being_built.clear();
  return description;
}

void CPBBase::RegisterPBMsg(int32_t opcode, const CPBMessageInfo& description) {
  const std::lock_guard lock(g_registry_mutex);
  g_registry.Set(opcode, &description);
}

const CPBMessageInfo* CPBBase::GetPBMsgInfo(int32_t opcode) {
  const std::lock_guard lock(g_registry_mutex);
  return g_registry.Get(opcode);
}

void CPBBase::ForgetAll() {
  const std::lock_guard lock(g_registry_mutex);
  g_registry.clear();
}

}  // namespace dravik
