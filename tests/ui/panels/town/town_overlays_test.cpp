// The overlays that float over the town: the buildings' and the next lot's.

#include "core/module/base_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/entity/tollgate.h"
#include "features/main_city/building/city_building_head_node.h"
#include "features/main_city/empty/city_empty.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/city_building_head_panel.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

/// Two overlays, one of them selected with its buttons, the other counting down to the end of its upgrade.
PANEL_ROW(CityBuildingHeadPanel) {
  const auto panel = ShowNew<CityBuildingHeadPanel>();
  Panels::WaitUntilShown(panel);
  for (const int i : {0, 1}) {
    const Ref<CityBuildingHeadNode> node = panel->GetNode();
    node->go->SetActive(true);
    node->title->set_text(i == 0 ? "-Market-" : "-Storehouse-");
    node->title->sceneObject()->SetActive(true);
    node->head_obj->rectTransform()->SetAnchoredPosition({540.0F - i * 300, 1100 + i * 300});
    node->attrib_obj->rectTransform()->SetAnchoredPosition({540.0F - i * 300, 900 + i * 300});
    node->progress->SetActive(i == 1);
    node->slider_text->set_text("23 hours 59 minutes");
    node->button_list->SetActive(i == 0);
  }
  return panel;
}

// In a build's last ten minutes its countdown and the free finish show together, one above the other, and the guide's
// hand points at the button: the bar covers none of it as the button bobs.
TEST_F(Panels, CityBuildingHeadPanel_TheFreeFinishStandsClearOfTheCountdown) {
  const auto panel = ShowNew<CityBuildingHeadPanel>();
  WaitUntilShown(panel);
  const Ref<CityBuildingHeadNode> node = panel->GetNode();
  node->go->SetActive(true);
  node->head_obj->rectTransform()->SetAnchoredPosition({540, 1100});
  node->progress->SetActive(true);
  node->slider_text->set_text("9 minutes 59 seconds");
  node->btn_free->SetActive(true);
  for (int step = 0; step < 8; ++step) {
    EXPECT_FALSE(ScreenRect(*node->btn_free).Overlaps(ScreenRect(*node->progress))) << "at step " << step;
    RunFor(0.2);
  }
}

PANEL_ROW(CityEmptyHeadPanel) {
  const auto panel = New<CityEmptyHeadPanel>();
  panel->ShowFor(111050, false);
  Panels::WaitUntilShown(panel);
  panel->SetPostion({540, 960});
  return panel;
}

// The next lot's button reads "Open" whether or not its stage is cleared: it looks it only once the lot can open.
TEST_F(Panels, CityEmptyHeadPanel_TheOpenButtonIsGreyUntilTheLotCanOpen) {
  const auto panel = New<CityEmptyHeadPanel>();
  panel->ShowFor(111050, false);
  Panels::WaitUntilShown(panel);
  const auto grey = [&] {
    return panel->FindChild("btn_open")->GetComponent<Image>()->show_type() == GraphicShowType::Gray;
  };
  EXPECT_TRUE(grey());
  panel->SetCanOpen(true);
  EXPECT_FALSE(grey());
  panel->SetCanOpen(false);
  EXPECT_TRUE(grey());
}

// Until the lot can open its overlay names the stage to clear, and its button says so again; a lot of no known stage
// reads nothing and cannot be opened. Once it can, the button asks for it, and its effect plays while it shows.
TEST_F(Panels, CityEmptyHeadPanel_ALockedLotNamesItsStageAndAnOpenOneAsksForIt) {
  constexpr int32_t kStage = 111050;
  constexpr int32_t kOpenEffect = 404079;
  sandbox.game.RecordRequests();
  const std::string title = DB::TollgateBaseMap[kStage]->title;
  const auto panel = New<CityEmptyHeadPanel>();
  const auto tap = [&] {
    Tap(panel->FindChild("btn_open"));
    RunFor(2.1);  // A button takes a second tap only after a while.
  };
  const auto effects = [] {
    int count = 0;
    for (const auto& effect : Scene::FindComponents<ParticalInstance>()) {
      count += effect->res_id == kOpenEffect && !effect->IsExpire();
    }
    return count;
  };
  const int town_effects = effects();
  struct Case {
    int32_t stage;
    std::string text, tip;
  };
  for (const Case& test :
       {Case{kStage, Lang::GetString("period_act_tollgate_limit2", title), Lang::GetString("mcity_open_tips", title)},
        Case{0, "", Lang::GetString("mcity_cannotopen_tips")}}) {
    panel->ShowFor(test.stage, false);
    WaitUntilShown(panel);
    panel->SetPostion({540, 960});
    EXPECT_EQ(mygui_ext::GetText(panel->FindChild("Text")), test.text) << test.stage;
    tap();
    EXPECT_EQ(BaseMM::notice->LastTip(), test.tip) << test.stage;
    EXPECT_EQ(effects(), town_effects);
  }
  panel->ShowFor(kStage, false);
  WaitUntilShown(panel);
  panel->Hide();
  panel->SetCanOpen(true);
  EXPECT_EQ(effects(), town_effects) << "hidden, it only remembers";
  panel->Show();
  WaitUntilShown(panel);
  panel->SetPostion({540, 960});
  EXPECT_EQ(effects(), town_effects + 1);
  EXPECT_EQ(mygui_ext::GetText(panel->FindChild("Text")), "");
  tap();
  const auto opens = sandbox.game.Requests<PackBuildings::C2M_BUILDINGS_POSITION_OPEN>();
  ASSERT_EQ(opens.size(), 1);
  EXPECT_EQ(opens[0]->tollgate_id, kStage);
  panel->Hide();
  EXPECT_EQ(effects(), town_effects);
}

}  // namespace
}  // namespace dravik
