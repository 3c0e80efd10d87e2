/*
 * Turns what a player holds and a pool's prices into one plan for a hero draw, and later sends
 * that plan to the summon model. One and Ten work down the means of payment and return at the
 * first that covers the draw, filling the request fields on the way. The helpers stamp the step,
 * text and cost rows onto a copy of the plan. A Tip or Mall plan starts afresh instead, so it
 * carries no request. Send reads only the request fields, which must therefore be complete by the
 * time a plan is returned.
 */
#include "features/summon/screens/hero_summon_payments.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "data/entity/store/summon.h"
#include "features/bag/item_utils.h"
#include "features/summon/hero_summon_control.h"
#include "resource/lang/lang.h"

namespace dravik {

namespace {

// Item id for the diamonds' row in a list of costs. The request never carries it; diamonds show
// there through use_gold, or as the part of a ten-draw that tickets do not cover.
constexpr int32_t kPaymentDiamondItem = 21011702;
constexpr const char* kPaymentNone = "error! can not use equip, can not use gold";
// In both review texts {0} is the price and {1} the diamonds held, so the arguments must keep that
// order.
constexpr const char* kReviewOne = "你将消费魔石{0}/{1}购买金币2000，额外附赠一次召唤，是否确认购买？";
constexpr const char* kReviewTen = "你将消费魔石{0}/{1}购买金币20000，额外附赠一次召唤，是否确认购买？";

using Plan = SummonPayment;
using Step = SummonPayment::Step;

// `left` is the count before the draw and `right` the count after it. UseCoupons gets the number
// spent back as left - right, so both must be real counts and not just display values.
Ref<SummonPayment::ConsumeEquip> Cost(int32_t equip_id, int64_t left, int64_t right) {
  const auto cost = New<SummonPayment::ConsumeEquip>();
  cost->equip_id = equip_id;
  cost->left = left;
  cost->right = right;
  return cost;
}

/// Draws that `held` pays at `per_draw` each; an item whose price is not above 0 pays none.
int64_t DrawsPaid(int64_t held, int64_t per_draw) { return per_draw > 0 ? Divide(held, per_draw) : 0; }

Plan PaymentTip(std::string text) {
  Plan plan;
  plan.step = Step::Tip;
  plan.text = std::move(text);
  return plan;
}

Plan Mall() {
  Plan plan;
  plan.step = Step::Mall;
  return plan;
}

// Callers compare `held` with `price` first and go to the mall when it falls short, which keeps
// `right` from going below 0.
Plan Diamonds(Plan plan, std::string text, int64_t held, int64_t price) {
  plan.step = Step::AskDiamonds;
  plan.text = std::move(text);
  plan.left = held;
  plan.right = held - price;
  return plan;
}

Plan Costs(Plan plan, std::string text, Array<Ref<SummonPayment::ConsumeEquip>> costs) {
  plan.step = Step::AskCosts;
  plan.text = std::move(text);
  plan.costs = std::move(costs);
  return plan;
}

/// The coupons of a ten-draw into its request.
void UseCoupons(Plan& plan, const Array<Ref<SummonPayment::ConsumeEquip>>& coupons) {
  // The request has two coupon slots, filled in list order. A coupon row of 20 held and 13 left
  // sends 7; an unused slot stays at id 0 and number 0.
  if (coupons.size() > 0) {
    plan.coupon_id1 = coupons[0]->equip_id;
    plan.coupon_id1_num = static_cast<int32_t>(coupons[0]->left - coupons[0]->right);
  }
  if (coupons.size() > 1) {
    plan.coupon_id2 = coupons[1]->equip_id;
    plan.coupon_id2_num = static_cast<int32_t>(coupons[1]->left - coupons[1]->right);
  }
}

}  // namespace

// With 2700 diamonds for ten and 300 for one this gives 9, not 10: a discounted ten-draw takes
// fewer coupons than it has draws.
int32_t SummonPayment::MaxCoupons(const entity::HeroPool& row) {
  return row.gold_num_for_1 > 0 ? Divide(row.gold_num_for_10, row.gold_num_for_1) : 0;
}

// Takes coupons in the row's order until `max_count` is reached or two kinds are in use, as the
// request can name no more. For a maximum of 10 with 3 of the first kind and 20 of the second, the
// rows are 3 to 0 and 20 to 13, and `count` is 10. With 3 and 4 held, `count` is 7 even if a third
// kind is in the bag.
Array<Ref<SummonPayment::ConsumeEquip>> SummonPayment::GetCouponEquipList(const entity::HeroPool& row,
                                                                          int32_t max_count, int64_t& count,
                                                                          const Held& held) {
  count = 0;
  Array<Ref<ConsumeEquip>> coupons;
  int64_t remaining = max_count;
  for (const int32_t coupon : row.coupon_equip_ids) {
    if (remaining <= 0) break;
    const int64_t have = held.count ? held.count(coupon) : 0;
    if (have <= 0) continue;
    if (have < remaining) {
      coupons.push_back(Cost(coupon, have, 0));
      remaining -= have;
    } else {
      coupons.push_back(Cost(coupon, have, have - remaining));
      remaining = 0;
    }
    if (remaining == 0 || coupons.size() == 2) break;
  }
  count = max_count - remaining;
  return coupons;
}

SummonPayment SummonPayment::One(const PackGetHero::HeroPool& pool, const entity::HeroPool& row, const Held& held) {
  Plan plan;
  int32_t coupon = 0;
  int64_t m = 0;
  for (const int32_t id : row.coupon_equip_ids) {
    // `count` may be unset, and calling an empty std::function throws, so a missing one reads as
    // none held. The first coupon held wins; later ones are not looked at.
    if (const int64_t have = held.count ? held.count(id) : 0; have > 0) {
      coupon = id;
      m = have;
      break;
    }
  }
  // Returns before any ticket, diamond or coupon enters the plan, so a free draw leaves the coupon
  // found above unspent.
  if (held.free) {
    plan.step = Step::Send;
    plan.free = true;
    return plan;
  }
  const int64_t diamonds = held.diamonds;
  // Shared by pools without tickets and by ticket pools whose tickets fall short. It writes to the
  // outer plan, which still has no ticket flag set in either case.
  const auto pay_diamonds = [&] {
    if (coupon == 0) {
      const int64_t price = pool.gold_num_for_1;
      const std::string text =
          held.review ? Format(kReviewOne, price, diamonds) : Lang::GetString("summon_sfzhxhms", price);
      if (diamonds < price) return Mall();
      plan.use_gold = true;
      return Diamonds(plan, text, diamonds, price);
    }
    const int64_t price = pool.gold_num_for_1 - row.coupon_gold_num;
    if (diamonds < price) return Mall();
    plan.use_gold = true;
    plan.coupon_id = coupon;
    return Costs(plan, Lang::GetString("summon_sfzhxhms_onsale", price, ItemUtils::TitleOf(coupon)),
                 {Cost(kPaymentDiamondItem, diamonds, diamonds - price), Cost(coupon, m, m - 1)});
  };
  if (pool.equip_id > 0 || pool.equip_id2 > 0) {
    // One coupon lowers the ticket price of the draw: at 10 tickets and a coupon worth 2, 8 are
    // enough. The first ticket is preferred when both suffice, and one kind must pay the whole
    // price, as the two are not added up.
    const int64_t need = pool.equip_num_for_1 - (coupon != 0 ? row.coupon_equip_num : 0);
    if (held.equip1 >= need || held.equip2 >= need) {
      const bool first = held.equip1 >= need;
      plan.use_equip = first;
      plan.use_equip2 = !first;
      // Without a coupon the ticket draw is sent with no confirmation; spending a coupon as well
      // asks first.
      if (coupon == 0) {
        plan.step = Step::Send;
        return plan;
      }
      plan.coupon_id = coupon;
      const int32_t item = first ? pool.equip_id : pool.equip_id2;
      const int64_t have = first ? held.equip1 : held.equip2;
      return Costs(plan,
                   Lang::GetString("summon_sfzhxhdj_onsale", ItemUtils::TitleOf(pool.equip_id), need,
                                   ItemUtils::TitleOf(coupon)),
                   {Cost(item, have, have - need), Cost(coupon, m, m - 1)});
    }
    if (pool.is_use_gold != 1) return PaymentTip(Lang::GetString("summon_djslbz", ItemUtils::TitleOf(pool.equip_id)));
    return pay_diamonds();
  }
  if (pool.is_use_gold != 1) return PaymentTip(kPaymentNone);
  return pay_diamonds();
}

SummonPayment SummonPayment::Ten(const PackGetHero::HeroPool& pool, const entity::HeroPool& row, const Held& held) {
  Plan plan;
  plan.ten = true;
  const int32_t max_count = MaxCoupons(row);
  int64_t k = 0;
  const Array<Ref<ConsumeEquip>> coupons = GetCouponEquipList(row, max_count, k, held);
  const int64_t q1 = held.equip1;
  const int64_t q2 = held.equip2;
  const int64_t diamonds = held.diamonds;
  const int64_t e1 = pool.equip_num_for_1;
  const int64_t g1 = pool.gold_num_for_1;
  const int64_t g10 = pool.gold_num_for_10;
  const auto item_text = [&](int64_t paid1, int64_t paid2) {
    std::string text;
    if (paid1 > 0) text += Format("{0}*{1} ", ItemUtils::TitleOf(pool.equip_id), paid1);
    if (paid2 > 0) text += Format("{0}*{1} ", ItemUtils::TitleOf(pool.equip_id2), paid2);
    return text;
  };
  // Takes the list by value and appends the coupons, so their rows come after whatever else is
  // paid.
  const auto with_coupons = [&](Array<Ref<ConsumeEquip>> costs) {
    for (const auto& coupon : coupons) costs.push_back(coupon);
    return costs;
  };
  /// All ten in diamonds, lowered by the coupons. With coupons, a diamond pool's text names the full price of ten and a
  /// ticket pool's the price lowered by them; the diamonds' row below names what the draw takes in either.
  const auto all_diamonds = [&](bool names_full_price) {
    const int64_t price = g10 - k * row.coupon_gold_num;
    if (diamonds < price) return Mall();
    if (coupons.empty()) {
      const std::string text = held.review && (pool.equip_id > 0 || pool.equip_id2 > 0)
                                   ? Format(kReviewTen, g10, diamonds)
                                   : Lang::GetString("summon_sfzhxhms", g10);
      return Diamonds(plan, text, diamonds, g10);
    }
    UseCoupons(plan, coupons);
    return Costs(plan, Lang::GetString("summon_sfzhxhms_hdzj", names_full_price ? g10 : price),
                 with_coupons({Cost(kPaymentDiamondItem, diamonds, diamonds - price)}));
  };

  if (pool.equip_id <= 0 && pool.equip_id2 <= 0) {
    if (pool.is_use_gold != 1) return PaymentTip(kPaymentNone);
    return all_diamonds(true);
  }
  // Each coupon takes its share off the ticket price of ten: 100 tickets with 4 coupons worth 2
  // each leave 92.
  const int64_t reduced_ten = pool.equip_num_for_10 - k * row.coupon_equip_num;
  if (q1 >= reduced_ten) {
    plan.equip_time = 10;
    if (coupons.empty()) {
      plan.step = Step::Send;
      return plan;
    }
    UseCoupons(plan, coupons);
    return Costs(plan, Lang::GetString("summon_sfzhxhdj_dzj", ItemUtils::TitleOf(row.equip_id)),
                 with_coupons({Cost(pool.equip_id, q1, q1 - reduced_ten)}));
  }
  // From here on diamonds may have to fill a gap, so a pool that does not take them ends with the
  // tip, even if both tickets together would do.
  if (pool.is_use_gold != 1) return PaymentTip(Lang::GetString("summon_djslbz", ItemUtils::TitleOf(pool.equip_id)));
  const int64_t need = e1 - (k > 0 ? row.coupon_equip_num : 0);
  if (q1 < need && q2 < need) return all_diamonds(false);

  if (k == 0) {
    // Ten draws at most: where ten draws cost more tickets than ten single ones, the first ticket can pay for more than
    // ten, which would leave the second fewer than none and ask for more than ten draws.
    int64_t t1 = std::min<int64_t>(DrawsPaid(q1, e1), 10);
    int64_t t2 = DrawsPaid(q2, e1);
    if (t1 + t2 > 10) t2 = 10 - t1;
    // Each draw paid by ticket takes the single price off the price of ten. At 2700 for ten and
    // 300 for one, 3 and 4 ticket draws leave 600; nine leave 0, and ten leave -300, which also
    // counts as nothing to pay.
    const int64_t rest = g10 - g1 * (t1 + t2);
    Array<Ref<ConsumeEquip>> items;
    if (t1 > 0) items.push_back(Cost(pool.equip_id, q1, q1 - t1 * e1));
    if (t2 > 0) items.push_back(Cost(pool.equip_id2, q2, q2 - t2 * e1));
    plan.equip_time = static_cast<int32_t>(t1);
    plan.equip2_times = static_cast<int32_t>(t2);
    if (rest < 1) return Costs(plan, Lang::GetString("summon_sfzhxhdj", item_text(t1 * e1, t2 * e1), ""), items);
    if (held.review) {
      if (diamonds < g10) return Mall();
      // The review offer charges diamonds for all ten, so the ticket draws worked out above must
      // not stay in the request.
      plan.equip_time = plan.equip2_times = 0;
      return Diamonds(plan, Format(kReviewTen, g10, diamonds), diamonds, g10);
    }
    if (diamonds < rest) return Mall();
    items.Insert(0, Cost(kPaymentDiamondItem, diamonds, diamonds - rest));
    return Costs(plan, Lang::GetString("summon_sfzhxhmshdj2", item_text(t1 * e1, t2 * e1), rest), items);
  }

  // From here at least one coupon is used. `p` is a draw's ticket price with a coupon and `f`
  // without; `a1` and `a2` are the draws each ticket could pay at the lower price.
  const int64_t p = e1 - row.coupon_equip_num;
  const int64_t f = e1;
  const int64_t a1 = DrawsPaid(q1, p);
  const int64_t a2 = DrawsPaid(q2, p);
  const int64_t cap = std::min<int64_t>(max_count, a1 + a2);
  int64_t t1 = 0;
  int64_t t2 = 0;
  int64_t u1 = 0;
  int64_t u2 = 0;
  int64_t c = 0;
  // The tickets can pay for more lowered draws than there are coupons, so all coupons go to ticket
  // draws and the remaining tickets pay full price. With p 3, f 5, k 2, 20 first and 10 second
  // tickets, the first pays 2 + 2 draws for 16 and the second 2 for 10.
  if (k < cap) {
    const int64_t w = std::min<int64_t>(a1, 10);
    int64_t b = 0;
    if (k < w) {
      const int64_t x = DrawsPaid(q1 - k * p, f);
      t1 = k + x;
      u1 = k * p + x * f;
    } else {
      t1 = w;
      u1 = w * p;
      // The first ticket runs out before the coupons do, and `b` is the number of coupons that
      // pass to the second.
      b = std::max<int64_t>(0, k - w);
    }
    t2 = DrawsPaid(q2 - b * p, f) + b;
    if (t1 + t2 > max_count) t2 = std::max<int64_t>(0, max_count - t1);
    u2 = b * p + f * std::max<int64_t>(0, t2 - b);
  } else {
    // Here every ticket draw has a coupon, and `c` coupons are left to lower the diamonds. With p
    // 3, k 5, 7 first and 4 second tickets, the draws are 2 and 1, and c is 2.
    const int64_t m = std::min(cap, a1);
    t1 = m;
    t2 = a2 + m > cap ? cap - m : a2;
    u1 = p * m;
    u2 = p * t2;
    c = k - m - t2;
  }
  // At 2700 for ten, 300 for one, 3 ticket draws and 2 spare coupons worth 50 diamonds each, 1700
  // remain.
  const int64_t rest = g10 - (t1 + t2) * g1 - c * row.coupon_gold_num;
  if (rest > 0 && diamonds < rest) return Mall();
  if (rest > 0 && held.review) {
    if (diamonds < g10) return Plan();
    return Diamonds(plan, Format(kReviewTen, g10, diamonds), diamonds, g10);
  }
  Array<Ref<ConsumeEquip>> costs;
  if (rest > 0) costs.push_back(Cost(kPaymentDiamondItem, diamonds, diamonds - rest));
  if (t1 > 0) costs.push_back(Cost(pool.equip_id, q1, q1 - u1));
  if (t2 > 0) costs.push_back(Cost(pool.equip_id2, q2, q2 - u2));
  bool coupon_used = false;
  for (const auto& coupon : coupons) coupon_used = coupon_used || coupon->left - coupon->right >= 1;
  std::string text = rest > 0 ? Lang::GetString("consume_moshi", rest) + " " : std::string();
  text += item_text(u1, u2);
  if (coupon_used) text += Lang::GetString("summon_zkq");
  plan.equip_time = static_cast<int32_t>(t1);
  plan.equip2_times = static_cast<int32_t>(t2);
  UseCoupons(plan, coupons);
  return Costs(plan, Lang::GetString("summon_sfzhxhdj", text, ""), with_coupons(costs));
}

// Does not look at `step`, so the caller decides when a plan is ready to go. `ten` alone picks the
// request, and the fields of the other kind are ignored.
void SummonPayment::Send(int32_t pool_id) const {
  const Ref<HeroSummonModel>& model = PluginMM::hero_summon->model;
  if (ten) {
    model->SummonTen(pool_id, equip_time, coupon_id1, coupon_id1_num, coupon_id2, coupon_id2_num, equip2_times);
  } else {
    model->SummonOne(pool_id, free, use_equip, use_gold, coupon_id, use_equip2);
  }
}

}  // namespace dravik
