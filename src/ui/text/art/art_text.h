#pragma once

#include "ui/text/text_owner.h"
#include "ui/widgets/core/resource_loaders.h"
#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

/// Shows a short string as one sprite a character, through the `SpriteList` of its object.
class ArtText : public UIBehaviour, public ITextOwner {
 public:
  RECORD(ArtText, UIBehaviour);
  /// Gives the name of a character's sprite.
  MEMBER(std::string, format_, "img_cz_{0}");
  MEMBER(std::string, text_);

  static inline Weak<IArtTextManager> manager;

  const std::string& text() const override { return text_; }
  void set_text(std::string_view text) override;
  const std::string& format() const { return format_; }
  void set_format(std::string_view format);

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

 protected:
  void OnEnable() override;

 private:
  /// After the updates, so that a text set by one of them shows in the same frame.
  void OnLateUpdate() override;

  bool _dirty = false;
};

}  // namespace dravik
