#pragma once

#include "platform/scene/component.h"
#include "ui/widgets/core/resource_loaders.h"

namespace dravik {

class AtlasInfoEx2;
class DownloadItem2;
class IUIResLoader;
class Texture;

/// Where the UI finds sprites, textures, fonts, texts and templates by name. It loads nothing: bundles and packs
/// hand it their items, and keep the holds on them. A sprite's id is "atlas/sprite".
class UIResPool : public Component,
                  public IRichTextManager,
                  public IArtTextManager,
                  public ITemplateLoader,
                  public IFontLoader,
                  public ISpriteLoader {
 public:
  static void Init(Weak<IUIResLoader> ui_loader);
  static inline Weak<UIResPool> instance;

  /// The file "sa_common" is the atlas "common".
  void AddAtlas(const Ref<DownloadItem2>& item);
  void AddTexture(const Ref<DownloadItem2>& item);
  /// The pool takes a hold on it. Throws `KeyError` for a second pack of one name.
  void AddSharePack(const Ref<DownloadItem2>& item);
  void AddLang(const OrderedMap<std::string, std::string>& texts);
  void ParseLang(const Ref<DownloadItem2>& item);
  void AddFont(std::string_view id, Ref<Font> font) { _fonts.Set(id, std::move(font)); }
  void ParseFont(const Ref<DownloadItem2>& item);
  void SetDefaultFont(Ref<Font> font) { _def_font = std::move(font); }
  /// Forgets the atlases and textures whose items were released.
  void ClearUnused();

  // These report what is missing, with the path of the widget that asked, which may be null.
  Ref<Sprite> SpriteFromId(const Weak<Component>& asker, std::string_view id);
  Ref<Texture> TextureFromId(const Weak<Component>& asker, std::string_view id) const;
  /// Empty for the key "__clear".
  std::string LangFromId(const Weak<Component>& asker, std::string_view id) const;
  Ref<Font> FontFromId(const Weak<Component>& asker, std::string_view id) const { return GetFont(id); }

  Ref<AtlasInfoEx2> GetAtlasInfo(std::string_view atlas_name) const;
  Ref<Sprite> GetSprite(std::string_view atlas_name, std::string_view sprite_name);
  bool HasSprite(std::string_view atlas_name, std::string_view sprite_name) const;
  Ref<Texture> GetTexture(std::string_view id) const;
  /// The default font for an unknown name.
  Ref<Font> GetFont(std::string_view id) const;
  /// The key in braces when it has no text.
  std::string GetLang(std::string_view id) const;
  Ref<Sprite> LoadSprite(std::string_view id) override;
  Ref<Font> LoadFont(std::string_view name) override { return GetFont(name); }
  Weak<SceneObject> LoadTemplate(std::string_view name) override;
  SharedArray<Ref<Sprite>> GetSpriteList(std::string_view format, std::string_view text) override;

  // Chat faces: the low ids are animated, the others are still icons.
  std::string GetSpriteId(int face_id, int frame) const;
  bool HasAnim(int face_id) const override;
  Ref<Sprite> GetSprite(int face_id, float time_start) override;
  Ref<Sprite> GetUnderLineSprite(bool has_anim) override;
  /// How many characters wide the face is.
  int GetCharNum(int face_id);

  void DumpAtlas(std::string_view name) const;
  void DebugInvalidateAllFonts() const;

  Weak<IUIResLoader> res_loader;

 private:
  using Items = OrderedMap<std::string, Ref<DownloadItem2>>;

  int GetAnimLen(int face_id);
  const std::string& FrameSpriteId(int face_id, int frame);

  Items _texs;
  Items _atlas;
  Items _share_packs;
  OrderedMap<std::string, Ref<Font>> _fonts;
  OrderedMap<std::string, std::string> _langs;
  Ref<Font> _def_font;
  // By face id.
  Optional<OrderedMap<int, int>> _frame_counts;
  OrderedMap<int, int> _char_nums;
  /// By face id and frame: a moving face asks for its frame's sprite in every frame that draws it.
  OrderedMap<int64_t, std::string> _frame_sprite_ids;
};

}  // namespace dravik
