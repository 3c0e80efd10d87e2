/*
 * Connects the bag to the rest of the game: it requests the bag when the player comes online,
 * reacts to its changes, and chooses which tip an item opens. The `ShowTip` overloads all end in
 * the one with two arguments, which branches on the item's kind. Each bag message passes through
 * `HandlePackageChange`, which updates the settings and then the red flag on the bag's menu entry.
 * The bag's contents live in `model`, while silver, iron and the settings come from the character
 * and system models.
 */
#include "features/bag/package_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/gift_panels.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_panel.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/role/character_control.h"
#include "features/role/other/other_player_control.h"
#include "features/role/system_model.h"
#include "resource/lang/lang.h"
#include "resource/managers/performance_manager.h"
#include "ui/common/common_message_panel.h"

namespace dravik {

using PackChItemPackage::ItemPackage;

namespace {

/// The item tip whose button has another caption, which leads to a feature.
void LeadTo(DaojuTipSetup tip, std::string_view caption, int32_t function_id) {
  // The setup is taken by value, so the caption and callback are set on this copy before it is
  // moved into the panel.
  tip.Button_text1 = Lang::GetString(caption);
  // The id is captured by value because the button can be pressed long after this call has
  // returned.
  tip.Button_callback1 = Unowned([function_id] { PluginMM::funopen->GotoFunction(function_id); });
  DaojuTipsPanel::ShowPanel(std::move(tip));
}

}  // namespace

void PackageControl::OnAppInit() {
  PluginMM::character->model->EventOnlined.AddLisenter(this, &PackageControl::SendGetPackage);
  model->OnRecvGiftItemList.AddLisenter(this, &PackageControl::HandleOnRecvGiftItemList);
  model->OnRecvPackageGet.AddLisenter(this, &PackageControl::HandlePackageChange);
  model->OnRecvPackageUpdate.AddLisenter(this, &PackageControl::HandlePackageChange);
  // `HandleSysDt` needs both the settings and the bag. It listens to both sources, so whichever
  // arrives last completes the work.
  PluginMM::system->model->SysConfigUpdateEvent.AddLisenter(this, &PackageControl::HandleSysDt);
  PerformanceManager::AddFullScreenPanel({this, &PackageControl::IsPackagePanelVisable});
}

// The first case that fits wins, so the order matters. `chiteminfo` is null when the tip is for an
// item by its row or id alone, not for one in the bag.
void PackageControl::ShowTip(const Ref<ItemPackage>& chiteminfo, const Ref<entity::EquipBase>& baseinfo) {
  if (!baseinfo) return;
  const bool piece = ItemUtils::isEquip(baseinfo);
  // This flag goes before the item's kind: even an equipment piece or a hero fragment opens the
  // item-get view when it is 1.
  if (baseinfo->show_item_get == 1) {
    PluginMM::equip->ShowItemGet(baseinfo->id);
  } else if (ItemUtils::isEquipChip(baseinfo)) {
    PluginMM::equip->ShowEquipChipTip(chiteminfo, baseinfo);
  } else if (piece) {
    PluginMM::equip->ShowEquipTip(chiteminfo, baseinfo);
  } else if (ItemUtils::isHeroCardOrChip(baseinfo)) {
    // The table logs a card of no hero, which has no tip.
    const Ref<entity::HeroBase> hero = DB::HeroBaseMap[baseinfo->function_value1];
    if (hero) PluginMM::hero->ShowInfoPanel(PluginMM::hero->model->CreateHeroInfoByHeroBase(hero));
  } else if (baseinfo->function_type == EquipDefs::FUNCTION_EQUIP_TYPE_ZHAOHUAN) {
    LeadTo({.iteminfo = chiteminfo, .equipbase = baseinfo}, "fight_fail_tips_summon", OpenFuncDefs::ID_ZHAOHUAN_NORMAL);
  } else if (baseinfo->function_type == EquipDefs::FUNCTION_EQUIP_TYPE_TUZHI && chiteminfo) {
    // This case and the gift case below need the bag's own record. Without it the same item falls
    // through to the plain tip at the end.
    LeadTo({.iteminfo = chiteminfo, .equipbase = baseinfo}, "package_btn_tip1", OpenFuncDefs::ID_BUILD);
  } else if (baseinfo->function_type == EquipDefs::FUNCTION_EQUIP_TYPE_BX_TYPE9 && chiteminfo) {
    GiftEquipSelectPanel::ShowPanel(chiteminfo);
  } else {
    DaojuTipsPanel::ShowPanel({.iteminfo = chiteminfo, .equipbase = baseinfo});
  }
}

// `chiteminfo` must not be null here, as its row is read from it; a null row simply shows no tip.
void PackageControl::ShowTip(const Ref<ItemPackage>& chiteminfo) { ShowTip(chiteminfo, chiteminfo->equipbase()); }

// A reward or a mail may name an item that these tables lack: it has no tip, and that is no error of the player's.
void PackageControl::ShowTip(int32_t itemid) {
  if (const Ref<entity::EquipBase> item = DB::EquipBaseDic.Find(itemid)) ShowTip(nullptr, item);
}

void PackageControl::ShowTip(const Ref<entity::EquipBase>& baseinfo) { ShowTip(nullptr, baseinfo); }

// A positive `ch_equipid` means a particular piece, looked up among other players' equipment. If
// it is not found or is no equipment, nothing opens, and there is no fallback to `equipid`. With 0
// the plain tip for `equipid` opens.
void PackageControl::ShowShareItemTip(int32_t ch_equipid, int32_t equipid, const std::string& unique_key) {
  if (ch_equipid > 0) {
    const Ref<entity::ChEquip> piece = PluginMM::other->model->GetEquipInfo(ch_equipid, equipid, unique_key);
    if (piece && ItemUtils::isEquip(piece->baseinfo())) PluginMM::equip->ShowEquipTip(piece, false);
    return;
  }
  ShowTip(equipid);
}

void PackageControl::ShowPackagePanel() { ShowOne<PackagePanel>(); }

bool PackageControl::IsPackagePanelVisable() const {
  // The panel may not exist yet, so it is tested before its visibility is read.
  const auto bag = FindOne<PackagePanel>();
  return bag && bag->Visible();
}

// Full means more entries than `size_show`: at a size of 100, 100 entries are not full and 101
// are. Before the bag has arrived the answer is false.
bool PackageControl::IsPackageFull() const { return model->HasBag() && model->ItemList.size() > model->size_show(); }

bool PackageControl::CheckPackageFull() { return PluginMM::package->IsPackageFull(); }

bool PackageControl::CheckSilverIronFull() const {
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  return role->silver >= role->max_silver || role->iron >= role->max_iron;
}

// `callback1` is passed on in both dialogs, but `callback2` only when silver is full; with iron
// alone, `to_iron` takes its place.
void PackageControl::ShowSilverIronFullTips(Action<> callback1, Action<> callback2) {
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  const bool silver = role->silver >= role->max_silver;
  const bool iron = role->iron >= role->max_iron;
  // With neither full, this logs and returns without a dialog, and neither callback is used.
  if (!silver && !iron) return Log::LogError("not full");
  // The text key ends in 1 for silver, 2 for iron and 3 for both.
  const std::string text = Lang::GetString(Format("package_silveriron_full{0}", silver && iron ? 3 : silver ? 1 : 2));
  // When both are full the silver dialog is shown, with the text for both.
  if (silver) {
    CommonMessagePanel::ShowCustom1AndCancel("", text, Lang::GetString("package_full_no"),
                                             Lang::GetString("package_full_yes"), callback2, callback1, false);
    return;
  }
  const Action<> to_iron = [] {
    PluginMM::mainCity->HidePanelOverMainUI();
    PluginMM::mainCity->SelectMinLevelIronHouse();
  };
  CommonMessagePanel::ShowCustom1AndCancel("", text, Lang::GetString("package_iron_full"),
                                           Lang::GetString("package_full_yes"), to_iron, callback1, false);
}

void PackageControl::HandlePackageChange() {
  HandleSysDt();
  HandleRedDot();
}

void PackageControl::HandleSysDt() {
  const Ref<PackCommon::sys_config>& config = PluginMM::system->model->sys_config;
  // Until the settings and a bag with items are there, nothing is counted; a later event tries
  // again.
  if (!config || !config->kv || !model->HasBag() || model->ItemList.empty()) return;
  bool changed = false;
  for (const int32_t key : {1, 2, 3}) {
    // A key already present is left alone whatever its value, so a choice once stored is not
    // overwritten.
    if (config->kv->Contains(key)) continue;
    // Keys 1, 2 and 3 stand for qualities 3, 4 and 5.
    const int32_t quality = key + 2;
    const int count =
        model->Equiplist.Where([&](const Ref<ItemPackage>& entry) {
      return entry->equipbase()->quality == quality;
    }).size();
    if (count <= numlimit) continue;
    config->kv->Set(key, 1);
    // Key 3 is the last, so this one save also carries keys 1 and 2 if they were set just before.
    // The save after the loop covers the case where key 3 was not set now.
    if (key == 3) return PluginMM::system->model->SendSaveSysConfig();
    changed = true;
  }
  if (changed) PluginMM::system->model->SendSaveSysConfig();
}

void PackageControl::HandleRedDot() {
  // One notice in any of the three groups is enough. When all three counts are 0, false is passed
  // on.
  const bool on =
      model->GetChItemNoticeCount(1) > 0 || model->GetChItemNoticeCount(2) > 0 || model->GetChItemNoticeCount(3) > 0;
  BottomLogic::AddRedFlags(BottomMenuType::Bag, on);
}

// The panel opens even when the message lists no items.
void PackageControl::HandleOnRecvGiftItemList(const Ref<PackChEquip::M2C_CH_EQUIP_GIFT_EQUIP_LIST>& data) {
  Array<Ref<entity::EquipItem>> list;
  for (const auto& entry : data->equips) {
    const auto& item = list.emplace_back(New<entity::EquipItem>());
    item->equip_id = entry->equip_id;
    item->stack_num = entry->equip_num;
  }
  GiftEquipListPanel::ShowPanel(list);
}

}  // namespace dravik
