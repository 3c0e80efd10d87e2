#include "util/assets/atlas_infos.h"

#include "util/bytes/binary_io_utils.h"

namespace dravik {

AtlasInfos::AtlasInfos(ByteView bytes) {
  BinaryReader reader(bytes);
  Read(reader);
}

void AtlasInfos::Read(BinaryReader& br) {
  if (br.ReadInt32() != VERSION) return;
  _num_tex = br.ReadByte();
  for (int left = br.ReadInt32(); left > 0; --left) {
    const SpriteInfo sprite{br.ReadString(), br.ReadByte(), BinaryIOUtils::Read_Rect(br),
                            BinaryIOUtils::Read_Vector4(br)};
    _infos.Set(sprite.name, sprite);
  }
}

std::string AtlasInfos::Dump() const {
  std::string text = Format("Dump AtlasInfo, num_tex:{0}\n", _num_tex);
  for (const auto& [name, sprite] : _infos) {
    const auto& [x, y, width, height] = sprite.rect;
    const std::string rect = Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", x, y, width, height);
    text += Format("  name:{0}, tex_idx:{1}, rect:{2}\n", name, sprite.tex_idx, rect);
  }
  return text;
}

}  // namespace dravik
