#pragma once

#include "ui/framework/tree/ui_tree.h"

namespace dravik {

/// Reads the references within component records, while it is bound to a build. A subclass turns names into
/// resources. An index beyond its table throws, except that of a sprite.
class UILoader : public Object, public IResourceLoaderEx {
 public:
  /// The reader and the nodes must last until `Clear`.
  void Begin(Ref<UITree> tree, const Array<Ref<SceneObject>>& nodes, BinaryReader& reader);
  void Clear();
  /// Null outside a build.
  const Ref<UITree>& tree() const { return _tree; }
  BinaryReader& BaseReader() const;

  Ref<IItemCreator> ItemCreator() override { return _tree; }
  Weak<Component> ReadComponent() override;
  Ref<Sprite> ReadSprite() override;
  Ref<Texture> ReadTexture() override;
  Ref<AnimationClip> ReadClip() override;
  std::string ReadTemplate() override;
  Optional<std::string> ReadName() override;
  Ref<Font> ReadFont() override;
  std::string ReadLang() override;

  /// The last reference that did not resolve.
  std::string LastError;

 protected:
  virtual void OnBegin() {}
  virtual void OnClear() {}
  virtual Ref<Sprite> OnReadSprite(const std::string& atlas_name, const std::string& sprite_name) = 0;
  virtual Ref<Texture> OnReadTexture(const std::string& tex_name) = 0;
  virtual std::string OnTranslateLang(std::string_view lang_id) = 0;
  virtual Ref<Font> OnReadFont(const std::string& name) = 0;
  virtual Ref<AnimationClip> OnReadClip(const std::string& name) = 0;

 private:
  /// The entry that the next 16 bits name, counting from 1; null for 0.
  const std::string* ReadEntry(const Array<std::string>& table);

  Ref<UITree> _tree;
  const Array<Ref<SceneObject>>* _nodes = nullptr;
  BinaryReader* _reader = nullptr;
};

}  // namespace dravik
