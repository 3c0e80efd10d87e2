#include "features/story/panels/camera_guide_panel.h"

#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "features/task/task_guide_control.h"

namespace dravik {
namespace {

/// The guide that the camera's lesson completes.
constexpr int32_t kCameraGuide = 2;

}  // namespace

CameraGuidePanel::CameraGuidePanel()
    : MyPanel2(Dialog("new_player_tec", {.depth = PanelDepth::Vertical_Layer, .hide_flag = HideFlag::HideUI})) {}

void CameraGuidePanel::OnInit() {
  for (const Node<SceneObject>* page : {&_tect1, &_tect2, &_tect3}) (*page)->SetActive(false);
}

// The pages draw nothing from a model: a showing starts their walk from the first, a tap a page.
void CameraGuidePanel::OnShow() {
  _tect1->SetActive(true);
  PlayAnim("tec1");
  StartTask("CheckClick", StartTaskInfo());
}

void CameraGuidePanel::OnClick(const std::string& id) { _click_id = id; }

Routine CameraGuidePanel::WaitForClick() {
  co_yield kPageWait;
  _click_id = std::nullopt;  // What was tapped while the page came up does not turn it.
  while (!_click_id) co_yield 0;
}

Routine CameraGuidePanel::StartTaskInfo() {
  Task::SetLeave([self = Weak<CameraGuidePanel>(this)] {
    PluginMM::task_guide->model->SendRsyncGuide(kCameraGuide);
    if (self) self->PlayHide();
  });
  co_yield Task::Call(WaitForClick());
  _tect1->SetActive(false);
  _tect2->SetActive(true);
  PlayAnim("tec2");
  co_yield Task::Call(WaitForClick());
  _tect1->SetActive(false);
  _tect2->SetActive(false);
  _tect3->SetActive(true);
  co_yield Task::Call(WaitForClick());
}

}  // namespace dravik
