/*
 * Decides what state a recipe is in, how many of it the player can make, and what to offer when
 * something is short. The status is put together from the building's level, the player's scroll
 * and the building's single work record. The largest number and the shortage check both read the
 * recipe's materials through the same parser, so they agree on which entries count. Shortages lead
 * to a source window or to a yes/no dialog, and nothing is bought or sent before the player
 * agrees. Finished research and crafting are routed to the message window of the building
 * concerned.
 */
#include "features/alchemy/alchemy_control.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/city_defs.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/alchemy/alchemy_panels.h"
#include "features/bag/package_control.h"
#include "features/bag/tips_utils.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_panel.h"
#include "features/equip/item_get_sources.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/shop/shop_control.h"
#include "features/summon/hero_summon_control.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"

namespace dravik {

using enum AlchemyScrollStatus;
using namespace BuildingsDefs;
using namespace LianJinHouseDefs;

namespace {

/// The item that a course of the daxue is, sought before the other materials.
constexpr int32_t kCourseItem = 21010107;
// This and kBuyIron are the types that OfferToBuy passes to SendBuyBuildingItem.
constexpr int32_t kBuySilver = 1;
constexpr int32_t kBuyIron = 2;

// Dereferences the model's character directly, so it may be called only once a character is
// loaded.
const entity::Character& Purse() { return *PluginMM::character->model->Character; }

// Division rounded up, for a positive per: 101 by 100 is (101 + 99) / 100 = 2, and 100 by 100 is
// 1. Zero or a negative amount gives 0, so a surplus costs nothing.
int64_t Ceil(int64_t amount, int64_t per) { return amount > 0 ? (amount + per - 1) / per : 0; }

// Bounds the value before the cast, which would otherwise cut off the high bits: 3000000000
// becomes 2147483647, and -5 becomes 0.
int32_t ClampToInt(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

void ShowItemSource(int32_t item_id, const Ref<PackBuildings::BuildingsPositionDetail>& daxue_info) {
  const auto info = New<DaxuePanelInfo>();
  // Without a building the position is 0.
  info->build_position_id = daxue_info ? *daxue_info->position_id : 0;
  PluginMM::equip->ShowItemGet(item_id, ItemGetPanel::FROM_DAXUE, info);
}

/// Half the store's maximum for gold, as the shop sells a building's resource.
void OfferToBuy(int32_t type, int32_t max_value, int64_t per_gold, std::string_view icon) {
  // The fraction is dropped: a maximum of 1001 offers 500.
  const int32_t amount = static_cast<int32_t>(static_cast<float>(max_value) * 0.5F);
  const int32_t price = ClampToInt(Ceil(amount, per_gold));
  const std::string text = Lang::GetString("shop_item_tip2", Format("#572{0}", price), Format("{0}{1}", icon, amount));
  // The numbers are captured by value, because the answer comes after this function has returned.
  CommonMessagePanel::ShowYesNo(
      "", text, Unowned([type, amount, price] { PluginMM::shop->model->SendBuyBuildingItem(type, amount, price); }));
}

}  // namespace

AlchemyGoldOffer AlchemyGoldOffer::For(int64_t silver_short, int64_t iron_short) {
  AlchemyGoldOffer offer;
  // Two flags in one number: 1 for silver, 2 for iron, 3 for both, 0 for neither.
  offer.kind = (silver_short > 0 ? 1 : 0) + (iron_short > 0 ? 2 : 0);
  // Each resource is rounded up by itself, so lacking 1 silver and 1 iron costs 2 gold, not 1. A
  // surplus of one cannot cheapen the other, and the sum is made in 64 bits before it is clamped.
  offer.price = ClampToInt(Ceil(silver_short, kSilverPerGold) + Ceil(iron_short, kIronPerGold));
  return offer;
}

// The kind ends the text's key: iron alone reads "alchemy_cost_short2".
std::string AlchemyGoldOffer::Text() const { return Lang::GetString(Format("alchemy_cost_short{0}", kind), price); }

void AlchemyControl::OnAppInit() { model->OnRecvYanjiuDone.AddLisenter(this, &AlchemyControl::HandleResearchDone); }

void AlchemyControl::ShowAlchemyMain(const Ref<PackBuildings::BuildingsPositionDetail>& data) {
  AlchemyMainPanel::ShowPanel(data);
}

// The tip appears for any building; the window that follows depends on the building's base id, and
// another id gets the tip alone.
void AlchemyControl::HandleResearchDone(int32_t equip_id, int32_t building_base_id) {
  BaseMM::notice->ShowTip(Lang::GetString("alchemy_research_ok"));
  if (building_base_id == BUILDINGS_BASE_ID_DAXUE) DaxueMessagePanel::ShowPanel(equip_id, 0, 0);
  else if (building_base_id == BUILDINGS_BASE_ID_LIANJIN_HOUSE) AlchemyMessagePanel::ShowPanel(equip_id, 0, 0);
}

void AlchemyControl::FetchAlchemyAward(int32_t equip_id, int32_t num) {
  AlchemyMessagePanel::ShowPanel(equip_id, AlchemyMessagePanel::kCrafted, num);
}

void AlchemyControl::FetchDaxueAward(const SharedArray<Ref<PackGetHero::GetOneHero>>& data) {
  model->ShowCollectedHeroes();
  PluginMM::hero_summon->OnSummonSeveralHero(data);
}

void AlchemyControl::SendResearch(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info, int32_t equip_id) {
  // A building without a base id is sent as 0.
  model->SendC2M_LIAN_JIN_HOUSE_YANJIU_DONE(alchemy_info->position_id, alchemy_info->buildings_base_id.value_or(0),
                                            equip_id);
}

// The building's work is asked before the scroll, since it does one thing at a time: its product
// may be this recipe or another one. The scroll's own status decides only when that work leaves
// the question open.
AlchemyScrollStatus AlchemyControl::CheckStatus(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                                const Ref<entity::BuildingsLianJinHouse>& data) const {
  // Level 2 locks a recipe of level 3, and level 3 opens it. A building whose level was not sent
  // is not locked by this test.
  if (alchemy_info->buildings_level.has_value() && *alchemy_info->buildings_level < data->buildings_level) {
    return ALCHEMY_STATUS_LOCK;
  }
  const auto scroll = model->FindScroll(data->equip_id);
  if (!scroll) return ALCHEMY_STATUS_LOCK;
  // Logs the recipe and yields the locked status, so each branch with contradictory data is a
  // single return.
  const auto inconsistent = [&](std::string_view format) {
    Log::LogError(format, data->id, data->equip_id);
    return ALCHEMY_STATUS_LOCK;
  };
  constexpr std::string_view kUnset = "data id {0} equip_id {1} upgrade status 0";
  constexpr std::string_view kStale = "data id {0} equip_id {1} upgrade status 2 not equal out info status 0";
  // A status the server left out is data that cannot be read: the recipe is locked, as for any inconsistency.
  constexpr std::string_view kNoWorkStatus = "data id {0} equip_id {1} building work without a status";
  constexpr std::string_view kNoScrollStatus = "data id {0} equip_id {1} scroll without a status";
  // A building without a work record is idle, with no product.
  const auto& work = alchemy_info->data_lianjin;
  // Must come before the status is dereferenced below.
  if (work && !work->status.has_value()) return inconsistent(kNoWorkStatus);
  const int32_t status = work ? *work->status : LIAN_JIN_HOUSE_STATUS_FREE;
  // False without a work record, so an idle building goes on to the scroll checks at the end.
  const bool own = work && work->equip_id == data->equip_id;
  if (own) {
    switch (status) {
      case LIAN_JIN_HOUSE_STATUS_YANJIU: return ALCHEMY_STATUS_RESEARCHING;
      case LIAN_JIN_HOUSE_STATUS_YANJIU_DONE: return ALCHEMY_STATUS_RESEARCH_DONE;
      case LIAN_JIN_HOUSE_STATUS_ZHIZAO: return ALCHEMY_STATUS_CREATING;
      case LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE: return ALCHEMY_STATUS_CREATE_DONE;
      // The record still names this recipe but the building is idle, so the scroll decides below.
      case LIAN_JIN_HOUSE_STATUS_FREE: break;
      default: return ALCHEMY_STATUS_LOCK;
    }
    if (!scroll->status.has_value()) return inconsistent(kNoScrollStatus);
    switch (*scroll->status) {
      case JUANZHOU_STATUS_HAS_LOCK: return ALCHEMY_STATUS_UNLOCK;
      case JUANZHOU_STATUS_CAN_BUILD: return ALCHEMY_STATUS_BEFORE_CREATE;
      case JUANZHOU_STATUS_UNLOCK: return inconsistent(kUnset);
      // The scroll says that research is running while the building, whose record names this very
      // recipe, is free.
      case JUANZHOU_STATUS_YANJIU_ING: return inconsistent(kStale);
      default: return ALCHEMY_STATUS_LOCK;
    }
  }
  // The record belongs to another recipe here, so any status above 0 means that the building is
  // taken.
  if (status > 0) return ALCHEMY_STATUS_OTHER_RESEARCH_OR_CREATE;
  if (!scroll->status.has_value()) return inconsistent(kNoScrollStatus);
  switch (*scroll->status) {
    // Not an inconsistency here, unlike in the branch above. With an idle record for another
    // recipe this scroll status gives BEFORE_CREATE; with an idle record for this recipe it is
    // logged and locked.
    case JUANZHOU_STATUS_YANJIU_ING:
    case JUANZHOU_STATUS_CAN_BUILD: return ALCHEMY_STATUS_BEFORE_CREATE;
    case JUANZHOU_STATUS_HAS_LOCK: return ALCHEMY_STATUS_UNLOCK;
    case JUANZHOU_STATUS_UNLOCK: return inconsistent(kUnset);
    default: return ALCHEMY_STATUS_LOCK;
  }
}

Array<std::pair<int32_t, int32_t>> AlchemyControl::Materials(const entity::BuildingsLianJinHouse& data) {
  Array<std::pair<int32_t, int32_t>> materials;
  // An entry that is no pair of numbers, item and count, is left out: the rest of the price still counts.
  for (const Value& pair : data.zhizao_cost_equips) {
    const ValueList entry = pair.AsList();
    // The size is tested first, so a short entry is never indexed past its end. [500, 3] becomes
    // the pair 500 and 3, while [500] is logged and skipped.
    const Optional<int32_t> id = entry.size() >= 2 ? TryParse<int32_t>(entry[0].ToString()) : std::nullopt;
    const Optional<int32_t> count = entry.size() >= 2 ? TryParse<int32_t>(entry[1].ToString()) : std::nullopt;
    if (!id || !count) {
      Log::LogError("recipe {0} material \"{1}\" is no pair of item and count", data.id, pair.ToString());
      continue;
    }
    materials.push_back({*id, *count});
  }
  return materials;
}

// Parses the materials afresh; a caller that already holds the parsed list can use the other
// overload.
int32_t AlchemyControl::CalculateMaxCreateNumber(const Ref<entity::BuildingsLianJinHouse>& data) {
  return CalculateMaxCreateNumber(*data, Materials(*data));
}

int32_t AlchemyControl::CalculateMaxCreateNumber(const entity::BuildingsLianJinHouse& data,
                                                 const Array<std::pair<int32_t, int32_t>>& materials) {
  const entity::Character& purse = Purse();
  // Starts at the largest int, so each cost can only lower it; a recipe that costs nothing returns
  // 2147483647.
  int64_t n = std::numeric_limits<int32_t>::max();
  // The smallest quotient wins. With 100 iron at 30 each, 50 silver at 20 each and 9 of a material
  // at 4 each, the limits are 3, 2 and 2, so 2 can be made. Each test for a positive cost also
  // prevents a division by zero.
  if (data.zhizao_cost_iron >= 1) n = purse.iron / data.zhizao_cost_iron;
  if (data.zhizao_cost_silver > 0) n = std::min<int64_t>(n, purse.silver / data.zhizao_cost_silver);
  // A material of count 0 limits nothing.
  for (const auto& [id, count] : materials) {
    if (count > 0) n = std::min(n, PluginMM::package->model->GetItemNum(id) / count);
  }
  return ClampToInt(n);
}

// Reports one shortage at most, the first in this order: the course item, iron, silver, then the
// other materials. When everything suffices for num, it does nothing.
void AlchemyControl::CheckOverMaxCreateNumber(const Ref<entity::BuildingsLianJinHouse>& data, int32_t num,
                                              const Ref<PackBuildings::BuildingsPositionDetail>& daxue_info) {
  const entity::Character& purse = Purse();
  const auto short_of = [&](int32_t id, int32_t count) {
    // Multiplied in 64 bits: a count of 50000 for 50000 pieces is 2500000000, more than an int32_t
    // holds.
    return PluginMM::package->model->GetItemNum(id) < int64_t{count} * num;
  };
  const auto materials = Materials(*data);
  for (const auto& [id, count] : materials) {
    if (id == kCourseItem && short_of(id, count)) return ShowItemSource(id, daxue_info);
  }
  // Having exactly enough is no shortage: 4 pieces at 30 iron need 120, so 119 brings the offer
  // and 120 does not.
  if (data->zhizao_cost_iron > 0 && purse.iron < int64_t{num} * data->zhizao_cost_iron) {
    // The amount offered follows from the store's maximum, not from how much is missing.
    return OfferToBuy(kBuyIron, purse.max_iron, AlchemyGoldOffer::kIronPerGold, "#570");
  }
  if (data->zhizao_cost_silver >= 1 && purse.silver < int64_t{num} * data->zhizao_cost_silver) {
    return OfferToBuy(kBuySilver, purse.max_silver, AlchemyGoldOffer::kSilverPerGold, "#571");
  }
  // The course item cannot be short by now, as the first loop would have returned, so this finds
  // one of the others.
  for (const auto& [id, count] : materials) {
    if (short_of(id, count)) return ShowItemSource(id, daxue_info);
  }
}

void AlchemyControl::AskGold(const AlchemyGoldOffer& offer, std::string dialog_id, Action<> send) {
  // Copied out so that the dialog's lambda holds the number itself and not a reference to the
  // caller's offer.
  const int32_t price = offer.price;
  CommonMessagePanel::ShowYesNo("", offer.Text(), [price, send] {
    // The gold is read when the player agrees, not when the dialog opens, as it may have changed
    // in between. Exactly the price is enough; with less, the mall opens and send is not called.
    if (Purse().gold < price) TipsUtils::GoToMall();
    else send();
  }, {}, std::move(dialog_id));
}

}  // namespace dravik
