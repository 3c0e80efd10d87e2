#pragma once

// What the sandbox keeps of a player's purchases, beside the roster, bag and money of the `Account`: the shops'
// stock and counts, the store products bought, the first charge, the month cards, the gold bag, the charge
// achievements, the gift packs, the client's saved gift data, the growth funds and the DIY offer. The shop, charge,
// fund, gift and payment handlers read and change it.

#include "base/records/record_tables.h"
#include "features/gift/gift_messages.h"
#include "features/shop/charge/charge_messages.h"
#include "features/shop/fund/fund_messages.h"
#include "features/shop/shop_messages.h"
#include "net/codec/pb_encode.h"
#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// How long the random shop's stock lasts before the next comes.
inline constexpr int32_t kRandomStockSeconds = 3 * 3600;

/// One shop: its entries and their counts, in the order sent, and the random shop's refreshes.
struct StoreShop : IPBData {
  RECORD(StoreShop);
  FIELD(1, Repeated<PackShop::ShopBuyInfo>, entries);
  FIELD(2, Required<uint32_t>, expire);  ///< The next refresh, in server seconds.
  FIELD(3, Required<uint32_t>, cnt_left);
  FIELD(4, Required<uint32_t>, cnt_total);
};

/// A player's purchases.
struct Store : IPBData {
  RECORD(Store);
  FIELD(1, Required<int32_t>, created_at);            ///< Server seconds; the first charge ends 14 days later.
  FIELD(2, IntHash<StoreShop>, shops);                ///< By `ShopDefs::SHOP_TYPE_*`.
  FIELD(3, IntHash<int32_t>, products);               ///< Purchases by `VoucherMallBase` id.
  FIELD(4, Required<int32_t>, charges);               ///< Orders settled in all.
  FIELD(5, Required<int32_t>, first_voucher_status);  ///< 0 nothing paid, 1 reward ready, 2 reward taken.
  FIELD(6, Ref<PackMonthCard::month_card_info>, normal_card);
  FIELD(7, Ref<PackMonthCard::month_card_info>, plus_card);
  FIELD(8, Optional<int32_t>, plus_xufei_day);  ///< Pinned by tests; else the sandbox's own.
  FIELD(9, Ref<PackGoldBag::M2C_GOLD_BAG_INFO>, gold_bag);
  FIELD(10, Ref<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN>, achieve);
  FIELD(11, IntHash<int32_t>, gifts_bought);  ///< Against each pack's limit, by `GiftBase` id.
  FIELD(12, IntHash<int32_t>, gifts_total);   ///< All purchases, by `GiftBase` id.
  FIELD(13, Required<std::string>, client_data);
  FIELD(14, Repeated<PackFund::FundList>, funds);
  FIELD(15, Ref<PackDiyGift::DiyGift>, diy_gift);  ///< Null when none is offered.
  FIELD(16, Repeated<std::string>, settled);       ///< The payment history ids already settled.

  /// The shops' stock, the charge's offers and the funds, from the sample tables.
  static void Seed(Session& session, Store& store);
};

inline Store& StoreOf(Session& session) { return SubjectOf<Store>(session); }

/// Answers as the feature's handler would answer the client's request without fields: how one feature pushes
/// another's state after a change, such as the gift packs after a payment. Nothing when no file handles it.
void AnswerAsAsked(Session& session, OpCodes_C2S opcode, const Bytes& payload);
template <ClientMessage Request>
void AnswerAsAsked(Session& session) {
  AnswerAsAsked(session, Request::kOpcode, CPBEncode::ToPayload(Request()));
}

// The charge handlers' replies, also sent after a payment.
Array<Ref<PackVoucherMall::VoucherMallInfo>> ProductCountsOf(const Store& store);
Ref<PackVoucherMall::M2C_FIRST_VOUCHER_INFO> FirstChargeOf(const Store& store);
Ref<PackMonthCard::M2C_MONTHCARD_GET_INFO> MonthCardsOf(const Store& store);
/// yyyyMM of the server's day, in UTC as `sys_info.cpp` announces: a month card runs to the end of its
/// `expire_year_month`.
int32_t ThisMonth();
/// The plus month card covers this month: what the entries and packs marked `only_monthcard_plus` ask for.
bool HoldsPlusCard(const Store& store);
/// The first achievement under way moves one step, and its change is pushed.
void AdvanceAchievement(Session& session, Store& store);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_STORE_RECORDS(R) \
  R(dravik::sandbox::StoreShop)         \
  R(dravik::sandbox::Store)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_STORE_RECORDS);
