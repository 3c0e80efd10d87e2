/*
 * Shows a template without keeping a copy of it for each graphic. `Show` stores a filler and its
 * data and marks the graphic dirty; `Rebuild` then runs the builder, which calls back into
 * `FillSeed` with a borrowed seed. Between builds only the mesh, two flags and the last size
 * remain, and these decide how the graphic reacts to font changes, presses and layout.
 */
#include "ui/widgets/light/light_graphic.h"

#include "ui/framework/tree/ui_registry.h"
#include "ui/widgets/core/record_io.h"
#include "ui/widgets/core/set_property.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/light/light_builder.h"
#include "ui/widgets/light/seed.h"

namespace dravik {
namespace {

constexpr float kSizeWithoutTemplate = 100;

}  // namespace

REGISTER_UI_COMPONENT(58, LightGraphic);

std::string PressInfo::ToString() const { return Format("state:{0}, press_id:{1}", state, press_id()); }

LightGraphic::Filler LightGraphic::IgnoringData(UpdateUIHandler handler) {
  return [handler = std::move(handler)](IUIRoot& ui, const Value&) { handler(ui); };
}

void LightGraphic::Show(Filler filler, Value data) {
  InitState();
  _handler = std::move(filler);
  set_data(std::move(data));
  if (visible()) SetGraphicDirty();
}

void LightGraphic::FillSeed(SeedRoot& seed) {
  const std::string press_id = press_info() ? press_info()->press_id() : "";
  seed.SetInitStatus_before();
  _handler(seed, Value(data()));
  // Selection and press are applied after the handler, on top of the content it has set.
  seed.SetInitStatus_after(IsSelected(), press_id);
}

void LightGraphic::Rebuild(int flags) {
  if (!visible() || !prefab) return;
  // The build's own texts may make the font lay its texture out anew, which voids the glyphs collected before.
  _has_text = true;
  const LightBuilder::Result built = LightBuilder::Rebuild(*this, press_info());
  _has_text = built.has_text;
  _has_button = built.has_button;
  const bool follows_content = (ToInt(OwnState().useContentSize()) & ToInt(UseContentSize::Both)) != 0;
  // The size is stored only if the object follows its content on at least one axis, and an
  // unchanged size asks for no new layout.
  if (follows_content && SetProperty(_last_size, built.size)) SetLayoutDirty();
}

float LightGraphic::GetBestSize(int axis) {
  if (!prefab) return kSizeWithoutTemplate;
  const int index = axis == 0 ? 0 : 1;
  // A stored size below 1 means that none is known yet, so the template's own size stands in, cut
  // to whole units: 120.7 gives 120.
  return _last_size[index] >= 1 ? _last_size[index] : std::trunc(prefab->rectTransform()->SizeDelta()[index]);
}

void LightGraphic::OnFontTextureChanged(const Ref<Font>& font) {
  // Vertices hold glyph positions in the font's texture, so a graphic with text must be built
  // again when that changes.
  if (visible() && _has_text) SetVerticesDirty();
}

void LightGraphic::OnEnable() {
  MaskableGraphic::OnEnable();
  FontChangeRegistry::Register(_font_node, *this);
}

void LightGraphic::OnDisable() {
  _font_node.Unregister();
  // Releases whatever the filler has captured; `Show` has to supply a new one.
  _handler = nullptr;
  MaskableGraphic::OnDisable();
}

void LightGraphic::WriteTemplate(IResourceSaverEx& saver, const Weak<SceneObject>& original) {
  // Only the name is stored. An empty one stands for no template and is read back as null.
  saver.WriteTemplate(original ? original->name : "");
}

Weak<SceneObject> LightGraphic::ReadTemplate(IResourceLoaderEx& loader) {
  const std::string template_name = loader.ReadTemplate();
  return LoadPrefabHandler && !template_name.empty() ? LoadPrefabHandler->LoadTemplate(template_name) : nullptr;
}

void LightGraphic::Save(IResourceSaverEx& saver, BinaryWriter& writer) const {
  Graphic::Save(saver, writer);
  WriteTemplate(saver, prefab);
  WriteFields(writer, raycastType_);
}

void LightGraphic::Load(IResourceLoaderEx& loader, BinaryReader& reader) {
  Graphic::Load(loader, reader);
  prefab = ReadTemplate(loader);
  ReadFields(reader, raycastType_);
}

void LightGraphic::Clear() {
  Graphic::Clear();
  _handler = nullptr;
  prefab = nullptr;
  // Otherwise a reused graphic would report the size of its previous template.
  _last_size = {};
}

}  // namespace dravik
