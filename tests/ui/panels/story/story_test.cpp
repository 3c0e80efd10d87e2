#include "core/task/task.h"
#include "features/story/panels/camera_guide_panel.h"
#include "features/story/panels/open_func_panel.h"
#include "features/story/panels/scenario_dialog_log_panel.h"
#include "features/story/panels/scenario_dialog_panel.h"
#include "features/story/panels/scenario_skip_panel.h"
#include "features/story/panels/talk_tip_panel.h"
#include "features/story/triggers/trigger_bundle.h"
#include "features/story/triggers/trigger_runner.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

/// A runner that counts the dialog's pages, of a trigger with this many.
Ref<scenario::TriggerRunner> PageCounter(int pages) {
  const Ref<scenario::TriggerBundle> bundle =
      New<scenario::TriggerBundle>("-\ncmd_type,cmd,arg1\n1,Trigger\n2,TriggerTest\n4,Wait\n");
  const Ref<scenario::TriggerRunner> runner = bundle->RunnerList[0];
  runner->TotalTextCount = pages;
  runner->CurrentTextCount = 1;
  return runner;
}

/// The dialog built and closed, as the game prepares it, then opened as a story opens it, with the characters of the
/// slots.
Ref<ScenarioDialogPanel> OpenDialog(Optional<std::string> npc_1, Optional<std::string> npc_2,
                                    Optional<std::string> npc_3) {
  const Ref<ScenarioDialogPanel> panel = ShowNew<ScenarioDialogPanel>();
  Panels::WaitUntilShown(panel);
  panel->ShowDialogPanel(false);
  panel->ShowDialogPanel(true);
  panel->InitNpc(std::move(npc_1), std::move(npc_2), std::move(npc_3));
  return panel;
}

/// Until the line that the row's task types has been typed whole.
void WaitForTheLine(const Ref<ScenarioDialogPanel>& panel) {
  PlayTest::WaitUntil("the typing", [&] { return panel->ShowingDialog(); });
  PlayTest::WaitUntil("the line", [&] { return panel->WaitingClick(); });
}

PANEL_ROW(ScenarioDialogPanel) {
  const Ref<ScenarioDialogPanel> panel = OpenDialog("1001", "1002", "1003|r");
  PlayTest::WaitUntil("the characters", [&] { return panel->IsNpcOK(); });
  // Each speaks once, so that all three stand; the row's task ends as the panel hides.
  panel->StartTask("row", panel->NpcTalk(1002, "Elder, there is someone on the road.", 0, 1, PageCounter(3)));
  WaitForTheLine(panel);
  panel->StartTask("row", panel->NpcTalk(1003, "A stranger. Not one of theirs.", 0, 1, PageCounter(3)));
  WaitForTheLine(panel);
  panel->StartTask(
      "row", panel->NpcTalk(1001, "The wall is breached, {0}! Every blade to the gate, and keep the horn dry.", 0, 1,
                            PageCounter(3)));
  WaitForTheLine(panel);
  return panel;
}

PANEL_ROW(ScenarioDialogPanel_Narration) {
  const Ref<ScenarioDialogPanel> panel = OpenDialog(std::nullopt, std::nullopt, std::nullopt);
  panel->SetHide(true);
  panel->StartTask(
      "row", panel->ShowText("Long ago the Watch of Dravik kept the border against the night.", 0, PageCounter(2)));
  WaitForTheLine(panel);
  return panel;
}

PANEL_ROW(ScenarioDialogLogPanel) {
  ScenarioDialogLogs logs = ScenarioDialogLogs::Make();
  logs->push_back(New<ScenarioDialogLog>("", "Long ago the Watch of Dravik kept the border against the night."));
  logs->push_back(New<ScenarioDialogLog>("Corvin", "The wall is breached. Every blade to the gate!"));
  logs->push_back(New<ScenarioDialogLog>("Brann", "Elder, there is someone on the road. A stranger."));
  return ScenarioDialogLogPanel::ShowLog(logs);
}

// A narration row kept an empty band over its text where a speaker's name would stand: its line starts that much
// higher in its row than a speaker's line, which starts below the name.
TEST_F(Panels, ScenarioDialogLogPanel_NarrationStartsAtTheTopOfItsRow) {
  const auto panel = Cast<ScenarioDialogLogPanel>(OpenScenarioDialogLogPanel());
  WaitUntilShown(panel);
  const Weak<List> list = panel->FindChild("content")->GetComponent<List>();
  ASSERT_EQ(list->ItemCount(), 3);
  const auto part = [&](int row, std::string_view name) { return mygui_ext::FindChild(list->GetItem(row), name); };
  // How far below the top of its row the line's text starts.
  const auto text_drop = [&](int row) {
    return ScreenRectOf(list->GetItem(row)).yMax() - ScreenRectOf(part(row, "desc")).yMax();
  };

  const Rect name = ScreenRectOf(part(1, "role_name_info"));
  const Rect spoken = ScreenRectOf(part(1, "desc"));
  EXPECT_LE(spoken.yMax(), name.yMin() + 1) << "a speaker's line starts below the name";
  EXPECT_FALSE(part(0, "role_name_info")->IsActiveSelf());
  EXPECT_LE(text_drop(0) + name.height, text_drop(1) + 1) << "the narration's line takes the band of the name";
  EXPECT_GE(text_drop(0), 0) << "and stays within its row";
  EXPECT_EQ(mygui_ext::GetText(part(0, "desc")), "Long ago the Watch of Dravik kept the border against the night.");
}

PANEL_ROW(ScenarioSkipPanel) { return ShowNew<ScenarioSkipPanel>(); }

PANEL_ROW(OpenFuncPanel) { return ShowNew<OpenFuncPanel>(); }

PANEL_ROW(CameraGuidePanel) { return ShowNew<CameraGuidePanel>(); }

PANEL_ROW(TalkTipPanel) { return ShowNew<TalkTipPanel>("Over here! The bridge still stands."); }

}  // namespace
}  // namespace dravik
