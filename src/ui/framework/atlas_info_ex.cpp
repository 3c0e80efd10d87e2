/*
 * Cuts sprites out of an atlas texture by the rectangles in its description and keeps them by
 * name. The constructor tells the two assets apart by type, so their order does not matter.
 * GetSprite asks CreateSprite only for names it has not met, and after Release it logs an error
 * and returns null.
 */
#include "ui/framework/atlas_info_ex.h"

#include "core/log/log.h"
#include "util/assets/atlas_infos.h"

namespace dravik {
namespace {

// Touching the edge is allowed: in a texture 512 wide, a rect from 448 to 512 passes and one
// ending at 513 does not.
bool LiesWithin(const Rect& rect, Vector2 size) {
  return rect.x >= 0 && rect.y >= 0 && rect.xMax() <= size.x && rect.yMax() <= size.y;
}

}  // namespace

AtlasInfoEx2::AtlasInfoEx2(std::string rel_pathname, const Array<Ref<Asset>>& assets)
    : _rel_pathname(std::move(rel_pathname)) {
  for (const Ref<Asset> asset : assets) {
    if (const Ref<BytesAsset> description = As<BytesAsset>(asset))
      Guarded([&] { _info = New<AtlasInfos>(description->bytes); });
    else if (const Ref<Texture> texture = As<Texture>(asset)) _tex = texture;
  }
  if (!_info) Log::LogError("AtlasInfoEx2, no _info! _rel_pathname:{0}", _rel_pathname);
}

Ref<Sprite> AtlasInfoEx2::GetSprite(std::string_view name) {
  if (_release) {
    Log::LogError("GetSprite, has released! name:{0}, rel_pathname:{1}, release_stack:{2}", name, _rel_pathname,
                  _release->StackTrace());
    return nullptr;
  }
  // A null sprite is a known entry too, so a failed name returns here without another attempt or
  // log line.
  if (const Ref<Sprite>* known = _sprites.Find(name)) return *known;
  Ref<Sprite> sprite = CreateSprite(name);
  if (!sprite) Log::LogError("GetSprite, cant find sprite:{0} in item:{1}", name, _rel_pathname);
  _sprites.Add(name, sprite);
  return sprite;
}

Ref<Sprite> AtlasInfoEx2::CreateSprite(std::string_view name) const {
  const AtlasInfos::SpriteInfo* record = _info ? _info->Get(name) : nullptr;
  if (!record) {
    Log::LogError(_info ? "CreateSprite, no info2! name:{0}" : "CreateSprite, no info! name:{0}", name);
    return nullptr;
  }
  if (!_tex || !LiesWithin(record->rect, _tex->size())) {
    Log::LogError("创建Sprite错误:{0}, error:{1}", name, _tex ? "it lies outside the texture" : "there is no texture");
    return nullptr;
  }
  Ref<Sprite> sprite = New<Sprite>(_tex, record->rect, record->border);
  sprite->name = name;
  return sprite;
}

// Looks at the description alone: GetSprite can still return null for such a name if the texture
// is absent or too small.
bool AtlasInfoEx2::HasSprite(std::string_view name) const { return _info && _info->Get(name); }

Array<std::string> AtlasInfoEx2::GetAllNames() const { return _info ? _info->GetAllNames() : Array<std::string>(); }

void AtlasInfoEx2::Release() {
  // Sprites that were handed out are destroyed as well, so users must have let go of them.
  for (const Ref<Sprite> sprite : _sprites.Values()) {
    if (sprite) sprite->DestroyNow();
  }
  _sprites.clear();
  _info = nullptr;
  _tex = nullptr;
  _release = Error("released");
}

}  // namespace dravik
