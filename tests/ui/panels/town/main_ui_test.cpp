#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_model.h"
#include "features/main_ui/exit_button_panel.h"
#include "features/main_ui/head_get_panel.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/role/character_control.h"
#include "features/role/profile/role_info_panel.h"
#include "platform/host/screen.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/text/text.h"
#include "ui/text/text_wrapper.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

PANEL_ROW(HeadGetPanel) { return HeadGetPanel::Showpanel({1, 2, 3, 4, 5, 6}); }
Ref<IPanel> OpenMainUIPanel() {
  // Every feature unlocked, for a role of level 12.
  UILogic::GetFuncOpenHandler = [](int) { return true; };
  const auto role = New<entity::Character>();
  role->head_id = 1;
  role->gender = 1;
  role->level = 12;
  role->exp = 300;
  PluginMM::character->model->Character = role;
  // The strip's two lines: a long one stays inside its box.
  const Ref<ChatHistoryData> world = PluginMM::chat->model->getchatHistory(1);
  for (const char* line : {"Anyone up for the guild boss tonight? We need two more for the raid #012", "Count me in"}) {
    if (world->queue_list->size() == 2) break;
    world->AddOneMsg(Make<ChatMessageItem>([&](auto& message) {
      message.chat_type = 1;
      message.unique_key = "sample-garrick";
      message.nick = "Garrick Ashfield";
      message.chat_content = line;
    }));
  }
  const Ref<MainUIPanel> panel = PluginMM::mainUI->mainui_panel;
  panel->ShowPanel(MainUIMode::MainCity);
  return panel;
}
TEST_F(Panels, MainUIPanel) { Check(OpenMainUIPanel, "MainUIPanel"); }

// A row of the chat strip is one line high: a sender's name of two words stays whole on it, though the words after
// it reach the line's end.
TEST_F(Panels, MainUIPanel_TheChatStripKeepsANameOfTwoWordsWhole) {
  const auto panel = Cast<MainUIPanel>(OpenMainUIPanel());
  WaitUntilShown(panel);
  const Weak<List> rows = panel->FindChild<List>("bottom_info/chat_info/text_info/textlist");
  ASSERT_EQ(rows->ItemCount(), 2);
  for (int i = 0; i < rows->ItemCount(); ++i) {
    const Weak<Text> text = mygui_ext::FindChild<Text>(rows->GetItem(i), "text");
    const Array<MyLineInfo>& lines = text->LineLayout().AlignedLines();
    ASSERT_GT(lines.size(), 1) << text->text();
    const std::string first = ToUtf8(text->DisplayText().substr(0, lines[0].char_end));
    EXPECT_NE(first.find("Ashfield】"), std::string::npos) << first;
  }
}
// The energy's countdown wrapped onto two lines under its value, at a size that no one could read.
TEST_F(Panels, MainUIPanel_TheEnergysCountdownReadsOnOneLine) {
  ExpectTheEnergysCountdownReads(OpenMainUIPanel, "MainUIPanel");
}
// A second team granted: its glow shows in the middle of the main screen, flies to the team's slot on the left and
// goes.
TEST_F(Panels, MainUIPanel_SecondTeamFlight) {
  const auto panel = Cast<MainUIPanel>(OpenMainUIPanel());
  WaitUntilShown(panel);
  PluginMM::mainCity->model->EventGetSecondTeam.Invoke();
  RunFor(0.3);
  const Weak<SceneObject> glow = panel->sceneObject()->Find("effect_404232");
  ASSERT_TRUE(glow && glow->IsActiveInHierarchy());
  const Vector3 start = glow->transform()->Position();
  if (WantsPictures()) Screenshot("MainUIPanel_SecondTeamFlight");
  RunFor(0.45);
  ASSERT_TRUE(glow);
  EXPECT_NE(glow->transform()->Position(), start) << "on its way to the slot";
  if (WantsPictures()) Screenshot("MainUIPanel_SecondTeamFlight_Moving");
  RunFor(0.6);
  const Weak<SceneObject> after = panel->sceneObject()->Find("effect_404232");
  EXPECT_FALSE(after && after->IsActiveInHierarchy()) << "released once it has landed";
}
// A red dot inside the role window shows on the head too, at the head button's top right: the picture's corner, on
// every screen. The button spanned the level's bar as well, and the dot stood beside the money bar.
TEST_F(Panels, MainUIPanel_TheHeadsRedDotSitsOnThePicturesCorner) {
  OpenMainUIPanel();
  const Ref<RoleInfoPanel> role = PluginMM::character->ShowRoleInfo(RoleInfoPanel::Role);
  WaitUntilShown(role);
  RoleInfoPanel::AddLeftFlags("menu_chengjiu", true);
  role->Hide();
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto panel = Cast<MainUIPanel>(OpenMainUIPanel());
    WaitUntilShown(panel);
    Step(2);
    const Weak<SceneObject> dot = panel->FindChild("top/head/head/flag");
    ASSERT_TRUE(dot) << "no red dot at " << width << "x" << height;
    const Rect mark = ScreenRect(*dot);
    const Rect picture = ScreenRect(*panel->FindChild("top/head/icon"));
    const Rect level_bar = ScreenRect(*panel->FindChild("top/head/head/slider_bg"));
    EXPECT_TRUE(mark.Overlaps(picture)) << width << "x" << height;
    EXPECT_LT(mark.center().x, level_bar.xMin()) << width << "x" << height;
    if (WantsPictures()) Screenshot(Format("MainUIPanel_HeadsRedDot_{0}x{1}", width, height));
  }
  RoleInfoPanel::AddLeftFlags("menu_chengjiu", false);
}
PANEL_ROW(ExitButtonPanel) { return ShowNew<ExitButtonPanel>(); }

}  // namespace
}  // namespace dravik
