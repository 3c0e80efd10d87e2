#pragma once

#include "platform/gui/gui_layout.h"

/// What the console's two immediate-mode windows share: their design size, their lines of a value, and the "box" row.
namespace dravik::GMGui {

/// w × screen width ÷ design width, in integers; the design is 1080 × 1920.
int ScaleWidth(int w);
int ScaleHight(int h);
inline GuiLayout::Size Width(int w) { return {.width = static_cast<float>(ScaleWidth(w))}; }

/// "label: value"; a float with three decimals.
void LabelField(std::string_view label, std::string_view value);
void LabelField(std::string_view label, float value);
template <class Integer>
  requires std::is_integral_v<Integer>
void LabelField(std::string_view label, Integer value) {
  LabelField(label, std::string_view(ToText(value)));
}

/// A row on the "box" style, which gives back its rectangle.
inline void BeginRow() { GuiLayout::BeginHorizontal(&Gui::Skin().box); }
inline Rect EndRow() { return GuiLayout::EndHorizontal(); }

/// Opens the window's pass: its own skin, scaled to the screen, for the calls until the returned guard ends; the
/// changed flag cleared.
class Pass {
 public:
  Pass();
  ~Pass();
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;

  const Gui::Pass kind;

 private:
  GuiSkin _saved;
};

}  // namespace dravik::GMGui
