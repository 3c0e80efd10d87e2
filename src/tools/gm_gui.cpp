/*
 * Holds the helpers both tool windows share: scaling from design to screen pixels, label rows, and
 * the skin's set-up and restoration around a pass.
 */
#include "tools/gm_gui.h"

#include "platform/host/screen.h"
#include "util/gui/gui_scale.h"

namespace dravik::GMGui {

// Multiplies before dividing: 100 at design width 750 on a 1080 screen gives 144, where dividing
// first would give 100.
int ScaleWidth(int w) { return w * Screen::Width() / GUIScale::OriScreenWidth(); }

int ScaleHight(int h) { return h * Screen::Height() / GUIScale::OriScreenHeight(); }

void LabelField(std::string_view label, std::string_view value) { GuiLayout::Label(Format("{0}: {1}", label, value)); }

void LabelField(std::string_view label, float value) { GuiLayout::Label(Format("{0}: {1:F3}", label, value)); }

Pass::Pass() : kind(Gui::CurrentPass()), _saved(Gui::Skin()) {
  SkinUtils::SetupSkin();
  Gui::Changed() = false;
}

Pass::~Pass() { Gui::Skin() = _saved; }

}  // namespace dravik::GMGui
