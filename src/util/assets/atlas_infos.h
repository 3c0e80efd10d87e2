#pragma once

#include "util/bytes/binary_stream.h"

namespace dravik {

/// The description that travels with an atlas texture: its sprites by name.
class AtlasInfos : public Object {
 public:
  static constexpr int32_t VERSION = 20150829;

  struct SpriteInfo {
    std::string name;
    uint8_t tex_idx = 0;
    Rect rect;       ///< In pixels.
    Vector4 border;  ///< For nine-slicing: left, bottom, right, top.
  };

  AtlasInfos() = default;
  explicit AtlasInfos(BinaryReader& br) { Read(br); }
  explicit AtlasInfos(ByteView bytes);

  /// Another version is read as empty. A truncated description throws, and keeps the sprites read so far.
  void Read(BinaryReader& br);

  int NumTex() const { return _num_tex; }
  /// Null for an unknown name.
  const SpriteInfo* Get(std::string_view name) const { return _infos.Find(name); }
  Array<std::string> GetAllNames() const { return _infos.Keys(); }
  std::string Dump() const;

 private:
  int _num_tex = 0;
  OrderedMap<std::string, SpriteInfo> _infos;
};

}  // namespace dravik
