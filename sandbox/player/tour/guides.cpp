// The camera's lessons, which the town gives at the first drag of a player who never had them, and the remark that
// follows them; the prompt of a feature that the server has just opened; and the guides' and the stories' windows that
// no screen opens: the careers' guide and its tip, the arrow tip and the girl's lines. The pointer and the town's tip
// come on the newcomer's road.

#include "core/module/plugin_mm.h"
#include "core/unlock/open_func_messages.h"
#include "data/defs/open_func_defs.h"
#include "features/guide/guide_id.h"
#include "features/story/panels/camera_guide_panel.h"
#include "features/story/panels/open_func_panel.h"
#include "features/story/panels/talk_tip_panel.h"
#include "features/task/task_guide_control.h"
#include "platform/host/screen.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/server/campaign/story.h"
#include "sandbox/server/game/handler.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik::sandbox {

namespace {

constexpr int32_t kCameraGuide = static_cast<int32_t>(task_guide::GuideId::CameraGuide);

bool Shown(const Ref<MyPanel2>& panel) { return panel && panel->IsShow(); }

/// The sample player had the lessons long ago: the server forgets them, as for a player who never had them, and the
/// town's first drag brings them. Their end tells the server again.
Ref<CameraGuidePanel> OpenTheLessons(ClientDriver& driver) {
  driver.sandbox.game.ForEachSession([](Session& session) {
    SubjectOf<CompletedGuides>(session).guides->Remove(kCameraGuide);
    SendCompletedGuides(session);
  });
  ClientDriver::WaitUntil("the guides' list without the camera's lessons", [] {
    return PluginMM::task_guide->model->HasGuideList() && !PluginMM::task_guide->model->IsGuideComplete(kCameraGuide);
  });
  const Vector2 middle = Screen::Size() * 0.5F;
  ClientDriver::Drag(middle, middle + Vector2{Screen::Size().x * 0.2F, 0});
  return driver.WaitForPanel<CameraGuidePanel>();
}

}  // namespace

TOUR_STEP(CameraGuidePanel) { return OpenTheLessons(driver); }

/// The remark that follows the lessons, once each of their pages has taken its tap; it goes by itself.
TOUR_STEP(TalkTipPanel) {
  ClientDriver::WaitUntil("an earlier remark gone", [] { return !Shown(UIManager::FindPanel<TalkTipPanel>()); });
  const Ref<CameraGuidePanel> lessons = OpenTheLessons(driver);
  ClientDriver::WaitUntil("the lessons shown", [&] { return lessons->Visible(); });
  constexpr int kPages = 3;
  for (int page = 0; page < kPages; ++page) {
    ClientDriver::RunFor(CameraGuidePanel::kPageWait / 1000.0 + 0.1);
    ClientDriver::Tap(lessons->FindChild("shade"));
  }
  ClientDriver::WaitUntil("the lessons gone", [&] { return !Shown(lessons); });
  return driver.WaitForPanel<TalkTipPanel>();
}
TOUR_CLOSE(TalkTipPanel) {
  ClientDriver::WaitUntil("the remark gone", [] { return !Shown(UIManager::FindPanel<TalkTipPanel>()); });
}

/// The sample player has every feature from the start: the server tells of one as it does when a newcomer's first
/// pass of the second island's first stage opens the advert's summon.
TOUR_STEP(OpenFuncPanel) {
  driver.sandbox.game.ForEachSession([](Session& session) {
    const auto push = New<PackOpenFunc::M2C_OPENFUNC_CHARACTER_UPDATE>();
    push->character_open_func.Ensure().push_back(Make<PackOpenFunc::CharacterOpenFunc>([](auto& feature) {
      feature.open_func_id = OpenFuncDefs::ID_AD_ACTIVITY_SUMMON;
      feature.is_open = 1;
    }));
    session.Send(push);
  });
  return driver.WaitForPanel<OpenFuncPanel>();
}
TOUR_CLOSES_BY(OpenFuncPanel, "btn_confirm");

TOUR_NOT_REACHED(TaskJobGuidePanel, "the careers' guide, which no screen opens");
TOUR_NOT_REACHED(TaskJobGuideTipPanel, "the careers' tip, which no screen opens");
TOUR_NOT_REACHED(ArrowTipPanel, "the arrow tip, which no screen opens");
TOUR_NOT_REACHED(GirlTipPanel, "the girl's lines, which no screen opens");

}  // namespace dravik::sandbox
