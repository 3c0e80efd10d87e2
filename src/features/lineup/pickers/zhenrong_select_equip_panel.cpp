/*
 * Lists equipment stacks for one line-up slot and hands the chosen stack, or null, to the
 * callback. Each refresh first tags every stack's Data with its wearer in the team, then sorts by
 * those tags, then draws the rows, so the sort and the rows both rely on the tagging having run.
 * Each row leaves its stack on its item box and button, and the click handlers read it back from
 * there.
 */
#include "features/lineup/pickers/zhenrong_select_equip_panel.h"

#include "core/module/plugin_mm.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_utils.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using PackChItemPackage::ItemPackage;

ZhenrongSelectEquipPanel::ZhenrongSelectEquipPanel(Array<Ref<PackChItemPackage::ItemPackage>> equiplist,
                                                   Ref<ZhenrongEquipInfo> curinfo, Ref<ZhenRongDetail> teaminfo,
                                                   Chosen callback)
    : MyPanel2(Dialog("zhenrong_equip_select")),
      equiplist(std::move(equiplist)),
      curinfo(std::move(curinfo)),
      teaminfo(std::move(teaminfo)),
      callback(std::move(callback)) {
  // An equipment update while the panel is open tags, sorts and draws the list again.
  RefreshOn(PluginMM::equip->model->OnEquipUpdate);
  ClickOn("btn_equip", &ZhenrongSelectEquipPanel::Choose);
  ClickOn("itembox", &ZhenrongSelectEquipPanel::ShowPieceTip);
}

void ZhenrongSelectEquipPanel::OnRefresh() {
  if (equiplist.empty()) return _list->RemoveAllItems();
  for (const auto& stack : equiplist) {
    // The tag is written on the stack object itself and replaces whatever Data held before;
    // sortitem and updateitem read it as the wearer.
    stack->Data = ZhenrongUtils::GetEquipHero(stack->ch_equip_id, teaminfo);
  }
  equiplist.Sort([this](const Ref<ItemPackage>& a, const Ref<ItemPackage>& b) { return sortitem(a, b); });
  _list->UpdateItems(equiplist, {this, &ZhenrongSelectEquipPanel::updateitem});
}

// Three keys decide in turn, each only when the one before ties. With the worn piece at level 10,
// a team-mate's at 30 and a free one at 50, the order is 10, 30, 50.
bool ZhenrongSelectEquipPanel::sortitem(const Ref<ItemPackage>& a, const Ref<ItemPackage>& b) const {
  // 0 stands for nothing worn. The tests below exclude it, so that a stack whose id is 0 does not
  // count as worn.
  const int32_t worn = curinfo && curinfo->ch_equip ? curinfo->ch_equip->id : 0;
  const bool a_worn = worn != 0 && a->ch_equip_id == worn;
  const bool b_worn = worn != 0 && b->ch_equip_id == worn;
  if (a_worn != b_worn) return a_worn;
  const bool a_team = a->Data != nullptr;
  const bool b_team = b->Data != nullptr;
  if (a_team != b_team) return a_team;
  const Ref<entity::ChEquip> a_piece = a->ch_equipinfo();
  const Ref<entity::ChEquip> b_piece = b->ch_equipinfo();
  // A stack without piece data ranks as level 0. The comparison stays strict, as a sort needs:
  // equal levels put neither one first.
  return (a_piece ? a_piece->level : 0) > (b_piece ? b_piece->level : 0);
}

void ZhenrongSelectEquipPanel::updateitem(Weak<SceneObject> itemgo, Ref<ItemPackage> info) {
  itemgo->name = Format("equipitem{0}", info->ch_equip_id);
  const Ref<entity::ChEquip> piece = info->ch_equipinfo();
  const Ref<entity::EquipBase> base = info->equipbase();
  const Weak<SceneObject> box = mygui_ext::FindChild(itemgo, "itembox");
  mygui_ext::SetData(box, info);
  const auto item = New<ItemBoxInfo>();
  item->baseinfo = base;
  item->equipinfo = piece;
  item->Data = info;
  ItemUtils::UpdateItemBoxBase(box, item);
  mygui_ext::SetText(itemgo, "title", base ? base->title : "");
  EquipUtils::updateEquipExtAttrib(mygui_ext::FindChild(itemgo, "ext_atrrib"), piece);
  const Ref<entity::ChEquip>& worn = curinfo ? curinfo->ch_equip : nullptr;
  if (worn) {
    const bool is_worn = piece && piece->id == worn->id;
    mygui_ext::SetActive(itemgo, "btn_equip", !is_worn);
    mygui_ext::SetActive(itemgo, "equip", is_worn);
    // The arrow compares fight capacity while the list is sorted by level, so a lower row may
    // carry it when one above does not.
    mygui_ext::SetActive(itemgo, "up", piece && piece->fight_capacity > worn->fight_capacity);
  } else {
    mygui_ext::SetActive(itemgo, "equip", false);
    mygui_ext::SetActive(itemgo, "up", false);
  }
  mygui_ext::SetData(mygui_ext::FindChild(itemgo, "btn_equip"), info);
  // Reads back the tag from OnRefresh. A missing wearer, or a hero_index at or past the end of
  // heroList, leaves no hero, and the icon is hidden.
  const Ref<ZhenrongEquipInfo> wearer = As<ZhenrongEquipInfo>(info->Data);
  const Ref<HeroInfo> hero = wearer && teaminfo && wearer->hero_index < teaminfo->heroList.size()
                                 ? teaminfo->heroList[wearer->hero_index]->ch_hero
                                 : nullptr;
  mygui_ext::SetActive(itemgo, "heroicon", hero != nullptr);
  if (!hero) return;
  // A wearer whose kind the tables lack (its look-up logs it) still marks the piece as worn here, without a face.
  const Ref<entity::HeroBase> kind = hero->base_info();
  mygui_ext::SetActive(itemgo, "heroicon/icon", kind != nullptr);
  if (kind) mygui_ext::SetRawImage(itemgo, "heroicon/icon", AtlasNameUtils::GetHeroHeadPic(kind->res_id));
}

void ZhenrongSelectEquipPanel::OnHide() {
  // Choose sets the flag, so a hide after a choice sends no second answer. The exchange also
  // resets it, and a later hide without a choice answers null again.
  if (!std::exchange(_answered, false) && callback) callback(nullptr);
}

// The buttons of a row answer for the row's piece.
void ZhenrongSelectEquipPanel::Choose() {
  const Ref<ItemPackage> chosen = SenderData<ItemPackage>();
  // Must be set before PlayHide, because OnHide reads it to tell a choice from a plain close.
  _answered = true;
  PlayHide();
  if (callback) callback(chosen);
}

void ZhenrongSelectEquipPanel::ShowPieceTip() {
  if (const Ref<ItemPackage> stack = SenderData<ItemPackage>()) PluginMM::package->ShowTip(stack);
}

}  // namespace dravik
