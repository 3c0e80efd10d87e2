#pragma once

#include "base/base.h"

namespace dravik {

/// Makes the bytes of a bundle from asset descriptions. `Bundle::Verify` checks that they can be built.
class BundleWriter {
 public:
  /// `kind` is a registered asset class, such as "Template", "SceneAsset" or "AnimationClip". Binary data is given
  /// as text. Throws `FormatError` for an unknown kind, a name used twice for one kind, or an object in the table.
  BundleWriter& Add(std::string_view name, std::string_view kind, const Value& description);
  /// Adds a `BytesAsset`.
  BundleWriter& AddBytes(std::string_view name, ByteView content);

  Bytes Finish() const;

 private:
  std::set<std::pair<std::string, std::string>> _added;
  Bytes _entries;
};

}  // namespace dravik
