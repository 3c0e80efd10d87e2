#pragma once

#include <bitset>

#include "net/codec/message.h"

namespace dravik {

class CPBMessageInfo;
struct CPBFieldInfo;

namespace detail {
class TableEncoder;
class TableDecoder;
/// One field's work in a table, chosen for its shape and data type. An encoding step writes from `at`, the table's
/// cursor, and returns the cursor after the field: `at` itself when the field is absent. A decoding step reads the
/// field's value from `at`, past its length, and returns the cursor after it.
using EncodeStep = uint8_t* (*)(TableEncoder& encoder, const CPBFieldInfo& field, uint8_t* at);
using DecodeStep = const uint8_t* (*)(TableDecoder& decoder, const CPBFieldInfo& field, const uint8_t* at);
}  // namespace detail

/// The wire form of a field's values.
enum class PBMSG_DATATYPE : int32_t {
  PBDT_NONE = 0,
  PBDT_INT8 = 10,
  PBDT_INT16,
  PBDT_INT32,
  PBDT_INT64,
  PBDT_UINT8,
  PBDT_UINT16,
  PBDT_UINT32,
  PBDT_BOOL,
  PBDT_FLOAT,
  PBDT_UINT64,
  PBDT_STRING,
  PBDT_MESSAGE,
  PBDT_COORD,
  PBDT_PATH,
  PBDT_FLOAT1000,
  PBDT_FLOAT100,
  PBDT_FLOAT10,
  PBDT_BLOB,
};

/// How one field of a record travels.
struct CPBFieldInfo {
  /// The flags and the plain wire form that follow from the field's declaration. The other float forms and the
  /// sign bit can be chosen afterwards, in a description built by hand.
  explicit CPBFieldInfo(const FieldInfo& declared);

  /// The field's variable, which must be of type `T`.
  template <class T>
  T& In(Record& record) const {
    return *static_cast<T*>(member.In(record));
  }
  template <class T>
  const T& In(const Record& record) const {
    return *static_cast<const T*>(member.In(record));
  }

  FieldInfo member;
  std::string_view strFldName;
  int32_t fld_id;
  bool bOptional;
  bool bRepeat;
  bool bIsIntHash;
  bool bSignBitTransferSole = false;
  /// Of each element, for a list or an int hash.
  PBMSG_DATATYPE iDataType;
  const CPBMessageInfo* pMsgInfoRef = nullptr;
  /// Chosen by `CPBMessageInfo::AddFldInfo` from the flags and the data type, so that the loops over a table's
  /// fields make one call a field and test none of them.
  detail::EncodeStep encode = nullptr;
  detail::DecodeStep decode = nullptr;
  /// The field's byte of a table's bitmap and its bit there, set with the steps.
  uint8_t mark_byte = 0;
  uint8_t mark_bit = 0;
  /// The same bit in the first 64 ids of the bitmap, read as a little-endian number; 0 for a higher id.
  uint64_t low_mark = 0;
};

/// The description of one record class, which the encoder and the decoder walk.
class CPBMessageInfo {
 public:
  static constexpr int kIdLimit = 256;
  using IdSet = std::bitset<kIdLimit>;

  /// A description without fields yet.
  explicit CPBMessageInfo(const RecordType& record_class);

  /// Replaces an earlier field of the same id. An id outside 1 to 255 fails `PBAssert`.
  void AddFldInfo(const CPBFieldInfo& field);
  const CPBFieldInfo* GetFldInfoById(uint32_t id) const {
    return id < kIdLimit && _place_by_id[id] != 0 ? &_fields[_place_by_id[id] - 1] : nullptr;
  }
  int GetMaxFieldId() const { return _fields.empty() ? 0 : _fields.back().fld_id; }
  /// In ascending id. Inline, since the encoder asks for them once a table; the vector itself, since a span of it
  /// would instantiate the range's concepts in each file that includes this one.
  const std::vector<CPBFieldInfo>& Fields() const { return _fields; }
  const IdSet& RequiredFlds() const { return _required; }
  int RequiredCount() const { return _required_count; }
  /// The length of the last payload that `CPBEncode::Encode` wrote by this description, so that the next one's
  /// buffer is made at about its size at once. Any thread may read and set it.
  int LastPayloadLength() const;
  void SetLastPayloadLength(int length) const;

  std::string_view strMsgName;
  std::string_view strPkgName;
  const RecordType* tpCreateMsg;

 private:
  std::vector<CPBFieldInfo> _fields;
  /// Counted from 1; 0 for an id that no field has.
  std::array<uint8_t, kIdLimit> _place_by_id{};
  IdSet _required;
  int _required_count = 0;
  // Read and written through `std::atomic_ref`, which message_info.cpp checks this alignment against.
  alignas(int) mutable int _last_payload_length = 0;
};

/// The description of a class derived from `IPBData`, built once from its `FIELD`s. Any thread may ask.
const CPBMessageInfo& GetPBMsgInfo(const RecordType& record_class);
template <std::derived_from<IPBData> T>
const CPBMessageInfo& GetPBMsgInfo() {
  return GetPBMsgInfo(RecordTypeOf<T>());
}

/// The descriptions by opcode, of both directions. Socket threads read it while the main thread adds to it.
namespace CPBBase {

/// Replaces an earlier entry. The description must live as long as the process.
void RegisterPBMsg(int32_t opcode, const CPBMessageInfo& description);
/// Null for an opcode that was never registered.
const CPBMessageInfo* GetPBMsgInfo(int32_t opcode);
/// Drops every entry, as a new process starts without any.
void ForgetAll();

}  // namespace CPBBase
}  // namespace dravik
