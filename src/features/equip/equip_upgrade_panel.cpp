/*
 * Two windows for raising a piece's level by feeding it others: one gathers the pieces and
 * previews the outcome, the other shows the result. In the first, a change of picks leads to
 * updateview, which takes the level cap from a town building, recomputes experience, cost and
 * target level, and redraws. Upgrade sends the request; the model's reply handler then opens the
 * result window and invokes OnEquipUpdate, which empties the picks through OnRefresh. Both windows
 * hold a reference to the piece's record, which the model updates in place.
 */
#include "features/equip/equip_upgrade_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_select_panel.h"
#include "features/equip/equip_utils.h"
#include "features/hero/utils/attrib_utils.h"
#include "features/hero/utils/equip_feeding.h"
#include "features/lineup/zhenrong_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/effects/num_change_effects.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/panel/deep_dim.h"
#include "ui/text/text.h"

namespace dravik {

namespace {

constexpr int kPlainColour = 302;
constexpr Color kRisenColour{0.54F, 0.83F, 0.38F, 1};
/// The town's building whose level caps the pieces'.
constexpr int kCappingPosition = 1;

/// The level number, plain when it stays, green when it rises.
void ShowLevel(const Weak<SceneObject>& number, int32_t level, bool risen) {
  // Both branches set the colour, since the same node goes from green back to plain when the picks
  // are taken out again.
  if (risen) {
    mygui_ext::SetText(number, ToText(level));
    number->GetComponent<Text>()->set_color(kRisenColour);
  } else {
    mygui_ext::SetTextAndStyle(number, ToText(level), kPlainColour);
  }
}

/// The upgrade row's attributes, each changed line in colour.
std::string Attributes(const Ref<entity::EquipUpgrade>& now, const Ref<entity::EquipUpgrade>& old,
                       std::string_view separator) {
  // Without a current row there is nothing to list. Without an old one, the formatter gets null as
  // the values to compare with.
  if (!now || !now->effect_values) return "";
  return AttribUtils::FormatEffectStr_Color(now->effect_values, old ? old->effect_values : nullptr, separator, "green2",
                                            true, true);
}

std::string Buffs(const Ref<entity::EquipUpgrade>& row) {
  return row ? AttribUtils::GetBufferStr(row->buffer_ids, "\n") : "";
}

void ShowPiece(const Weak<SceneObject>& box, const Ref<entity::ChEquip>& piece) {
  const auto info = New<ItemBoxInfo>();
  // A null piece draws the box with no item and a count of 0, which is how updateAddItems shows a
  // free slot.
  info->baseinfo = piece ? piece->baseinfo() : nullptr;
  info->equipinfo = piece;
  info->num = piece ? 1 : 0;
  ItemUtils::UpdateItemBoxBase(box, info);
}

}  // namespace

EquipUpgradePanel::EquipUpgradePanel(Ref<entity::ChEquip> info)
    : MyPanel2(Dialog("equip_upgrade_tips", {.closes_on = {CompId::OUTSIDE}})), selecEquip(std::move(info)) {
  ClickOn("btn_add_all", &EquipUpgradePanel::AddAll);
  ClickOn("btn_upgrade", &EquipUpgradePanel::Upgrade);
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(MoneyMask::Silver);
  RefreshOn(PluginMM::equip->model->OnEquipUpdate);
}

Ref<EquipUpgradePanel> EquipUpgradePanel::ShowPanel(const Ref<entity::ChEquip>& info) {
  UIManager::HidePanel<EquipUpgradePanel>();
  return ShowNew<EquipUpgradePanel>(info);
}

void EquipUpgradePanel::OnRefresh() {
  // After an upgrade the picks may be pieces that have been used up, so they are dropped. This
  // happens at any equipment update, also one that concerns another piece.
  m_useEquipList.clear();
  updateview(false);
}

int32_t EquipUpgradePanel::MaxLevel() const {
  const Ref<entity::EquipBase> base = selecEquip->baseinfo();
  const int32_t quality = base ? base->quality : 0;
  // Quality counts from 1 up to the size of max_equip_level. Outside that range, or without a
  // building row, the piece's present level stands as the cap: a piece at level 4 gets 4. The row
  // is read from m_buildupinfo, so updateview must set that before it calls this.
  if (!m_buildupinfo || quality < 1 || quality > m_buildupinfo->max_equip_level.size()) return selecEquip->level;
  return m_buildupinfo->getMaxlevel(quality);
}

void EquipUpgradePanel::updateview(bool playeffect) {
  if (!selecEquip) return;
  const Ref<MainCityModel>& town = PluginMM::mainCity->model;
  m_buildinfo = town->GetBuildingDetail(kCappingPosition);
  const int32_t building_level = m_buildinfo ? m_buildinfo->buildings_level.value_or(0) : 0;
  m_buildupinfo =
      m_buildinfo ? town->GetBuildingUpgradeInfo(m_buildinfo->buildings_base_id.value_or(0), building_level) : nullptr;
  const int32_t maxlevel = MaxLevel();
  ShowPiece(_piece.get(), selecEquip);
  SetText("topbox/text", Lang::GetString("equip_tip13", building_level, maxlevel));
  // This must come before GetEquipUpInfo: it resets m_addexp and m_needcoin to 0, and run
  // afterwards it would wipe the totals just computed.
  updateAddItems();

  const Ref<entity::EquipUpgrade> current = EquipUtils::GetEquipUpgradeInfo(selecEquip->level, selecEquip->equip_id);
  EquipUtils::GetEquipUpInfo(selecEquip, m_useEquipList, maxlevel, m_addexp, m_needcoin, m_targetlevel, m_remainexp,
                             m_targetupinfo);
  // From level 3 to a target of 5 the label reads "+2"; with no gain it is hidden instead of
  // showing "+0".
  const int32_t gained = m_targetlevel - selecEquip->level;
  SetActive("topbox/text_lv", gained >= 1);
  if (gained >= 1) SetText("topbox/text_lv", Format("+{0}", gained));
  SetActive("topbox/text_exp", m_addexp > 0);
  if (m_addexp > 0) SetText("topbox/text_exp", Format("+{0}", m_addexp));

  // An animation from the previous change may still be running on the number, so it is stopped
  // before the text and colour are set.
  if (const Weak<ClipPlayer> player = _level->GetComponent<ClipPlayer>()) player->Stop();
  ShowLevel(_level.get(), m_targetlevel, gained >= 1);

  const Weak<ExpChangeEffect> bar = _bar->GetOrAddComponent<ExpChangeEffect>();
  bar->init();
  const auto before = New<LevelExpInfo>(selecEquip->exp, current ? current->exp : 0, selecEquip->level, maxlevel);
  const auto after = New<LevelExpInfo>(static_cast<int32_t>(m_remainexp), m_targetupinfo ? m_targetupinfo->exp : 0,
                                       m_targetlevel, maxlevel);
  if (playeffect) {
    const Ref<LevelExpInfo> shown = bar->getoldAfterInfo();
    // The comparison is with the level the bar showed last, not with the piece's own. If the
    // target was 5 and another pick leaves it at 5, only the bar moves; at 6 the number is
    // animated too.
    if (shown && shown->cur_level != after->cur_level) PlayAnim("topbox/level/number");
    bar->playEffect(before, after);
  } else {
    bar->updateview(before, after);
  }

  SetText("topbox/buffertext", Buffs(m_targetupinfo));
  SetText("topbox/effecttext", Attributes(m_targetupinfo, current, "："));
  SetText("btn_upgrade/price", Format("#571{0}", m_needcoin));
}

void EquipUpgradePanel::updateAddItems() {
  m_addexp = 0;
  m_needcoin = 0;
  for (int i = 1; i <= max_num; ++i) {
    const Weak<SceneObject> slot = FindChild(Format("item_list/additem{0}", i));
    mygui_ext::SetActive(slot, "item", true);
    // Slots count from 1, the list from 0. With two pieces, slots 1 and 2 show entries 0 and 1,
    // and the later slots show the add mark.
    const bool empty = m_useEquipList.size() < i;
    ShowPiece(mygui_ext::FindChild(slot, "item"), empty ? nullptr : m_useEquipList[i - 1]);
    mygui_ext::SetActive(slot, "add", empty);
  }
}

void EquipUpgradePanel::Choose(Array<Ref<entity::ChEquip>> pieces) {
  m_useEquipList = std::move(pieces);
  // The picker answers as it hides, which may be with this window.
  if (Visible()) updateview(true);
}

bool EquipUpgradePanel::Refused(const Ref<entity::ChEquip>& piece) const {
  // A piece whose detail names an item that the item table lacks (the look-up logs it) is never fed.
  const Ref<entity::EquipBase> base = piece->baseinfo();
  // The missing row is tested first because the next test reads it. Food must share the fed
  // piece's color_sort_id, must not be that piece itself, and must not be in use according to the
  // line-up data.
  return !base || base->color_sort_id != selecEquip->baseinfo()->color_sort_id || piece->id == selecEquip->id ||
         PluginMM::zhenrong->model->zhenrongData->isEquipUsed(piece);
}

void EquipUpgradePanel::AddAll() {
  Array<Ref<entity::ChEquip>> pieces = EquipUtils::GetCanAddEquiplist([this](const Ref<entity::ChEquip>& piece) {
    // Automatic picking is stricter than picking by hand: it passes over pieces above level 1 or
    // quality 3, so valuable ones are fed only by choice. Refused must stay first, as it weeds out
    // a piece without an item row before quality is read.
    return Refused(piece) || piece->level > 1 || piece->baseinfo()->quality > 3;
  }, max_num);
  if (pieces.empty()) return BaseMM::notice->ShowTip(Lang::GetString("equip_tip14"));
  // The found pieces replace the present picks; they aren't added to them.
  Choose(std::move(pieces));
}

void EquipUpgradePanel::Upgrade() {
  if (m_useEquipList.empty()) return BaseMM::notice->ShowTip(Lang::GetString("equip_tip15"));
  // m_needcoin is the cost from the last updateview, the same amount that the button shows and the
  // request carries.
  if (PluginMM::character->model->Character->silver < m_needcoin) {
    return BaseMM::notice->ShowTip(Lang::GetString("equip_tip16"));
  }
  Array<int32_t> fed;
  for (const auto& piece : m_useEquipList) fed.push_back(piece->id);
  PluginMM::equip->model->SendEquipUpLevel(fed, selecEquip->id, static_cast<int32_t>(m_needcoin));
}

void EquipUpgradePanel::OnClick(const std::string& id) {
  if (!id.starts_with("additem")) return;
  // "additem" has seven letters, so "additem3" leaves "3". Text that isn't a number becomes 0 and
  // is ignored below.
  const int slot = TryParse<int>(std::string_view(id).substr(7)).value_or(0);
  if (slot < 1) return;
  // Tapping a filled slot takes its piece out, and the later ones move up: with four picks, a tap
  // on slot 2 removes entry 1, and slot 4 becomes free.
  if (m_useEquipList.size() >= slot) {
    m_useEquipList.RemoveAt(slot - 1);
    return updateview(true);
  }
  // A new list for each opening, since the picker sorts it in place. It is filtered by Refused
  // alone, so pieces already picked stay in it and appear ticked.
  auto candidates = SharedArray<Ref<entity::ChEquip>>::Make();
  *candidates = EquipUtils::GetCanAddEquiplist([this](const Ref<entity::ChEquip>& piece) { return Refused(piece); }, 0);
  if (candidates->empty()) return BaseMM::notice->ShowTip(Lang::GetString("equip_tip17"));
  EquipSelectPanel::ShowPanel(m_useEquipList, candidates,
                              {this, [this](Array<Ref<entity::ChEquip>> chosen) { Choose(std::move(chosen)); }});
}

EquipUpgradeResPanel::EquipUpgradeResPanel(Ref<entity::ChEquip> info, int32_t addexp, Ref<entity::EquipUpgrade> oldup,
                                           Ref<entity::EquipUpgrade> nowup)
    : MyPanel2(
          Dialog("equip_upgrade_result", {.closes_on = {"btn_ok", CompId::OUTSIDE}, .background_color = kDeepDim})),
      now_upinfo(std::move(nowup)),
      old_upinfo(std::move(oldup)),
      addexp(addexp),
      equipinfo(std::move(info)) {}

Ref<EquipUpgradeResPanel> EquipUpgradeResPanel::ShowPanel(const Ref<entity::ChEquip>& info, int32_t addexp,
                                                          const Ref<entity::EquipUpgrade>& oldup,
                                                          const Ref<entity::EquipUpgrade>& nowup) {
  UIManager::HidePanel<EquipUpgradeResPanel>();
  return ShowNew<EquipUpgradeResPanel>(info, addexp, oldup, nowup);
}

void EquipUpgradeResPanel::OnRefresh() {
  if (!equipinfo) return;
  SetRawImage("icon_equip/icon", AtlasNameUtils::GetItemIcon(equipinfo->baseinfo()));
  const int32_t now = now_upinfo ? now_upinfo->level : equipinfo->level;
  // A missing new row falls back to the piece's level, and a missing old row to the new level,
  // which gives "+0" in the plain style. Rows of levels 3 and 5 give a green 5 and "+2".
  const int32_t old = old_upinfo ? old_upinfo->level : now;
  ShowLevel(_level.get(), now, now > old);
  SetText("level_info/text_lv", Format("+{0}", now - old));
  SetText("level_info/text_exp", Format("+{0}", addexp));
  PrefabUtils::UpdateExp(_bar.get(), equipinfo->exp, now_upinfo ? now_upinfo->exp : 0);
  SetText("attribbox/buffertext", Buffs(now_upinfo));
  SetText("attribbox/effecttext", Attributes(now_upinfo, old_upinfo, ":"));
}

}  // namespace dravik
