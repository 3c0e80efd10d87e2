#pragma once

#include "base/base.h"
#include "base/records/record_tables.h"

/// Store products, shops and growth funds.
namespace dravik::entity {

struct EquipBase;
struct FundTask;

/// A store product paid with real money.
struct VoucherMallBase : Record {
  RECORD(VoucherMallBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);            ///< `VoucherMallDefs::VOUCHER_MALL_SORT_*`
  MEMBER(ValueTable, voucher_amount);  ///< The price by platform.
  MEMBER(int32_t, get_gold);
  MEMBER(int32_t, reward_gold);
  MEMBER(int32_t, reward_gold_two);
  MEMBER(ValueList, get_equips);
  MEMBER(std::string, title);
  MEMBER(std::string, name);
  MEMBER(std::string, res_id);
  MEMBER(std::string, intro);
  MEMBER(std::string, intro_two);
  MEMBER(std::string, tips);
  MEMBER(int32_t, is_recommend);
  MEMBER(int32_t, beishu);
  MEMBER(int32_t, order_by);
  MEMBER(ValueTable, shop_item_id);  ///< The product id by store.
  MEMBER(int32_t, goods_type);
  MEMBER(ValueTable, show_effect);
  MEMBER(int32_t, is_show);
  MEMBER(int32_t, total_buy_cnt);

  std::string google_play_id() const;
  std::string app_store_id() const;
  /// The product id in this build's store.
  std::string sdk_itemid() const;
  /// In hundredths of the currency unit.
  int price_amount() const;
  std::string PricePrefix() const;
};

/// A step of the spending milestones.
struct VoucherAchieve : Record {
  RECORD(VoucherAchieve);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);  ///< `VoucherAchieveDefs::SORT_ID_*`
  MEMBER(int32_t, step_id);
  MEMBER(int32_t, sort_id_order_by);
  MEMBER(int32_t, task_type);
  MEMBER(std::string, dst_intro);
  MEMBER(int32_t, param1);
  MEMBER(int32_t, param2);
  MEMBER(int32_t, param3);
  MEMBER(int32_t, param4);
  MEMBER(int32_t, value);
  MEMBER(int32_t, open_func_id);
  MEMBER(int32_t, score_award);
  MEMBER(int32_t, progress);
  MEMBER(int32_t, countdown);
};

/// A shop entry, completed by the server's purchase count.
struct ShopEquipBasic : Record {
  RECORD(ShopEquipBasic);
  MEMBER(int32_t, id);
  MEMBER(int32_t, shop_type);
  MEMBER(int32_t, group_id);
  MEMBER(int32_t, limit_type);
  MEMBER(int32_t, money_type);  ///< `ShopDefs::SHOP_MONEY_TYPE_*`
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, equip_num);
  MEMBER(int32_t, price_original);
  MEMBER(int32_t, equip_price);  ///< Of the first unit.
  MEMBER(ValueTable, open_cond);
  MEMBER(int32_t, order_by);
  MEMBER(std::string, info);
  MEMBER(int32_t, price_max);        ///< Below 1 is no cap.
  MEMBER(int32_t, repeat_num, 1);    ///< Units that may be bought.
  MEMBER(int32_t, equip_price_add);  ///< Added for each unit already bought.
  MEMBER(std::string, discount_perc_tip);
  MEMBER(int32_t, have_buy_num);  ///< Set by the shop model.
  MEMBER(int32_t, only_monthcard_plus);
  MEMBER(int32_t, is_show, 1);
  MEMBER(int32_t, arena_level);
  MEMBER(int32_t, show_start_time);  ///< yyyyMMdd
  MEMBER(int32_t, show_end_time);    ///< yyyyMMdd; hidden as this day begins.

  Ref<EquipBase> baseinfo();
  /// A start day counts only together with an end day.
  bool Canshow() const;

 private:
  Ref<EquipBase> _baseinfo;
};

/// An entry of the random shop.
struct ShopEquipRand : ShopEquipBasic {
  RECORD(ShopEquipRand, ShopEquipBasic);
};

/// An entry of the exchange shop.
struct ShopEquipExchange : ShopEquipBasic {
  RECORD(ShopEquipExchange, ShopEquipBasic);
};

/// An entry of the seed shop.
struct ShopSeed : ShopEquipBasic {
  RECORD(ShopSeed, ShopEquipBasic);
};

/// A growth fund.
struct FundBase : Record {
  RECORD(FundBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, voucher_id);
  MEMBER(std::string, desc);  ///< {0} takes the price text.
  MEMBER(int32_t, sort_id);
  MEMBER(bool, is_buy);      ///< Set by the fund model.
  MEMBER(bool, havereward);  ///< Set by the fund model: bought, and a reward is ready.
  MEMBER(bool, finish);      ///< Set by the fund model: bought, and every reward is taken.

  Ref<VoucherMallBase> chargebase();
  /// The fund's goals. Its page reorders this list in place.
  SharedArray<Ref<FundTask>> tasklist();
  int function_id() const;
  bool isOpen() const;
  /// Its tab in the shop window.
  std::string shop_menu() const;
  /// Unlocked, and the player has never opened its page.
  bool firstOpen() const;
  /// Remembers that the page has been opened, whatever the value.
  void set_firstOpen(bool value);
  void updateRedFlag();

 private:
  std::string SeenKey() const;

  Ref<VoucherMallBase> _chargebase;
  SharedArray<Ref<FundTask>> _tasklist;
};

/// A goal of a growth fund.
struct FundTask : Record {
  RECORD(FundTask);
  MEMBER(int32_t, id);
  MEMBER(int32_t, fund_sort_id);
  MEMBER(int32_t, task_params);
  MEMBER(ValueList, equips);
  MEMBER(int32_t, function_id);
  MEMBER(std::string, title);
  MEMBER(int32_t, status);  ///< Set by the fund model: 0 not met, 1 reward ready, 2 taken.
};

}  // namespace dravik::entity

// The field table of this record is built once, in shop.cpp.
// clang-format off
#define DRAVIK_ENTITY_SHOP_RECORDS(R) \
  R(dravik::entity::ShopEquipBasic)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ENTITY_SHOP_RECORDS);
