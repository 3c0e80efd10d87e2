/*
 * Helpers with which a filler sets texts, pictures and the gray look on the template being filled.
 * The setters that take an id go through Find, while textures given by a resource id are first
 * requested from the panel that GetPanel finds above the graphic.
 */
#include "ui/widgets/light/light_ui_utils.h"

#include "resource/loading/download_item.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/text/text.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik::LightUIUtils {
namespace {

/// Null until it has loaded.
Ref<Texture> LoadedTexture(const IUIRoot& ui, const std::string& res_id) {
  const Ref<DownloadItem2> item = GetPanel(ui)->AddTempItem(res_id, LoadingSpeed::UIFast);
  // A failed download gives null just as an unfinished one does.
  return item->IsDone() && !item->HasError() ? item->FindObject<Texture>() : nullptr;
}

}  // namespace

// For a seed, sceneObject is the object being built and not the hidden copy, so the search starts
// in the real hierarchy.
Ref<UILogic> GetLogic(const IUIRoot& ui) { return UILogic::FindLogic(ui.sceneObject()); }

Ref<MyPanel2> GetPanel(const IUIRoot& ui) {
  const Ref<UILogic> logic = GetLogic(ui);
  return logic ? logic->GetPanel() : nullptr;
}

void SetText(IUIRoot& ui, std::string_view id, const FormatArg& text) {
  // The text is an argument and not the format, so braces in it stay as they are.
  Find<Text>(ui, id)->SetText(Format("{0}", text));
}

void SetImage(IUIRoot& ui, std::string_view id, std::string_view sprite_id) {
  Find<Image>(ui, id)->set_sprite(UIResPool::instance->LoadSprite(sprite_id));
}

void SetRawImage(IUIRoot& ui, std::string_view id, Ref<Texture> texture) {
  Find<RawImage>(ui, id)->set_texture(std::move(texture));
}

void SetMaskImage(IUIRoot& ui, std::string_view id, Ref<Texture> texture) {
  Find<RawImage>(ui, id)->SetMaskTexture(std::move(texture));
}

void SetRawImage(IUIRoot& ui, std::string_view id, const std::string& res_id) {
  // While the texture is null, Find isn't called either, so this call doesn't show the element.
  if (const Ref<Texture> texture = LoadedTexture(ui, res_id)) SetRawImage(ui, id, texture);
}

void SetMaskImage(IUIRoot& ui, std::string_view id, const std::string& res_id) {
  if (const Ref<Texture> texture = LoadedTexture(ui, res_id)) SetMaskImage(ui, id, texture);
}

// The reset before a filler restores only which elements are shown, not this look. A filler that
// grays some items must therefore pass false for the others.
void SetGray(IUIRoot& ui, bool gray) {
  ui.ForeachGraphic(
      [&](Graphic& graphic) { graphic.set_show_type(gray ? GraphicShowType::Gray : GraphicShowType::Default); });
}

}  // namespace dravik::LightUIUtils
