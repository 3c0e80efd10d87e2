/*
 * Works out an object's best size from its optional settings, and saves and restores them. The
 * setters reach `Change`, which marks the layout dirty only when a value differs, while `Load`
 * fills the fields without marking it.
 */
#include "ui/layout/layout_element.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"

namespace dravik {
namespace {

// A preferred size wins over both limits. With a minimum of 50 and a maximum of 100, a best size
// of 40 gives 50 and 120 gives 100; a preferred size of 70 gives 70 for both.
float Limit(float best, float min, float max, float preferred) {
  if (preferred >= 0) return preferred;
  if (min >= 0 && min > best) return min;
  return max >= 0 ? std::min(max, best) : best;
}

}  // namespace

REGISTER_UI_COMPONENT(29, LayoutElement);

void LayoutElement::Change(float& field, float size) {
  if (SetProperty(field, size)) SetDirty();
}

float LayoutElement::GetBestWidth(float best) const { return Limit(best, minWidth_, maxWidth_, preferredWidth_); }
float LayoutElement::GetBestHeight(float best) const { return Limit(best, minHeight_, maxHeight_, preferredHeight_); }

void LayoutElement::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  UIBehaviour::Save(saver, writer);
  WriteFields(writer, minWidth_, minHeight_, maxWidth_, maxHeight_, preferredWidth_, preferredHeight_, flexibleWidth_,
              flexibleHeight_);
}

void LayoutElement::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  UIBehaviour::Load(loader, reader);
  // The order must match the one in `Save`.
  ReadFields(reader, minWidth_, minHeight_, maxWidth_, maxHeight_, preferredWidth_, preferredHeight_, flexibleWidth_,
             flexibleHeight_);
}

// Walks the record's field table, so it needs no list of fields as `Save` and `Load` do.
void LayoutElement::SaveProperties(const ValueTable& table) const {
  for (const FieldInfo& field : Type().Fields()) table->Set(field.name, field.Get(*this));
}

void LayoutElement::LoadProperties(const ValueTable& table) {
  for (const FieldInfo& field : Type().Fields()) field.Set(*this, (*table)[field.name]);
}

}  // namespace dravik
