/*
 * Shows or hides a bound effect by moving its node in each late update. Bind walks up the parents
 * once and keeps their masks, groups and canvas, so it has to run again after the effect gets
 * another parent. CalculateVisible then tests the canvas, the groups and the masks in that order.
 */
#include "ui/framework/anim/ui_effect_behaviour.h"

#include "core/log/log.h"
#include "platform/canvas/canvas_group.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/widgets/mask/rect_mask_2d.h"

namespace dravik {

void UIEffectBehaviour::Bind() {
  Unbind();
  _old_pos = transform()->LocalPosition();
  for (const SceneObject* node = OwningObject().ParentObject(); node; node = node->ParentObject()) {
    if (const Weak<RectMask2D> mask = node->GetComponent<RectMask2D>()) _filters.push_back(mask);
    if (const Weak<CanvasGroup> group = node->GetComponent<CanvasGroup>()) _groups.push_back(group);
    // The nearest parent with a rect stands for the effect in the mask test.
    if (!_rt) _rt = node->rectTransform();
    // The walk ends at the first panel, after that node's own mask and group were taken. Without a
    // panel _canvas stays null and the effect counts as hidden.
    if (const Weak<PanelInfoBehaviour> panel = node->GetComponent<PanelInfoBehaviour>()) {
      if (panel->info) _canvas = panel->info->canvas;
      return;
    }
  }
}

void UIEffectBehaviour::Unbind() {
  _rt = nullptr;
  _canvas = nullptr;
  _filters.clear();
  _groups.clear();
  _old_pos.reset();
}

bool UIEffectBehaviour::CalculateVisible() const {
  if (!_canvas || !_canvas->enabled()) {
    if (DumpReason) Log::LogError("CalculateDistance, canvas:{0},  enabled:{1}", _canvas, false);
    return false;
  }
  if (_groups.Any([](const Weak<CanvasGroup>& group) { return group && group->alpha <= 0; })) {
    if (DumpReason) Log::LogError("CalculateDistance, a group above has faded out");
    return false;
  }
  if (!_rt) return true;
  const Weak<RectMask2D> clipping =
      _filters.Find([&](const Weak<RectMask2D>& mask) { return mask && !mask->Contains(*_rt, ERROR_RATE); });
  if (clipping && DumpReason) Log::LogError("CalculateDistance, filter not contains! f:{0}, rt:{1}", clipping, _rt);
  return !clipping;
}

void UIEffectBehaviour::OnLateUpdate() {
  if (!_old_pos) return;
  if (CalculateVisible()) transform()->SetLocalPosition(*_old_pos);
  else transform()->SetPosition(UIChain::HidePos);
}

}  // namespace dravik
