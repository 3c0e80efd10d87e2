// Any stream, in pieces of any size, gives its packets unchanged or an error, and no length sizes an allocation.

#include "net/socket/frame_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  if (size == 0) return 0;
  const size_t piece_size = 1 + data[0] / 2;
  const FrameFormat format{.length_size = data[0] % 2 == 0 ? 4U : 2U, .min_length = 7, .max_length = 16 << 20};
  const ByteView stream(data + 1, size - 1);

  FrameReader reader(format);
  size_t packet_start = 0;
  try {
    for (size_t position = 0; position < stream.size();) {
      const std::span<uint8_t> room = reader.Room();
      if (room.empty() || room.size() > std::max<size_t>(64 << 10, position)) std::abort();
      const size_t count = std::min({piece_size, room.size(), stream.size() - position});
      std::ranges::copy(stream.subspan(position, count), room.begin());
      position += count;
      if (const Optional<Bytes> packet = reader.Commit(count)) {
        const ByteView sent = stream.subspan(packet_start, position - packet_start);
        if (sent.size() < format.min_length || !std::ranges::equal(*packet, sent)) std::abort();
        packet_start = position;
      }
    }
  } catch (const FormatError&) {
    // A bad length ends the stream.
  }
  return 0;
}
