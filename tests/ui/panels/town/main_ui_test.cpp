#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/main_ui/exit_button_panel.h"
#include "features/main_ui/head_get_panel.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/role/character_control.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

PANEL_ROW(HeadGetPanel) { return HeadGetPanel::Showpanel({1, 2, 3, 4, 5, 6}); }
PANEL_ROW(MainUIPanel) {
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
      message.unique_key = "sample-ilse";
      message.nick = "Corsair Ilse";
      message.chat_content = line;
    }));
  }
  const Ref<MainUIPanel> panel = PluginMM::mainUI->mainui_panel;
  panel->ShowPanel(MainUIMode::MainCity);
  return panel;
}
PANEL_ROW(ExitButtonPanel) { return ShowNew<ExitButtonPanel>(); }

}  // namespace
}  // namespace dravik
