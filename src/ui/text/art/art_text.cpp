/*
 * Turns a text into sprites at most once a frame. Changes only set `_dirty`, and `OnLateUpdate`
 * clears it and looks the sprites up, however many changes there were.
 */
#include "ui/text/art/art_text.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/image/sprite_list.h"

namespace dravik {

REGISTER_UI_COMPONENT(60, ArtText);

void ArtText::set_text(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  _dirty = true;
}

void ArtText::set_format(std::string_view format) {
  format_ = format;
  // Unlike `set_text`, this marks the text dirty even when nothing differs.
  _dirty = true;
}

void ArtText::OnEnable() {
  UIBehaviour::OnEnable();
  // `Load` does not set the flag, so this is what makes a loaded text appear.
  _dirty = true;
}

void ArtText::OnLateUpdate() {
  if (!std::exchange(_dirty, false)) return;
  GetComponent<SpriteList>()->SetSpriteList(manager->GetSpriteList(format_, text_));
}

void ArtText::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, format_, text_);
}

void ArtText::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  ReadFields(reader, format_, text_);
}

}  // namespace dravik
