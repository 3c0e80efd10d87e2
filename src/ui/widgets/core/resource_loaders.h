#pragma once

#include "base/base.h"

/// What widgets ask of the UI's resources, without knowing the pool that holds them. Null stands for not found.
namespace dravik {

class Font;
class SceneObject;
class Sprite;

struct ISpriteLoader {
  /// The id is "atlas/sprite".
  virtual Ref<Sprite> LoadSprite(std::string_view id) = 0;
};

struct IFontLoader {
  virtual Ref<Font> LoadFont(std::string_view name) = 0;
};

struct ITemplateLoader {
  /// The original, to be cloned.
  virtual Weak<SceneObject> LoadTemplate(std::string_view name) = 0;
};

/// The faces and the underline of one text must lie in one texture.
struct IRichTextManager {
  /// The frame to show now of a face whose animation began at `time_start`.
  virtual Ref<Sprite> GetSprite(int face_id, float time_start) = 0;
  virtual Ref<Sprite> GetUnderLineSprite(bool has_anim) = 0;
  virtual bool HasAnim(int face_id) const = 0;
};

struct IArtTextManager {
  /// The sprite named by `format` for each character that has one.
  virtual SharedArray<Ref<Sprite>> GetSpriteList(std::string_view format, std::string_view text) = 0;
};

}  // namespace dravik
