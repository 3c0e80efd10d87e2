#pragma once

#include "ui/widgets/core/ui_root.h"

namespace dravik {

class MyPanel2;
class Texture;
class UILogic;

/// What the fillers of light widgets do to their template. Finding an element shows it and those above it.
namespace LightUIUtils {

/// Null for an unknown id.
template <class T>
Weak<T> Find(IUIRoot& ui, std::string_view id) {
  const Weak<IUIRoot> element = ui.Find(id);
  return element ? element->GetComponent<T>() : nullptr;
}
/// The nearest logic above the graphic that is being filled, and its panel.
Ref<UILogic> GetLogic(const IUIRoot& ui);
Ref<MyPanel2> GetPanel(const IUIRoot& ui);

void SetText(IUIRoot& ui, std::string_view id, const FormatArg& text);
/// `sprite_id` is "atlas/sprite".
void SetImage(IUIRoot& ui, std::string_view id, std::string_view sprite_id);
void SetRawImage(IUIRoot& ui, std::string_view id, Ref<Texture> texture);
void SetMaskImage(IUIRoot& ui, std::string_view id, Ref<Texture> texture);
// The panel loads the texture. Until it is there these change nothing, and a later rebuild has to call again.
void SetRawImage(IUIRoot& ui, std::string_view id, const std::string& res_id);
void SetMaskImage(IUIRoot& ui, std::string_view id, const std::string& res_id);
void SetGray(IUIRoot& ui, bool gray);

}  // namespace LightUIUtils
}  // namespace dravik
