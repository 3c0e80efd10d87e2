#pragma once

#include "net/codec/message_info.h"
#include "net/wire/value_forms.h"

// What the descriptions, the encoder and the decoder share.
namespace dravik::detail {

/// A data type as a compile-time value, with the C++ type that a record holds it in.
template <PBMSG_DATATYPE kDataType, class T>
struct WireType {
  static constexpr PBMSG_DATATYPE kCode = kDataType;
  using Held = T;
};

/// Calls `visit(WireType)` for a value's data type, and `other()` for a nested record or an unknown code. One
/// switch for each field keeps the loops over its values free of any.
template <class Visit, class Other>
[[gnu::always_inline]] inline auto VisitWireType(PBMSG_DATATYPE type, Visit visit, Other other) {
  using enum PBMSG_DATATYPE;
  switch (type) {
    case PBDT_INT8: return visit(WireType<PBDT_INT8, int8_t>());
    case PBDT_INT16: return visit(WireType<PBDT_INT16, int16_t>());
    case PBDT_INT32: return visit(WireType<PBDT_INT32, int32_t>());
    case PBDT_INT64: return visit(WireType<PBDT_INT64, int64_t>());
    case PBDT_UINT8: return visit(WireType<PBDT_UINT8, uint8_t>());
    case PBDT_UINT16: return visit(WireType<PBDT_UINT16, uint16_t>());
    case PBDT_UINT32: return visit(WireType<PBDT_UINT32, uint32_t>());
    case PBDT_UINT64: return visit(WireType<PBDT_UINT64, uint64_t>());
    case PBDT_BOOL: return visit(WireType<PBDT_BOOL, bool>());
    case PBDT_FLOAT: return visit(WireType<PBDT_FLOAT, float>());
    case PBDT_COORD: return visit(WireType<PBDT_COORD, float>());
    case PBDT_PATH: return visit(WireType<PBDT_PATH, float>());
    case PBDT_FLOAT1000: return visit(WireType<PBDT_FLOAT1000, float>());
    case PBDT_FLOAT100: return visit(WireType<PBDT_FLOAT100, float>());
    case PBDT_FLOAT10: return visit(WireType<PBDT_FLOAT10, float>());
    case PBDT_STRING: return visit(WireType<PBDT_STRING, std::string>());
    case PBDT_BLOB: return visit(WireType<PBDT_BLOB, Bytes>());
    default: return other();
  }
}

/// How a field holds its values, as its flags say.
enum class Shape { kRequired, kOptional, kRepeated, kIntHash };

/// The variable of a single value of that shape.
template <class T, Shape kShape>
using Held = std::conditional_t<kShape == Shape::kOptional, Optional<T>, Required<T>>;

inline Shape ShapeOf(const CPBFieldInfo& field) {
  if (field.bIsIntHash) return Shape::kIntHash;
  if (field.bRepeat) return Shape::kRepeated;
  return field.bOptional ? Shape::kOptional : Shape::kRequired;
}

/// The step of the coder `Coder` for the field: its `Values<Wire, kShape>` for numbers, texts and bytes, its
/// `Records<kShape>` for nested records.
template <class Coder, class Step>
Step StepFor(const CPBFieldInfo& field) {
  const auto for_shape = [&]<Shape kShape>(std::integral_constant<Shape, kShape>) -> Step {
    return VisitWireType(field.iDataType, []<class Wire>(Wire) -> Step {
      return &Coder::template Values<Wire, kShape>;
    }, []() -> Step { return &Coder::template Records<kShape>; });
  };
  switch (ShapeOf(field)) {
    case Shape::kRequired: return for_shape(std::integral_constant<Shape, Shape::kRequired>());
    case Shape::kOptional: return for_shape(std::integral_constant<Shape, Shape::kOptional>());
    case Shape::kRepeated: return for_shape(std::integral_constant<Shape, Shape::kRepeated>());
    default: return for_shape(std::integral_constant<Shape, Shape::kIntHash>());
  }
}

// In the encoder's and the decoder's own files.
EncodeStep ChooseEncodeStep(const CPBFieldInfo& field);
DecodeStep ChooseDecodeStep(const CPBFieldInfo& field);

inline bool UsesSignBit(const CPBFieldInfo& field) {
  return CPBBase::PB_SIGN_BIT_ALWARYS_TRANSFER_SOLE || field.bSignBitTransferSole;
}

inline int BitmapSize(int max_field_id) { return max_field_id / 8 + 1; }

/// Ends an encode or decode with an error text. It never leaves the codec.
struct CodecFailure {
  std::string text;
};

template <class... Args>
[[noreturn, gnu::cold, gnu::noinline]] void FailCodec(std::string_view format, const Args&... args) {
  throw CodecFailure{Format(format, args...)};
}

}  // namespace dravik::detail
