/*
 * Wires the research and crafting dialogs of an alchemy house onto LianjinOrderPanel, which does
 * the drawing and handles the buttons. Each dialog listens for its own kind of answer from the
 * alchemy model and closes on it. The two share one tree, so a change to its nodes affects both.
 */
#include "features/alchemy/house/alchemy_order_panels.h"

#include "core/module/plugin_mm.h"
#include "features/alchemy/alchemy_control.h"
#include "features/equip/equip_control.h"
#include "features/role/character_control.h"
#include "ui/widgets/compound/number_input.h"
#include "ui/widgets/list/list.h"

namespace dravik {

AlchemyResearchPanel::AlchemyResearchPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                           const Ref<entity::BuildingsLianJinHouse>& data)
    : LianjinOrderPanel("alchemy_create_panel", alchemy_info, data) {
  RefreshOn(_model->OnRecvYanjiu, &AlchemyResearchPanel::HandleRecvResearch);
  ClickOn("btn_forge", &AlchemyResearchPanel::Research);
}

Ref<AlchemyResearchPanel> AlchemyResearchPanel::ShowPanel(
    const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info, const Ref<entity::BuildingsLianJinHouse>& data) {
  return ShowNew<AlchemyResearchPanel>(alchemy_info, data);
}

AlchemyCreatePanel::AlchemyCreatePanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                       const Ref<entity::BuildingsLianJinHouse>& data)
    : LianjinOrderPanel("alchemy_create_panel", alchemy_info, data) {
  // This handler hides the dialog, while the purse event below has none and leads to a plain
  // redraw through OnRefresh and UpdateUI.
  RefreshOn(_model->OnRecvZhizao, &AlchemyCreatePanel::HandleRecvCreate);
  // The prices' colours follow the purse.
  RefreshOn(PluginMM::character->model->EventCharacterUpdate);
  ClickCraftingButtons();
}

Ref<AlchemyCreatePanel> AlchemyCreatePanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                                      const Ref<entity::BuildingsLianJinHouse>& data) {
  return ShowNew<AlchemyCreatePanel>(alchemy_info, data);
}

void AlchemyCreatePanel::UpdateUI() { DrawCreate("alchemy_create"); }

// The id is not looked at: a change of any input reaching this panel is read as a new count.
void AlchemyCreatePanel::OnChange(const std::string& id) { TakeTypedCount(); }

// The material tapped is ignored, and the same item's sources open for each of them.
void AlchemyCreatePanel::ShowMaterialSource(int32_t material_id) { PluginMM::equip->ShowItemGet(kMaterialSourceItem); }

}  // namespace dravik
