/*
 * Moves bytes between callers and a borrowed array through one position that reads, writes and
 * seeks share. Rest turns that position into the bytes still available, which bounds both reads
 * and writes.
 */
#include "net/proxy/my_memory_stream.h"

#include "util/bytes/binary_stream.h"

namespace dravik::network {

void MyMemoryStream::Reset(std::span<uint8_t> array, int64_t start, int64_t length) {
  if (start < 0 || length < 0 || length > std::ssize(array) - start) ThrowBadIndex(start + length, std::ssize(array));
  _window = array.subspan(start, length);
  _start = start;
  _position = 0;
}

std::span<uint8_t> MyMemoryStream::Rest() const {
  return _position >= 0 && _position <= Length() ? _window.subspan(_position) : std::span<uint8_t>();
}

int64_t MyMemoryStream::Read(std::span<uint8_t> bytes) {
  const int64_t count = std::min(std::ssize(bytes), std::ssize(Rest()));
  std::ranges::copy(Rest().first(count), bytes.begin());
  _position += count;
  return count;
}

int MyMemoryStream::ReadByte() {
  uint8_t value = 0;
  return Read({&value, 1}) == 1 ? value : -1;
}

void MyMemoryStream::Write(ByteView bytes) {
  if (bytes.size() > Rest().size()) ThrowBadIndex(_position + std::ssize(bytes) - 1, Length());
  std::ranges::copy(bytes, Rest().begin());
  _position += std::ssize(bytes);
}

void MyMemoryStream::WriteText(std::string_view text) {
  BinaryWriter counted;
  counted.Write(text);
  Write(counted.GetBytes());
}

// The target is not checked here. Outside the window Rest is empty, so ReadByte gives -1 and a
// write of one or more bytes throws.
int64_t MyMemoryStream::Seek(int64_t offset, SeekOrigin origin) {
  switch (origin) {
    case SeekOrigin::Begin: _position = offset; break;
    case SeekOrigin::Current: _position += offset; break;
    case SeekOrigin::End: _position = Length() + offset; break;
  }
  // With a window that starts at 10, seeking to 4 from Begin returns 14 while Position gives 4.
  return _start + _position;
}

}  // namespace dravik::network
