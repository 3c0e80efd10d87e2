#include "net/codec/pb_decode.h"

#include "net/codec/field_values.h"
#include "net/codec/record_text.h"
#include "net/wire/bin_byte_buf_reader.h"
#include "net/wire/pb_logger.h"

namespace dravik::detail {
namespace {

using enum PBMSG_DATATYPE;

/// A count is only the peer's claim; a longer list grows as its items arrive.
constexpr uint32_t kMaxReservedItems = 1024;

/// Only these types report a failed read as a result; the others fail the reader's assertion.
std::string_view ReadFailureName(PBMSG_DATATYPE type) {
  switch (type) {
    case PBDT_INT16: return "int16";
    case PBDT_INT32: return "int32";
    case PBDT_UINT16: return "uint16";
    case PBDT_UINT32: return "uint32";
    case PBDT_STRING: return "PBDT_STRING";
    default: return "PBDT_BLOB";
  }
}

template <PBMSG_DATATYPE kType, class T>
bool Read(BinByteBufReader& reader, T& value, bool sign_bit, int index) {
  if constexpr (kType == PBDT_INT16) return reader.ReadInt16(value, sign_bit);
  if constexpr (kType == PBDT_INT32) return reader.ReadInt32(value, sign_bit);
  if constexpr (kType == PBDT_UINT16) return reader.ReadUInt16(value);
  if constexpr (kType == PBDT_UINT32) return reader.ReadUInt32(value);
  if constexpr (kType == PBDT_STRING) return reader.ReadString(value);
  if constexpr (kType == PBDT_BLOB) return reader.ReadBlob(value);

  if constexpr (kType == PBDT_INT8) value = reader.ReadSByte();
  if constexpr (kType == PBDT_INT64) value = reader.ReadInt64(sign_bit);
  if constexpr (kType == PBDT_UINT8) value = reader.ReadByte();
  if constexpr (kType == PBDT_UINT64) value = reader.ReadUInt64();
  if constexpr (kType == PBDT_BOOL) value = reader.ReadBool();
  if constexpr (kType == PBDT_FLOAT) value = reader.ReadFloat();
  if constexpr (kType == PBDT_COORD) value = reader.ReadCoord();
  if constexpr (kType == PBDT_PATH) value = reader.ReadPath(index);
  if constexpr (kType == PBDT_FLOAT1000) value = reader.ReadFloat1000();
  if constexpr (kType == PBDT_FLOAT100) value = reader.ReadFloat100();
  if constexpr (kType == PBDT_FLOAT10) value = reader.ReadFloat10();
  return true;
}

constexpr size_t kLongestNumber = 10;

/// The data types whose values are numbers in the compact form.
constexpr bool IsCompactNumber(PBMSG_DATATYPE type) {
  return type == PBDT_INT16 || type == PBDT_INT32 || type == PBDT_INT64 || type == PBDT_UINT16 || type == PBDT_UINT32 ||
         type == PBDT_UINT64;
}

/// A number in the compact form without its sign bit, as `CPBBase::pbc_decode_i64_no_sign_bit` reads it, from
/// at least `kLongestNumber` bytes.
[[gnu::always_inline]] inline int TakeNumber(const uint8_t* at, uint64_t& value) {
  // Most numbers take one to three bytes.
  constexpr uint64_t kLow = ~CPBBase::kMoreBytesFlag & 0xFF;
  if (at[0] < CPBBase::kMoreBytesFlag) {
    value = at[0];
    return 1;
  }
  if (at[1] < CPBBase::kMoreBytesFlag) {
    value = (at[0] & kLow) | uint64_t{at[1]} << 7;
    return 2;
  }
  if (at[2] < CPBBase::kMoreBytesFlag) {
    value = (at[0] & kLow) | (at[1] & kLow) << 7 | uint64_t{at[2]} << 14;
    return 3;
  }
  uint64_t bits = 0;
  for (size_t used = 0; used < kLongestNumber; ++used) {
    bits |= static_cast<uint64_t>(at[used] & ~CPBBase::kMoreBytesFlag) << (7 * used);
    if (at[used] < CPBBase::kMoreBytesFlag) {
      value = bits;
      return static_cast<int>(used) + 1;
    }
  }
  value = 0;
  return kLongestNumber;
}

/// A word at a time.
[[gnu::always_inline]] inline bool IsPlainAscii(ByteView bytes) {
  constexpr uint64_t kHighBits = 0x8080'8080'8080'8080;
  uint64_t high = 0;
  size_t at = 0;
  for (; at + sizeof(high) <= bytes.size(); at += sizeof(high)) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof(word));
    high |= word;
  }
  for (; at < bytes.size(); ++at) high |= bytes[at];
  return (high & kHighBits) == 0;
}

/// Reads a flag, a number or a text that lies whole in the bytes from `at` to `end` straight from them, as `Read`
/// would, and returns the cursor after it. Null, with nothing read, for anything else: `Read` then reads it or reports
/// why it cannot.
template <PBMSG_DATATYPE kType, class T>
[[gnu::always_inline]] inline const uint8_t* ReadDirectly(const uint8_t* at, const uint8_t* end, T& value,
                                                          bool sign_bit) {
  const size_t left = static_cast<size_t>(end - at);
  if constexpr (kType == PBDT_INT8 || kType == PBDT_UINT8 || kType == PBDT_BOOL) {
    if (left == 0) return nullptr;
    if constexpr (kType == PBDT_BOOL) value = at[0] != 0;
    else value = static_cast<T>(at[0]);
    return at + 1;
  } else if constexpr (IsCompactNumber(kType)) {
    if ((std::is_signed_v<T> && sign_bit) || left < kLongestNumber) return nullptr;
    uint64_t bits = 0;
    const int used = TakeNumber(at, bits);
    value = static_cast<T>(static_cast<int64_t>(bits));
    return at + used;
  } else if constexpr (kType == PBDT_STRING) {
    // A short text, the usual case, has its length in one byte, and one of plain ASCII needs no check of its
    // sequences.
    if (left != 0 && at[0] < left && at[0] < CPBBase::kMoreBytesFlag && IsPlainAscii(ByteView(at + 1, at[0]))) {
      // Appended to an emptied text, which takes half the work of the general `assign`.
      value.clear();
      value.append(reinterpret_cast<const char*>(at + 1), at[0]);
      return at + 1 + at[0];
    }
    const int used = CPBBase::pbc_decode_string(ByteView(at, left), value);
    return used > 0 ? at + used : nullptr;
  } else {
    return nullptr;
  }
}

/// Whether a list of `count` compact numbers can be read straight from the bytes from `at`, as `ReadDirectly` reads
/// each: the bytes up to `end` hold that many of the longest.
template <class T>
[[gnu::always_inline]] inline bool ReadsNumbersDirectly(const uint8_t* at, const uint8_t* end, uint32_t count,
                                                        bool sign_bit) {
  return !(std::is_signed_v<T> && sign_bit) && count <= static_cast<size_t>(end - at) / kLongestNumber;
}

/// Reads `count` numbers that `ReadsNumbersDirectly` allows into the list from its index `first` on, and returns the
/// cursor after them. Written through a pointer, where each `push_back` would store the list's end for the next to
/// load.
template <class T>
[[gnu::always_inline]] inline const uint8_t* ReadNumbersDirectly(const uint8_t* at, Array<T>& items, int first,
                                                                 uint32_t count) {
  T* item = items.span().data() + first;
  for (uint32_t i = 0; i < count; ++i) {
    uint64_t bits = 0;
    at += TakeNumber(at, bits);
    item[i] = static_cast<T>(static_cast<int64_t>(bits));
  }
  return at;
}

/// What the tables of one payload share.
struct Progress {
  BinByteBufReader reader;
  int depth = 0;
  int records = 0;
};

}  // namespace

/// Reads one table into a new record.
class TableDecoder {
 public:
  TableDecoder(const CPBMessageInfo& description, Record& record, Progress& progress)
      : _description(description),
        _name(description.strMsgName),
        _record(record),
        _progress(progress),
        _reader(progress.reader),
        _end(End(progress.reader)) {}

  /// The loop keeps the cursor in a register, passing it to each field's step and taking it back past the field:
  /// kept in the reader, each step waited for the last one's store of the read position. The reader learns the
  /// position where its own forms read, and at the table's end.
  void Decode() {
    if (++_progress.depth > CPBDecode::kMaxDepth) {
      FailCodec("PBDecode_Table error.tables nested too deep.msg:{0}.", _name);
    }
    if (++_progress.records > CPBDecode::kMaxRecords) FailCodec("PBDecode_Table error.too many tables.msg:{0}.", _name);
    int max_id = 0;
    const ByteView bitmap = ReadHead(max_id);
    // Ids count from 1, so a table that marks a field 0 is damaged.
    if (bitmap[0] & 1) FailCodec("PBDecode_Table error.field id 0.msg:{0}.", _name);
    // Each id is marked once, so the required fields are all there when as many of them have been read.
    int required = 0;
    const uint8_t* at = Cursor();
    ForEachMarked(bitmap, max_id, [&](uint8_t id) { at = DecodeField(id, at, required); });
    MoveTo(at);
    if (required != _description.RequiredCount()) FailMissing(bitmap, max_id);
    --_progress.depth;
  }

  // The steps, chosen once a field. Each reads from `at` and returns the cursor after its field.
  template <class Wire, Shape kShape>
  static const uint8_t* Values(TableDecoder& decoder, const CPBFieldInfo& field, const uint8_t* at) {
    return decoder.DecodeValues<Wire, kShape>(field, at);
  }
  template <Shape kShape>
  static const uint8_t* Records(TableDecoder& decoder, const CPBFieldInfo& field, const uint8_t* at) {
    decoder.MoveTo(at);
    decoder.DecodeRecords<kShape>(field);
    return decoder.Cursor();
  }

 private:
  static const uint8_t* End(const BinByteBufReader& reader) {
    const ByteView rest = reader.Unread();
    return rest.data() + rest.size();
  }
  const uint8_t* Cursor() const { return _reader.Unread().data(); }
  void MoveTo(const uint8_t* at) { _reader.Skip(at - Cursor()); }

  /// Reads the highest id and returns the bitmap after it.
  ByteView ReadHead(int& max_id) {
    const ByteView rest = _reader.Unread();
    // An empty payload fails the reader's assertion.
    max_id = rest.empty() ? _reader.ReadByte() : rest[0];
    const int size = BitmapSize(max_id);
    if (rest.size() < 1 + static_cast<size_t>(size)) {
      // The reader stops after the highest id, as it always has.
      _reader.Skip(1);
      FailCodec("PBDecode_Table error.failed to read field cnt.msg:{0}.", _name);
    }
    _reader.Skip(1 + size);
    return rest.subspan(1, size);
  }

  /// Calls `visit(id)` for each id that the bitmap marks, in ascending order. The marks of ids above the highest
  /// in its last byte are left unread.
  template <class Visit>
  [[gnu::always_inline]] static void ForEachMarked(ByteView bitmap, int max_id, Visit visit) {
    const int last = max_id >> 3;
    for (int at = 0; at <= last; ++at) {
      unsigned marks = at == last ? bitmap[at] & 0xFFU >> (7 - (max_id & 7)) : bitmap[at];
      for (; marks != 0; marks &= marks - 1) visit(static_cast<uint8_t>(at * 8 + std::countr_zero(marks)));
    }
  }

  /// Returns the cursor after the field, and counts it in `required` if the description requires it.
  [[gnu::always_inline]] const uint8_t* DecodeField(uint8_t id, const uint8_t* at, int& required) {
    // Data that end within the length fail the reader's assertion.
    if (_end - at < static_cast<ptrdiff_t>(sizeof(uint16_t))) [[unlikely]]
      FailWithinLength(at);
    const uint8_t* const value = at + sizeof(uint16_t);
    if (const CPBFieldInfo* field = _description.GetFldInfoById(id)) {
      required += !field->bOptional;
      return field->decode(*this, *field, value);
    }
    // The length wraps above 65,535, so it serves only to skip a field that is not known.
    uint16_t length = 0;
    std::memcpy(&length, at, sizeof(length));
    if (length > _end - value) [[unlikely]]
      FailToSkip(value, length);
    return value + length;
  }

  [[noreturn, gnu::cold, gnu::noinline]] void FailWithinLength(const uint8_t* at) {
    MoveTo(at);
    _reader.nonPBCReadUShort();
    throw CodecFailure();
  }
  [[noreturn, gnu::cold, gnu::noinline]] void FailToSkip(const uint8_t* at, int length) {
    MoveTo(at);
    _reader.SkipBytes(length);
    throw CodecFailure();
  }

  template <class Wire, Shape kShape>
  [[gnu::always_inline]] const uint8_t* DecodeValues(const CPBFieldInfo& field, const uint8_t* at) {
    using T = typename Wire::Held;
    if constexpr (kShape == Shape::kRepeated) {
      const uint32_t count = ReadCount(field, at);
      Repeated<T>& list = field.In<Repeated<T>>(_record);
      if constexpr (IsCompactNumber(Wire::kCode)) {
        if (ReadsNumbersDirectly<T>(at, _end, count, UsesSignBit(field))) {
          if (!list) {
            // A new record's list is filled before its box is made around it, so that the items take one
            // allocation of their count and the box nothing but the move.
            Array<T> items;
            items.resize(static_cast<int>(count));
            at = ReadNumbersDirectly(at, items, 0, count);
            list = Repeated<T>(std::move(items));
            return at;
          }
          const int first = list->size();
          list->resize(first + static_cast<int>(count));
          return ReadNumbersDirectly(at, *list, first, count);
        }
      }
      Array<T>& items = list.Ensure();
      items.reserve(std::min(count, kMaxReservedItems));
      for (uint32_t i = 0; i < count; ++i) at = DecodeValue<Wire>(field, items.emplace_back(), i + 1, at);
      return at;
    } else if constexpr (kShape == Shape::kIntHash) {
      MoveTo(at);
      DecodeIntHash(field, [&](void* item, int index) {
        MoveTo(DecodeValue<Wire>(field, *static_cast<T*>(item), index, Cursor()));
      });
      return Cursor();
    } else {
      // The other forms, and the failures, are read out of line, so that this path calls nothing.
      T& value = field.In<Held<T, kShape>>(_record).emplace();
      if (const uint8_t* next = ReadDirectly<Wire::kCode>(at, _end, value, UsesSignBit(field))) return next;
      return DecodeThroughReader<Wire>(field, value, 0, at);
    }
  }

  template <Shape kShape>
  void DecodeRecords(const CPBFieldInfo& field) {
    const FieldType& type = *field.member.type;
    if constexpr (kShape == Shape::kRepeated) {
      const uint32_t count = ReadCount(field);
      void* list = type.emplace(field.member.In(_record));
      type.reserve(list, std::min(count, kMaxReservedItems));
      for (uint32_t i = 0; i < count; ++i) DecodeNested(field, type.element->emplace(type.append(list)));
    } else if constexpr (kShape == Shape::kIntHash) {
      DecodeIntHash(field, [&](void* item, int) { DecodeNested(field, type.element->emplace(item)); });
    } else {
      DecodeNested(field, type.emplace(field.member.In(_record)));
    }
  }

  /// A list's count from the cursor, which moves past it.
  [[gnu::always_inline]] uint32_t ReadCount(const CPBFieldInfo& field, const uint8_t*& at) {
    uint32_t count = 0;
    if (const uint8_t* next = ReadDirectly<PBDT_UINT32>(at, _end, count, false)) {
      at = next;
      return count;
    }
    MoveTo(at);
    count = ReadCount(field);
    at = Cursor();
    return count;
  }
  /// The same from the reader.
  uint32_t ReadCount(const CPBFieldInfo& field) {
    uint32_t count = 0;
    if (const uint8_t* next = ReadDirectly<PBDT_UINT32>(Cursor(), _end, count, false)) {
      MoveTo(next);
    } else if (!_reader.ReadUInt32(count)) {
      FailCodec("decoding array error.failed to get element count.field:{0}.{1}.", _name, field.strFldName);
    }
    return count;
  }

  template <class Item>
  void DecodeIntHash(const CPBFieldInfo& field, Item decode_item) {
    const FieldType& type = *field.member.type;
    void* map = type.emplace(field.member.In(_record));
    const int count = _reader.nonPBCReadUShort();
    for (int index = 1; index <= count; ++index) {
      uint32_t key = 0;
      if (!_reader.ReadUInt32(key)) {
        FailCodec("decoding inthash error.failed to get key.msg:{0} field:{1}.", _name, field.strFldName);
      }
      void* item = type.find_or_add(map, static_cast<int32_t>(key));
      if (type.count(map) != index)
        throw KeyError(Format("{0}.{1} has the key {2} twice", _name, field.strFldName, key));
      decode_item(item, index);
    }
  }

  template <class Wire>
  [[gnu::always_inline]] const uint8_t* DecodeValue(const CPBFieldInfo& field, typename Wire::Held& value, int index,
                                                    const uint8_t* at) {
    if (const uint8_t* next = ReadDirectly<Wire::kCode>(at, _end, value, UsesSignBit(field))) return next;
    return DecodeThroughReader<Wire>(field, value, index, at);
  }

  template <class Wire>
  [[gnu::noinline]] const uint8_t* DecodeThroughReader(const CPBFieldInfo& field, typename Wire::Held& value, int index,
                                                       const uint8_t* at) {
    MoveTo(at);
    const bool sign_bit = UsesSignBit(field);
    if (_reader.GetDataLeft() == 0) {
      FailCodec("error on decoding value.PBDecode Value no more data.msg:{0} field:{1}.", _name, field.strFldName);
    }
    if (!Read<Wire::kCode>(_reader, value, sign_bit, index)) {
      FailCodec("error on decoding value {0}.field:{1}.{2}.", ReadFailureName(Wire::kCode), _name, field.strFldName);
    }
    return Cursor();
  }

  void DecodeNested(const CPBFieldInfo& field, void* record) {
    TableDecoder(*field.pMsgInfoRef, *static_cast<Record*>(record), _progress).Decode();
  }

  [[noreturn, gnu::cold, gnu::noinline]] void FailMissing(ByteView bitmap, int max_id) const {
    CPBMessageInfo::IdSet missing = _description.RequiredFlds();
    ForEachMarked(bitmap, max_id, [&](uint8_t id) { missing[id] = false; });
    std::string_view last;
    for (const CPBFieldInfo& field : _description.Fields()) {
      if (missing[field.fld_id]) last = field.strFldName;
    }
    FailCodec("required field not found:{0}.{1}!", _name, last);
  }

  const CPBMessageInfo& _description;
  const std::string_view& _name;
  Record& _record;
  Progress& _progress;
  BinByteBufReader& _reader;
  /// The payload's end.
  const uint8_t* _end;
};

DecodeStep ChooseDecodeStep(const CPBFieldInfo& field) { return StepFor<TableDecoder, DecodeStep>(field); }

}  // namespace dravik::detail

namespace dravik::CPBDecode {

Result Decode(const CPBMessageInfo* description, ByteView payload) {
  if (!description) return {.error = "Decode error.pMsgInfo is null."};
  const RecordArena::Scope arena;
  return Decode(description, payload, Cast<IPBData>(description->tpCreateMsg->Create()));
}

Result Decode(const CPBMessageInfo* description, ByteView payload, Ref<IPBData> record) {
  if (!description) return {.error = "Decode error.pMsgInfo is null."};
  if (&record->Type() != description->tpCreateMsg) {
    return {.error = Format("Decode error.type_name:{0}!={1}.", description->strMsgName, record->TypeName())};
  }
  detail::Progress progress{BinByteBufReader(payload)};
  progress.reader.SetPBC(PBC::PB_PROTOBUF_ENABLE_PBC);
  try {
    const RecordArena::Scope arena;
    detail::TableDecoder(*description, *record, progress).Decode();
    if (const int left = progress.reader.GetDataLeft()) {
      detail::FailCodec(".error on pbc_decode.type_name:{0}.iLenLeft:{1}!=0.", description->strMsgName, left);
    }
  } catch (detail::CodecFailure& failure) {
    return {.error = std::move(failure.text), .bytes_read = progress.reader.GetReadPos()};
  }
  return {.record = record,
          .text = PBLoggerConsole::g_bDumpTableTxt ? RecordText(*description, *record, "BLOB!!!") : "",
          .bytes_read = progress.reader.GetReadPos()};
}

Result Decode(int32_t opcode, ByteView payload) { return Decode(CPBBase::GetPBMsgInfo(opcode), payload); }

Ref<IPBData> FromPayload(const CPBMessageInfo& description, ByteView payload) {
  const Result result = Decode(&description, payload);
  if (!result.record) throw FormatError(Format("not a {0}: {1}", description.strMsgName, result.error));
  return result.record;
}

}  // namespace dravik::CPBDecode
