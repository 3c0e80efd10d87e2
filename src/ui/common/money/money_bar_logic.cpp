/*
 * Keeps the currency strip in step with the player's character, bag and unlocked features.
 * `OnInit` ties each entry found in the layout to its `MoneyType`, and the events subscribed to in
 * the constructor lead to `UpdateUI`. That decides which entries show, makes their text with
 * `getItemValue` and hands it to `UpdateItemValue` to write. A tap travels the other way: the
 * entry's data gives `OnClickAdd` the type and the object to place a tip beside. Energy alone also
 * runs a task, which writes its countdown between refreshes.
 */
#include "ui/common/money/money_bar_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_control.h"
#include "features/hero/utils/college_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/recovery_messages.h"
#include "features/shop/shop_buy_coin_panel.h"
#include "features/shop/shop_utils.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_manager.h"
#include "tools/gm_control.h"
#include "ui/common/lang_utils.h"
#include "ui/common/tip/common_tips.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

// Indexed by the value of `MoneyType`, so the order must match the enum: 5 is `Guoshi` and
// "guoshi_item".
constexpr std::array<std::string_view, 8> kEntryNames = {"gold_item",  "silver_item", "iron_item",   "energy_item",
                                                         "honor_item", "guoshi_item", "course_item", "seed_item"};

std::string Red(const std::string& text) { return Format("<color=#ff4562>{0}</color>", text); }
std::string RedWhen(bool full, const std::string& text) { return full ? Red(text) : text; }

/// The feature that an entry waits for, or 0.
int32_t FeatureOf(MoneyType type) {
  // The types without a case give 0, which `UpdateUI` takes as needing no feature.
  switch (type) {
    case MoneyType::Honor: return OpenFuncDefs::ID_SHOP_RAND;
    case MoneyType::Course: return OpenFuncDefs::ID_UNIVERSITY_BUILD;
    case MoneyType::seed: return OpenFuncDefs::ID_SEED;
    default: return 0;
  }
}

/// A store of no size counts as full.
float Fill(int64_t held, int64_t size) {
  // 300 held of 1200 gives 0.25. The result is not clamped: a store filled beyond its size gives
  // more than 1. The test also keeps a size of 0 from being divided by.
  return size <= 0 ? 1.0F : static_cast<float>(held) / static_cast<float>(size);
}

/// The seconds until the next point of energy, or 0 while there is nothing to count.
int64_t VitSecondsLeft() {
  const auto& model = PluginMM::character->model;
  // Full energy has nothing to wait for, even if an entry for it is still in the list.
  if (!model->Recoverylist || !model->Character || model->Character->vit >= model->Character->max_vit) return 0;
  for (const Ref<PackRecovery::Recovery>& entry : model->Recoverylist) {
    // `tm` is a moment in game time, not a duration: with 1000 and a clock at 940, 60 seconds are
    // left. Once it has passed, the result stays at 0 rather than going negative, which
    // `_UpdateVitTime` relies on.
    if (entry->sort_id == 1) return std::max<int64_t>(int64_t{entry->tm} - TimeUtils::GetGameTimeSec(), 0);
  }
  return 0;
}

}  // namespace

MoneyBarLogic::MoneyBarLogic() {
  RefreshOn(PluginMM::character->model->EventCharacterUpdate);
  RefreshOn(PluginMM::mainCity->model->EventResourceSpeedUpdate);
  RefreshOn(PluginMM::character->model->EventOnRecovery);
  // The bag is listened to as well, because the fruit, course and seed counts come from it and not
  // from the character.
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate);
  RefreshOn(PluginMM::funopen->model->OpenChangeEvent);
  ClickOnData<MoneyItemInfo>({this, [this](const Ref<MoneyItemInfo>& info) { OnClickAdd(info->type, info->go); }});
}

void MoneyBarLogic::set_mask(MoneyMask mask) {
  if (mask == _mask) return;
  _mask = mask;
  // A window sets its bar's mask before the bar shows, which then draws it.
  if (Visible()) UpdateUI();
}

void MoneyBarLogic::OnInit() {
  for (int type = 0; type < 8; ++type) {
    const Weak<SceneObject> entry = FindChild(kEntryNames[type], false, false);
    // A layout may leave entries out. Their slots stay null, and the code that walks `_infos`
    // skips them.
    if (!entry) continue;
    _infos[type] = New<MoneyItemInfo>(entry, static_cast<MoneyType>(type));
    mygui_ext::SetData(entry, _infos[type]);
  }
}

void MoneyBarLogic::UpdateUI() { UpdateUI(PluginMM::character->model->Character); }

void MoneyBarLogic::UpdateUI(const Ref<entity::Character>& roleinfo) {
  // No check of the bar's own showing here: its events are not heard while it is hidden, and a direct call on a
  // hidden bar may switch entries on or off but writes none, since UpdateItemValue skips an entry that is not
  // active in the hierarchy. The next showing draws it all again.
  if (!roleinfo) return;
  for (const Ref<MoneyItemInfo>& info : _infos) {
    if (!info || !info->go) continue;
    // Iron is 2, so its flag is 1 << 2 = 4, which is `MoneyMask::Iron`. A mask of 7 shows gold,
    // silver and iron.
    const int32_t flag = 1 << static_cast<int>(info->type);
    const int32_t feature = FeatureOf(info->type);
    // The mask alone is not enough: an entry whose feature is still closed stays hidden until
    // `OpenChangeEvent` brings a new refresh.
    const bool shown =
        (static_cast<int32_t>(_mask) & flag) != 0 && (feature == 0 || PluginMM::funopen->IsFuncOpen(feature));
    if (!shown) {
      if (info->go->IsActiveSelf()) info->go->SetActive(false);
      continue;
    }
    // Must come before `UpdateItemValue`, which writes nothing to an inactive entry.
    if (!info->go->IsActiveSelf()) info->go->SetActive(true);
    // Stays 0 for the types without a fill, where `UpdateItemValue` does not use it.
    float percent = 0;
    if (info->type == MoneyType::Silver) percent = Fill(roleinfo->silver, roleinfo->max_silver);
    if (info->type == MoneyType::Iron) percent = Fill(roleinfo->iron, roleinfo->max_iron);
    UpdateItemValue(info->type, info, getItemValue(roleinfo, info->type), percent);
  }
}

// Red marks a value that has reached its limit, equality included. Gold and seeds have no limit
// here.
std::string MoneyBarLogic::getItemValue(const Ref<entity::Character>& role, MoneyType type) {
  const Ref<PackageModel>& bag = PluginMM::package->model;
  switch (type) {
    // Gold is written out in full up to 9,999,999 and shortened from 10,000,000 on.
    case MoneyType::Gold: return role->gold > 9'999'999 ? LangUtils::GetNumStr(role->gold) : std::to_string(role->gold);
    case MoneyType::Silver: return RedWhen(role->silver >= role->max_silver, LangUtils::GetNumStr(role->silver));
    case MoneyType::Iron: return RedWhen(role->iron >= role->max_iron, LangUtils::GetNumStr(role->iron));
    case MoneyType::Energy: return RedWhen(role->vit >= role->max_vit, Format("{0}/{1}", role->vit, role->max_vit));
    case MoneyType::Honor: return RedWhen(role->honor >= role->max_honor, std::to_string(role->honor));
    case MoneyType::Guoshi:
      // The count is the bag's, but the capacity is the character's.
      return RedWhen(bag->fruit_num >= role->fruit_capacity, Format("{0}/{1}", bag->fruit_num, role->fruit_capacity));
    case MoneyType::Course:
      return RedWhen(bag->course_num >= role->course_capacity,
                     Format("{0}/{1}", bag->course_num, role->course_capacity));
    case MoneyType::seed: return std::to_string(bag->seed_num);
    default: return "0";
  }
}

void MoneyBarLogic::UpdateItemValue(MoneyType type, Ref<MoneyItemInfo> info, const std::string& value, float percent) {
  if (!info) {
    // For a caller that knows only the currency. If the layout has no such entry, there is nothing
    // to write.
    for (const Ref<MoneyItemInfo>& entry : _infos) {
      if (entry && entry->type == type) {
        info = entry;
        break;
      }
    }
    if (!info) return;
  }
  const Weak<SceneObject>& go = info->go;
  if (!go || !go->IsActiveInHierarchy()) return;
  mygui_ext::SetText(go, "Text", value);
  const Weak<SceneObject> bar = mygui_ext::FindChild(go, "progress_bar");
  const Weak<SceneObject> times = mygui_ext::FindChild(go, "times");
  if (times) {
    times->SetActive(type == MoneyType::Energy);
    if (type == MoneyType::Energy) StartTask("_UpdateVitTime", _UpdateVitTime(times));
  }
  // Types 0 to 3, gold to energy, have a plus. The other entries can still be tapped.
  if (const Weak<SceneObject> add = mygui_ext::FindChild(go, "btn_add")) add->SetActive(static_cast<int>(type) <= 3);
  const bool stored = type == MoneyType::Silver || type == MoneyType::Iron;
  if (bar) {
    bar->SetActive(stored);
    if (stored) udpateExpBar(bar, percent);
  }
}

Routine MoneyBarLogic::_UpdateVitTime(Weak<SceneObject> times) {
  std::string text;
  // No real value is negative, so the first pass always writes, even when it has to clear and hide
  // an old countdown.
  int64_t shown = -1;
  while (times) {
    const int64_t left = VitSecondsLeft();
    // Stores the new value and compares the former one with it, so the text is touched only when
    // the second has changed.
    if (std::exchange(shown, left) != left) {
      text.clear();
      if (left > 0) LangUtils::WriteTimeStr(text, left);
      // The countdown stands on a plate of its own, which an empty one would leave bare.
      mygui_ext::SetTextAndActive(times, text);
    }
    // Looking twice a second keeps a change of the second from showing more than about half a
    // second late.
    co_yield 500;
  }
}

void MoneyBarLogic::udpateExpBar(const Weak<SceneObject>& expbargo, float percent) {
  const Weak<SceneObject> fill = mygui_ext::FindChild(expbargo, "bar");
  if (!fill) return;
  fill->GetComponent<ClipSlider>()->SetValue(percent);
  // The full sprite comes in at exactly 1, the same point at which `getItemValue` turns the amount
  // red.
  mygui_ext::SetSprite(fill, percent >= 1 ? "common/img_money_progress2" : "common/img_money_progress1");
}

Weak<SceneObject> MoneyBarLogic::GetTypePosObj(MoneyType type) const {
  for (const Ref<MoneyItemInfo>& info : _infos) {
    if (info && info->type == type) return mygui_ext::FindChild(info->go, "pos");
  }
  return nullptr;
}

void MoneyBarLogic::OnClickAdd(MoneyType type, const Weak<SceneObject>& entry) {
  BaseMM::sound->PlayUISound("click");
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  const Ref<MainCityModel>& city = PluginMM::mainCity->model;
  // Tells what the city produces and how much the store holds, beside the tapped entry.
  const auto store_tip = [&](int each_hour, int bonus, int64_t size) {
    const std::string text =
        bonus < 1 ? Lang::GetString("moneybar_tip1", each_hour, LangUtils::GetNumStr(size))
                  : Lang::GetString("moneybar_tip8", each_hour - bonus, bonus, LangUtils::GetNumStr(size));
    CommonTipPanel2::ShowTipLeft(text, entry);
  };
  switch (type) {
    case MoneyType::Gold: PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_SHOP_VOUCHER); break;
    case MoneyType::Silver:
      // While there is room, the tap offers more to buy. A full store, where held equals size,
      // gets the explanation instead.
      if (role->silver < role->max_silver) ShopBuyCoinPanel::ShowPanel(1);
      else store_tip(city->SilverEachHour, city->SilverEachHour_Add, role->max_silver);
      break;
    case MoneyType::Iron:
      if (role->iron < role->max_iron) ShopBuyCoinPanel::ShowPanel(2);
      else store_tip(city->IronEachHour, city->IronEachHour_Add, role->max_iron);
      break;
    case MoneyType::Energy: ShopUtils::ShowBuyVitEnterPanel(); break;
    case MoneyType::Honor: CommonTipPanel2::ShowTip(Lang::GetString("moneybar_tip7"), entry); break;
    case MoneyType::Guoshi: CollegeUtils::ShowFruitGet(); break;
    case MoneyType::Course: PluginMM::equip->ShowItemGet(EquipDefs::FUNCTION_EQUIP_ID_PRIMARY_COURSE); break;
    case MoneyType::seed: PluginMM::equip->ShowItemGet(EquipDefs::FUNCTION_EQUIP_ID_HERO_SEED); break;
    default: break;
  }
}

void MoneyBarLogic::OnHold(const std::string& id, bool is_start) {
  // Reacts to the end of a hold, not its start. `CheckFreq` stands last so that holds on other
  // entries never reach it.
  if (id == "iron_item" && !is_start && TimeUtils::CheckFreq("ironitemclick", 10'000)) PluginMM::gm->ShowGMPanel();
}

}  // namespace dravik
