#include "util/bytes/binary_stream.h"

#include "util/bytes/byte_utils.h"

namespace dravik {

std::string BinaryReader::ReadString() { return ValidUtf8(AsText(ReadBytes(ByteUtils::Read7BitEncodedInt(*this)))); }

ByteView BinaryReader::ReadBytes(int64_t count) {
  const ByteView bytes = _bytes.subspan(_position, CheckCount(count));
  _position += static_cast<int>(count);
  return bytes;
}

int BinaryReader::CheckCount(int64_t count, int min_item_size) const {
  const int64_t room = min_item_size == 1 ? Remaining() : Divide(Remaining(), min_item_size);
  if (count < 0 || count > room) ThrowPastEnd(count, min_item_size);
  return static_cast<int>(count);
}

void BinaryReader::ThrowPastEnd(int64_t count, int item_size) const {
  throw FormatError(Format("end of stream: {0} x {1} bytes wanted, {2} left", count, item_size, Remaining()));
}

void BinaryReader::SetPosition(int64_t position) {
  if (position < 0 || position > Length()) ThrowBadIndex(position, Length());
  _position = static_cast<int>(position);
}

void BinaryWriter::Write(std::string_view text) {
  ByteUtils::Write7BitEncodedInt(*this, static_cast<int32_t>(text.size()));
  WriteBytes(AsBytes(text));
}

void BinaryWriter::WriteBytes(ByteView bytes) {
  _bytes.resize(std::max(_bytes.size(), _position + bytes.size()));
  std::ranges::copy(bytes, _bytes.begin() + _position);
  _position += static_cast<int>(bytes.size());
}

void BinaryWriter::SetPosition(int64_t position) {
  if (position < 0 || position > Length()) ThrowBadIndex(position, Length());
  _position = static_cast<int>(position);
}

}  // namespace dravik
