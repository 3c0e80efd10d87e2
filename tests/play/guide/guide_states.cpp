#include "tests/play/guide/guide_states.h"

#include "core/module/plugin_mm.h"
#include "features/task/guide/panels/guide_arrow_panel.h"
#include "features/task/task_guide_control.h"
#include "sandbox/server/story.h"

namespace dravik {

void ForgetGuides(sandbox::ClientDriver& driver, std::initializer_list<int32_t> ids) {
  driver.sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const auto& guides = sandbox::SubjectOf<sandbox::CompletedGuides>(session).guides;
    for (const int32_t id : ids) guides->Remove(id);
    sandbox::SendCompletedGuides(session);
  });
  sandbox::ClientDriver::WaitUntil("the list without them", [&] {
    for (const int32_t id : ids) {
      if (PluginMM::task_guide->model->IsGuideComplete(id)) return false;
    }
    return true;
  });
}

Ref<task_guide::GuideArrowPanel> WaitForPointer(std::string_view what) {
  Ref<task_guide::GuideArrowPanel> pointer;
  sandbox::ClientDriver::WaitUntil(Format("the pointer of {0}", what), [&] {
    pointer = UIManager::FindPanel<task_guide::GuideArrowPanel>();
    return pointer && pointer->Visible() && pointer->target();
  });
  return pointer;
}

}  // namespace dravik
