/*
 * Keeps the client's view of the gift packs and of the pick-your-own offer. Server replies write
 * purchase counts straight into the shared `GiftBase` rows, then announce the update, open the
 * main screen's entries and set the shop flag. The main-screen offers are picked through
 * `GiftUtils` and kept while they can still be bought. The shop list adds up to two picks matched
 * to the player's progress, remembered in the player preferences for their period. The
 * pick-your-own offer is shown on arrival, or marked as pending when the moment does not suit it.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/time/timer_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/gift.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/shop_defs.h"
#include "data/entity/item.h"
#include "data/entity/scene.h"
#include "data/entity/store/gift.h"
#include "data/json/simple_json.h"
#include "features/activity/activity_open_control.h"
#include "features/bag/item_utils.h"
#include "features/gift/gift_control.h"
#include "features/gift/gift_messages.h"
#include "features/gift/gift_panels.h"
#include "features/gift/gift_utils.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/main_ui/bars/left_bottom_logic.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "features/shop/shop_panel.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "startup/ads/ads_control.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/collections/hashtable_utils.h"
#include "util/convert/convert_utils.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGift;
using namespace GiftDefs;

namespace {

constexpr std::string_view kPickKey = "gift_last";
constexpr int kMainUiActivity = 1;
constexpr int kMainUiDay = 2;
constexpr int kMainUiMulti = 3;

// One preference per gift type, so the two kinds of pick do not overwrite each other: type 1 is
// stored under "gift_last1", type 2 under "gift_last2".
std::string PickKey(int gift_type) { return Format("{0}{1}", kPickKey, gift_type); }

// Stores the pack id and the server time of the pick, such as "12,1700000000". `GetAddGift` splits
// the text at the comma, so both must change together.
void StorePick(const Ref<entity::GiftBase>& pick) {
  MyPlayerPrefs::SetString(PickKey(pick->gift_type), Format("{0},{1}", pick->id, TimeUtils::GetServerTimeSec()));
}

/// The candidates on sale on the server's weekday.
SharedArray<Ref<entity::GiftBase>> OpenToday(const SharedArray<Ref<entity::GiftBase>>& candidates) {
  const int weekday = TimeUtils::GetServerTimeAsDateTime().DayOfWeek();
  return candidates->Where([weekday](const auto& gift) { return gift->isWeekOpen(weekday); });
}

// Midnight of the Monday that begins the day's week. `DayOfWeek` counts from Sunday as 0, so (d +
// 6) % 7 is the number of days since Monday: Monday 1 gives 0, Wednesday 3 gives 2, Sunday 0 gives
// 6.
DateTime WeekStart(DateTime day) { return day.Date().AddDays(-((day.DayOfWeek() + 6) % 7)); }

}  // namespace

// Written by hand, which works because both values are numbers and need no escaping. The key
// spellings are the saved format: they must match `FromJson`, and a changed one would not find
// what was saved before.
std::string LastServerData::ToJson() const {
  return R"({"lastEquipQauilty":)" + ToText(lastEquipQauilty) + R"(,"build_upgrade_expire":)" +
         ToText(build_upgrade_expire) + "}";
}

// Returns null when the text cannot be decoded or is not an object, so that the caller can keep
// the data it has.
Ref<LastServerData> LastServerData::FromJson(std::string_view text) {
  Value parsed;
  try {
    parsed = myjson::SimpleJson::Decode(text);
  } catch (const std::exception&) {
    return nullptr;
  }
  // A text such as "5" is valid JSON and raises no exception, yet holds no keys to read.
  if (!parsed.IsTable()) return nullptr;
  const ValueTable table = parsed.AsTable();
  auto data = New<LastServerData>();
  data->lastEquipQauilty = HashtableUtils::GetInt(table, "lastEquipQauilty");
  data->build_upgrade_expire = HashtableUtils::GetInt(table, "build_upgrade_expire");
  return data;
}

// No message is named here: each handler is matched to its message by its parameter type. A new
// reply therefore needs both a handler and a line here.
void GiftModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &GiftModel::RecvInfo);
  OpcodeMap::AddCallback(this, &GiftModel::RecvBuyItem);
  OpcodeMap::AddCallback(this, &GiftModel::GetConfig);
  OpcodeMap::AddCallback(this, &GiftModel::GetDiyGiftInfo);
  OpcodeMap::AddCallback(this, &GiftModel::RecvTotalReward);
  PluginMM::timer->DayZeroChangeEvent.Add(this, &GiftModel::DayChange);
  PluginMM::activity_open->model->EventActivityUpdate.AddLisenter(this, &GiftModel::ActiveityUpdateInfo);
}

// Forgets the pick-your-own offer and the kept activity pick. `giftdataget` stays false until the
// next `RecvInfo`.
void GiftModel::OnRestart() {
  cur_gift_info = nullptr;
  need_show_giftInfo = false;
  giftdataget = false;
  m_showActivityGift = nullptr;
}

// Asks for the purchase counts again when the day changes; the answer goes through `RecvInfo`,
// which also refreshes the entries and the flag.
void GiftModel::DayChange() { SenGetInfo(); }

// Sorts the packs into the three main-screen lists by the "main_ui_show_type" of their type info;
// a pack with another value goes into none. Table order is kept, and it matters, because the
// choices in `GiftUtils` take the first pack or group that can be bought.
void GiftModel::ResolveGiftList() {
  // `DayGiftList` doubles as the mark that the split is done. The choosers call this each time, so
  // later calls must cost nothing and must not add packs twice.
  if (DayGiftList) return;
  DayGiftList = Array<Ref<entity::GiftBase>>();
  ActivityGiftList = Array<Ref<entity::GiftBase>>();
  MultiGiftGroup.clear();
  for (const Ref<entity::GiftBase>& gift : DB::GiftBaseList) {
    switch (HashtableUtils::GetInt(gift->gift_type_info, "main_ui_show_type")) {
      case kMainUiActivity: ActivityGiftList->push_back(gift); break;
      case kMainUiDay: DayGiftList->push_back(gift); break;
      case kMainUiMulti: {
        // Packs of one panel style form a group, and groups stand in the order in which their
        // style first appears. Styles x, y, x give the group x with two packs, then y with one.
        const std::string& style = gift->PanelStyle();
        auto group = std::ranges::find(MultiGiftGroup, style, [](const auto& entry) { return entry.first; });
        if (group == MultiGiftGroup.end())
          group = MultiGiftGroup.insert(group, {style, Array<Ref<entity::GiftBase>>()});
        // `group` now points at an entry in either case, because the insertion returned the
        // position of the new one.
        group->second->push_back(gift);
        break;
      }
      default: break;
    }
  }
}

// Keeps one pick for as long as it can be bought, so the offer does not change between reads. A
// pick that is bought out, or a missing one, is chosen anew on the next call; null means that
// there is nothing to offer.
Ref<entity::GiftBase> GiftModel::showActivityGift() {
  if (!m_showActivityGift || !m_showActivityGift->is_CanBuy()) m_showActivityGift = GiftUtils::GetShowActivityGift();
  return m_showActivityGift;
}

Ref<entity::GiftBase> GiftModel::showDayGift() {
  if (!m_showDayGift || !m_showDayGift->is_CanBuy()) m_showDayGift = GiftUtils::GetShowDayGift();
  return m_showDayGift;
}

// The group is kept while at least one of its packs can be bought, so the caller also receives
// members that are bought out. With none left, the next group is looked for, and null is returned
// when there is none.
SharedArray<Ref<entity::GiftBase>> GiftModel::ShowMultiGiftList() {
  const auto any_buyable = [](const SharedArray<Ref<entity::GiftBase>>& group) {
    return group && group->Any([](const auto& gift) { return gift->is_CanBuy(); });
  };
  if (!any_buyable(m_showMultiGift)) m_showMultiGift = GiftUtils::GetShowMultiGift();
  return m_showMultiGift;
}

// Makes the next read choose again, even where the old pick could still be bought.
void GiftModel::clearShowGift() {
  m_showActivityGift = nullptr;
  m_showDayGift = nullptr;
}

void GiftModel::ActiveityUpdateInfo() {
  const Ref<MainUIControl>& main_ui = PluginMM::mainUI;
  // Before the main screen exists there is no bar; the next event opens the entries.
  if (main_ui && main_ui->leftbottom) OpenOfferEntries(*main_ui->leftbottom);
}

// This only opens entries; one whose offer has run out is not closed here. The calls in the
// conditions also make the picks when none are kept.
void GiftModel::OpenOfferEntries(LeftBottomLogic& bar) {
  if (showActivityGift()) bar.SetLogicOpen(LeftBottomMenuType::Activity_Gift, true);
  if (PluginMM::ads->model->showGiftAds()) bar.SetLogicOpen(LeftBottomMenuType::Ads_Gift, true);
  if (showDayGift()) bar.SetLogicOpen(LeftBottomMenuType::Day_Gift, true);
  if (ShowMultiGiftList()) bar.SetLogicOpen(LeftBottomMenuType::Multi_Gift, true);
}

Ref<entity::GiftBase> GiftModel::GetGiftInfo(int giftid) const { return DB::GiftBaseMap.Find(giftid); }

void GiftModel::SenGetInfo() { Network::SendProbuf<C2M_GIFT_GET_INFO>(); }

void GiftModel::SenBuyItem(int giftid) {
  Network::SendProbuf(Make<C2M_GIFT_BUY>([&](auto& r) { r.gift_id = giftid; }));
}

void GiftModel::SendGetTotalReward(int giftid) {
  Network::SendProbuf(Make<C2M_GIFT_BUY_TOTAL_REWARD>([&](auto& r) { r.gift_id = giftid; }));
}

// The server keeps a single text for the client, so the whole of `serverdata` is sent even when
// one field changed.
void GiftModel::SaveConfig() {
  Network::SendProbuf(Make<C2M_GIFT_SAVE_CLIENT_DATA>([&](auto& r) { r.client_data = serverdata->ToJson(); }));
}

// The order matters: the counts are in the rows and `giftdataget` is set before the event is
// raised, so listeners, the entries and the flag all work from the new state.
void GiftModel::RecvInfo(const Ref<M2C_GIFT_GET_INFO>& msg) {
  // The member pointer lets both lists share one loop: the same entry format fills the limited
  // count from one list and the overall count from the other.
  const auto apply = [](const SharedArray<Ref<gift_info>>& entries, auto field) {
    if (!entries) return;
    for (const Ref<gift_info>& entry : *entries) {
      // An id that the table lacks is skipped, and the rest still apply.
      if (!DB::GiftBaseMap.HasKey(*entry->gift_id)) {
        Log::LogError("GiftBaseMap has no gift {0}", *entry->gift_id);
        continue;
      }
      (*DB::GiftBaseMap[*entry->gift_id]).*field = *entry->num;
    }
  };
  apply(msg->arr_gift, &entity::GiftBase::have_buy_num);
  apply(msg->buy_total, &entity::GiftBase::have_buy_total);
  if (msg->client_data && !msg->client_data->empty()) {
    // Unreadable text leaves the present `serverdata` in place. It must not become null, since
    // `EquipTier` and `SaveConfig` use it without a check.
    if (Ref<LastServerData> data = LastServerData::FromJson(*msg->client_data)) serverdata = std::move(data);
  }
  giftdataget = true;
  OnGiftUpdate.Invoke();
  ActiveityUpdateInfo();
  UpdateGiftFlag();
}

// Flags the shop's gift entry while a free pack is waiting. The result is passed on when it is
// false too, so the flag follows the last free pack being taken.
void GiftModel::UpdateGiftFlag() {
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_SHOP_GIFT)) return;
  // A gold cost of 0 means free only for packs sold for gold; for a pack sold in another way the
  // field says nothing about its price.
  const bool free_pack = DB::GiftBaseList.Any([](const Ref<entity::GiftBase>& gift) {
    return gift->sort_id == SORT_ID_FOR_USE_GOLD && gift->cost_gold == 0 && gift->is_CanBuy();
  });
  ShopPanel::AddLeftFlags("menu_gift", free_pack);
}

// The reply names only the pack, so no count changes here; the counts come with `RecvInfo`.
void GiftModel::RecvBuyItem(const Ref<M2C_GIFT_BUY>& /*msg*/) { BaseMM::notice->ShowTip(Lang::GetString("gift_tip5")); }

// The reply has no fields, and `serverdata` already holds what `SaveConfig` sent.
void GiftModel::GetConfig(const Ref<M2C_GIFT_SAVE_CLIENT_DATA>& /*msg*/) {}

void GiftModel::RecvTotalReward(const Ref<M2C_GIFT_BUY_TOTAL_REWARD>& /*msg*/) {}

// Lists the valid packs of three types in table order, then at most one tupo pack and at most one
// equip pack. With four valid packs of the first kinds, the result has four to six entries.
SharedArray<Ref<entity::GiftBase>> GiftModel::GetShowGift() {
  const SharedArray<Ref<entity::GiftBase>> valid =
      DB::GiftBaseList.Where([](const auto& gift) { return gift->is_avalid(); });
  SharedArray<Ref<entity::GiftBase>> shown = valid->Where([](const auto& gift) {
    return gift->gift_type == GIFT_SORT_ID_FOR_NORMAL || gift->gift_type == GIFT_SORT_ID_FOR_PEROID_ACTIVITY ||
           gift->gift_type == entity::GiftBase::kRookieGift;
  });
  AddShowGift(shown, valid, GIFT_SORT_ID_FOR_TUPO);
  AddShowGift(shown, valid, GIFT_SORT_ID_FOR_EQUIP);
  return shown;
}

// Adds one pack of the type, or nothing. A stored pick whose period still runs is used first, so
// the shown pack stays the same even when the player's tier has risen since.
void GiftModel::AddShowGift(SharedArray<Ref<entity::GiftBase>>& shown, const SharedArray<Ref<entity::GiftBase>>& valid,
                            int gift_type) {
  const std::string stored = MyPlayerPrefs::GetString(PickKey(gift_type));
  if (!stored.empty()) {
    if (Ref<entity::GiftBase> pick = GetAddGift(stored)) {
      shown->push_back(std::move(pick));
      return;
    }
  }
  // The weekday counts only when a new pick is made.
  const SharedArray<Ref<entity::GiftBase>> candidates =
      OpenToday(valid->Where([gift_type](const auto& gift) { return gift->gift_type == gift_type; }));
  const bool tupo = gift_type == GIFT_SORT_ID_FOR_TUPO;
  // Worked out only when a new pick is needed, because `EquipTier` can also raise the saved tier
  // and send it to the server.
  const int tier = tupo ? TupoTier() : EquipTier();
  // The tier must match exactly: when no candidate has tier 50, a player of that tier gets no pack
  // rather than one of tier 40.
  const Ref<entity::GiftBase> pick = candidates->Find(
      [tupo, tier](const auto& gift) { return (tupo ? gift->TuPoLevel() : gift->EquipQuality()) == tier; });
  if (!pick) return;
  // From now on the stored pick answers, until its period ends.
  StorePick(pick);
  shown->push_back(pick);
}

// Reads back what `StorePick` wrote and returns the pack while its period lasts. Null tells
// `AddShowGift` to choose again: the text has no comma, the table no longer has the pack, or the
// period is over.
Ref<entity::GiftBase> GiftModel::GetAddGift(std::string_view stored) {
  const size_t comma = stored.find(',');
  if (comma == std::string_view::npos) return nullptr;
  const int gift_id = ConvertUtils::ToInt(stored.substr(0, comma));
  const int picked_at = ConvertUtils::ToInt(stored.substr(comma + 1));
  if (!DB::GiftBaseMap.HasKey(gift_id)) return nullptr;
  const Ref<entity::GiftBase> gift = DB::GiftBaseMap[gift_id];
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  const DateTime then = TimeUtils::GetServerTimeAsDateTime_AtSec(picked_at);
  switch (gift->buy_type) {
    // A calendar day, not 24 hours: a pick made at 23:59 lapses one minute later.
    case BUY_TYPE_ID_FOR_ONE_DAY: return now.Date() == then.Date() ? gift : nullptr;
    case BUY_TYPE_ID_FOR_ONE_WEEK: {
      const DateTime monday = WeekStart(now);
      // The week includes its Monday midnight and excludes the next one, so a pick made on Sunday
      // at 23:00 is gone on Monday at 00:00.
      return monday <= then && then < monday.AddDays(7) ? gift : nullptr;
    }
    // The pick of a pack of this kind stands for the calendar month, though the pack's purchase limit runs to the end
    // of the year: a new pick is made each month.
    case BUY_TYPE_ID_FOR_ONE_MONTH: return now.Year() == then.Year() && now.Month() == then.Month() ? gift : nullptr;
    // The other kinds have no period here, and their pick stands as long as the table has the
    // pack.
    default: return gift;
  }
}

// Grades the player by how many heroes have reached levels 35, 45 and 55; five of them earn tier
// 40, 50 or 60, and fewer leave 30. Levels 56, 56, 50, 46, 45 and 36 give a = 6, b = 5 and c = 2,
// so the tier is 50.
int GiftModel::TupoTier() {
  constexpr int kEnough = 5;
  int a = 0;
  int b = 0;
  int c = 0;
  for (const auto& [id, hero] : PluginMM::hero->model->herodic) {
    if (hero->hero_level() >= 35) ++a;
    if (hero->hero_level() >= 45) ++b;
    if (hero->hero_level() >= 55) ++c;
  }
  // Highest first: a hero of level 55 is in all three counts, so the lower tests would hold as
  // well.
  if (c >= kEnough) return 60;
  if (b >= kEnough) return 50;
  if (a >= kEnough) return 40;
  return 30;
}

// Grades the equipment of the first lineup, and returns the saved tier when that is higher, so the
// result does not fall when equipment is taken off. Ten items of quality 3 give tier 4: with 3
// saved, 4 is saved and returned; with 5 saved, it stays 5.
int GiftModel::EquipTier() {
  constexpr int kEnough = 10;
  int best = 0;
  int good = 0;
  const auto& lineups = PluginMM::zhenrong->model->zhenrongData->zhenrongList;
  if (!lineups.empty()) {
    ZhenrongUtils::EnumeratEquip(lineups[0], Unowned([&](const Ref<ZhenrongEquipInfo>& slot) {
      // Empty slots and items without a base row are not counted.
      if (!slot->ch_equip || !slot->ch_equip->baseinfo()) return false;
      const int quality = slot->ch_equip->baseinfo()->quality;
      if (quality == 4 || quality == 5) ++best;
      if (quality == 3) ++good;
      return false;
    }));
  }
  int tier = 3;
  if (best >= kEnough) {
    tier = 5;
  } else if (good >= kEnough) {
    tier = 4;
  }
  const int stored = serverdata->lastEquipQauilty;
  // Saves only a first or a higher tier, so repeated calls with the same equipment send nothing.
  if (stored < 1 || stored < tier) {
    serverdata->lastEquipQauilty = tier;
    SaveConfig();
    return tier;
  }
  return stored;
}

// Takes over the offer from the server. Without a gift, the entry is closed and the state cleared;
// otherwise the offer is stored first and then shown, left pending, or, when already shown, kept
// silently.
void GiftModel::GetDiyGiftInfo(const Ref<PackDiyGift::M2C_DIY_GIFT_INFO>& msg) {
  // The picks belong to the offer before this one, whose items need not be in the new one.
  DiyGiftPanel::selectitems.clear();
  // Null until the main screen exists; the offer itself is still recorded then.
  const Ref<TopRightLogic> bar = PluginMM::mainUI ? PluginMM::mainUI->topright : nullptr;
  if (!msg->gift) {
    if (bar) bar->SetLogicOpen(TopRightMenuType::Custom_gift, false);
    cur_gift_info = nullptr;
    need_show_giftInfo = false;
    PluginMM::gift->showDiyGiftPanel(nullptr);
    return;
  }
  const PackDiyGift::DiyGift& gift = *msg->gift;
  if (!DB::DiyGiftDetailMap.HasKey(*gift.gift_id))
    return Log::LogError("DiyGiftDetailMap has no gift {0}", *gift.gift_id);
  cur_gift_info = DB::DiyGiftDetailMap[*gift.gift_id];
  // `cur_gift_info` is the shared table row, so the end time and items written here are seen by
  // whoever else reads that row.
  cur_gift_info->end_time = *gift.end_time;
  cur_gift_info->itemlist = ItemUtils::GetItemlist(gift.equips);
  if (gift.showed && *gift.showed == 1) return;
  if (bar) bar->SetLogicOpen(TopRightMenuType::Custom_gift, true);
  const Ref<entity::SceneBase>& scene = PluginMM::scene->model->SceneBase;
  const int trigger = cur_gift_info->evntinfo() ? cur_gift_info->evntinfo()->trigger_sort_id : 0;
  const bool by_summon =
      trigger == DiyGiftDefs::TRIGGER_SORT_ID_HERO_GET_TYPE1 || trigger == DiyGiftDefs::TRIGGER_SORT_ID_HERO_GET_TYPE2;
  // Outside the main city, or while the summon panel is open for an offer that a summon triggered,
  // the window is held back and only marked as pending.
  if (!scene || scene->scene_sort_id != SceneDefs::SCENE_SORT_ID_NORMAL_MCITY ||
      (by_summon && UIManager::FindPanel("HeroSummonListPanel"))) {
    need_show_giftInfo = true;
    return;
  }
  PluginMM::gift->showDiyGiftPanel(cur_gift_info);
}

// Shows a pending offer, but only one triggered by a summon; offers with other triggers are left
// as they are.
void GiftModel::checkShowZhaoHuanGiftPanel() {
  if (!need_show_giftInfo || !cur_gift_info || !cur_gift_info->evntinfo()) return;
  const int trigger = cur_gift_info->evntinfo()->trigger_sort_id;
  if (trigger == DiyGiftDefs::TRIGGER_SORT_ID_HERO_GET_TYPE1 || trigger == DiyGiftDefs::TRIGGER_SORT_ID_HERO_GET_TYPE2)
    PluginMM::gift->showDiyGiftPanel(cur_gift_info);
}

}  // namespace dravik
