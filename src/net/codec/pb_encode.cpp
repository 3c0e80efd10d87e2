#include "net/codec/pb_encode.h"

#include "net/codec/field_values.h"
#include "net/codec/record_text.h"
#include "net/wire/pb_logger.h"

namespace dravik::CPBEncode {
namespace {

using enum PBMSG_DATATYPE;
using detail::FailCodec;

/// More than the 16-bit length slot can count: the slot then wraps, and peers rely on that.
constexpr int kMaxFieldLength = 1'048'576;
constexpr int kMaxIntHashEntries = 32'766;

std::string_view WriteFailureText(PBMSG_DATATYPE type) {
  switch (type) {
    case PBDT_INT8: return "PBEncode_Field error.int8 failed to write field data";
    case PBDT_INT16: return "PBEncode_Field error.int16 failed to write field data";
    case PBDT_INT32: return "PBEncode_Field error.int32 failed to write field data";
    case PBDT_INT64: return "PBEncode value error.PBDT_INT64 failed to write field data";
    case PBDT_UINT8: return "PBEncode value error.PBDT_UINT8 failed to write field data";
    case PBDT_UINT16: return "PBEncode value error.PBDT_UINT16 failed to write field data";
    case PBDT_UINT32: return "PBEncode value error.PBDT_UINT32 failed to write field data";
    case PBDT_UINT64: return "PBEncode_Field error.PBDT_UINT64 failed to write field data";
    case PBDT_BOOL: return "PBEncode_Field error.PBDT_BOOL failed to write field data";
    case PBDT_COORD: return "PBEncode value error.coord failed to write field data";
    case PBDT_PATH: return "PBEncode value error.path failed to write field data";
    case PBDT_FLOAT1000: return "PBEncode value error.float1000 failed to write field data";
    case PBDT_FLOAT100: return "PBEncode value error.float100 failed to write field data";
    case PBDT_FLOAT10: return "PBEncode value error.float10 failed to write field data";
    case PBDT_STRING: return "PBEncode Value error.failed to write string";
    case PBDT_BLOB: return "PBEncode Value error.failed to write blob";
    default: return "PBEncode value error.float failed to write field data";
  }
}

template <PBMSG_DATATYPE kType, class T>
bool Write(BinByteBufWriter& writer, const T& value, bool sign_bit, int index) {
  if constexpr (kType == PBDT_INT8) return writer.WriteSByte(value);
  if constexpr (kType == PBDT_INT16) return writer.WriteInt16(value, sign_bit);
  if constexpr (kType == PBDT_INT32) return writer.WriteInt32(value, sign_bit);
  if constexpr (kType == PBDT_INT64) return writer.WriteInt64(value, sign_bit);
  if constexpr (kType == PBDT_UINT8) return writer.WriteByte(value);
  if constexpr (kType == PBDT_UINT16) return writer.WriteUInt16(value);
  if constexpr (kType == PBDT_UINT32) return writer.WriteUInt32(value);
  if constexpr (kType == PBDT_UINT64) return writer.WriteUInt64(value);
  if constexpr (kType == PBDT_BOOL) return writer.WriteBool(value);
  if constexpr (kType == PBDT_FLOAT) return writer.WriteFloat(value);
  if constexpr (kType == PBDT_COORD) return writer.WriteCoord(value);
  if constexpr (kType == PBDT_PATH) return writer.WritePath(value, index);
  if constexpr (kType == PBDT_FLOAT1000) return writer.WriteFloat1000(value);
  if constexpr (kType == PBDT_FLOAT100) return writer.WriteFloat100(value);
  if constexpr (kType == PBDT_FLOAT10) return writer.WriteFloat10(value);
  if constexpr (kType == PBDT_STRING) return writer.WriteString(value);
  if constexpr (kType == PBDT_BLOB) return writer.WriteBlob(value);
}

/// Writes the table of one record.
class TableEncoder {
 public:
  TableEncoder(const CPBMessageInfo& description, const Record& record, BinByteBufWriter& writer)
      : _description(description), _name(description.strMsgName), _record(record), _writer(writer) {}

  void Encode() {
    WriteHead();
    for (const CPBFieldInfo& field : _description.Fields()) {
      detail::VisitWireType(field.iDataType, [&]<class Wire>(Wire) { EncodeValues<Wire>(field); },
                            [&] { EncodeRecords(field); });
    }
  }

 private:
  void WriteHead() {
    const int max_id = _description.GetMaxFieldId();
    if (!_writer.WriteByte(max_id)) FailCodec("Enncode_Table error.failed to write MaxFieldId.type_name:{0}.", _name);
    if (&_record.Type() != _description.tpCreateMsg) {
      FailCodec("Encode error.type_name:{0}!={1} msg:{2}.", _name, _record.TypeName(), _name);
    }
    _bitmap_start = _writer.GetWritePos();
    for (int i = 0; i < detail::BitmapSize(max_id); ++i) {
      if (!_writer.WriteByte(0))
        FailCodec("Enncode_Table error.failed to write field cnt.type_name:{0} msg:{0}.", _name);
    }
  }

  template <class Wire>
  void EncodeValues(const CPBFieldInfo& field) {
    using T = typename Wire::Held;
    if (field.bRepeat) {
      const auto& list = field.In<Repeated<T>>(_record);
      EncodeField(field, static_cast<bool>(list), [&] {
        const Array<T>& items = *list;
        EncodeArray(field, items.size(), [&](int i) { EncodeValue<Wire>(field, items[i], i + 1); });
      });
    } else if (field.bIsIntHash) {
      const auto& map = field.In<IntHash<T>>(_record);
      EncodeField(field, static_cast<bool>(map), [&] {
        EncodeIntHash(field, &*map, [&](int i) { EncodeValue<Wire>(field, map->ValueAt(i), i + 1); });
      });
    } else {
      const auto peek = [](const auto& held) { return held.has_value() ? &*held : nullptr; };
      const T* value = field.bOptional ? peek(field.In<Optional<T>>(_record)) : peek(field.In<Required<T>>(_record));
      EncodeField(field, value != nullptr, [&] { EncodeValue<Wire>(field, *value, 0); });
    }
  }

  void EncodeRecords(const CPBFieldInfo& field) {
    const FieldType& type = *field.member.type;
    const void* payload = type.peek(field.member.In(_record));
    const auto encode_item = [&](int i) { EncodeNested(field, type.element->peek(type.item_at(payload, i))); };
    EncodeField(field, payload != nullptr, [&] {
      if (field.bRepeat) EncodeArray(field, type.count(payload), encode_item);
      else if (field.bIsIntHash) EncodeIntHash(field, payload, encode_item);
      else EncodeNested(field, payload);
    });
  }

  /// Marks a present field in the bitmap and puts its length before what `encode` writes.
  template <class Content>
  void EncodeField(const CPBFieldInfo& field, bool is_present, Content encode) {
    if (!is_present) {
      if (!field.bOptional) FailCodec("field {0}.{1} required!", _name, field.strFldName);
      return;
    }
    const int bitmap_byte = _bitmap_start + (field.fld_id >> 3);
    _writer.SetByte(bitmap_byte, _writer.GetByte(bitmap_byte) | 1 << (field.fld_id & 7));
    const int length_slot = _writer.GetWritePos();
    if (!_writer.nonPBCWriteUShort(0)) {
      FailCodec("PBEncode_Table nonPBCWriteUShort failed.field {0}.{1}!", _name, field.strFldName);
    }
    encode();
    const int length = _writer.GetWritePos() - length_slot - static_cast<int>(sizeof(uint16_t));
    if (length > kMaxFieldLength) {
      FailCodec("PBEncode_Table error.field too long:{0}.field:{1}.{2}.", length, _name, field.strFldName);
    }
    _writer.SetUInt16(length_slot, static_cast<uint16_t>(length));
  }

  template <class Item>
  void EncodeArray(const CPBFieldInfo& field, int count, Item encode_item) {
    if (!_writer.WriteUInt32(count)) FailWrite("PBEncode_Array error.failed to write cnt", field);
    for (int i = 0; i < count; ++i) encode_item(i);
  }

  template <class Item>
  void EncodeIntHash(const CPBFieldInfo& field, const void* map, Item encode_item) {
    const FieldType& type = *field.member.type;
    const int count = type.count(map);
    if (count > kMaxIntHashEntries) {
      FailCodec("PBEncode_IntHash error.too many items.type_name:{0} field:{0}.{1}.", _name, field.strFldName);
    }
    if (!_writer.nonPBCWriteUShort(count)) {
      FailCodec("PBEncode_IntHash error.failed to write cnt.type_name:{0} field:{0}.{1}.", _name, field.strFldName);
    }
    for (int i = 0; i < count; ++i) {
      if (!_writer.WriteUInt32(*static_cast<const int32_t*>(type.key_at(map, i)))) {
        FailCodec("PBEncode_IntHash error.failed to write key.type_name:{0}.msg:{0}.", _name);
      }
      encode_item(i);
    }
  }

  template <class Wire>
  void EncodeValue(const CPBFieldInfo& field, const typename Wire::Held& value, int index) {
    if (!Write<Wire::kCode>(_writer, value, detail::UsesSignBit(field), index)) {
      FailWrite(WriteFailureText(Wire::kCode), field);
    }
  }

  void EncodeNested(const CPBFieldInfo& field, const void* record) {
    if (!record) ThrowNull(field.pMsgInfoRef->strMsgName);
    TableEncoder(*field.pMsgInfoRef, *static_cast<const Record*>(record), _writer).Encode();
  }

  [[noreturn]] void FailWrite(std::string_view what, const CPBFieldInfo& field) const {
    FailCodec("{0}.type_name:{1}!={2} field:{1}.{3}.", what, _name, field.member.type->name, field.strFldName);
  }

  const CPBMessageInfo& _description;
  const std::string_view& _name;
  const Record& _record;
  BinByteBufWriter& _writer;
  int _bitmap_start = 0;
};

}  // namespace

Result Encode(const CPBMessageInfo* description, const IPBData* record, BinByteBufWriter& writer) {
  if (!description) return {.error = "Encode error.pMsgInfo is null."};
  if (!record) return {.error = "Encode error.obj is null."};
  writer.enableTraceBin(false);
  writer.SetPBC(PBC::PB_PROTOBUF_ENABLE_PBC);
  try {
    TableEncoder(*description, *record, writer).Encode();
  } catch (detail::CodecFailure& failure) {
    return {.error = std::move(failure.text)};
  }
  return {.text = PBLoggerConsole::g_bDumpTableTxt ? RecordText(*description, *record, "byte[]") : ""};
}

Result Encode(int32_t opcode, const IPBData& record, BinByteBufWriter& writer) {
  const CPBMessageInfo* description = CPBBase::GetPBMsgInfo(opcode);
  if (!description) {
    description = &GetPBMsgInfo(record.Type());
    CPBBase::RegisterPBMsg(opcode, *description);
  }
  return Encode(description, &record, writer);
}

Bytes ToPayload(const IPBData& record) {
  BinByteBufWriter writer;
  const Result result = Encode(&GetPBMsgInfo(record.Type()), &record, writer);
  if (!result) throw FormatError(result.error);
  return std::move(writer).TakeData();
}

}  // namespace dravik::CPBEncode
