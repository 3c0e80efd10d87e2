#pragma once

#include "base/base.h"

/// The bytes of a bundle. Numbers are little-endian, and a block is a uint32 length and that many bytes.
///
///     "DRVB", uint32 version, uint32 CRC-32 of the rest, then for each asset three blocks: name, kind, description
///
/// A description is a value: one byte of `Value::Kind`, then nothing for none, a byte for a bool, the number, a
/// block for text, or a uint32 count and the items of a list, or the key blocks and values of a table.
namespace dravik::BundleFormat {

struct Entry {
  std::string_view name;
  std::string_view kind;
  ByteView description;
};

/// Throws `FormatError` for an object in the description, or one nested too deeply.
void AppendEntry(Bytes& entries, std::string_view name, std::string_view kind, const Value& description);
Bytes Seal(ByteView entries);

/// These two throw `FormatError`. The entries point into the bundle's bytes.
Array<Entry> ReadEntries(ByteView bundle);
Value ReadDescription(ByteView description);

}  // namespace dravik::BundleFormat
