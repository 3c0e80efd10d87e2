// The payment core's state: the products' counts and the first charge at login, the month cards and their daily
// gold, the charge achievements with their hero, and the gold bag's daily share. Payments themselves are settled by
// "/sdk_pay.php" (payments.cpp).

#include "data/defs/shop_defs.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "features/hero/hero_messages.h"
#include "features/shop/charge/charge_messages.h"
#include "features/summon/summon_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/roster.h"
#include "util/collections/hashtable_utils.h"

namespace dravik::sandbox {

using namespace PackVoucherMall;
using namespace PackVoucherAchieve;
using namespace PackMonthCard;
using namespace PackGoldBag;

namespace {

constexpr int32_t kFirstChargeDays = 14;
constexpr int32_t kNormalGold = 100;
constexpr int32_t kRenewalDay = 25;
// The plus card's gold per day by number of purchases: the first entry is for one purchase, the
// last for five or more.
const Array<int32_t> kPlusGold = {100, 120, 150, 180, 200};
/// The first charge's hero, and the reward's sort in `RewardConf`.
constexpr int32_t kFirstChargeRow = 21;
constexpr int32_t kFirstChargeReward = 1;

// Both sides are year * 100 + month, so a card still holds through the whole of its expiry month
// and lapses when the next one begins.
bool Holds(const month_card_info& card) { return card.expire_year_month >= ThisMonth(); }

// The plus card's gold grows with the entries in arr_buy_date. The clamp keeps the index inside
// kPlusGold: no list or an empty one counts as one purchase and gives 100, three give 150, and
// seven count as five and give 200. The normal card ignores its purchases.
int32_t DailyGold(const month_card_info& card, bool is_plus) {
  if (!is_plus) return kNormalGold;
  const int bought = card.arr_buy_date ? static_cast<int>(card.arr_buy_date->size()) : 0;
  return kPlusGold[std::clamp(bought, 1, static_cast<int>(kPlusGold.size())) - 1];
}

Ref<entity::HeroBase> HeroRow(int32_t hero_id) {
  return FindSampleRow<entity::HeroBase>("HeroBase", [&](const auto& row) { return row->id == hero_id; });
}

/// A hero of the table for the account; a new one joins the roster with its 4354, sent at once.
Ref<PackGetHero::GetOneHero> GiveHero(Session& session, int32_t hero_id) {
  Account& account = AccountOf(session);
  const auto held = account.heroes->Find([&](const auto& h) { return h->hero_id == hero_id; });
  // A roster entry below one star counts as not yet owned, so it goes through JoinHero just as a
  // missing one does. A hero already owned is left as it is, and the result says so with
  // is_get_hero 0.
  const bool is_new = !held || held->star_level.value_or(0) < 1;
  const Ref<PackHero::HeroDetail> hero = is_new ? JoinHero(account, hero_id, HeroRow(hero_id)) : held;
  if (is_new) SendJoined(session, {hero});
  return Make<PackGetHero::GetOneHero>([&](auto& r) {
    r.hero_id = hero_id;
    r.ch_hero_id = *hero->ch_hero_id;
    r.hero_star_level = 1;
    r.add_piece_num = 0;
    r.is_get_hero = is_new ? 1 : 0;
    r.fight_capacity = hero->fight_capacity.value_or(0);
  });
}

// Carries the score and the hero's status but no entry, while AdvanceAchievement sends the same
// message with an entry alone.
Ref<M2C_VOUCHER_ACHIEVE_UPDATE> ScoreChange(const M2C_VOUCHER_ACHIEVE_MAIN& achieve) {
  return Make<M2C_VOUCHER_ACHIEVE_UPDATE>([&](auto& r) {
    r.get_hero_status = achieve.get_hero_status;
    r.cur_score = achieve.cur_score;
  });
}

Ref<entity::VoucherAchieve> AchievementRow(int32_t id) {
  return FindSampleRow<entity::VoucherAchieve>("VoucherAchieve", [&](const auto& row) { return row->id == id; });
}

}  // namespace

Array<Ref<VoucherMallInfo>> ProductCountsOf(const Store& store) {
  Array<Ref<VoucherMallInfo>> counts;
  for (const auto& [id, count] : store.products) {
    counts.push_back(Make<VoucherMallInfo>([&](auto& r) {
      r.id = id;
      r.total_buy_cnt = count;
    }));
  }
  // Sorted by id, so the client's list does not depend on the order in which the store's products
  // are walked.
  counts.Sort([](const auto& a, const auto& b) { return a->id < b->id; });
  return counts;
}

Ref<M2C_FIRST_VOUCHER_INFO> FirstChargeOf(const Store& store) {
  return Make<M2C_FIRST_VOUCHER_INFO>([&](auto& r) {
    r.first_voucher_status = store.first_voucher_status;
    // Counted from the store's creation, not from now, so the end stays the same however often
    // this is sent.
    r.end_time = store.created_at + kFirstChargeDays * kDay;
  });
}

Ref<M2C_MONTHCARD_GET_INFO> MonthCardsOf(const Store& store) {
  return Make<M2C_MONTHCARD_GET_INFO>([&](auto& r) {
    r.normal = store.normal_card;
    r.plus = store.plus_card;
    r.normal_gold = kNormalGold;
    // The whole ladder goes out, not just today's amount; DailyGold picks the step when the reward
    // is claimed.
    r.plus_gold = kPlusGold;
    r.plus_xufei_day = store.plus_xufei_day.value_or(kRenewalDay);
  });
}

// Year and month as one number, March 2025 being 202503. Such numbers compare in calendar order
// across a year's end too, as 202412 is below 202501, and Holds relies on that.
int32_t ThisMonth() {
  const DateTime now = DateTime::UnixEpoch().AddSeconds(ServerTimeSec());
  return now.Year() * 100 + now.Month();
}

bool HoldsPlusCard(const Store& store) { return Holds(*store.plus_card); }

// Adds one step to the first entry whose status is 0; later entries wait until it is full. With a
// target of 3, the call that takes the value from 2 to 3 also makes the reward claimable, and the
// next call moves on to the following entry. Without a list or a running entry nothing changes and
// nothing is sent.
void AdvanceAchievement(Session& session, Store& store) {
  const auto& datas = store.achieve->datas;
  const Ref<VoucherDetail> running = datas ? datas->Find([](const auto& e) { return e->status == 0; }) : nullptr;
  if (!running) return;
  running->value = std::min<int32_t>(running->value + 1, running->target);
  if (running->value >= running->target) running->status = VoucherAchieveDefs::STATUS_NOI_AWARD;
  session.Send(Make<M2C_VOUCHER_ACHIEVE_UPDATE>([&](auto& r) { r.data = running; }));
}

LOGIN_STEP(Charge) {
  const Store& store = StoreOf(session);
  session.Send(Make<M2C_VOUCHER_MALL_MAIN>([&](auto& r) { r.data = ProductCountsOf(store); }));
  session.Send(FirstChargeOf(store));
}

HANDLE(C2M_VOUCHER_MALL_MAIN) {
  session.Send(Make<M2C_VOUCHER_MALL_MAIN>([&](auto& r) { r.data = ProductCountsOf(StoreOf(session)); }));
}

// The status is the only guard against a second claim, so it must move to HAS_AWARD in the same
// request that gives the items and the hero. The closing push then shows the client the new
// status.
HANDLE(C2M_FIRST_VOUCHER_AWARD) {
  Store& store = StoreOf(session);
  if (store.first_voucher_status != VoucherMallDefs::VOUCHER_FIRST_STATUS_CAN_AWARD) {
    return Refuse(session, ErrorRow::FirstChargeNotReady, "the first charge's reward, not ready or claimed");
  }
  AccountChange change(session, AccountOf(session));
  // Every row of this sort adds its items to the one change, which is sent once after the loop.
  for (const auto& reward : SampleRows<entity::RewardConf>("RewardConf")) {
    if (reward->sort_id != kFirstChargeReward) continue;
    change.AddItems(reward->equips);
  }
  change.Send();
  const auto row =
      FindSampleRow<entity::OneInfoBase>("OneInfoBase", [](const auto& r) { return r->id == kFirstChargeRow; });
  // Without the row the id is 0, and the claim then gives the items alone.
  const int32_t hero_id = row ? HashtableUtils::GetInt(row->hashvalues, "hero_id") : 0;
  if (hero_id > 0) GiveHero(session, hero_id);
  store.first_voucher_status = VoucherMallDefs::VOUCHER_FIRST_STATUS_HAS_AWARD;
  session.Send(FirstChargeOf(store));
}

HANDLE(C2M_MONTHCARD_GET_INFO) { session.Send(MonthCardsOf(StoreOf(session))); }

HANDLE(C2M_MONTHCARD_GET_REWARD) {
  Store& store = StoreOf(session);
  const bool is_plus = request->is_plus != 0;
  // A reference into the store, so clearing the count below is kept and shows in the month card
  // info sent at the end.
  month_card_info& card = *(is_plus ? store.plus_card : store.normal_card);
  if (!Holds(card) || card.can_get_reward_num < 1)
    return Refuse(session, ErrorRow::NoMonthCardReward, "a month card's reward, none waiting");
  const int32_t gold = DailyGold(card, is_plus);
  AccountChange change(session, AccountOf(session));
  change.AddMoney("gold", gold);
  change.Send();
  // One claim pays one day's gold and clears the count, whatever it was, so the next claim is
  // refused until the count is raised again.
  card.can_get_reward_num = 0;
  session.Send(Make<M2C_MONTHCARD_GET_REWARD>([&](auto& r) { r.add_gold_num = gold; }));
  session.Send(MonthCardsOf(store));
}

HANDLE(C2M_VOUCHER_ACHIEVE_MAIN) { session.Send(StoreOf(session).achieve); }

// Claims a filled entry's score. The entry must be in the account's list, have a row in the table
// and be waiting for its reward; setting it to HAS_AWARD before the score is added makes a
// repeated request fail that check.
HANDLE(C2M_VOUCHER_ACHIEVE_REWARD) {
  M2C_VOUCHER_ACHIEVE_MAIN& achieve = *StoreOf(session).achieve;
  const Ref<VoucherDetail> entry =
      achieve.datas ? achieve.datas->Find([&](const auto& e) { return e->id == request->id; }) : nullptr;
  const Ref<entity::VoucherAchieve> row = AchievementRow(request->id);
  if (!entry || !row || entry->status != VoucherAchieveDefs::STATUS_NOI_AWARD) {
    return Refuse(session, ErrorRow::AchievementNotReady, Format("the achievement {0}", request->id));
  }
  entry->status = VoucherAchieveDefs::STATUS_HAS_AWARD;
  // Capped at the target: with 90 of 100 and an award of 20, the score becomes 100, which also
  // earns the hero below.
  achieve.cur_score = std::min<int32_t>(achieve.cur_score + row->score_award, achieve.target_score);
  // Taken: the reply leaves the entry out, and the client marks it so.
  session.Send(Make<M2C_VOUCHER_ACHIEVE_REWARD>([&](auto& r) {
    r.id = request->id;
    r.cur_score = achieve.cur_score;
  }));
  // get_hero_status goes from 0, not earned, to 1, claimable, and to 2 once the hero is taken.
  // Testing for 0 means that entries claimed after the target is reached do not reopen the hero.
  if (achieve.get_hero_status == 0 && achieve.cur_score >= achieve.target_score) {
    achieve.get_hero_status = 1;
    session.Send(ScoreChange(achieve));
  }
}

HANDLE(C2M_VOUCHER_ACHIEVE_GET_HERO) {
  M2C_VOUCHER_ACHIEVE_MAIN& achieve = *StoreOf(session).achieve;
  if (achieve.get_hero_status != 1)
    return Refuse(session, ErrorRow::AchievementHeroNotEarned, "the achievements' hero");
  const Ref<PackGetHero::GetOneHero> hero = GiveHero(session, achieve.award_hero_id);
  // Moves on from 1 whether the hero was new or already owned, so the hero can be claimed once.
  // ScoreChange has to come after this to carry the 2.
  achieve.get_hero_status = 2;
  session.Send(Make<M2C_VOUCHER_ACHIEVE_GET_HERO>([&](auto& r) { r.hero_data = hero; }));
  session.Send(ScoreChange(achieve));
}

HANDLE(C2M_GOLD_BAG_INFO) { session.Send(StoreOf(session).gold_bag); }

HANDLE(C2M_GET_GOLD_BAG_AWARD) {
  M2C_GOLD_BAG_INFO& bag = *StoreOf(session).gold_bag;
  const int32_t now = ServerTimeSec();
  // Compares whole day numbers, not elapsed time: a share taken in the last second of one day does
  // not block another in the first second of the next.
  const bool collected_today = bag.award_last_time / kDay == now / kDay;
  // Refused when the bag is used up, past its expiry or already drawn from today. A claim in the
  // very second of expire_time is still paid.
  if (bag.get_gold >= bag.total_gold || bag.expire_time < now || collected_today) {
    return Refuse(session, ErrorRow::NoGoldBagShare, "the gold bag's share");
  }
  // The last share is whatever remains: with 950 of 1000 taken and 100 a day, it is 50. get_gold
  // therefore ends exactly at the total, and the check above refuses from then on.
  const int32_t share = std::min<int32_t>(bag.single_day_gold, bag.total_gold - bag.get_gold);
  AccountChange change(session, AccountOf(session));
  change.AddMoney("gold", share);
  change.Send();
  bag.get_gold = bag.get_gold + share;
  bag.award_last_time = now;
  session.Send<M2C_GET_GOLD_BAG_AWARD>();
  // Sent after both fields are updated, so the client sees the new total and the time of this
  // claim.
  session.Send(StoreOf(session).gold_bag);
}

}  // namespace dravik::sandbox
