#pragma once

#include "base/base.h"

namespace dravik {

/// Several named blobs in one buffer. The layout, little-endian: the token, a version byte, a directory of (name
/// length byte, name, int32 size) entries ended by a 0 byte, then the blobs back to back.
class DataFile {
 public:
  static constexpr int32_t TOKEN = 0x20746164;  // "dat "
  static constexpr uint8_t VERSION = 1;

  using Buffer = std::shared_ptr<const Bytes>;

  struct DataInfo {
    Buffer data;  ///< The buffer that the blob lies in.
    int32_t offset = 0;
    int32_t size = 0;
    Buffer data2;  ///< The blob alone, once it has been asked for.
  };

  /// A wrong token or version is logged and gives false; a damaged directory throws. Both keep the old contents.
  bool Load(Bytes bytes);
  /// Throws `KeyError` for a name that is already there.
  void AddData(std::string_view name, Bytes bytes);

  // Both give null for a missing name.
  const DataInfo* GetData(std::string_view name) const { return _infos.Find(name); }
  Buffer GetData2(std::string_view name);
  const OrderedMap<std::string, DataInfo>& GetDatas() const { return _infos; }

  std::string Dump() const;

 private:
  OrderedMap<std::string, DataInfo> _infos;
};

}  // namespace dravik
