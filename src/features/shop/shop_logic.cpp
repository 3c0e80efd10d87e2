/*
 * Draws the shop page: the fixed and the random shop, each as a list of arena tiers with a list of
 * entries inside. OnShow requests both stocks, and updates of the shop or the character lead to
 * OnRefresh, which sorts the entries, measures the bag once and fills the lists. The fillers of
 * the random rows compare their entries with that measure to place dots. Taps work on the entry
 * that their sender carries and lead to the shared purchase confirmation, a lock tip or the
 * preview of a head pin.
 */
#include "features/shop/shop_logic.h"

#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/store/shop.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/role/character_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_utils.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/layout/align.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace OpenFuncDefs;

constexpr int32_t kFixedShop = 1;
constexpr int32_t kRandomShop = 2;
constexpr int32_t kRefreshCard = EquipDefs::FUNCTION_EQUIP_ID_SHOP_REFRESH;
constexpr int32_t kHeadPin = EquipDefs::FUNCTION_EQUIP_TYPE_HEAD_DRAWING_PIN;
constexpr float kEntryDotX = -14;
constexpr float kEntryDotY = -14;

/// The entries of one arena tier, in their order.
struct ShopTier : Object {
  int32_t tier = 0;
  // Kept with the group because the row filler receives only the group and picks the inner rows'
  // filler by it.
  int32_t shoptype = 0;
  Array<Ref<entity::ShopEquipBasic>> entries;
};

/// The groups keep the order in which their tier first occurs.
Array<Ref<ShopTier>> gettaglist(const Array<Ref<entity::ShopEquipBasic>>& entries, int shoptype) {
  Array<Ref<ShopTier>> tiers;
  // Entries of one tier need not be neighbours: arena levels 2, 0, 2 give two groups, first tier 2
  // with both of its entries, then tier 0.
  for (const auto& entry : entries) {
    Ref<ShopTier> tier = tiers.Find([&](const auto& t) { return t->tier == entry->arena_level; });
    if (!tier) {
      tier = New<ShopTier>();
      tier->tier = entry->arena_level;
      tier->shoptype = shoptype;
      tiers.push_back(tier);
    }
    tier->entries.push_back(entry);
  }
  return tiers;
}

const Ref<entity::Character>& Role() { return PluginMM::character->model->Character; }

// Zero while there is no character, so an entry that needs a tier counts as locked until then.
int32_t ArenaTier() { return Role() ? Role()->arena_level : 0; }

}  // namespace

ShopLogic::ShopLogic() {
  RefreshOn(PluginMM::shop->model->OnDataUpdate);
  // The character holds the arena tier, which decides whether the unlock tips show.
  RefreshOn(PluginMM::character->model->EventCharacterUpdate);
  ClickOn("btn_refresh", &ShopLogic::Refresh);
  // A tap on the open preview closes it.
  ClickOn("pin_check_info", {this, [this] { SetActive("pin_check_info", false); }});
  ClickOn("btn_pin_check", &ShopLogic::ShowPin);
  ClickOn("btn_buy", &ShopLogic::buyClick);
}

ShopLogic::BestQualities ShopLogic::TakeBestQualities(const Array<Ref<PackChItemPackage::ItemPackage>>& bag) {
  ++bag_passes;
  BestQualities best;
  for (const auto& item : bag) {
    const Ref<entity::EquipBase> row = item->equipbase();
    if (!row) continue;
    // The first item of a sort and colour creates the entry and later ones can only raise it:
    // qualities 3, 5, 4 leave 5.
    int32_t& quality = best.try_emplace({row->equip_sort_id, row->color_sort_id}, row->quality).first->second;
    quality = std::max(quality, row->quality);
  }
  return best;
}

bool ShopLogic::IsBetterThanBag(const Ref<entity::ShopEquipBasic>& info, const BestQualities& best) {
  const Ref<entity::EquipBase> row = info->baseinfo();
  if (!ItemUtils::isEquip(row)) return false;
  const auto found = best.find({row->equip_sort_id, row->color_sort_id});
  // Equipment whose sort and colour the bag lacks counts as better. An equal quality does not:
  // against a best of 4, a 4 gets no dot and a 5 does.
  return found == best.end() || found->second < row->quality;
}

void ShopLogic::OnInit() {
  m_topboxGo = FindChild("topbox");
  SetActive("topbox/tipbox", false);
  m_contentGo = FindChild("scroll/box");
  m_limitList = mygui_ext::FindChild<List>(m_contentGo, "limit_list");
  m_baseList = mygui_ext::FindChild<List>(m_contentGo, "base_list");
  SetActive("pin_check_info", false);
}

void ShopLogic::OnShow() { PluginMM::shop->model->SendReq(Array<int32_t>{kFixedShop, kRandomShop}); }

void ShopLogic::OnRefresh() {
  const Ref<ShopModel>& shops = PluginMM::shop->model;
  m_bag_equiplist = PluginMM::package->model->Equiplist;
  const SharedArray<Ref<entity::ShopEquipBasic>> basic = shops->GetShopInfo(kFixedShop)->items;
  // Sorted before the filter, so that the filtered list keeps the order.
  ShopUtils::SortByOrder(*basic);
  const Array<Ref<entity::ShopEquipBasic>> shown = basic->Where([](const auto& entry) { return entry->Canshow(); });
  const bool fixed_open = IsFuncOpen(ID_SHOP_BASIC);
  if (fixed_open) updateContent(m_baseList, shown, kFixedShop);
  SetActive("base_title", fixed_open);

  m_randshopinfo = shops->GetShopInfo(kRandomShop);
  if (!IsFuncOpen(ID_SHOP_RAND) || m_randshopinfo->items->empty()) {
    SetActive("timeout", false);
    // The task is stopped as well as its label hidden, since the countdown of an earlier stock may
    // still be running.
    StopTask("restock");
    SetActive("limit_title", false);
    SetActive("btn_refresh", false);
    return;
  }
  SetActive("limit_title", true);
  ShopUtils::SortByOrder(*m_randshopinfo->items);
  // Must be ready before the random list is filled, because updateRandItem reads it for each row.
  // Taking it once here saves a pass over the bag per entry.
  _best = TakeBestQualities(m_bag_equiplist);
  // The dots of goods no longer on sale go with them.
  RemoveFlagsAll("ShopLogic/");
  updateContent(m_limitList, *m_randshopinfo->items, kRandomShop);
  SetActive("timeout", true);
  StartTask("restock",
            ShopUtils::CountToRestock(FindChild("timeout"), m_randshopinfo->updatetime,
                                      Countdown::InText("shop_tip1", true), {kFixedShop, kRandomShop}, "updateshop"));
  if (SetFuncOpen("btn_refresh", ID_SHOP_SHUAXIN)) {
    SetText("btn_refresh/num", Format("{0}/{1}", m_randshopinfo->left_refresh_num, m_randshopinfo->total_refresh_num));
  }
}

void ShopLogic::updateContent(const Weak<List>& list, const Array<Ref<entity::ShopEquipBasic>>& entries, int shoptype) {
  list->UpdateItems(gettaglist(entries, shoptype), {this, [this](Weak<SceneObject> item, Ref<ShopTier> tier) {
    item->name = Format("itemlistcontent{0}", tier->tier);
    const Weak<SceneObject> arena = mygui_ext::FindChild(item, "arena_info");
    // Tier 0 asks for no arena level, so its group has no heading.
    mygui_ext::SetActive(arena, tier->tier > 0);
    if (tier->tier >= 1) {
      const std::string name = LangUtils::GetAreanLevelName(tier->tier);
      mygui_ext::SetText(arena, "title/Text", name);
      mygui_ext::SetSprite(arena, "title", Format("shop/title_arena{0}", tier->tier));
      mygui_ext::SetText(arena, "unlock_tips/Text", Lang::GetString("shop_item_tip6", name));
      // A player at tier 2 sees the tip on the groups from tier 3 up; the entries are listed all
      // the same.
      mygui_ext::SetActive(arena, "unlock_tips", ArenaTier() < tier->tier);
    }
    const Weak<List> inner = mygui_ext::FindChild<List>(item, "itemlist");
    // Only the random shop's rows go through the filler that sets dots.
    if (tier->shoptype == kFixedShop) inner->UpdateItems(tier->entries, {this, &ShopLogic::UpdateShopItem});
    else inner->UpdateItems(tier->entries, {this, &ShopLogic::updateRandItem});
  }});
}

void ShopLogic::UpdateShopItem(Weak<SceneObject> item, Ref<entity::ShopEquipBasic> info) {
  ShopUtils::UpdateShopItem(item, info);
  const Ref<entity::EquipBase> row = info->baseinfo();
  // Written at every fill, on or off, so that a cell which showed a head pin before does not keep
  // the button for other goods. An entry without a base row has none.
  mygui_ext::SetActive(item, "btn_pin_check", row && row->function_type == kHeadPin);
}

void ShopLogic::updateRandItem(Weak<SceneObject> item, Ref<entity::ShopEquipBasic> info) {
  UpdateShopItem(item, info);
  // The flag is named after the cell and not the entry, so the else branch has to clear what an
  // earlier entry may have left there. The prefix must stay the one that OnRefresh clears.
  const std::string flag = Format("ShopLogic/{0}", item->name);
  if (IsBetterThanBag(info, _best)) AddFlag(flag, kEntryDotX, kEntryDotY);
  else RemoveFlag(flag);
}

void ShopLogic::OnClick(const std::string& id) {
  // A tap on the row itself does the same as its buy button.
  if (id.starts_with("shopitem")) buyClick();
}

void ShopLogic::Refresh() {
  std::string what;
  // Only the wording depends on the bag: with a refresh card the question names the card, without
  // one it gives the card's price in the fixed shop, or nothing if it is not listed there.
  // Agreeing sends the same request either way.
  if (PluginMM::package->model->GetEquipNumberByID(kRefreshCard) <= 0) {
    const Ref<entity::ShopEquipBasic> entry = PluginMM::shop->model->GetShopItemInfo(kRefreshCard, kFixedShop);
    what = entry ? ShopUtils::GetPriceStr(*entry) : "";
  } else {
    const Ref<entity::EquipBase> card = DB::EquipBaseDic[kRefreshCard];
    what = card ? card->title : "";
  }
  CommonMessagePanel::ShowYesNo("", Lang::GetString("shop_tip4", what),
                                Unowned([] { PluginMM::shop->model->SendRefresh(); }));
}

void ShopLogic::buyClick() {
  const Ref<entity::ShopEquipBasic> info = SenderData<entity::ShopEquipBasic>();
  // A sender that carries no entry has nothing to buy.
  if (!info) return;
  // Checked before the plus card and the confirmation, so an entry of tier 3 tapped at tier 2
  // opens just the item's tip with the reason for the lock. Entries at level 0 skip this test.
  if (info->arena_level > 0 && ArenaTier() < info->arena_level) {
    const std::string lock = Lang::GetString("shop_item_tip6", LangUtils::GetAreanLevelName(info->arena_level));
    DaojuTipsPanel::ShowPanel({.equipbase = info->baseinfo(), .lock_text = lock});
    return;
  }
  // Only the value 1 ties an entry to a valid plus card; with any other value the card is not
  // looked at.
  if (info->only_monthcard_plus != 1 || PluginMM::charge->model->isPlusCardValid()) {
    return ShopUtils::BuyConfirm(info, nullptr);
  }
  // The shared confirmation's rule holds here too: an entry sold once opens the item's tip with its buy button and
  // never calls this, so only the amount window of an entry sold more than once tells of the plus card.
  ShopUtils::BuyConfirm(info, [](const Ref<entity::ShopEquipBasic>&, int) {
    CommonMessagePanel::ShowCustom1("", Lang::GetString("gift_plus_buy"), Lang::GetString("gift_plus_buy1"),
                                    Unowned([] { PluginMM::funopen->GotoFunction(ID_MONTHCARD); }));
  });
}

void ShopLogic::ShowPin() {
  const Ref<entity::ShopEquipBasic> info = SenderData<entity::ShopEquipBasic>();
  if (!info) return;
  const Ref<entity::EquipBase> row = info->baseinfo();
  // The sender is tested here because its object is needed next to find the cell to align with.
  if (!row || row->function_type != kHeadPin || !_cur_sender) return;
  const Weak<SceneObject> button = &_cur_sender->OwningObject();
  const Weak<SceneObject> cell = button->Parent();
  const Weak<SceneObject> pin = FindChild("pin_check_info");
  if (!pin || !cell || !cell->Parent()) return;
  // The one preview box serves all cells: it moves in beside the tapped cell, under the same
  // parent, and is then aligned to it.
  pin->SetParent(cell->Parent(), Keep::kLocal);
  pin->SetActive(true);
  // Later taps find the component again and only change its target, so the box does not gather one
  // per tap.
  const Weak<AlignTarget> align = pin->GetOrAddComponent<AlignTarget>();
  align->target = cell->rectTransform();
  align->AlignPos = true;
  // Only the position follows the cell; the preview keeps its own size.
  align->AlignSize = false;
  const Ref<entity::Character>& role = Role();
  // The preview is built from the player's own head and frame, with the pin of the tapped entry,
  // taken from its function_value1, placed on top.
  mygui_ext::SetRawImage(mygui_ext::FindChild(pin, "head/icon"), AtlasNameUtils::GetRoleHeadPic(role->head_id));
  mygui_ext::SetSprite(pin, "head/border",
                       AtlasNameUtils::GetRoleHeadFrame(role->gender, role->head_frame_id, role->head_frame_id_time));
  PrefabUtils::UpdateHeadPin(mygui_ext::FindChild(pin, "head/icon_pin"), row->function_value1, 0);
}

}  // namespace dravik
