// The guides' windows: the pointer of each kind on a defeat's advice, its dialog below and from the top, the town's
// tip, the arrow tip beside a button, the girl's lines and the careers' guide.

#include "core/time/app_time.h"
#include "features/guide/guide_id.h"
#include "features/guide/panels/arrow_tip_panel.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/guide/panels/task_job_guide_panel.h"
#include "features/guide/register_click_info.h"
#include "platform/scene/rect_transform.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

using namespace task_guide;

/// Whether the window is shown by this test's game: one kept from an earlier test's lies gone with its tree.
bool IsShownNow(const Ref<MyPanel2>& panel) {
  return panel && panel->IsShow() && UIManager::FindPanel(panel->TypeName()) == panel;
}

/// The window whose button the pointers point at, shown once for all showings of a row.
Ref<MyPanel2> Host() {
  static Ref<MyPanel2> host;
  if (!IsShownNow(host)) {
    host = CommonMessagePanel::ShowOneButton("Victory", "The gate is open.", "", nullptr);
    Panels::WaitUntilShown(host);
  }
  return host;
}

/// Its one button.
Weak<SceneObject> HostButton() {
  const Ref<MyPanel2> host = Host();
  for (const char* name : {"btn1", "btn2", "btn3"}) {
    if (const Weak<SceneObject> button = host->FindChild(name, true, false)) return button;
  }
  return nullptr;
}

Ref<GuideArrowPanel> Point(GuideShowType type, std::string dialog, int32_t dialog_dir, int32_t height) {
  const Ref<MyPanel2> host = Host();
  const auto info = New<RegisterClickInfo>("btn2", GuideArrowType::Middle, type, std::move(dialog), "", "11308",
                                           dialog_dir, nullptr, nullptr, "", false);
  info->panelid = host->res_name();
  const bool modal = type == GuideShowType::SHOWTYPE_C || type == GuideShowType::SHOWTYPE_D;
  const auto pointer = New<GuideArrowPanel>(modal, host->depth());
  pointer->SetInfo(HostButton(), info, host, height, GuideId::TaskGuide_TollgateFail_110_1);
  pointer->Show();
  return pointer;
}

/// Until the darkening's hole is half-way closed.
void WaitHalfTheHole() {
  const float start = AppTime::realtimeSinceStartup;
  sandbox::ClientDriver::WaitUntil("the hole half-way", [start] { return AppTime::realtimeSinceStartup > start + 1; });
}

PANEL_ROW(GuideArrowPanel) { return Point(GuideShowType::SHOWTYPE_B, "taskguide_task160", 0, 0); }
PANEL_ROW(GuideArrowPanel_C) {
  const Ref<GuideArrowPanel> pointer = Point(GuideShowType::SHOWTYPE_C, "", 0, 0);
  Panels::WaitUntilShown(pointer);
  WaitHalfTheHole();
  return pointer;
}
PANEL_ROW(GuideArrowPanel_D) { return Point(GuideShowType::SHOWTYPE_D, "taskguide_task160", 0, 300); }
PANEL_ROW(GuideArrowPanel_DFromTheTop) { return Point(GuideShowType::SHOWTYPE_D, "taskguide_task160", 1, 300); }

PANEL_ROW(GuideTipPanel) { return GuideTipPanel::ShowPanel("taskguide_task160", "11308", 550, 1); }
PANEL_ROW(GuideTipPanel_Second) { return GuideTipPanel::ShowPanel("taskguide_task160", "11308", 0, 2); }

PANEL_ROW(ArrowTipPanel) {
  // Beside a weapon of the careers' guide, which lies below the tips.
  static Ref<TaskJobGuidePanel> careers;
  if (!IsShownNow(careers)) {
    careers = ShowNew<TaskJobGuidePanel>();
    Panels::WaitUntilShown(careers);
  }
  ArrowTipPanel::ResetArrowPos();
  const auto tip = New<ArrowTipPanel>();
  tip->SetInfo(careers->FindChild("info_panel/equips/item1")->rectTransform(), ArrowTipPanel::ArrowType::Down,
               "Your first weapon", nullptr, true, false, true, true);
  return tip;
}

PANEL_ROW(GirlTipPanel) {
  const auto tip = New<GirlTipPanel>();
  tip->ShowTip("The guild hall lies past the harbour.|A:Welcome, {0}!");
  return tip;
}

PANEL_ROW(TaskJobGuidePanel) { return ShowNew<TaskJobGuidePanel>(); }
PANEL_ROW(TaskJobGuideTipPanel) { return ShowNew<TaskJobGuideTipPanel>(); }

}  // namespace
}  // namespace dravik
