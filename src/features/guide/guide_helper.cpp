#include "features/guide/guide_helper.h"

#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_id.h"
#include "features/guide/guide_manager.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/guide/register_click_info.h"
#include "features/main_ui/main_ui_control.h"
#include "features/task/task_guide_control.h"
#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/events/ui_event.h"

namespace dravik::task_guide::GuideHelper {

namespace {

/// Guides whose press counts only on the control itself, and whose press of the control calls no callback.
bool PressesOnlyTheControl(GuideId id) {
  return id == GuideId::TaskGuide_Zhenrong_41_4 || id == GuideId::TaskGuide_Summon_30_6;
}

/// One pointer's run, shared with the listeners and the leave handler, which outlive the routine's locals.
struct ArrowRun final : Object {
  void OnPress(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& /*data*/) {
    if (type != UIEvent::Click) return;
    if (info->showtype == GuideShowType::SHOWTYPE_D) {
      clicked = true;
      return;
    }
    const bool on_control = target && sender.sceneObject() == target;
    if (on_control) {
      clicked = true;
      if (info->callback && !PressesOnlyTheControl(guide->id)) info->callback(target->name);
      onclick_handler();
    }
    if (guide->clickleave && (on_control || !PressesOnlyTheControl(guide->id))) {
      panel->IsPlay = false;
      clicked = true;
      PluginMM::task_guide->RecvLateUpdate.Invoke();
    }
  }

  void OnPanelShow(const Ref<MyPanel2>& /*shown*/) const { panel->HideEffect(); }

  void Leave() {
    if (!PressesThroughCopy()) UIBehaviour::BordcastEvent.Remove(this, &ArrowRun::OnPress);
    MyPanel2::OnStartShowEvent.Remove(this, &ArrowRun::OnPanelShow);
    panel->PlayHideAnim();
    GuideManager::Trace("ShowArrowTip, leave, go_comp:{0}", info->comp_id);
  }

  bool PressesThroughCopy() const {
    return info->showtype == GuideShowType::SHOWTYPE_C || info->showtype == GuideShowType::SHOWTYPE_E;
  }

  Ref<GuideBase> guide;
  Weak<SceneObject> target;
  Ref<RegisterClickInfo> info;
  Action<> onclick_handler;
  Ref<GuideArrowPanel> panel;
  bool clicked = false;
};

}  // namespace

Routine ShowGuideArrow(Ref<GuideBase> guide, Weak<SceneObject> target, Ref<RegisterClickInfo> info, Ref<IPanel> panel,
                       int32_t height, Action<> onclick_handler) {
  GuideManager::Trace("ShowGuideArrow, start, go_comp:{0}, dir:{1}, is_lock:{2} dialog_id {3} target {4}",
                      info->comp_id, EnumName(info->dir), EnumName(info->showtype), info->dialog_id,
                      target ? target->name : std::string());
  int32_t depth = panel->depth();
  if (const Weak<IPanel> main = PluginMM::mainUI->GetMainUIPanel(); main && main->depth() > depth) {
    depth = main->depth();
  }
  const GuideShowType type = info->showtype;
  const bool is_lock =
      type == GuideShowType::SHOWTYPE_C || type == GuideShowType::SHOWTYPE_D || type == GuideShowType::SHOWTYPE_E;
  const auto run = New<ArrowRun>();
  run->guide = guide;
  run->target = target;
  run->info = info;
  run->onclick_handler = std::move(onclick_handler);
  run->panel = New<GuideArrowPanel>(is_lock, depth);
  run->panel->SetInfo(target, info, panel, height, guide->id);
  run->panel->Show();
  // Before the wait for the panel, so that a step stopped meanwhile leaves no modal pointer behind.
  Task::SetLeave([run] { run->Leave(); });
  while (run->panel->IsComing()) co_yield 0;
  // A pointer that cannot be built points at nothing: the step ends as one whose control was not pressed.
  if (!run->panel->Visible()) co_return;

  run->clicked = false;
  if (!run->PressesThroughCopy()) UIBehaviour::BordcastEvent.Add(run.get(), &ArrowRun::OnPress);
  MyPanel2::OnStartShowEvent.Add(run.get(), &ArrowRun::OnPanelShow);
  for (;;) {
    if (run->clicked) co_return;
    if (!run->panel->IsPlay) {
      // A press of the copy is the player's press of the control: the step has been done, not passed by.
      if (run->panel->copy_pressed && run->onclick_handler) run->onclick_handler();
      co_return;
    }
    if (guide->lockclick) UIManager::LockInput(target);
    co_yield 0;
  }
}

Routine ShowArrowTip(Weak<RectTransform> target, ArrowTipPanel::ArrowType type, std::string tips) {
  const auto panel = New<ArrowTipPanel>();
  panel->SetInfo(target, type, std::move(tips), nullptr, true, true, false, true);
  Task::SetLeave([panel] { panel->PlayHide(); });
  while (target) co_yield 1000;
}

}  // namespace dravik::task_guide::GuideHelper
