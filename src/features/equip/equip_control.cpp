/*
 * Opens the one tip panel for pieces, fragments and worn pieces, and the window that tells where
 * an item can be had. Each way to a tip gets the piece from the model, fills an EquipTipSetup and
 * hands it to OpenTip, which alone puts the panel up. Requests to unbind or synthesise go out
 * later, from the button callbacks. Heroes won by using an item pass through here to the summon
 * control.
 */
#include "features/equip/equip_control.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_messages.h"
#include "features/equip/equip_tip_panel.h"
#include "features/equip/equip_upgrade_panel.h"
#include "features/equip/item_get_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/summon/hero_summon_control.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"

namespace dravik {

void EquipControl::OnAppInit() { model->RecvGetHero.AddLisenter(this, &EquipControl::HandleGetHero); }

// Returns null when nothing opens, so a caller that uses the result must test it.
Ref<EquipTipPanel> EquipControl::OpenTip(EquipTipSetup setup) {
  // A piece that the item table lacks, as a summon or a line-up from the server may name, has nothing to show.
  if (!setup.chinfo || !setup.chinfo->baseinfo()) {
    Log::LogError("EquipTip: the piece {0} of item {1} has no item row; no tip opens",
                  setup.chinfo ? setup.chinfo->id : 0, setup.chinfo ? setup.chinfo->equip_id : 0);
    return nullptr;
  }
  return ShowOne<EquipTipPanel>(std::move(setup));  // Drawn by its OnRefresh once it shows.
}

Ref<EquipTipPanel> EquipControl::ShowEquipTip(const Ref<entity::ChEquip>& info, bool showshare,
                                              const BeforeShow& beforeShow) {
  EquipTipSetup tip{.chinfo = info, .ShowShare = showshare};
  if (showshare) {
    tip.Button_text1 = Lang::GetString("equip_tip19");
    tip.Button_callback1 = [](const Ref<entity::ChEquip>& piece) { EquipUpgradePanel::ShowPanel(piece); };
  }
  // Runs after the default upgrade button is set, so that the caller's changes win. The setup is a
  // local that is moved on right after, so the callback must not keep the reference.
  if (beforeShow) beforeShow(tip);
  return OpenTip(std::move(tip));
}

Ref<EquipTipPanel> EquipControl::ShowEquipTip(int32_t ch_equipid, bool showshare, int32_t equipid) {
  return ShowEquipTip(model->GetEquip(ch_equipid, equipid), showshare);
}

Ref<EquipTipPanel> EquipControl::ShowEquipTip(const Ref<PackChItemPackage::ItemPackage>& info,
                                              const Ref<entity::EquipBase>& baseinfo, const BeforeShow& beforeShow) {
  // Without an entry the lookup gets id 0 and the base row, and the tip has no upgrade button.
  return ShowEquipTip(model->GetEquip(info ? *info->ch_equip_id : 0, baseinfo), info != nullptr, beforeShow);
}

// The entry must not be null here, unlike in the other tips.
void EquipControl::UnbindZhenrongEquip(const Ref<PackChItemPackage::ItemPackage>& info) {
  OpenTip({.chinfo = model->GetEquip(info->ch_equip_id, info->equipbase()),
           .Button_text1 = Lang::GetString("zhenrong_tip24"),
           .ShowShare = true,
           .Button_callback1 =
               [](const Ref<entity::ChEquip>& piece) {
    // Only the number goes into the confirmation's callback, which therefore does not need the
    // piece when the player answers.
    const int32_t id = piece->id;
    CommonMessagePanel::ShowYesNo("", Lang::GetString("zhenrong_tip25"),
                                  Unowned([id] { PluginMM::zhenrong->model->SendUnbindEquip(Array<int32_t>{id}); }));
  },
           .zhenrongFlag = true});
}

void EquipControl::ShowEquipChipTip(const Ref<PackChItemPackage::ItemPackage>& info,
                                    const Ref<entity::EquipBase>& baseinfo, const BeforeShow& beforeShow) {
  if (!info) {
    ShowEquipTip(model->GetEquip(0, baseinfo), false, beforeShow);
    return;
  }
  // With a need_chip_num of 30, holding 29 leads to where more can be had, and holding 30 goes on
  // to the synthesis tip.
  if (PluginMM::package->model->GetEquipNumberByID(baseinfo->id) < baseinfo->need_chip_num) {
    ShowItemGet(baseinfo->id);
    return;
  }
  OpenTip({.chinfo = model->GetEquip(info->ch_equip_id, baseinfo),
           .Button_text1 = Lang::GetString("equip_tip9"),
           .Button_callback1 = {this, [this](const Ref<entity::ChEquip>& chip) { model->SendMix(chip->equip_id); }},
           .AutoHide = false});  // It stays open to play the synthesis.
}

void EquipControl::ShowItemGet(int32_t itemid, int32_t from, const Ref<Object>& param) {
  ShowOne<ItemGetPanel>(itemid, from, param);
}

void EquipControl::HandleGetHero(const Ref<PackChEquip::M2C_CH_EQUIP_HERO_OPEN>& data) {
  PluginMM::hero_summon->OnSummonSeveralHero(data->heros);
}

}  // namespace dravik
