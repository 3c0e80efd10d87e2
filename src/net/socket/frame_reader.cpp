/*
 * Assembles length-prefixed packets from a byte stream. The caller alternates `Room` and `Commit`:
 * the length field is filled first, then the rest of the same buffer, until `_filled` reaches
 * `_length` and both start again at 0.
 */
#include "net/socket/frame_reader.h"

#include "net/wire/value_forms.h"

namespace dravik {
namespace {

constexpr size_t kFirstAllowance = 64 << 10;

}  // namespace

std::span<uint8_t> FrameReader::Room() {
  if (_filled == _packet.size()) {
    // For a 200 KiB packet the buffer grows from the length field to 64, 128 and then 200 KiB.
    _packet.resize(_length == 0 ? _format.length_size : std::min(_length, std::max(kFirstAllowance, 2 * _filled)));
  }
  return std::span(_packet).subspan(_filled);
}

Optional<Bytes> FrameReader::Commit(size_t count) {
  _filled += count;
  if (_filled < _format.length_size) return std::nullopt;
  if (_length == 0) {
    const size_t length =
        _format.length_size == sizeof(uint16_t) ? LoadFixed<uint16_t>(_packet, 0) : LoadFixed<uint32_t>(_packet, 0);
    // The lower bound also keeps out 0, which in `_length` means that no length has been read.
    if (length < std::max(_format.min_length, _format.length_size) || length > _format.max_length) {
      throw FormatError(Format("bad packet length:{0}", length));
    }
    _length = length;
  }
  if (_filled < _length) return std::nullopt;
  _filled = _length = 0;
  return std::exchange(_packet, {});
}

}  // namespace dravik
