#include "features/role/profile/role_change_name_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/equip_defs.h"
#include "data/entity/character.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/bag/tips_utils.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_model.h"
#include "features/role/character_control.h"
#include "resource/lang/lang.h"
#include "tools/gm_control.h"
#include "ui/common/notice_control.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle_group.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kRenameCard = EquipDefs::FUNCTION_EQUIP_ID_RENAME;
constexpr int32_t kMale = 1;
constexpr int32_t kFemale = 2;
constexpr int32_t kConsoleHoldInterval = 10000;  ///< Milliseconds.

bool HasRenameCard() { return PluginMM::package->model->GetEquipNumberByID(kRenameCard) >= 1; }
int32_t CardPrice() { return PluginMM::equip->model->GetEquipPrice(kRenameCard); }

}  // namespace

RoleChangeNamePanel::RoleChangeNamePanel() : MyPanel2(Dialog("change_name_panel", {.closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_sure", &RoleChangeNamePanel::Rename);
}

void RoleChangeNamePanel::OnInit() { m_textgo->characterLimit = kNameLimit; }

std::string RoleChangeNamePanel::PriceText() { return HasRenameCard() ? "#6001" : Format("#572{0}", CardPrice()); }

void RoleChangeNamePanel::updateview() {
  m_textgo->set_text(PluginMM::character->model->Character->nick);
  SetText("btn_sure/price", PriceText());
}

RoleChangeNamePanel::Check RoleChangeNamePanel::CheckName(std::string_view typed) {
  // A name of spaces alone is refused as an empty one, once trimmed, though the window was meant to refuse only a text
  // left empty: sent, the trimmed name would be empty, and the server would take the card or the diamonds for it and
  // leave the player nameless.
  const std::string name(Trim(typed));
  if (name.empty()) return {.refusal = "role_changename_tip2"};
  if (name == PluginMM::character->model->Character->nick) return {.refusal = "role_changename_tip4"};
  return {.name = name};
}

void RoleChangeNamePanel::Rename() {
  const Check check = CheckName(m_textgo->text());
  if (!check.refusal.empty()) return BaseMM::notice->ShowTip(Lang::GetString(check.refusal));
  const auto send = [name = check.name] {
    const auto& role = PluginMM::character->model;
    role->ChangeName(name, role->Character->gender);
  };
  if (HasRenameCard()) return send();
  TipsUtils::BuyItem(CardPrice(), send);
}

RoleChangeGenderPanel::RoleChangeGenderPanel()
    : MyPanel2(Dialog("change_gender_panel", {.depth = PanelDepth::Scenario})) {
  RefreshOn(PluginMM::character->model->OnRandNameGet, &RoleChangeGenderPanel::onRandName);
  ClickOn("btn_sure", &RoleChangeGenderPanel::SendNameAndGender);
}

void RoleChangeGenderPanel::OnInit() {
  m_selectGroup->SelectItemById("item_male");
  m_textgo->set_text("");
  m_textgo->characterLimit = RoleChangeNamePanel::kNameLimit;
}

// A name to offer, which the server's answer writes into the field; the player may type another.
void RoleChangeGenderPanel::OnShow() { PluginMM::character->model->GetRandName(); }

void RoleChangeGenderPanel::onRandName(std::string nick) { m_textgo->set_text(nick); }

void RoleChangeGenderPanel::SendNameAndGender() {
  // The first name is sent as typed.
  const std::string name = m_textgo->text();
  if (name.empty()) return BaseMM::notice->ShowTip(Lang::GetString("role_changename_tip2"));
  const bool male = m_selectGroup->GetSelectedItemId() == "item_male";
  PluginMM::character->model->ChangeName(name, male ? kMale : kFemale);
}

void RoleChangeGenderPanel::OnHold(const std::string& id, bool is_start) {
  if (id != "title" || is_start) return;
  if (TimeUtils::CheckFreq("role_femaleclick", kConsoleHoldInterval)) PluginMM::gm->ShowGMPanel();
}

}  // namespace dravik
