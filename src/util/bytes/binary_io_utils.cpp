#include "util/bytes/binary_io_utils.h"

namespace dravik::BinaryIOUtils {
namespace {

template <class T>
void WriteEach(BinaryWriter& bw, std::initializer_list<T> numbers) {
  for (const T number : numbers) bw.Write(number);
}

}  // namespace

void Write(BinaryWriter& bw, Vector2 v) { WriteEach(bw, {v.x, v.y}); }

void Write(BinaryWriter& bw, Vector3 v) { WriteEach(bw, {v.x, v.y, v.z}); }

void Write(BinaryWriter& bw, Vector4 v) { WriteEach(bw, {v.x, v.y, v.z, v.w}); }

void Write(BinaryWriter& bw, Quaternion q) { WriteEach(bw, {q.x, q.y, q.z, q.w}); }

void Write(BinaryWriter& bw, Color c) { WriteEach(bw, {c.r, c.g, c.b, c.a}); }

void Write(BinaryWriter& bw, Rect rc) { WriteEach(bw, {rc.xMin(), rc.xMax(), rc.yMin(), rc.yMax()}); }

void Write(BinaryWriter& bw, RectOffset ro) { WriteEach(bw, {ro.left, ro.top, ro.right, ro.bottom}); }

void Write(BinaryWriter& bw, const Matrix4& mat) {
  for (int column = 0; column < 4; ++column) Write(bw, Vector3(mat[column]));
}

// The items of a braced list are evaluated from left to right.

Vector2 Read_Vector2(BinaryReader& br) { return {br.ReadSingle(), br.ReadSingle()}; }

Vector3 Read_Vector3(BinaryReader& br) { return {Read_Vector2(br), br.ReadSingle()}; }

Vector4 Read_Vector4(BinaryReader& br) { return {Read_Vector3(br), br.ReadSingle()}; }

Quaternion Read_Quaternion(BinaryReader& br) {
  const Vector4 v = Read_Vector4(br);
  return {v.w, v.x, v.y, v.z};
}

Color Read_Color(BinaryReader& br) { return {br.ReadSingle(), br.ReadSingle(), br.ReadSingle(), br.ReadSingle()}; }

Rect Read_Rect(BinaryReader& br) {
  const Vector2 x = Read_Vector2(br);
  const Vector2 y = Read_Vector2(br);
  return Rect::FromMinMax({x[0], y[0]}, {x[1], y[1]});
}

RectOffset Read_RectOffset(BinaryReader& br) {
  RectOffset offset;
  for (int32_t* side : {&offset.left, &offset.top, &offset.right, &offset.bottom}) *side = br.ReadInt32();
  return offset;
}

void Read(BinaryReader& br, Matrix4& mat) {
  for (int column = 0; column < 4; ++column) mat[column] = Vector4(Read_Vector3(br), column == 3 ? 1 : 0);
}

void WriteArray_U16(BinaryWriter& bw, const Array<int32_t>& arr) {
  // Checked before anything is written, so that a refused array leaves no count behind.
  Array<uint16_t> shorts{Value(arr.size()).To<uint16_t>()};
  for (const int32_t item : arr) shorts.push_back(Value(item).To<uint16_t>());
  for (const uint16_t item : shorts) bw.Write(item);
}

void ReadArray_U16(BinaryReader& br, Array<int32_t>& arr) {
  arr.resize(br.CheckCount(br.ReadUInt16(), sizeof(uint16_t)));
  for (int32_t& item : arr) item = br.ReadUInt16();
}

bool CheckSign(BinaryReader& br, ByteView sign) {
  return std::ranges::all_of(sign, [&](uint8_t expected) { return br.ReadByte() == expected; });
}

}  // namespace dravik::BinaryIOUtils
