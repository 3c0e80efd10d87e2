#pragma once

#include "base/base.h"
#include "base/records/record_tables.h"

namespace dravik {
struct ActivityGiftInfo;
struct ItemBoxInfo;
}  // namespace dravik

/// Gift packs and the offers around them.
namespace dravik::entity {

struct DiyGiftEvent;
struct VoucherMallBase;

/// A gift pack.
struct GiftBase : Record {
  RECORD(GiftBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, world_area_id);
  MEMBER(std::string, title);
  MEMBER(std::string, res_id);
  MEMBER(int32_t, min_tollgate_id);
  MEMBER(int32_t, max_tollgate_id);
  MEMBER(ValueList, open_week_day);  ///< 1 Monday to 7 Sunday; a first 0 means every day.
  MEMBER(int32_t, is_open);
  MEMBER(int32_t, open_start_day);  ///< yyyyMMdd
  MEMBER(int32_t, open_end_day);    ///< yyyyMMdd; the sale ends as this day begins.
  MEMBER(int32_t, open_created_day);
  MEMBER(int32_t, sort_id);  ///< How it is paid: `GiftDefs::SORT_ID_FOR_*`
  MEMBER(int32_t, only_monthcard_plus);
  MEMBER(int32_t, cost_gold);
  MEMBER(int32_t, voucher_mall_id);
  MEMBER(int32_t, gift_type);  ///< `GiftDefs::GIFT_SORT_ID_FOR_*`, or `kRookieGift`.
  MEMBER(ValueTable, gift_type_info);
  MEMBER(ValueList, get_equips);
  MEMBER(std::string, discount_perc_tip);
  MEMBER(int32_t, buy_type);   ///< The limit's period: `GiftDefs::BUY_TYPE_ID_FOR_*`
  MEMBER(int32_t, buy_times);  ///< Purchases a period; below 1 is unlimited.
  MEMBER(int32_t, activity_id);
  MEMBER(ValueList, mutex_ids);
  MEMBER(int32_t, recommend_id);
  MEMBER(int32_t, order_by);
  MEMBER(int32_t, bg_color);
  MEMBER(std::string, intro);
  MEMBER(std::string, tips);
  MEMBER(std::string, add_reward_tip);
  MEMBER(int32_t, tip_bg_color);
  MEMBER(std::string, banner_res_id);
  MEMBER(int32_t, have_buy_num);    ///< Set by the gift model: purchases in this period.
  MEMBER(int32_t, have_buy_total);  ///< Set by the gift model.

  /// The `gift_type` of the gift that the open-activity feature offers to new players.
  static constexpr int kRookieGift = 7;

  Ref<VoucherMallBase> Charge_info();
  /// This gift's entry in its period activity, or null.
  Ref<ActivityGiftInfo> active_giftinfo();

  int tip_item_bg_color() const;
  int TuPoLevel() const;
  int EquipQuality() const;
  const std::string& PanelStyle();
  std::string GetBuyText();

  /// The purchase limit of this period is used up.
  bool buy_outtime() const { return buy_times >= 1 && have_buy_num >= buy_times; }
  /// Sunday is 0.
  bool isWeekOpen(int weekday) const;
  /// On offer now, to this player.
  bool is_avalid();
  /// Calls of `is_avalid` so far, for the measures.
  static inline int avalid_calls = 0;
  bool is_CanBuy() { return is_avalid() && !buy_outtime(); }

  /// When the purchase limit or the offer ends.
  DateTime GetNextRefreshTime();
  int64_t GetNextFreshTimeSec();

 private:
  bool IsActivityRunning();

  Ref<VoucherMallBase> _charge_info;
  Ref<ActivityGiftInfo> _active_giftinfo;
  std::string _panel_style;
};

/// A personalised gift offer.
struct DiyGiftDetail : Record {
  RECORD(DiyGiftDetail);
  MEMBER(int32_t, id);
  MEMBER(int32_t, voucher_id);
  MEMBER(int32_t, event_id);
  MEMBER(int64_t, end_time);               ///< Set by the gift model.
  SharedArray<Ref<ItemBoxInfo>> itemlist;  ///< Set by the gift model.

  Ref<DiyGiftEvent> evntinfo();
  void set_evntinfo(Ref<DiyGiftEvent> row) { _evntinfo = std::move(row); }
  Ref<VoucherMallBase> chargeinfo();
  void set_chargeinfo(Ref<VoucherMallBase> row) { _chargeinfo = std::move(row); }

 private:
  Ref<DiyGiftEvent> _evntinfo;
  Ref<VoucherMallBase> _chargeinfo;
};

/// What triggers a personalised gift.
struct DiyGiftEvent : Record {
  RECORD(DiyGiftEvent);
  MEMBER(int32_t, id);
  MEMBER(int32_t, trigger_sort_id);  ///< `DiyGiftDefs::TRIGGER_SORT_ID_*`
  MEMBER(ValueTable, conditions);
  MEMBER(int32_t, trigger_times);
  MEMBER(int32_t, expire);
  MEMBER(int32_t, next_trigger_time);
  MEMBER(int32_t, open_func_id);
};

/// A hero the player can choose in a personalised hero gift.
struct GiftDiyHero : Record {
  RECORD(GiftDiyHero);
  MEMBER(int32_t, id);
  MEMBER(int32_t, hero_id);
  MEMBER(int32_t, effect_id);
  MEMBER(int32_t, equip_id);
  MEMBER(std::string, desc);
};

/// A reward configuration such as the first-purchase reward.
struct RewardConf : Record {
  RECORD(RewardConf);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);  ///< `RewardConfDefs::REWARD_CONF_SORT_ID_*`
  MEMBER(ValueList, equips);
  MEMBER(ValueTable, show_conf);
  MEMBER(int32_t, cond);
  MEMBER(std::string, desc);
};

/// A rewarded-advert offer placed before and after a gift.
struct AdsConfig : Record {
  RECORD(AdsConfig);
  MEMBER(int32_t, id);
  MEMBER(std::string, ads_type);
  MEMBER(std::string, ads_id);
  MEMBER(std::string, intro);
  MEMBER(int32_t, before_gift_id);
  MEMBER(int32_t, after_gift_id);
  MEMBER(std::string, off_text);
  MEMBER(std::string, off_btn_text);

  Ref<GiftBase> adsBeforeGiftbase();
  Ref<GiftBase> adsAfterGiftbase();

 private:
  Ref<GiftBase> _before_gift;
  Ref<GiftBase> _after_gift;
};

}  // namespace dravik::entity

// The field table of this record is built once, in gift.cpp.
// clang-format off
#define DRAVIK_ENTITY_GIFT_RECORDS(R) \
  R(dravik::entity::GiftBase)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ENTITY_GIFT_RECORDS);
