#pragma once

#include "util/bytes/binary_stream.h"
#include "util/math/rect_offset.h"

/// Geometric values and counted arrays on binary streams.
namespace dravik::BinaryIOUtils {

void Write(BinaryWriter& bw, Vector2 v);
void Write(BinaryWriter& bw, Vector3 v);
void Write(BinaryWriter& bw, Vector4 v);
void Write(BinaryWriter& bw, Quaternion q);
void Write(BinaryWriter& bw, Color c);
/// As xMin, xMax, yMin, yMax.
void Write(BinaryWriter& bw, Rect rc);
/// As left, top, right, bottom.
void Write(BinaryWriter& bw, RectOffset ro);
/// The upper three rows, column by column.
void Write(BinaryWriter& bw, const Matrix4& mat);

Vector2 Read_Vector2(BinaryReader& br);
Vector3 Read_Vector3(BinaryReader& br);
Vector4 Read_Vector4(BinaryReader& br);
Quaternion Read_Quaternion(BinaryReader& br);
Color Read_Color(BinaryReader& br);
Rect Read_Rect(BinaryReader& br);
RectOffset Read_RectOffset(BinaryReader& br);
void Read(BinaryReader& br, Matrix4& mat);

/// An int32 count, then the texts or numbers.
template <class T>
void WriteArray(BinaryWriter& bw, const Array<T>& arr) {
  bw.Write<int32_t>(arr.size());
  for (const T& item : arr) bw.Write(item);
}

template <class T>
void ReadArray(BinaryReader& br, Array<T>& arr) {
  constexpr bool kIsText = std::is_same_v<T, std::string>;
  arr.resize(br.CheckCount(br.ReadInt32(), kIsText ? 1 : sizeof(T)));
  for (T& item : arr) {
    if constexpr (kIsText) {
      item = br.ReadString();
    } else {
      item = br.Read<T>();
    }
  }
}

// The count and every value in 16 bits, without sign. One outside 0 to 65535 throws `OverflowError`: cut to its low
// bits it would read back as another number.
void WriteArray_U16(BinaryWriter& bw, const Array<int32_t>& arr);
void ReadArray_U16(BinaryReader& br, Array<int32_t>& arr);

/// Reads as long as the bytes agree with `sign`, and the first one that does not.
bool CheckSign(BinaryReader& br, ByteView sign);

}  // namespace dravik::BinaryIOUtils
