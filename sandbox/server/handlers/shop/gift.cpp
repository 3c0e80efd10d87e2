// The gift packs: their counts, which start again at the server's midnight for the packs limited by the day, at
// Monday's for those by the week and at 1 January's for those by the year, the packs bought with gold or taken for
// free, those for holders of the plus month card by them alone, the client's saved data, the reward for a pack's
// purchases in all, and the DIY gift that the first won stage offers.

#include "data/entity/store/gift.h"

#include "battle/protocol/fight_messages.h"
#include "data/defs/shop_defs.h"
#include "features/gift/gift_messages.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/accounts/town_work.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/gifts.h"

namespace dravik::sandbox {

using namespace PackGift;
using PackDiyGift::M2C_DIY_GIFT_INFO;
using PackFight::C2M_FIGHT_FINISH;

namespace {

/// The sample's DIY offer: its `DiyGiftDetail` row and the items to choose from.
constexpr int32_t kDiyGift = 1;
constexpr int32_t kDiySeconds = 2 * 3600;
constexpr std::array<std::pair<int32_t, int32_t>, 5> kDiyItems = {
    {{21010114, 5}, {21010115, 20}, {21010346, 10}, {21010347, 5}, {21010344, 3}}};

/// A fresh account has bought the pack with the purchases' reward nine times, one short of it.
constexpr int32_t kFreshTotalBought = 9;
/// The campaign's stages, whose battles' finishes the kind names.
constexpr std::string_view kStageKind = "Stage";

struct GiftState : IPBData {
  RECORD(GiftState);
  FIELD(1, Required<bool>, stage_won);  ///< The first won stage has brought the DIY offer.

  static void Seed(Session& session, GiftState& state);
};

void GiftState::Seed(Session& session, GiftState& state) {
  Store& store = StoreOf(session);
  if (!store.gifts_total->Contains(GiftDefs::GIFT_ID_FOR_BUY_TOTAL_REWARD)) {
    store.gifts_total->Set(GiftDefs::GIFT_ID_FOR_BUY_TOTAL_REWARD, kFreshTotalBought);
  }
  state.stage_won = false;
}

Ref<entity::GiftBase> GiftRow(int32_t id) {
  return FindSampleRow<entity::GiftBase>("GiftBase", [id](const auto& row) { return row->id == id; });
}

/// Starts again the counts of the packs limited by the kinds of period, sent as nought: the client keeps the counts of
/// the packs that a reply leaves out. Each period ends where the pack's countdown on the client's screen ends, so that
/// a pack shown on sale again can be bought: the day's at the next midnight, the week's at the next Monday's and the
/// year's on 1 January of the next year, where the client counts a pack of the year down to.
void StartLimitsAgain(Session& session, std::initializer_list<int32_t> buy_types) {
  for (auto& [id, bought] : StoreOf(session).gifts_bought) {
    const Ref<entity::GiftBase> gift = GiftRow(id);
    if (gift && std::ranges::find(buy_types, gift->buy_type) != buy_types.end()) bought = 0;
  }
}

/// The player's packs, whose counts start again at the turns of the day, week and year, before the request that the
/// client sends at its day change.
Store& GiftsOf(Session& session) {
  SubjectOf<GiftState>(session);  // Seeds the reward's count.
  return StoreOf(session);
}

/// In the order of the ids.
Array<Ref<gift_info>> Counts(const IntHash<int32_t>& counts) {
  Array<Ref<gift_info>> entries;
  for (const auto& [id, num] : counts) {
    entries.push_back(Make<gift_info>([&](auto& r) {
      r.gift_id = id;
      r.num = num;
    }));
  }
  entries.Sort([](const auto& a, const auto& b) { return a->gift_id < b->gift_id; });
  return entries;
}

void SendInfo(Session& session) {
  const Store& store = GiftsOf(session);
  session.Send(Make<M2C_GIFT_GET_INFO>([&](auto& r) {
    r.arr_gift = Counts(store.gifts_bought);
    r.client_data = store.client_data;
    r.buy_total = Counts(store.gifts_total);
  }));
}

}  // namespace

void OfferDiyGift(Session& session) {
  Store& store = GiftsOf(session);
  store.diy_gift = Make<PackDiyGift::DiyGift>([](auto& r) {
    r.gift_id = kDiyGift;
    r.end_time = ServerTimeSec() + kDiySeconds;
    for (const auto& [id, count] : kDiyItems) {
      r.equips.Ensure().push_back(Make<PackChEquip::gift_equip>([&](auto& e) {
        e.equip_id = id;
        e.equip_num = count;
      }));
    }
  });
  session.Send(Make<M2C_DIY_GIFT_INFO>([&](auto& r) { r.gift = store.diy_gift; }));
}

ON_NEW_DAY(GiftDailyLimits) {
  StartLimitsAgain(session, {GiftDefs::BUY_TYPE_ID_FOR_ONE_DAY, GiftDefs::BUY_TYPE_ID_FOR_ACTIVITY_ONE_DAY});
}

ON_NEW_WEEK(GiftWeeklyLimits) { StartLimitsAgain(session, {GiftDefs::BUY_TYPE_ID_FOR_ONE_WEEK}); }

ON_NEW_YEAR(GiftYearlyLimits) { StartLimitsAgain(session, {GiftDefs::BUY_TYPE_ID_FOR_ONE_MONTH}); }

// An offer still waiting comes again with each login, until it is bought or its time runs out.
LOGIN_STEP(Gifts) {
  SendInfo(session);
  Store& store = GiftsOf(session);
  if (store.diy_gift && store.diy_gift->end_time <= ServerTimeSec()) store.diy_gift = nullptr;
  if (store.diy_gift) session.Send(Make<M2C_DIY_GIFT_INFO>([&](auto& r) { r.gift = store.diy_gift; }));
}

HANDLE(C2M_GIFT_GET_INFO) { SendInfo(session); }

HANDLE(C2M_GIFT_BUY) {
  Store& store = GiftsOf(session);
  const Ref<entity::GiftBase> gift = GiftRow(request->gift_id);
  if (!gift) return Refuse(session, ErrorRow::GiftNotOnSale, Format("gift {0}", request->gift_id));
  if (gift->sort_id != GiftDefs::SORT_ID_FOR_USE_GOLD) {
    return Refuse(session, ErrorRow::GiftPaidInTheStore, Format("gift {0} for diamonds", gift->id));
  }
  if (gift->only_monthcard_plus == 1 && !HoldsPlusCard(store)) {
    return Refuse(session, ErrorRow::GiftPlusCardOnly, Format("gift {0} without the plus card", gift->id));
  }
  // Read without adding an entry: a refusal leaves the counts as they were.
  const int32_t bought = store.gifts_bought->Get(gift->id);
  if (gift->buy_times >= 1 && bought >= gift->buy_times) {
    return Refuse(session, ErrorRow::GiftSoldOut, Format("gift {0} past its count", gift->id));
  }
  AccountChange change(session, AccountOf(session));
  if (!Pay(change, {.diamonds = std::max(0, gift->cost_gold)})) {
    return Refuse(session, ErrorRow::TooFewDiamondsForGift, Format("gift {0} without its diamonds", gift->id));
  }
  change.AddItems(gift->get_equips);
  change.Send();
  ++store.gifts_bought->GetOrAdd(gift->id);
  ++store.gifts_total->GetOrAdd(gift->id);
  session.Send(Echo<M2C_GIFT_BUY>(request));
  SendInfo(session);
}

HANDLE(C2M_GIFT_SAVE_CLIENT_DATA) {
  GiftsOf(session).client_data = request->client_data;
  session.Send<M2C_GIFT_SAVE_CLIENT_DATA>();
}

HANDLE(C2M_GIFT_BUY_TOTAL_REWARD) {
  Store& store = GiftsOf(session);
  int32_t& total = store.gifts_total[request->gift_id];
  if (total < GiftDefs::BUY_TOTAL_NUM_FOR_REWARD)
    return Refuse(session, ErrorRow::TooFewPurchases, "the purchases' reward before its count");
  total -= GiftDefs::BUY_TOTAL_NUM_FOR_REWARD;
  AccountChange change(session, AccountOf(session));
  change.AddItem(GiftDefs::BUY_TOTAL_NUM_FOR_REWARD_EQUIP_ID, 1);
  change.Send();
  session.Send(Make<M2C_GIFT_BUY_TOTAL_REWARD>(
      [](auto& r) { r.reward_equip_id = GiftDefs::BUY_TOTAL_NUM_FOR_REWARD_EQUIP_ID; }));
  SendInfo(session);
}

// After the stage's own answer, so that the offer waits for the return home. The offer is the first won stage's: a
// mode's battle won, as the arena's, brings none.
HANDLE_STEP(C2M_FIGHT_FINISH, Gifts) {
  if (!request->is_win || *SubjectOf<Fight>(session).mode != kStageKind) return;
  if (!std::exchange(*SubjectOf<GiftState>(session).stage_won, true)) OfferDiyGift(session);
}

}  // namespace dravik::sandbox
