/*
 * Turns table rows, reward entries and server records into items and item boxes, and draws those
 * boxes. The reward readers check list entries through `ReadEntry` and build results with `Box` or
 * `Item`. Drawing comes in two forms, one for scene objects and one for a light tree, and both
 * first hide what the cell's last item left. For a fragment, both ask `GetChipNeedNum`, which
 * reads the bag and the hero roster, so the bar shows the holdings at the moment of drawing. This
 * code keeps no state between calls: it lives in the tables and in the models behind `PluginMM`.
 */
#include "features/bag/item_utils.h"

#include <limits>

#include "base/math/numbers.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "data/entity/tollgate.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_utils.h"
#include "platform/scene/scene_object.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/light/light_graphic.h"
#include "ui/widgets/light/light_ui_utils.h"

namespace dravik::ItemUtils {

namespace {

// The light boxes cut their pictures to these textures' shapes.
const std::string kFragmentMask = "fragment_mask";
const std::string kHeroMask = "head_mask2";
const std::string kHeadMask = "head_mask";
/// The frame and the corner mark of a head portrait, in a box that has the frame.
constexpr std::string_view kHeadFrame = "common2/hero_head0";
constexpr std::string_view kHeadCorner = "common/icon_head";

}  // namespace

// `isEquip` takes a null row and answers false for it.
bool isEquipByEquipid(int32_t equipid) { return isEquip(DB::EquipBaseDic[equipid]); }
bool isEquipChipByEquipid(int32_t equipid) { return isEquipChip(DB::EquipBaseDic[equipid]); }
void ShowTipOf(const Ref<entity::EquipItem>& item) { PluginMM::package->ShowTip(item->equip_id); }
void ShowTipOfReward(const Ref<entity::RewardEquipItem>& reward) { PluginMM::package->ShowTip(reward->equip_id); }
void ShowTipOfBox(const Ref<ItemBoxInfo>& box) {
  if (box->baseinfo) PluginMM::package->ShowTip(box->baseinfo);
}

std::string TitleOf(int32_t equip_id) {
  const Ref<entity::EquipBase> item = DB::EquipBaseDic.Find(equip_id);
  return item ? item->title : std::string();
}

// The cost goes by steps, not by a formula: a value of 30 gives 10, 50 gives 4 and 70 gives 6. A
// value below 60 that is not listed, such as 45, gives 0.
int32_t GetTupoNeedItemNum(const Ref<entity::EquipBase>& baseinfo) {
  if (!baseinfo || !isTupoEquip(baseinfo->equip_sort_id)) return 0;
  const int32_t value = baseinfo->function_value1;
  if (value == 10 || value == 20 || value == 30 || value == 40) return 10;
  if (value == 50) return 4;
  return value >= 60 ? 6 : 0;
}

namespace {

/// The roster's record of a configuration hero: an owned copy first, else the record of its fragments (star 0); null
/// when the roster has neither.
Ref<HeroInfo> RosterHero(int32_t hero_id) {
  const HeroModel& heroes = *PluginMM::hero->model;
  if (Ref<HeroInfo> owned = heroes.GetHeroinfoByHeroid(hero_id)) return owned;
  // A record without `ch_info` is passed over before its hero id is read.
  return heroes.heroList.Find(
      [&](const Ref<HeroInfo>& hero) { return hero->ch_info && hero->ch_info->hero_id == hero_id; });
}

// Having a roster record is not enough, because a hero known only by its fragments has one too, at
// star 0.
bool IsOwned(const Ref<HeroInfo>& hero) { return hero && hero->ch_info && hero->ch_info->star_level >= 1; }

/// The quality row that prices a hero's assembly; null, logged, when the tables lack the hero or its quality.
Ref<entity::HeroQualityBase> AssemblyQuality(int32_t hero_id) {
  const Ref<entity::HeroBase> row = DB::HeroBaseMap[hero_id];
  if (!row) return nullptr;
  const Ref<entity::HeroQualityBase> quality =
      DB::HeroQualityBaseList.Find([&](const Ref<entity::HeroQualityBase>& q) { return q->quality == row->quality; });
  if (!quality) Log::LogError(Format("hero {0}: no quality row {1} prices its assembly", hero_id, row->quality));
  return quality;
}

}  // namespace

// Callers set both numbers before the call. An item that is no fragment writes neither, and an
// unowned hero without a quality row leaves `neednum` as it came in.
void GetChipNeedNum(const Ref<entity::EquipBase>& baseinfo, int32_t& havenum, int32_t& neednum) {
  if (isEquipChip(baseinfo)) {
    havenum = static_cast<int32_t>(PluginMM::package->model->GetEquipNumberByID(baseinfo->id));
    neednum = baseinfo->need_chip_num;
  } else if (IsHeroChip(baseinfo)) {
    const Ref<HeroInfo> hero = RosterHero(baseinfo->function_value1);
    if (!IsOwned(hero)) {
      // Not assembled yet: against the assembly cost of the hero's quality.
      if (const Ref<entity::HeroQualityBase> quality = AssemblyQuality(baseinfo->function_value1)) {
        neednum = HeroUtils::GetHechengNeed(quality);
      }
      // The roster's own fragment count comes first; the bag is counted only when the roster has
      // no record of the hero.
      havenum = hero && hero->ch_info
                    ? hero->ch_info->piece_own
                    : static_cast<int32_t>(PluginMM::package->model->GetEquipNumberByID(baseinfo->id));
    } else {
      // Owned: against the next star's cost in star fruit.
      havenum =
          static_cast<int32_t>(PluginMM::package->model->GetEquipNumberByID(EquipDefs::FUNCTION_EQUIP_ID_STAR_FRUIT));
      neednum = HeroUtils::GetUpStarNeedNum(hero);
    }
  }
}

// A hero that the tables cannot price is never offered for assembly.
bool HeroCanMix(const Ref<entity::EquipBase>& baseinfo) {
  // Ownership is tested before the counts are compared, because for an owned hero `GetChipNeedNum`
  // reports star fruit against the next star, which says nothing about assembly.
  if (!IsHeroChip(baseinfo) || IsOwned(RosterHero(baseinfo->function_value1))) return false;
  // Without a quality row `need` would stay 0, and the comparison below would hold even with no
  // fragments, as 0 >= 0.
  if (!AssemblyQuality(baseinfo->function_value1)) return false;
  int32_t have = 0;
  int32_t need = 0;
  GetChipNeedNum(baseinfo, have, need);
  return have >= need;
}

namespace {

// The box is made whether or not the table has the id. `ShowTipOfBox` and the drawing functions
// test `baseinfo` before they use it.
Ref<ItemBoxInfo> Box(int32_t equip_id, int64_t num) {
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = DB::EquipBaseDic[equip_id];
  box->num = num;
  return box;
}

Ref<entity::EquipItem> Item(int32_t equip_id, int32_t num) {
  const auto item = New<entity::EquipItem>();
  item->equip_id = equip_id;
  item->stack_num = num;
  return item;
}

/// Whether a part of a reward entry reads as an item id or a count: a number of 32 bits, or a text of one.
bool ReadsAsNumber(const Value& part) {
  if (part.IsText()) return TryParse<int32_t>(part.Text()).has_value();
  if (!part.IsNumber()) return false;
  // Rounding comes before the range test, so 2147483647.4 passes as 2147483647, while 2147483647.5
  // rounds to 2147483648 and fails. A double holds every 32-bit integer exactly, so the limits
  // compare without loss.
  const double number = std::round(part.To<double>());
  return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

}  // namespace

bool IsItemPair(const Value& entry) {
  // The size is tested before the two values are read. Further values are allowed, so [1001, 5,
  // extra] is still a pair.
  return entry.IsList() && entry.AsList()->size() >= 2 && ReadsAsNumber(entry[0]) && ReadsAsNumber(entry[1]);
}

namespace {

/// The item and count of a reward entry. The stage table's lists of possible drops write the item alone, [item id],
/// which counts one. Anything that is no list, an empty one, or one whose id or count is no number, names no item:
/// logged, and false.
bool ReadEntry(const Value& entry, int32_t& id, int32_t& count) {
  // A list of one value is tested apart, since `IsItemPair` asks for two. So [1001] reads as one
  // of item 1001, [1001, 5] as five, and [1001, "x"] is refused.
  const bool alone = entry.IsList() && entry.AsList()->size() == 1;
  if (!(alone ? ReadsAsNumber(entry[0]) : IsItemPair(entry))) {
    Log::LogError(Format("item list: the entry {0} names no item", entry.ToString()));
    // On failure `id` and `count` keep the caller's values, so they are used only after a true
    // result.
    return false;
  }
  id = entry[0].To<int32_t>();
  count = entry.AsList()->size() >= 2 ? entry[1].To<int32_t>() : 1;
  return true;
}

}  // namespace

// Null stays null, but a list whose entries are all refused gives an empty list, so a caller may
// have to tell the two apart.
SharedArray<Ref<ItemBoxInfo>> GetItemList(const ValueList& info) {
  if (!info) return nullptr;
  auto list = SharedArray<Ref<ItemBoxInfo>>::Make();
  for (const Value& entry : info) {
    int32_t id = 0;
    int32_t count = 0;
    if (ReadEntry(entry, id, count)) list->push_back(Box(id, count));
  }
  return list;
}

SharedArray<Ref<ItemBoxInfo>> GetItemList(const ValueTable& info) {
  if (!info) return nullptr;
  auto list = SharedArray<Ref<ItemBoxInfo>>::Make();
  // The key is the item id as text and the value is the count: a key "1001" with the value 5
  // becomes a box of five of item 1001.
  for (const auto& [key, count] : *info) list->push_back(Box(Parse<int32_t>(key), count.To<int32_t>()));
  return list;
}

// This is the first entry that can be read, not always the first one written: with ["x"] before
// [1001, 2], the box is of item 1001.
Ref<ItemBoxInfo> FirstItem(const ValueList& info) {
  const auto list = GetItemList(info);
  return list && !list->empty() ? (*list)[0] : nullptr;
}

Ref<ItemBoxInfo> FirstItem(const ValueTable& info) {
  const auto list = GetItemList(info);
  return list && !list->empty() ? (*list)[0] : nullptr;
}

SharedArray<Ref<ItemBoxInfo>> GetItemlist(const SharedArray<Ref<PackChEquip::gift_equip>>& info) {
  if (!info) return nullptr;
  auto list = SharedArray<Ref<ItemBoxInfo>>::Make();
  for (const auto& entry : info) list->push_back(Box(entry->equip_id, entry->equip_num));
  return list;
}

// When no entry names an item the result is an empty list, not null.
SharedArray<Ref<entity::EquipItem>> GetItemList2(const ValueList& info) {
  auto list = SharedArray<Ref<entity::EquipItem>>::Make();
  for (const Value& entry : info) {
    int32_t id = 0;
    int32_t count = 0;
    if (!ReadEntry(entry, id, count)) continue;
    // The reference points into the list, so it is used only until the next item is added, which
    // is in a later turn of the loop.
    const Ref<entity::EquipItem>& item = list->emplace_back(Item(id, count));
    if (entry.AsList().size() >= 3) item->data = entry[2];
  }
  return list;
}

SharedArray<Ref<entity::EquipItem>> GetItemlist3(const SharedArray<Ref<PackChEquip::gift_equip>>& info) {
  if (!info) return nullptr;
  auto list = SharedArray<Ref<entity::EquipItem>>::Make();
  for (const auto& entry : info) list->push_back(Item(entry->equip_id, entry->equip_num));
  return list;
}

// The map and the result share the same boxes, so adding a later stack through `by_id` also
// changes the box already in `kept`.
SharedArray<Ref<ItemBoxInfo>> GetNeedItems(const std::function<bool(const Ref<ItemBoxInfo>&)>& CheckEquipOK) {
  auto kept = SharedArray<Ref<ItemBoxInfo>>::Make();
  std::map<int32_t, Ref<ItemBoxInfo>> by_id;
  for (const auto& entry : PluginMM::package->model->ItemList) {
    if (entry->stack_num <= 0) continue;
    if (const auto found = by_id.find(entry->equip_id); found != by_id.end()) {
      found->second->num += entry->stack_num;
      continue;
    }
    const Ref<ItemBoxInfo> box = Box(entry->equip_id, entry->stack_num);
    // The test sees the count of one stack, not the total: with stacks of 30 and 20 it is asked at
    // 30, and the box then grows to 50. A refused id is not remembered, so its next stack is
    // tested again.
    if (!CheckEquipOK(box)) continue;
    by_id[entry->equip_id] = box;
    kept->push_back(box);
  }
  return kept;
}

// The list may already hold items; they stay, and they count as present in the duplicate test.
void GetDropPacksItems(Array<Ref<entity::EquipItem>>& refitemlist, const ValueList& drop_packs, int firstnum) {
  for (const Value& entry : drop_packs) {
    if (!entry.IsList() || entry.AsList()->empty()) {
      Log::LogError(Format("drop packs: the entry {0} names no pack", entry.ToString()));
      continue;
    }
    // Reading the id through its text accepts both a number and a text of one.
    const int32_t pack_id = Parse<int32_t>(entry[0].ToString());
    const Ref<entity::DropPackBase> pack =
        DB::DropPackBaseList.Find([&](const Ref<entity::DropPackBase>& row) { return row->id == pack_id; });
    if (!pack) continue;
    int taken = 0;
    for (const Value& id_value : pack->equip_ids) {
      // The limit counts the pack's entries before the duplicate test, so a duplicate uses up a
      // place. With `firstnum` 2 and a pack of A, B and C, where A is already listed, only B is
      // added. At 0 or below there is no limit.
      if (firstnum > 0 && taken++ >= firstnum) break;
      const int32_t id = Parse<int32_t>(id_value.ToString());
      if (refitemlist.Any([&](const Ref<entity::EquipItem>& item) { return item->equip_id == id; })) continue;
      const Ref<entity::EquipItem> item = Item(id, 1);
      item->isfirst = false;
      refitemlist.push_back(item);
    }
  }
}

void UpdataItemBoxAdd(const Weak<SceneObject>& go, const Ref<entity::EquipBase>& baseinfo, int64_t num) {
  mygui_ext::SetActive(go, "add", !baseinfo);
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = baseinfo;
  box->num = num;
  // The lambda holds its own reference to the box, so the box outlives this call. With no item,
  // `baseinfo` is null and the drawing gives the empty background.
  mygui_ext::FindChild<LightGraphic>(go, "itembox")->UpdateUI([box](IUIRoot& ui) { UpdateItemBoxBase(ui, box); });
}

void UpdateItemBoxBase(const Weak<SceneObject>& go, const Ref<ItemBoxInfo>& info) {
  using namespace mygui_ext;
  // A cell may have shown another item before, and each kind of item uses its own picture part, so
  // all of them are hidden before one is chosen.
  for (const std::string_view part : {"bottombox", "fragment", "quality", "icon", "hero", "quality_l"}) {
    SetActive(go, part, false);
  }
  // The head frame is optional. Its absence is remembered here and sends a head portrait to the
  // "hero" picture further down.
  const Weak<SceneObject> head = FindChild(go, "head_hero", false, false);
  if (head) head->SetActive(false);
  const Ref<entity::EquipBase> base = info ? info->baseinfo : nullptr;
  if (!base) return SetSprite(go, "bg", AtlasNameUtils::GetItemBg(0));

  rect_ext::SetGrayAll(go, info->gray, true, false);
  SetSprite(go, "bg", AtlasNameUtils::GetItemBg(base->color_sort_id));
  if (base->quality > 0) {
    SetActive(go, "quality", true);
    SetSprite(go, "quality", AtlasNameUtils::GetEquipQualityIcon(base->quality));
  }
  SetActive(go, "bottombox", true);
  // These inner parts are not in the hiding loop above, so they are reset here before the star and
  // the count open them again.
  SetActive(go, "bottom1", false);
  SetActive(go, "bottom1/starbox", false);
  SetActive(go, "bottom2", false);
  SetActive(go, "quality_l", base->is_legendary == 1);
  if (base->star > 0) {
    SetActive(go, "bottom1", true);
    SetActive(go, "bottom1/starbox", true);
    SetText(go, "bottom1/starbox/num", base->star);
  }
  const auto count = [&](std::string text) {
    SetActive(go, "bottom1", true);
    SetText(go, "bottom1/num", text);
  };
  // A star alone also opens "bottom1", so the count of the previous item is cleared even when this
  // one writes none.
  SetText(go, "bottom1/num", "");
  // A count of 1 stays hidden unless `force_show_num` is set, and a count of 0 is not shown.
  if (info->num > 1 || (info->num == 1 && info->force_show_num)) count(LangUtils::GetNumStr(info->num));
  // This comes after the count and writes to the same text, so an owned piece at level 12 shows
  // "Lv.12" whatever its `num`.
  if (isEquip(base) && info->equipinfo) count(Format("Lv.{0}", info->equipinfo->level));

  const std::string icon = AtlasNameUtils::GetItemIcon(base);
  if (isEquipChip(base) || IsHeroChip(base)) {
    SetActive(go, "fragment", true);
    SetActive(go, "bottom2", true);
    // Both start at 0 because `GetChipNeedNum` may leave the needed number unwritten.
    int32_t have = 0;
    int32_t need = 0;
    GetChipNeedNum(base, have, need);
    // The experience bar keeps its sprite; it is full when nothing is needed, as at a hero's top star.
    PrefabUtils::UpdateExp(FindChild(go, "bottom2/expbox"), have, need);
    const std::string_view shown = isEquipChip(base) ? "fragment/icon_equip" : "fragment/icon_hero";
    SetActive(go, "fragment/icon_equip", false);
    SetActive(go, "fragment/icon_hero", false);
    SetActive(go, shown, true);
    SetRawImage(go, shown, icon);
  } else if (IsHero(base) || (IsRoleHeadEquip(base) && !head)) {
    SetActive(go, "hero", true);
    SetRawImage(go, "hero", icon);
  } else if (IsRoleHeadEquip(base)) {
    head->SetActive(true);
    SetRawImage(head, "icon", icon);
  } else {
    SetActive(go, "icon", true);
    SetRawImage(go, "icon", icon);
  }
}

void UpdateItemBoxBase(IUIRoot& ui, const Ref<ItemBoxInfo>& info) {
  using namespace LightUIUtils;
  ui.HideChildren();
  // Gray is set before the test for an empty box, so a reused cell does not keep the gray of its
  // last item.
  SetGray(ui, info && info->gray);
  const Ref<entity::EquipBase> base = info ? info->baseinfo : nullptr;
  if (!base) return SetImage(ui, "bg", AtlasNameUtils::GetItemBg(0));
  SetImage(ui, "bg", AtlasNameUtils::GetItemBg(base->color_sort_id));
  if (base->quality > 0) SetImage(ui, "quality", AtlasNameUtils::GetEquipQualityIcon(base->quality));
  if (base->is_legendary > 0) SetImage(ui, "quality_l", "common/icon_quaility2_5l");
  // From here an element must be shown again once used, since `HideChildren` has hidden the tree.
  ui.SetActive("bottombox", true);
  // A seed keeps the texts of the cell it drew last, so a line that this item leaves out is hidden.
  ui.SetActive("bottom1/num", false);
  ui.SetActive("bottom1/starbox", false);
  ui.SetActive("bottom1", false);
  if (base->star > 0) SetText(ui, "starbox/num", base->star);
  if (info->num > 1 || (info->num == 1 && info->force_show_num))
    SetText(ui, "bottom1/num", LangUtils::GetNumStr(info->num));
  // The level goes into the same text as the count and is written later, so it wins for an owned
  // piece.
  if (isEquip(base) && info->equipinfo) SetText(ui, "bottom1/num", Format("Lv.{0}", info->equipinfo->level));
  ui.SetActive("bottom2", false);
  const std::string icon = AtlasNameUtils::GetItemIcon(base);
  // The picture and its mask go to the same element; the callers below differ only in which
  // element and which mask.
  const auto masked = [&](std::string_view id, const std::string& mask) {
    SetRawImage(ui, id, icon);
    SetMaskImage(ui, id, mask);
  };
  // Looked up on the template, since finding an element of the light tree shows it.
  const bool has_head = mygui_ext::FindChild(ui.node(), "head_hero", false, false) != nullptr;
  if (isEquipChip(base) || IsHeroChip(base)) {
    int32_t have = 0;
    int32_t need = 0;
    GetChipNeedNum(base, have, need);
    ui.SetActive("bottom2", true);
    // The light bar also gives the slider the sprite of its fill, as the experience bar's own light form always does,
    // though a box on the widget tree keeps the sprite of its template.
    PrefabUtils::UpdateExp(ui.Find("expbox"), have, need);
    // Both fragment pictures are hidden first, so only the one that `masked` fills is seen.
    ui.SetActive("fragment/icon_equip", false);
    ui.SetActive("fragment/icon_hero", false);
    masked(isEquipChip(base) ? "fragment/icon_equip" : "fragment/icon_hero", kFragmentMask);
  } else if (IsHero(base) || (IsRoleHeadEquip(base) && !has_head)) {
    masked("hero", kHeroMask);
  } else if (IsRoleHeadEquip(base)) {
    masked("head_hero/icon", kHeadMask);
    SetImage(ui, "head_hero/bg", kHeadFrame);
    SetImage(ui, "head_hero/jiaobiao", kHeadCorner);
  } else {
    SetRawImage(ui, "icon", icon);
  }
}

// A box of no item keeps the empty background that the bordered drawing gave it.
void UpdateItemBoxBaseNoBorder(IUIRoot& ui, const Ref<ItemBoxInfo>& info) {
  // The full drawing sets the bordered background itself, so the borderless one has to be set
  // after it.
  UpdateItemBoxBase(ui, info);
  if (info && info->baseinfo) {
    LightUIUtils::SetImage(ui, "bg", AtlasNameUtils::GetItemBg2(info->baseinfo->color_sort_id));
  }
}

void UpdateItemBoxBaseNoBorder(const Weak<SceneObject>& go, const Ref<ItemBoxInfo>& info) {
  mygui_ext::SetData(go, info);
  // The background is replaced after this call for the same reason: the other order would bring
  // the border back.
  UpdateItemBoxBase(go, info);
  mygui_ext::SetActive(go, "bg", true);
  if (info && info->baseinfo) {
    mygui_ext::SetSprite(go, "bg", AtlasNameUtils::GetItemBg2(info->baseinfo->color_sort_id));
  }
}

}  // namespace dravik::ItemUtils
