// The editor's slots: a piece for every position with a hero, the red flags that say a better or a fitting piece
// lies in the bag, the picker that fills a slot or swaps the pieces of two positions, and the four scroll slots.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/effects/num_change_effects.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/selectable.h"
#include "ui/widgets/effects/alpha_effects.h"

namespace dravik {

using namespace ZhenrongUtils;
using PackChItemPackage::ItemPackage;

namespace {

constexpr float kEquipFlagX = -35;
constexpr float kEquipFlagY = -30;

}  // namespace

// Tells a plain click from a press that already counted as a hold, so the click handlers do
// nothing once a hold has shown its tip. Without a sender, or without a Selectable on it, the
// answer is false and the click counts.
bool ZhenrongLogic::EndsAHold() const {
  const Weak<Selectable> button = _cur_sender ? _cur_sender->sceneObject()->GetComponent<Selectable>() : nullptr;
  return button && button->HasHold();
}

// All three conditions must hold. updateTakeItemBox relies on the last one: it can change the
// line-up it draws, which must not happen while m_isOtherPanel is set.
bool ZhenrongLogic::IsShowJuanzhou() const {
  return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHENRONG_JUANZHOU) && ShowJuanzhou && !m_isOtherPanel;
}

// Draws each slot's redflag as it stands, so updateEquipRedFlag has to run first for the flags to
// be current.
void ZhenrongLogic::updateSelectEquipList() {
  const bool shown = PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHENRONG_EQUIP) && !m_changeHeroShow;
  SetActive("equiplist", shown);
  if (!shown || !CurZhenRong) return;
  SetActive("equiplist/empty", false);
  const Array<Ref<ZhenrongEquipInfo>> slots = CurZhenRong->AllEquips();
  for (int n = 1; n <= slots.size(); ++n) {
    const Ref<ZhenrongEquipInfo>& slot = slots[n - 1];
    // Widget names count from 1 and the array from 0: slots[0] is drawn in equipment1. A slot
    // whose box is not found is skipped.
    const Weak<SceneObject> box = FindChild(Format("equiplist/equipment{0}", n), false, false);
    if (!box) continue;
    const Weak<SceneObject> widget = mygui_ext::FindChild(box, "equipment");
    // ClickEquipment and HoldEquipment read this slot back through SenderData, so the widget must
    // carry it before it can be pressed.
    mygui_ext::SetData(widget, slot);
    mygui_ext::SetActive(widget, "add", !slot->ch_equip && !m_isOtherPanel);
    // For an empty slot the item stays without base and piece, and the box is still updated with
    // it.
    const auto item = New<ItemBoxInfo>();
    if (slot->ch_equip) {
      item->baseinfo = slot->ch_equip->baseinfo();
      item->equipinfo = slot->ch_equip;
    }
    ItemUtils::UpdateItemBoxBase(mygui_ext::FindChild(widget, "itembox"), item);
    const std::string flag = Format("ZhenrongPanel/equipment{0}", n);
    if (slot->redflag && !m_isOtherPanel) {
      AddFlag(flag, kEquipFlagX, kEquipFlagY);
    } else {
      RemoveFlag(flag);
      if (const Weak<SceneObject> add = mygui_ext::FindChild(widget, "add", false, false)) {
        if (const Weak<AlphaChangeAnim> pulse = add->GetComponent<AlphaChangeAnim>()) pulse->set_enabled(false);
      }
    }
  }
}

// Three cases: a closed feature clears the flag, a filled slot takes the model's "better piece"
// result, and an empty slot asks whether anything in freelist fits. The filled case only copies,
// so the model's own flag pass must have run before.
void ZhenrongLogic::updateEquipRedFlag(const Ref<ZhenRongHeroInfo>& heroinfo, const Array<Ref<ItemPackage>>& freelist) {
  const bool open = PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHENRONG_EQUIP);
  for (const auto& slot : heroinfo->equips) {
    if (!open) {
      slot->redflag = false;
    } else if (slot->ch_equip) {
      slot->redflag = slot->zhenrong_better_redflag;
    } else {
      slot->redflag = m_model->HaveEquipOk(freelist, slot->equip_index, heroinfo, Wanfaid, param);
    }
  }
}

// On another panel a click can only show the worn piece. Otherwise it clears the slot's "better"
// flag and opens the picker, provided the position has a hero.
void ZhenrongLogic::ClickEquipment() {
  if (EndsAHold()) return;
  const Ref<ZhenrongEquipInfo> slot = SenderData<ZhenrongEquipInfo>();
  if (!slot || !CurZhenRong) return;
  if (m_isOtherPanel) {
    if (slot->ch_equip) PluginMM::equip->ShowEquipTip(slot->ch_equip);
    return;
  }
  m_model->ClearEquipBetterFlag(CurZhenRong, slot);
  // The line-up in the editor may be a copy with slots of its own, so the flag is cleared in the
  // stored line-up as well; otherwise it would return with the next copy.
  if (const Ref<ZhenRongDetail> own = m_model->zhenrongData->GetZhenrong(CurZhenRong->id)) {
    m_model->ClearEquipBetterFlag(own, slot);
  }
  const Ref<ZhenRongHeroInfo> position =
      slot->hero_index < CurZhenRong->heroList.size() ? CurZhenRong->heroList[slot->hero_index] : nullptr;
  if (!position || !position->ch_hero) return BaseMM::notice->ShowTip(Lang::GetString("zhenrong_tip5"));
  const Ref<entity::ChEquip> worn = slot->ch_equip;
  // The filter answers true for a stack to leave out: one that does not fit this position, or the
  // piece already worn here.
  Array<Ref<ItemPackage>> candidates =
      GetZhenRongCanEquipList(CurZhenRong, {this, [this, slot, position, worn](const Ref<ItemPackage>& stack) {
    if (!IsEquipOk(stack->equipbase(), slot->equip_index, position, Wanfaid, param)) return true;
    return worn && stack->ch_equip_id == worn->id;
  }});
  if (worn) {
    // The worn piece, filtered out above, is put back at the end of the list, so it appears once
    // and after the others.
    if (const Ref<ItemPackage> own_stack = PluginMM::package->model->GetItemByChEquipid(worn->id)) {
      candidates.push_back(own_stack);
    }
  }
  PluginMM::zhenrong->ShowEquipSelect(candidates, slot, CurZhenRong,
                                      {this, [this, slot](const Ref<ItemPackage>& chosen) {
    if (chosen) {
      // A piece worn by another position of this team: the two positions swap.
      if (const Ref<ZhenrongEquipInfo> other = As<ZhenrongEquipInfo>(chosen->Data); other && other->ch_equip) {
        // This must come before the slot takes the chosen piece, while it still holds the old one.
        // With A here and B there, the other slot gets A and this one B; if this slot was empty,
        // the other becomes empty and the piece simply moves.
        other->ch_equip = slot->ch_equip;
      }
      slot->ch_equip = chosen->ch_equipinfo();
      UpdateZhenrongFight(CurZhenRong);
      if (m_powerChangeEffect) m_powerChangeEffect->CanChange = true;
      BaseMM::notice->ShowTip(Lang::GetString("zhenrong_tip13"));
      m_ChangeFlag = true;
    }
    // Runs for a null choice too, so the view also shows the flags cleared by the click.
    updateTeamView();
  }});
}

void ZhenrongLogic::HoldEquipment() {
  const Ref<ZhenrongEquipInfo> slot = SenderData<ZhenrongEquipInfo>();
  if (slot && slot->ch_equip) PluginMM::equip->ShowEquipTip(slot->ch_equip);
}

// Besides drawing, this fills the slots once when autoTakeJuanzhou is set, and empties slots whose
// scroll has run out.
void ZhenrongLogic::updateTakeItemBox() {
  const bool shown = IsShowJuanzhou();
  // The hero change only hides the group; the slots below are still brought up to date.
  SetActive("item_group", shown && !m_changeHeroShow);
  if (!shown || !CurZhenRong) return;
  // The request is dropped after one try, whether or not it placed anything; only a real change
  // marks the line-up as changed.
  if (autoTakeJuanzhou) {
    if (AutoPutJuanzhou(CurZhenRong)) m_ChangeFlag = true;
    autoTakeJuanzhou = false;
  }
  const auto& bag = PluginMM::package->model;
  for (int index = 0; index < CurZhenRong->items.size(); ++index) {
    const Ref<ZhenrongJuanzhouInfo>& slot = CurZhenRong->items[index];
    const Weak<SceneObject> widget = FindChild(Format("item_group/juanzhouitem{0}", index + 1), false, false);
    if (!widget) continue;
    mygui_ext::SetData(widget, slot);
    // The number shown is what a fight can take: with 7 in the bag and a limit of 5 it is 5, with
    // 3 in the bag it is 3.
    const int64_t count =
        slot->base_info ? std::min<int64_t>(bag->GetEquipNumberByID(slot->base_info->id), slot->max_num) : 0;
    // A scroll that left the bag leaves its slot.
    if (count == 0) slot->base_info = nullptr;
    mygui_ext::SetActive(widget, "add", !slot->base_info);
    mygui_ext::SetText(widget, "number", slot->base_info && count > 0 ? ToText(count) : "");
    mygui_ext::SetSprite(widget, slot->base_info ? "hero_zhenrong/bg_item_border" : "hero_zhenrong/bg_item_empty");
    mygui_ext::SetActive(widget, "icon", slot->base_info != nullptr);
    if (slot->base_info) mygui_ext::SetRawImage(widget, "icon", AtlasNameUtils::GetItemIcon(slot->base_info));
  }
}

// Hands the picker the line-up's own scroll slots with three callbacks: one after a change, one
// that marks unfit scrolls, and one that decides whether a scroll may be chosen.
void ZhenrongLogic::ClickJuanzhou() {
  if (m_isOtherPanel || EndsAHold() || !CurZhenRong) return;
  PluginMM::zhenrong->ShowJuanzhouSelect(CurZhenRong->items,
                                         {this,
                                          [this] {
    updateTeamView();
    m_ChangeFlag = true;
  }},
                                         {this,
                                          [this](const Ref<entity::EquipItem>& item) {
    const Ref<entity::EquipBase> base = item->baseinfo();
    // The sense is reversed from the next callback: true here means that the mode refuses this
    // quality. A scroll without a base row counts as quality 0.
    return !IsWanfaQualityOk(Wanfaid, base ? base->quality : 0, param);
  }},
                                         {this, [this](const Ref<entity::EquipItem>& item) {
    const Ref<entity::EquipBase> base = item->baseinfo();
    const int32_t quality = base ? base->quality : 0;
    if (IsWanfaQualityOk(Wanfaid, quality, param)) return true;
    BaseMM::notice->ShowTip(Lang::GetString("zhenrong_tip32", LangUtils::GetQualityStr(quality)));
    return false;
  }});
}

// Does nothing for an empty slot.
void ZhenrongLogic::HoldJuanzhou() {
  const Ref<ZhenrongJuanzhouInfo> slot = SenderData<ZhenrongJuanzhouInfo>();
  if (slot && slot->base_info) PluginMM::package->ShowTip(slot->base_info);
}

}  // namespace dravik
