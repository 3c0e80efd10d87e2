#pragma once

#include "ui/widgets/core/fast_comp.h"
#include "util/bytes/binary_io_utils.h"

/// The encodings of component records, chosen by a field's type: an enumerator and a `bool` take one byte.
///
///     WriteFields(writer, type_, fillCenter_, fillAmount_);
///     ReadFields(reader, type_, fillCenter_, fillAmount_);
namespace dravik {

template <class T>
void WriteField(BinaryWriter& writer, const T& value) {
  if constexpr (std::is_enum_v<T>) writer.Write(static_cast<uint8_t>(value));
  else if constexpr (requires { writer.Write(value); }) writer.Write(value);
  else BinaryIOUtils::Write(writer, value);
}

template <class T>
T ReadField(BinaryReader& reader) {
  if constexpr (std::is_enum_v<T>) return static_cast<T>(reader.ReadByte());
  else if constexpr (std::is_same_v<T, std::string>) return reader.ReadString();
  else if constexpr (std::is_same_v<T, Vector2>) return BinaryIOUtils::Read_Vector2(reader);
  else if constexpr (std::is_same_v<T, Vector3>) return BinaryIOUtils::Read_Vector3(reader);
  else if constexpr (std::is_same_v<T, Vector4>) return BinaryIOUtils::Read_Vector4(reader);
  else if constexpr (std::is_same_v<T, Quaternion>) return BinaryIOUtils::Read_Quaternion(reader);
  else if constexpr (std::is_same_v<T, Color>) return BinaryIOUtils::Read_Color(reader);
  else if constexpr (std::is_same_v<T, Rect>) return BinaryIOUtils::Read_Rect(reader);
  else if constexpr (std::is_same_v<T, RectOffset>) return BinaryIOUtils::Read_RectOffset(reader);
  else return reader.Read<T>();
}

template <class... Fields>
void WriteFields(BinaryWriter& writer, const Fields&... fields) {
  (WriteField(writer, fields), ...);
}

template <class... Fields>
void ReadFields(BinaryReader& reader, Fields&... fields) {
  ((fields = ReadField<Fields>(reader)), ...);
}

/// A number in fewer bytes than its field has. Throws `OverflowError` when it does not fit.
template <class Stored>
void WriteNarrow(BinaryWriter& writer, int64_t number) {
  if (!std::in_range<Stored>(number)) throw OverflowError(Format("{0} does not fit its field in a UI tree", number));
  writer.Write(static_cast<Stored>(number));
}

/// At most 255 sprites.
void WriteSpriteList(IResourceSaverEx& saver, BinaryWriter& writer, const Array<Ref<Sprite>>& sprites);
Array<Ref<Sprite>> ReadSpriteList(IResourceLoaderEx& loader, BinaryReader& reader);

}  // namespace dravik
