// The camera's lessons: the town's first drag by a player who never had them brings their three pages, each taken by a
// tap once it has stood half a second; their end tells the server once, a remark on the town follows them for a few
// seconds, and later drags bring nothing.

#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/battle.h"
#include "features/guide/guide_id.h"
#include "features/story/panels/camera_guide_panel.h"
#include "features/story/panels/talk_tip_panel.h"
#include "features/task/task_guide_control.h"
#include "platform/host/screen.h"
#include "platform/scene/scene_object.h"
#include "sandbox/server/campaign/story.h"
#include "sandbox/server/game/handler.h"
#include "tests/play/guide/guide_states.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

constexpr int32_t kCameraGuide = static_cast<int32_t>(task_guide::GuideId::CameraGuide);

class CameraLessons : public GuidesAtHome {
 public:
  static void DragTheTown() {
    const Vector2 middle = Screen::Size() * 0.5F;
    Drag(middle, middle + Vector2{Screen::Size().x * 0.2F, 0});
  }
  static bool LessonsShown() {
    const Ref<CameraGuidePanel> lessons = UIManager::FindPanel<CameraGuidePanel>();
    return lessons && lessons->IsShow();
  }
  static bool PageShown(std::string_view page) {
    return UIManager::FindPanel<CameraGuidePanel>()->FindChild(page)->IsActiveSelf();
  }
};

TEST_F(CameraLessons, TheFirstDragBringsThemAndTheirEndTellsTheServerOnce) {
  DragTheTown();
  RunFor(1);
  EXPECT_FALSE(LessonsShown()) << "the sample player had them";

  ForgetGuides(*this, {kCameraGuide});
  DragTheTown();
  WaitForPanel<CameraGuidePanel>();
  EXPECT_TRUE(PageShown("tec1"));
  // A tap while a page comes up does not turn it.
  TapBeside();
  RunFor(CameraGuidePanel::kPageWait / 1000.0 + 0.1);
  EXPECT_TRUE(PageShown("tec1"));
  for (const std::string_view next : {"tec2", "tec3"}) {
    TapBeside();
    WaitUntil(next, [&] { return PageShown(next); });
    RunFor(CameraGuidePanel::kPageWait / 1000.0 + 0.1);
  }
  EXPECT_EQ(GuideReports(*this, kCameraGuide), 0);
  TapBeside();
  WaitUntil("the lessons gone", [] { return !LessonsShown(); });
  EXPECT_EQ(GuideReports(*this, kCameraGuide), 1);
  EXPECT_TRUE(PluginMM::task_guide->model->IsGuideComplete(kCameraGuide));
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    EXPECT_TRUE(sandbox::SubjectOf<sandbox::CompletedGuides>(session).guides->Contains(kCameraGuide));
  });
  const Ref<TalkTipPanel> remark = WaitForPanel<TalkTipPanel>();
  const std::string said = mygui_ext::GetText(remark->FindChild("text"));
  EXPECT_TRUE(DB::TalkTipList.Any([&](const auto& tip) { return tip->sort_id == 2 && tip->tips == said; })) << said;
  RunFor(3);
  EXPECT_TRUE(remark->IsShow());
  WaitUntil("the remark gone", [&] { return !remark->IsShow(); }, 2);

  DragTheTown();
  RunFor(1);
  EXPECT_FALSE(LessonsShown());
  EXPECT_EQ(GuideReports(*this, kCameraGuide), 1);
}

// Closed early by the back key, they count as had all the same.
TEST_F(CameraLessons, TheBackKeyEndsThemAsDone) {
  ForgetGuides(*this, {kCameraGuide});
  DragTheTown();
  WaitForPanel<CameraGuidePanel>();
  PressBack();
  WaitUntil("the lessons gone", [] { return !LessonsShown(); });
  EXPECT_EQ(GuideReports(*this, kCameraGuide), 1);
  DragTheTown();
  RunFor(1);
  EXPECT_FALSE(LessonsShown());
}

}  // namespace
}  // namespace dravik
