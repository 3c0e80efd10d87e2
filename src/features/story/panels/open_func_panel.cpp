#include "features/story/panels/open_func_panel.h"

#include "core/task/task.h"

namespace dravik {
namespace {

/// After the confirmation, before the prompt hides.
constexpr int kHideDelayMs = 50;

}  // namespace

OpenFuncPanel::OpenFuncPanel()
    : MyPanel2(Dialog("function_open_prompt", {.effect = ShowEffect::Alpha, .hide_flag = HideFlag::HideUI})) {
  ClickOn("btn_confirm", &OpenFuncPanel::Confirm);
}

void OpenFuncPanel::OnInitComp(const std::string& id) {
  if (id == "function_icon") SetActive("function_icon", false);
}

// The prompt draws nothing from a model: a showing starts its rise.
void OpenFuncPanel::OnShow() { UpdateUI(); }

void OpenFuncPanel::UpdateUI() { StartTask("open_func_panel_scale_show", ScaleShow()); }

Routine OpenFuncPanel::ScaleShow() { co_yield 0; }

void OpenFuncPanel::Confirm() { StartTask("open_func_panel_scale_hide", ScaleHide()); }

Routine OpenFuncPanel::ScaleHide() {
  co_yield kHideDelayMs;
  PlayHide();
}

}  // namespace dravik
