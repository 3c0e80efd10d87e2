#pragma once

#include "platform/render/textures/sprite.h"
#include "util/scene/objcleaner.h"

namespace dravik {

class AtlasInfos;

/// One loaded atlas. It cuts each sprite from its texture when that is first asked for.
class AtlasInfoEx2 final : public Object, public IRelease {
 public:
  /// The assets of an atlas file are its description and its texture.
  AtlasInfoEx2(std::string rel_pathname, const Array<Ref<Asset>>& assets);

  /// Null for a name without a sprite, which is reported once.
  Ref<Sprite> GetSprite(std::string_view name);
  bool HasSprite(std::string_view name) const;
  Array<std::string> GetAllNames() const;
  /// Destroys the sprites.
  void Release() override;

 private:
  Ref<Sprite> CreateSprite(std::string_view name) const;

  std::string _rel_pathname;
  Ref<AtlasInfos> _info;
  Ref<Texture> _tex;
  OrderedMap<std::string, Ref<Sprite>> _sprites;
  /// Knows where the atlas was released.
  Optional<Error> _release;
};

}  // namespace dravik
