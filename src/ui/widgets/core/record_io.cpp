/*
 * Stores a sprite list as one count byte and then that many references, so that the reader can
 * size its array before resolving them.
 */
#include "ui/widgets/core/record_io.h"

namespace dravik {

void WriteSpriteList(IResourceSaverEx& saver, BinaryWriter& writer, const Array<Ref<Sprite>>& sprites) {
  WriteNarrow<uint8_t>(writer, sprites.size());
  for (const Ref<Sprite> sprite : sprites) saver.WriteSprite(sprite);
}

Array<Ref<Sprite>> ReadSpriteList(IResourceLoaderEx& loader, BinaryReader& reader) {
  Array<Ref<Sprite>> sprites(reader.ReadByte());
  for (Ref<Sprite>& sprite : sprites.span()) sprite = loader.ReadSprite();
  return sprites;
}

}  // namespace dravik
