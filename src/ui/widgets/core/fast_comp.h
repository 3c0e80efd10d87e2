#pragma once

#include "platform/scene/component.h"

namespace dravik {

class AnimationClip;
class BinaryReader;
class BinaryWriter;
class Font;
class Sprite;
class Texture;
class UIState;

/// Builds items from the templates of the UI tree that a widget came from.
struct IItemCreator {
  virtual const std::string& name() const = 0;
  /// The item is inactive. Null when it cannot be built.
  virtual Weak<SceneObject> CreateItem(std::string_view proto_key, const Weak<UIState>& parent) = 0;
  virtual void FreeItem(const Weak<SceneObject>& item) = 0;
};

/// Writes the references within a component's record. Null, and an empty template name, stand for none.
struct IResourceSaverEx {
  virtual void WriteComponent(const Weak<Component>& component) = 0;
  virtual void WriteSprite(const Ref<Sprite>& sprite) = 0;
  virtual void WriteTexture(const Ref<Texture>& texture) = 0;
  virtual void WriteClip(const Ref<AnimationClip>& clip) = 0;
  virtual void WriteTemplate(std::string_view name) = 0;
  virtual void WriteName(const Optional<std::string>& name) = 0;
  virtual void WriteFont(const Ref<Font>& font) = 0;
  /// A text that begins with "$" is a language key.
  virtual void WriteLang(std::string_view text) = 0;
};

/// Reads them back. What does not resolve gives null, and is reported once the record is read.
struct IResourceLoaderEx {
  virtual Ref<IItemCreator> ItemCreator() = 0;
  virtual Weak<Component> ReadComponent() = 0;
  virtual Ref<Sprite> ReadSprite() = 0;
  virtual Ref<Texture> ReadTexture() = 0;
  virtual Ref<AnimationClip> ReadClip() = 0;
  virtual std::string ReadTemplate() = 0;
  virtual Optional<std::string> ReadName() = 0;
  virtual Ref<Font> ReadFont() = 0;
  virtual std::string ReadLang() = 0;

  /// Null too for a component of another class.
  template <class T>
  Weak<T> ReadComponentAs() {
    return As<T>(ReadComponent());
  }
};

/// A component with a record in UI-tree files. A record has no tags or lengths: it is the base class's record, then
/// the class's own fields, and `Load` must read exactly what `Save` wrote.
struct IFastComp {
  virtual void Save(IResourceSaverEx& saver, BinaryWriter& writer) const = 0;
  virtual void Load(IResourceLoaderEx& loader, BinaryReader& reader) = 0;
  /// The whole tree is loaded, and this object is bound to its state.
  virtual void PostLoad() = 0;
  /// The object returns to its pool: drop resources, listeners and whatever belongs to this use.
  virtual void Clear() = 0;
};

/// A component that a panel initialises once its tree is bound: all get stage 1, then stage 2, then stage 3.
struct IInitComps {
  virtual void InitComps(int stage) = 0;
};

}  // namespace dravik
