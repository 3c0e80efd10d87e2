#include "util/bytes/zip_utils.h"

#define ZLIB_CONST
#include <zlib.h>

namespace dravik::ZipUtils {
namespace {

constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr int kDefaultMemoryLevel = 8;
constexpr size_t kMaxContentSize = std::numeric_limits<int32_t>::max();

class GzipReader {
 public:
  explicit GzipReader(ByteView data) {
    if (inflateInit2(&_stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
    _stream.next_in = data.data();
    _stream.avail_in = data.size();
  }
  GzipReader(const GzipReader&) = delete;
  GzipReader& operator=(const GzipReader&) = delete;
  ~GzipReader() { inflateEnd(&_stream); }

  /// Appends the next chunk. False when there is none.
  bool ReadChunk(Bytes& content) {
    std::array<uint8_t, kChunkSize> chunk;
    _stream.next_out = chunk.data();
    _stream.avail_out = chunk.size();
    while (!_ended && _stream.avail_out > 0) Inflate();
    const size_t count = chunk.size() - _stream.avail_out;
    if (content.size() + count > kMaxContentSize) throw OverflowError("gzip content is too long");
    content.insert(content.end(), chunk.begin(), chunk.begin() + count);
    return count > 0;
  }

 private:
  void Inflate() {
    const int result = inflate(&_stream, Z_NO_FLUSH);
    if (result == Z_OK) return;
    if (result != Z_STREAM_END)
      throw FormatError(Format("bad gzip data: {0}", _stream.msg ? _stream.msg : "it ends early"));
    const bool member_follows = AsText({_stream.next_in, _stream.avail_in}).starts_with("\x1f\x8b");
    _ended = !member_follows || inflateReset(&_stream) != Z_OK;
  }

  z_stream _stream{};
  bool _ended = false;
};

}  // namespace

Bytes Decompress(ByteView data) {
  GzipReader reader(data);
  Bytes content;
  while (reader.ReadChunk(content)) continue;
  return content;
}

std::string DecompressText(ByteView data) { return ValidUtf8(AsText(Decompress(data))); }

Routine DecompressAsync(Bytes data, Action<Bytes> ret) {
  GzipReader reader(data);
  Bytes content;
  while (reader.ReadChunk(content)) co_yield 0;
  ret(std::move(content));
}

Bytes& DecompressFast(Bytes& data) { return data; }

Bytes Compress(ByteView content) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const ScopeExit end([&] { deflateEnd(&stream); });
  Bytes packed(deflateBound(&stream, content.size()));
  stream.next_in = content.data();
  stream.avail_in = content.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error("cannot compress");
  packed.resize(stream.total_out);
  return packed;
}

}  // namespace dravik::ZipUtils
