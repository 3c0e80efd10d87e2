/*
 * Two order windows of the daxue, one for a research and one for crafting, built on the same base
 * and the same layout. Each is opened for one building and one recipe row, and stays up until the
 * model's event for its kind of answer hides it. The crafting window also redraws when the
 * character changes, takes a typed count, and can lead to the sources of a material.
 */
#include "features/alchemy/daxue/daxue_order_panels.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "features/alchemy/alchemy_model.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_panel.h"
#include "features/equip/item_get_sources.h"
#include "features/role/character_control.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/compound/number_input.h"
#include "ui/widgets/list/list.h"

namespace dravik {

namespace {

/// The hero's head, without a count: the daxue's windows share one layout.
void DrawHeroHead(const MyPanel2& panel, int32_t equip_id) {
  panel.SetRawImage("item_info/builiding_info/head/icon", AtlasNameUtils::GetEquipIcon(equip_id));
}

}  // namespace

DaxueResearchPanel::DaxueResearchPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                       const Ref<entity::BuildingsLianJinHouse>& data)
    : LianjinOrderPanel("daxue_create_panel", alchemy_info, data) {
  // Any research answer closes it, whichever building asked.
  RefreshOn(_model->OnRecvYanjiu, &DaxueResearchPanel::Hide);
  // The shared layout has one order button; in this window it starts the research.
  ClickOn("btn_forge", &DaxueResearchPanel::Research);
}

Ref<DaxueResearchPanel> DaxueResearchPanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                                      const Ref<entity::BuildingsLianJinHouse>& data) {
  return ShowNew<DaxueResearchPanel>(alchemy_info, data);
}

void DaxueResearchPanel::DrawHead(int32_t equip_id) { DrawHeroHead(*this, equip_id); }

// Crafting answers are heard only while it is shown; the prices' colours follow the purse.
DaxueCreatePanel::DaxueCreatePanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                   const Ref<entity::BuildingsLianJinHouse>& data)
    : LianjinOrderPanel("daxue_create_panel", alchemy_info, data) {
  // The event carries neither building nor recipe, so any crafting answer that comes while this is
  // shown brings the tip and closes the window.
  RefreshOn(_model->OnRecvZhizao, &DaxueCreatePanel::HandleRecvCreate);
  RefreshOn(PluginMM::character->model->EventCharacterUpdate);
  ClickCraftingButtons();
}

Ref<DaxueCreatePanel> DaxueCreatePanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                                  const Ref<entity::BuildingsLianJinHouse>& data) {
  return ShowNew<DaxueCreatePanel>(alchemy_info, data);
}

void DaxueCreatePanel::UpdateUI() { DrawCreate("daxue_create"); }

void DaxueCreatePanel::DrawHead(int32_t equip_id) { DrawHeroHead(*this, equip_id); }

void DaxueCreatePanel::HandleRecvCreate() {
  BaseMM::notice->ShowTip(Lang::GetString("daxue_create_ok"));
  Hide();
}

// The id is not looked at: a change of any input is read as a new count.
void DaxueCreatePanel::OnChange(const std::string& id) { TakeTypedCount(); }

// The material's sources, with the way back to this daxue and recipe.
void DaxueCreatePanel::ShowMaterialSource(int32_t material_id) {
  const auto info = New<DaxuePanelInfo>();
  info->build_position_id = PositionId();
  // The recipe's row id, not its product. The main panel's own trip to the sources fills in only
  // the position, because no order window was open there to come back to.
  info->building_lianjin_id = data->id;
  PluginMM::equip->ShowItemGet(material_id, ItemGetPanel::FROM_DAXUE, info);
}

}  // namespace dravik
