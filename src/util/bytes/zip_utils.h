#pragma once

#include "base/base.h"

/// Gzip data in memory. Corrupt or truncated data throws `FormatError`. Any thread may call.
namespace dravik::ZipUtils {

/// The most that `DecompressAsync` unpacks in one frame.
inline constexpr int kChunkSize = 4096;

Bytes Decompress(ByteView data);
/// The content as UTF-8 text.
std::string DecompressText(ByteView data);
/// Unpacks one chunk a frame, then hands the whole content to `ret`.
Routine DecompressAsync(Bytes data, Action<Bytes> ret);

/// Undoes, in place, the encoding of the content server's packed files. On the desktop they have none.
Bytes& DecompressFast(Bytes& data);
/// For a file that is both encoded and compressed.
inline Bytes Decompress2(Bytes data) { return Decompress(DecompressFast(data)); }
inline std::string Decompress2Text(Bytes data) { return DecompressText(DecompressFast(data)); }

// The packer's side. The same content always gives the same bytes.
Bytes Compress(ByteView content);

}  // namespace dravik::ZipUtils
