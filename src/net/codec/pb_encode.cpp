#include "net/codec/pb_encode.h"

#include "net/codec/field_values.h"
#include "net/codec/record_text.h"
#include "net/wire/pb_logger.h"

namespace dravik::detail {
namespace {

using enum PBMSG_DATATYPE;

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

constexpr size_t kLengthSize = sizeof(uint16_t);

/// The most bytes that the encoder writes itself for one value of the type, or 0 for a form that the writer
/// makes. The narrower signed numbers travel in 32 bits, as the writer sends them.
template <PBMSG_DATATYPE kType>
constexpr size_t kDirectRoom =
    kType == PBDT_INT8 || kType == PBDT_UINT8 || kType == PBDT_BOOL                              ? 1
    : kType == PBDT_FLOAT                                                                        ? sizeof(float)
    : kType == PBDT_INT16 || kType == PBDT_INT32 || kType == PBDT_UINT16 || kType == PBDT_UINT32 ? 5
    : kType == PBDT_INT64 || kType == PBDT_UINT64                                                ? 10
                                                                                                 : 0;
template <PBMSG_DATATYPE kType>
constexpr bool kIsCounted = kType == PBDT_STRING || kType == PBDT_BLOB;
static_assert(!CPBBase::PB_FLOAT_TRANS_AS_INT, "A float is written as its four bytes.");

/// Seven bits a byte, lowest group first, as `CPBBase::pbc_encode64` writes them, into room enough.
[[gnu::always_inline]] inline uint8_t* PutNumber(uint8_t* at, uint64_t number) {
  // Most numbers take one to three bytes.
  if (number < CPBBase::kMoreBytesFlag) {
    *at = static_cast<uint8_t>(number);
    return at + 1;
  }
  if (number < 1 << 14) {
    at[0] = static_cast<uint8_t>(number) | CPBBase::kMoreBytesFlag;
    at[1] = static_cast<uint8_t>(number >> 7);
    return at + 2;
  }
  if (number < 1 << 21) {
    at[0] = static_cast<uint8_t>(number) | CPBBase::kMoreBytesFlag;
    at[1] = static_cast<uint8_t>(number >> 7) | CPBBase::kMoreBytesFlag;
    at[2] = static_cast<uint8_t>(number >> 14);
    return at + 3;
  }
  while (number >= CPBBase::kMoreBytesFlag) {
    *at++ = static_cast<uint8_t>(number) | CPBBase::kMoreBytesFlag;
    number >>= 7;
  }
  *at++ = static_cast<uint8_t>(number);
  return at;
}

/// Writes a value of a type with a `kDirectRoom` into that room, as `Write` would without the sign bit.
template <PBMSG_DATATYPE kType, class T>
[[gnu::always_inline]] inline uint8_t* PutValue(uint8_t* at, T value) {
  if constexpr (kType == PBDT_BOOL) {
    *at = value ? 1 : 0;
    return at + 1;
  } else if constexpr (sizeof(T) == 1) {
    *at = static_cast<uint8_t>(value);
    return at + 1;
  } else if constexpr (kType == PBDT_FLOAT) {
    std::memcpy(at, &value, sizeof(value));
    return at + sizeof(value);
  } else if constexpr (std::is_unsigned_v<T>) {
    return PutNumber(at, value);
  } else {
    using Wide = std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, int32_t>;
    return PutNumber(at, static_cast<std::make_unsigned_t<Wide>>(static_cast<Wide>(value)));
  }
}

/// The longest text or list that the encoder writes itself: its length then takes at most two bytes, and the
/// field stays below `kMaxFieldLength`.
constexpr size_t kMaxDirectContent = (1 << 14) - 1;

/// Copies a short text without a call to the C library, as most names and keys are short.
[[gnu::always_inline]] inline void CopyBytes(uint8_t* to, const void* from, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(from);
  uint64_t head = 0;
  uint64_t tail = 0;
  if (size >= sizeof(head) && size <= 2 * sizeof(head)) {
    // Two words, or two halves of one below, that overlap in the middle.
    std::memcpy(&head, bytes, sizeof(head));
    std::memcpy(&tail, bytes + size - sizeof(tail), sizeof(tail));
    std::memcpy(to, &head, sizeof(head));
    std::memcpy(to + size - sizeof(tail), &tail, sizeof(tail));
  } else if (size >= sizeof(uint32_t) && size < sizeof(head)) {
    uint32_t first = 0;
    uint32_t last = 0;
    std::memcpy(&first, bytes, sizeof(first));
    std::memcpy(&last, bytes + size - sizeof(last), sizeof(last));
    std::memcpy(to, &first, sizeof(first));
    std::memcpy(to + size - sizeof(last), &last, sizeof(last));
  } else if (size < sizeof(uint32_t)) {
    for (size_t i = 0; i < size; ++i) to[i] = bytes[i];
  } else {
    std::memcpy(to, bytes, size);
  }
}

}  // namespace

/// Writes the table of one record.
class TableEncoder {
 public:
  TableEncoder(const CPBMessageInfo& description, const Record& record, BinByteBufWriter& writer)
      : _description(description), _name(description.strMsgName), _record(record), _writer(writer) {}

  /// The loop keeps the cursor and the marks of the first 64 ids in registers: kept in the writer and the bitmap,
  /// each field's step waited for the last one's store of the write position and of its bitmap byte.
  void Encode() {
    uint8_t* at = WriteHead();
    uint64_t low_marks = 0;
    for (const CPBFieldInfo& field : _description.Fields()) {
      uint8_t* const next = field.encode(*this, field, at);
      // A step that wrote has a present field. Those through the writer, and those of higher ids, mark in `_bitmap`.
      low_marks |= next != at ? field.low_mark : 0;
      at = next;
    }
    _writer.MoveTo(at);
    uint64_t first_marks = 0;
    std::memcpy(&first_marks, _bitmap.data(), sizeof(first_marks));
    first_marks |= low_marks;
    std::memcpy(_bitmap.data(), &first_marks, sizeof(first_marks));
    CopyBytes(_writer.WrittenAt(_bitmap_start, _bitmap_size), _bitmap.data(), _bitmap_size);
  }

  // The steps, chosen once a field: the usual fields are written in the first, and the rest, and a buffer that is a
  // caller's array, take the writer's forms out of line, so that the step stays small.
  template <class Wire, Shape kShape>
  static uint8_t* Values(TableEncoder& encoder, const CPBFieldInfo& field, uint8_t* at) {
    using T = typename Wire::Held;
    if constexpr (kShape == Shape::kRepeated) {
      // A list of flags has no span: its items are bits.
      if constexpr (!std::is_same_v<T, bool>) {
        const auto& list = field.In<Repeated<T>>(encoder._record);
        if (list) {
          if (uint8_t* const next = encoder.EncodeDirectly<Wire>(field, list->span(), at)) return next;
        }
      }
    } else if constexpr (kShape != Shape::kIntHash) {
      const auto& held = field.In<Held<T, kShape>>(encoder._record);
      if (held.has_value()) {
        if (uint8_t* const next = encoder.EncodeDirectly<Wire>(field, *held, at)) return next;
      }
    }
    return encoder.EncodeThroughWriter<Wire, kShape>(field, at);
  }

  template <Shape kShape>
  static uint8_t* Records(TableEncoder& encoder, const CPBFieldInfo& field, uint8_t* at) {
    encoder._writer.MoveTo(at);
    encoder.EncodeRecords<kShape>(field);
    return encoder.Resume();
  }

  /// The steps of fields whose numbers carry their sign bit, which the writer forms.
  struct WithSignBit {
    template <class Wire, Shape kShape>
    static uint8_t* Values(TableEncoder& encoder, const CPBFieldInfo& field, uint8_t* at) {
      return encoder.EncodeThroughWriter<Wire, kShape>(field, at);
    }
    template <Shape kShape>
    static uint8_t* Records(TableEncoder& encoder, const CPBFieldInfo& field, uint8_t* at) {
      return TableEncoder::Records<kShape>(encoder, field, at);
    }
  };

 private:
  /// The usual table, with room in the buffer and of the description's own class, has its head written here; the
  /// others, and the failures, out of line. Returns the cursor after the head.
  [[gnu::always_inline]] uint8_t* WriteHead() {
    const int max_id = _description.GetMaxFieldId();
    _bitmap_size = BitmapSize(max_id);
    uint8_t* const at = _writer.Cursor();
    _end = _writer.End();
    if (!HasRoom(at, 1 + _bitmap_size) || &_record.Type() != _description.tpCreateMsg) [[unlikely]] {
      WriteHeadThroughWriter(max_id);
      return Resume();
    }
    // The bitmap is written at the end.
    *at = static_cast<uint8_t>(max_id);
    _bitmap_start = _writer.GetWritePos() + 1;
    return at + 1 + _bitmap_size;
  }

  bool HasRoom(const uint8_t* at, size_t size) const { return static_cast<size_t>(_end - at) >= size; }

  /// The cursor after the writer has written, which may have moved the buffer.
  uint8_t* Resume() {
    _end = _writer.End();
    return _writer.Cursor();
  }

  [[gnu::noinline]] void WriteHeadThroughWriter(int max_id) {
    const bool has_room = _writer.HasRoom(1 + _bitmap_size);
    if (!has_room && !_writer.WriteByte(max_id)) {
      FailCodec("Enncode_Table error.failed to write MaxFieldId.type_name:{0}.", _name);
    }
    if (&_record.Type() != _description.tpCreateMsg) {
      FailCodec("Encode error.type_name:{0}!={1} msg:{2}.", _name, _record.TypeName(), _name);
    }
    // So the buffer lacked the room, and the writer has written the highest id.
    _bitmap_start = _writer.GetWritePos();
    for (int i = 0; i < _bitmap_size; ++i) {
      if (!_writer.WriteByte(0))
        FailCodec("Enncode_Table error.failed to write field cnt.type_name:{0} msg:{0}.", _name);
    }
  }

  template <class T, Shape kShape>
  const T* Peek(const CPBFieldInfo& field) const {
    const auto& held = field.In<Held<T, kShape>>(_record);
    return held.has_value() ? &*held : nullptr;
  }

  template <class Wire, Shape kShape>
  [[gnu::noinline]] uint8_t* EncodeThroughWriter(const CPBFieldInfo& field, uint8_t* at) {
    _writer.MoveTo(at);
    EncodeValuesThroughWriter<Wire, kShape>(field);
    return Resume();
  }

  template <class Wire, Shape kShape>
  void EncodeValuesThroughWriter(const CPBFieldInfo& field) {
    using T = typename Wire::Held;
    if constexpr (kShape == Shape::kRepeated) {
      const auto& list = field.In<Repeated<T>>(_record);
      EncodeField(field, static_cast<bool>(list), [&] {
        const Array<T>& items = *list;
        EncodeArray(field, items.size(), [&](int i) { EncodeValue<Wire>(field, items[i], i + 1); });
      });
    } else if constexpr (kShape == Shape::kIntHash) {
      const auto& map = field.In<IntHash<T>>(_record);
      EncodeField(field, static_cast<bool>(map), [&] {
        EncodeIntHash(field, &*map, [&](int i) { EncodeValue<Wire>(field, map->ValueAt(i), i + 1); });
      });
    } else {
      const T* value = Peek<T, kShape>(field);
      EncodeField(field, value != nullptr, [&] { EncodeValue<Wire>(field, *value, 0); });
    }
  }

  /// Writes the field's length and a number, text or list of numbers straight into the buffer at `slot`, and
  /// returns the cursor after it. Null, with nothing written, for other forms, where the buffer lacks the room that
  /// the value may take, and for long texts and lists: the writer's forms then write it, growing the buffer. So this
  /// path calls nothing.
  template <class Wire>
  [[gnu::always_inline]] uint8_t* EncodeDirectly(const CPBFieldInfo& field, const typename Wire::Held& value,
                                                 uint8_t* slot) {
    constexpr PBMSG_DATATYPE kType = Wire::kCode;
    if constexpr (kIsCounted<kType>) {
      if (value.size() > kMaxDirectContent) return nullptr;
      if (!HasRoom(slot, kLengthSize + 2 + value.size())) return nullptr;
      uint8_t* const at = PutNumber(slot + kLengthSize, value.size());
      CopyBytes(at, value.data(), value.size());
      return CloseDirect(field, slot, at + value.size());
    } else if constexpr (kDirectRoom<kType> != 0) {
      if (!HasRoom(slot, kLengthSize + kDirectRoom<kType>)) return nullptr;
      return CloseDirect(field, slot, PutValue<kType>(slot + kLengthSize, value));
    } else {
      return nullptr;
    }
  }

  template <class Wire>
  [[gnu::always_inline]] uint8_t* EncodeDirectly(const CPBFieldInfo& field, std::span<const typename Wire::Held> items,
                                                 uint8_t* slot) {
    constexpr PBMSG_DATATYPE kType = Wire::kCode;
    if constexpr (kDirectRoom<kType> == 0) {
      return nullptr;
    } else {
      if (items.size() * kDirectRoom<kType> > kMaxDirectContent) return nullptr;
      if (!HasRoom(slot, kLengthSize + 5 + items.size() * kDirectRoom<kType>)) return nullptr;
      uint8_t* at = PutNumber(slot + kLengthSize, static_cast<uint32_t>(items.size()));
      for (const auto& item : items) at = PutValue<kType>(at, item);
      return CloseDirect(field, slot, at);
    }
  }

  /// Puts the length of what follows the slot before it and returns the end. The loop marks the field, or here
  /// the bitmap does, for an id beyond its register's.
  [[gnu::always_inline]] uint8_t* CloseDirect(const CPBFieldInfo& field, uint8_t* slot, uint8_t* end) {
    if (field.low_mark == 0) [[unlikely]]
      Mark(field);
    const auto length = static_cast<uint16_t>(end - slot - kLengthSize);
    std::memcpy(slot, &length, sizeof(length));
    return end;
  }

  void Mark(const CPBFieldInfo& field) { _bitmap[field.mark_byte] |= field.mark_bit; }

  template <Shape kShape>
  void EncodeRecords(const CPBFieldInfo& field) {
    const FieldType& type = *field.member.type;
    const void* payload = type.peek(field.member.In(_record));
    const auto encode_item = [&](int i) { EncodeNested(field, type.element->peek(type.item_at(payload, i))); };
    EncodeField(field, payload != nullptr, [&] {
      if constexpr (kShape == Shape::kRepeated) EncodeArray(field, type.count(payload), encode_item);
      else if constexpr (kShape == Shape::kIntHash) EncodeIntHash(field, payload, encode_item);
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
    Mark(field);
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
    if (!Write<Wire::kCode>(_writer, value, UsesSignBit(field), index)) {
      FailWrite(WriteFailureText(Wire::kCode), field);
    }
  }

  void EncodeNested(const CPBFieldInfo& field, const void* record) {
    if (!record) ThrowNull(field.pMsgInfoRef->strMsgName);
    TableEncoder(*field.pMsgInfoRef, *static_cast<const Record*>(record), _writer).Encode();
  }

  [[noreturn, gnu::cold, gnu::noinline]] void FailWrite(std::string_view what, const CPBFieldInfo& field) const {
    FailCodec("{0}.type_name:{1}!={2} field:{1}.{3}.", what, _name, field.member.type->name, field.strFldName);
  }

  const CPBMessageInfo& _description;
  const std::string_view& _name;
  const Record& _record;
  BinByteBufWriter& _writer;
  /// The end of the buffer's room, as the writer last left it.
  uint8_t* _end = nullptr;
  int _bitmap_start = 0;
  int _bitmap_size = 0;
  /// Filled as the fields are written, and copied into the table at the end.
  std::array<uint8_t, CPBMessageInfo::kIdLimit / 8> _bitmap{};
};

EncodeStep ChooseEncodeStep(const CPBFieldInfo& field) {
  return UsesSignBit(field) ? StepFor<TableEncoder::WithSignBit, EncodeStep>(field)
                            : StepFor<TableEncoder, EncodeStep>(field);
}

}  // namespace dravik::detail

namespace dravik::CPBEncode {
namespace {

/// The room after a payload of the last one's length that a little longer one, or the end of one whose last
/// values are written with the most room they might take, may use without growing the buffer.
constexpr int kRoomBeyondLastLength = 64;

}  // namespace

Result Encode(const CPBMessageInfo* description, const IPBData* record, BinByteBufWriter& writer) {
  if (!description) return {.error = "Encode error.pMsgInfo is null."};
  if (!record) return {.error = "Encode error.obj is null."};
  writer.enableTraceBin(false);
  writer.SetPBC(PBC::PB_PROTOBUF_ENABLE_PBC);
  // A buffer that doubles as it fills zeroes and copies about twice the payload, so one of about the last
  // payload's size is made at once. Measuring the record first would cost more than it saves.
  const int start = writer.GetWritePos();
  if (const int expected = description->LastPayloadLength(); !writer.HasRoom(expected)) {
    writer.Reserve(start + expected + expected / 16 + kRoomBeyondLastLength);
  }
  try {
    detail::TableEncoder(*description, *record, writer).Encode();
  } catch (detail::CodecFailure& failure) {
    return {.error = std::move(failure.text)};
  }
  description->SetLastPayloadLength(writer.GetWritePos() - start);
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
