/*
 * Sets the constructor's text on a label over the scene, and listens to camera movement from
 * `OnInit` until `OnTerm`.
 */
#include "features/story/panels/talk_tip_panel.h"

#include "core/module/plugin_mm.h"
#include "ui/common/camera/camera_control.h"

namespace dravik {

TalkTipPanel::TalkTipPanel(std::string text)
    : MyPanel2({.tree = "talk_tip_panel", .depth = PanelDepth::BossTalk, .mode = ShowMode::Effect}),
      _text(std::move(text)) {}

void TalkTipPanel::OnInit() {
  UpdateText();
  PluginMM::camera->CameraMoveEvent.Add(this, &TalkTipPanel::UpdatePos);
}

// Must name the same object and method as the `Add` in `OnInit`, or the event would keep its
// handler.
void TalkTipPanel::OnTerm() { PluginMM::camera->CameraMoveEvent.Remove(this, &TalkTipPanel::UpdatePos); }

void TalkTipPanel::UpdateText() { mygui_ext::SetText(_label.get(), _text); }

}  // namespace dravik
