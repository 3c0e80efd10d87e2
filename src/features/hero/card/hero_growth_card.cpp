/*
 * Ties a growth card to the hero, the bag and its own nodes, and switches the operation box
 * between the level-up and the breakthrough area. OnInit finds the nodes once, while OnShow and
 * OnHide add and remove the hold listener around each showing. Hero and bag updates both correct
 * the fruit choice first and then redraw, so the rows never mark a choice older than the stock.
 * Tasks go to the owning panel, and taps go on to the hero, equip and package controls.
 */
#include "features/hero/card/hero_growth_card.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/entity/city.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_sources.h"
#include "features/hero/growth/auto_eat_set_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/eat_item_utils.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_info.h"
#include "features/main_city/main_city_messages.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/holdable.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace {

/// The sources of an item opened from the hero's growth.
constexpr int32_t kItemGetFromGrowth = 2;

}  // namespace

HeroGrowthCard::HeroGrowthCard(std::string operbox) : _operbox_name(std::move(operbox)) {
  RefreshOn(PluginMM::hero->model->OnHeroUpdate, &HeroGrowthCard::netresp);
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate, &HeroGrowthCard::OnPackageUpdate);
  CardClickOn("skill_box", &HeroGrowthCard::ShowSkillTip);
  CardClickOn("btn_story_check", &HeroGrowthCard::ShowStory);
  CardClickOn("btn_up", &HeroGrowthCard::OnClickUp);
  CardClickOn("btn_levelup", &HeroGrowthCard::OnClickLevelup);
  CardClickOn("btn_set", &HeroGrowthCard::OpenAutoEatSet);
  CardClickOn("btn_tupo", &HeroGrowthCard::OnClickTupo);
  CardClickOn(std::string(CompId::BTN_EXIT), &HeroGrowthCard::Close);
}

Weak<SceneObject> HeroGrowthCard::FindNode(std::string_view path) const {
  return mygui_ext::FindChild(sceneObject(), path, false, false);
}

// Without an owning panel the routine is dropped unstarted and the caller is not told, so nothing
// may depend on its having run.
void HeroGrowthCard::StartTask(std::string_view name, Routine routine) {
  if (parent) parent->StartTask(name, std::move(routine));
}

void HeroGrowthCard::StopTask(std::string_view name) {
  if (parent) parent->StopTask(name);
}

void HeroGrowthCard::OnInit() {
  // The operation box comes first, because both areas are searched for beneath it and not in the
  // whole card.
  m_operboxGo = FindNode(_operbox_name);
  m_upboxGo = mygui_ext::FindChild(m_operboxGo, "up_info");
  m_tupoboxGo = mygui_ext::FindChild(m_operboxGo, "tupo_info");
  m_levelupgo = FindNode("levelup");
  m_talktipGO = FindNode("talktip");
  if (const Weak<SceneObject> up = mygui_ext::FindChild(m_upboxGo, "btn_up")) {
    m_holdableComp = up->GetComponent<Holdable>();
    // A button without a Holdable is given one, so OnShow can listen for holds wherever the node
    // "btn_up" exists.
    if (!m_holdableComp) m_holdableComp = up->AddComponent<Holdable>();
  }
  mygui_ext::SetActive(sceneObject(), "effect", true, false);
}

void HeroGrowthCard::OnShow() {
  if (m_holdableComp) m_holdableComp->OnStateChange.Add(this, &HeroGrowthCard::onUpbtnHoldChange);
  mygui_ext::SetActive(m_levelupgo, false);
  mygui_ext::SetActive(m_talktipGO, false);
  // updateLevelupItemInfo turns rows on but never off. Without this reset, a fruit used up since
  // the last showing would keep its row.
  hideAllUpItemInfo();
  // The choice is settled before the redraw, since the rows' toggles are set from
  // m_select_fruit_type.
  updateSelctItem();
  updateHeroitem();
}

void HeroGrowthCard::Retire() {
  // The flag is never cleared, so a retired card stays deaf. Both update handlers test it first,
  // which keeps a late update from drawing into a node that another card now uses.
  _retired = true;
  ReleaseTupoGlow();
}

void HeroGrowthCard::OnHide() {
  ReleaseCardEffect();
  ReleaseTupoGlow();
  // Pairs with the Add in OnShow, so that showing the card again does not leave two listeners on
  // one button.
  if (m_holdableComp) m_holdableComp->OnStateChange.Remove(this, &HeroGrowthCard::onUpbtnHoldChange);
}

void HeroGrowthCard::ReleaseCardEffect() { BaseMM::partical->ReleaseAndForget(_effect); }

void HeroGrowthCard::ReleaseTupoGlow() { BaseMM::partical->ReleaseAndForget(_tupo_glow); }

int32_t HeroGrowthCard::BuildingLevel() const { return Buildinfo ? Buildinfo->buildings_level.value_or(0) : 0; }

void HeroGrowthCard::UpdateCollegeInfo() {
  // Without a building the course row found earlier stays as it is. A building without a level
  // looks for the row of level 0, as BuildingLevel turns the unset value into 0.
  if (!Buildinfo) return;
  const int32_t level = BuildingLevel();
  m_collegeinfo = DB::CollegeCourseList.Find([&](const auto& row) { return row->college_level == level; });
}

void HeroGrowthCard::ShowTupoArea() {
  // The held button is about to be hidden, so its repeat ends here and does not go on spending
  // fruits behind the breakthrough area.
  StopQuickUpTask();
  mygui_ext::SetActive(m_upboxGo, false);
  // Must come before the draw: updateTupoInfo returns at once while the area is inactive in the
  // hierarchy.
  mygui_ext::SetActive(m_tupoboxGo, true);
  updateTupoInfo(m_tupoboxGo, m_heroinfo);
}

void HeroGrowthCard::ShowUpArea() {
  mygui_ext::SetActive(m_upboxGo, true);
  mygui_ext::SetActive(m_tupoboxGo, false);
}

void HeroGrowthCard::netresp(int32_t type, Ref<HeroInfo> oldinfo, Ref<HeroInfo> nowinfo) {
  if (_retired) return;
  // Fruit counts do not depend on the hero, so the choice is corrected even when the update turns
  // out to be another hero's.
  updateSelctItem();
  // A split announces no hero: the card redraws, as for any change that it cannot place.
  if (nowinfo && nowinfo->ch_heroid() != m_heroinfo->ch_heroid()) return;
  OnOwnHeroUpdate(type, oldinfo, nowinfo);
}

void HeroGrowthCard::OnPackageUpdate() {
  if (_retired) return;
  updateSelctItem();
  // Only the parts that depend on the bag are redrawn. Each of these two checks for itself that
  // the card is visible, so an update that arrives while it is hidden changes nothing on screen.
  updateTupoItem(m_tupoboxGo, HeroUtils::GetCurTupoInfo(m_heroinfo));
  updateLevelupItemInfo(m_heroinfo);
}

bool HeroGrowthCard::OnSharedClick(const std::string& id) {
  // The sender's data is tried before the id. A box whose item has no baseinfo falls through to
  // the id test, and so may still return false.
  if (const auto box = SenderData<ItemBoxInfo>(); box && box->baseinfo) {
    PluginMM::package->ShowTip(box->baseinfo->id);
  } else if (id.starts_with("zhenrong_equip")) {
    const Ref<ZhenrongEquipInfo> slot = SenderData<ZhenrongEquipInfo>();
    if (slot && slot->ch_equip) {
      PluginMM::equip->ShowEquipTip(slot->ch_equip, false);
    } else {
      BaseMM::notice->ShowTip(Lang::GetString("heroup_tip5"));
    }
  } else {
    return false;
  }
  return true;
}

void HeroGrowthCard::ShowCommonTip(const std::string& id) {
  // Beside the node tapped, not the first of its name: "act_info" stands in both boxes, the hidden one among them, and
  // each of a hero's camps is a "zhenyingitem" of its own.
  HeroUtils::ShowCommonTip(_cur_sender ? _cur_sender->sceneObject() : FindNode(id), id, m_heroinfo);
}

void HeroGrowthCard::ShowSkillTip() { PluginMM::hero->ShowSkillTip(m_heroinfo); }
void HeroGrowthCard::ShowStory() { PluginMM::hero->ShowStoryInfoPanel(m_heroinfo); }

void HeroGrowthCard::OpenAutoEatSet() { AutoEatSetPanel::ShowPanel(AutoEatSetPanel::ConfigType::HERO_UPDATE_CONF); }

void HeroGrowthCard::Close() {
  if (OnClose) OnClose();
}

void HeroGrowthCard::OnHold(const std::string& id, bool is_start) {
  // Only the start of a hold opens the tip; its end arrives here too and is ignored.
  if (!is_start || !id.starts_with("upitem")) return;
  if (const auto entry = SenderData<EatItemInfo>()) {
    if (const auto piece = entry->ch_equipinfo()) PluginMM::equip->ShowEquipTip(piece, false);
  }
}

void HeroGrowthCard::ShowItemGet(int32_t item) const {
  const auto back = New<HeroUpPanelInfo>();
  back->info = m_heroinfo;
  // Position 0 stands for a card opened without a building.
  back->build_postion_id = Buildinfo ? static_cast<int32_t>(Buildinfo->position_id) : 0;
  PluginMM::equip->ShowItemGet(item, kItemGetFromGrowth, back);
}

}  // namespace dravik
