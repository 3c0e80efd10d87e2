#pragma once

#include "features/summon/summon_messages.h"
#include "ui/common/consume/consume_panels.h"

namespace dravik {

namespace entity {
struct HeroPool;
}

/// How a hero draw is paid: a free draw, then the first ticket and the second, with coupons, and diamonds last. The
/// plan is decided from the counts alone, so that the screen only shows it and sends it.
struct SummonPayment {
  using ConsumeEquip = CommonConsume2Panel::ConsumeEquip;

  /// What the screen does with a click.
  enum class Step { Send, AskDiamonds, AskCosts, Tip, Mall, Nothing };

  /// What the player holds.
  struct Held {
    int64_t equip1 = 0;  ///< Of the pool's first ticket.
    int64_t equip2 = 0;
    int64_t diamonds = 0;
    bool free = false;    ///< A free draw can be made.
    bool review = false;  ///< A store-review build.
    /// The bag's count of a coupon.
    std::function<int64_t(int32_t)> count;
  };

  Step step = Step::Nothing;
  /// The text of the tip or of the confirmation.
  std::string text;
  /// Of a confirmation of diamonds: held and left.
  int64_t left = 0;
  int64_t right = 0;
  /// Of a confirmation of several costs; the screen gives them their icons.
  Array<Ref<ConsumeEquip>> costs;

  bool ten = false;
  // The request of one draw.
  bool free = false;
  bool use_equip = false;
  bool use_gold = false;
  bool use_equip2 = false;
  int32_t coupon_id = 0;
  // The request of ten.
  int32_t equip_time = 0;
  int32_t equip2_times = 0;
  int32_t coupon_id1 = 0;
  int32_t coupon_id1_num = 0;
  int32_t coupon_id2 = 0;
  int32_t coupon_id2_num = 0;

  static SummonPayment One(const PackGetHero::HeroPool& pool, const entity::HeroPool& row, const Held& held);
  static SummonPayment Ten(const PackGetHero::HeroPool& pool, const entity::HeroPool& row, const Held& held);
  /// The coupons that a ten-draw uses, at most two kinds, as costs; empty when none is held. `count` is the number
  /// used.
  static Array<Ref<ConsumeEquip>> GetCouponEquipList(const entity::HeroPool& row, int32_t max_count, int64_t& count,
                                                     const Held& held);
  /// Ten draws' worth of coupons: the ten-draw's diamonds over one draw's, 0 when one draw costs none.
  static int32_t MaxCoupons(const entity::HeroPool& row);

  /// Sends the draw.
  void Send(int32_t pool_id) const;
};

}  // namespace dravik
