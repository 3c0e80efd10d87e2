/*
 * Collects encoded entries and seals them into a bundle, refusing unregistered kinds and repeated
 * assets as they are added.
 */
#include "platform/bundle/bundle_writer.h"

#include "platform/bundle/bundle_format.h"
#include "platform/bundle/field_reader.h"

namespace dravik {

BundleWriter& BundleWriter::Add(std::string_view name, std::string_view kind, const Value& description) {
  ReadingAt(Format("{0} \"{1}\"", kind, name), [&] {
    if (!AssetKinds::Find(kind)) throw FormatError("unknown asset kind");
    // The kind is part of the key, so a texture and a clip may share a name.
    if (!_added.emplace(kind, name).second) throw FormatError("it is in the bundle already");
    BundleFormat::AppendEntry(_entries, name, kind, description);
  });
  return *this;
}

BundleWriter& BundleWriter::AddBytes(std::string_view name, ByteView content) {
  return Add(name, TypeNameOf<BytesAsset>(), Value::TableOf({{"bytes", AsText(content)}}));
}

Bytes BundleWriter::Finish() const { return BundleFormat::Seal(_entries); }

}  // namespace dravik
