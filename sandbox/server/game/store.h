#pragma once

// What the sandbox keeps of a player's purchases, beside the roster, bag and money of the `Account`: the shops'
// stock and counts, the store products bought, the first charge, the month cards, the gold bag, the charge
// achievements, the gift packs, the client's saved gift data, the growth funds and the DIY offer. The shop, charge,
// fund, gift and payment handlers read and change it.

#include <map>
#include <set>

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
struct StoreShop {
  Array<Ref<PackShop::ShopBuyInfo>> entries;
  uint32_t expire = 0;  ///< The next refresh, in server seconds.
  uint32_t cnt_left = 0;
  uint32_t cnt_total = 0;
};

/// A player's purchases, made at first use by `StoreOf`.
struct Store {
  int32_t created_at = 0;               ///< Server seconds; the first charge ends 14 days later.
  std::map<int32_t, StoreShop> shops;   ///< By `ShopDefs::SHOP_TYPE_*`.
  std::map<int32_t, int32_t> products;  ///< Purchases by `VoucherMallBase` id.
  int32_t charges = 0;                  ///< Orders settled in all.
  int32_t first_voucher_status = 0;     ///< 0 nothing paid, 1 reward ready, 2 reward taken.
  Ref<PackMonthCard::month_card_info> normal_card;
  Ref<PackMonthCard::month_card_info> plus_card;
  Optional<int32_t> plus_xufei_day;  ///< Pinned by tests; else the sandbox's own.
  Ref<PackGoldBag::M2C_GOLD_BAG_INFO> gold_bag;
  Ref<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN> achieve;
  std::map<int32_t, int32_t> gifts_bought;  ///< Against each pack's limit, by `GiftBase` id.
  std::map<int32_t, int32_t> gifts_total;   ///< All purchases, by `GiftBase` id.
  std::string client_data;
  Array<Ref<PackFund::FundList>> funds;
  Ref<PackDiyGift::DiyGift> diy_gift;  ///< Null when none is offered.
  std::set<std::string> settled;       ///< The payment history ids already settled.
};

Store& StoreOf(Session& session);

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
/// The plus month card covers this month: what the entries and packs marked `only_monthcard_plus` ask for.
bool HoldsPlusCard(const Store& store);
/// The first achievement under way moves one step, and its change is pushed.
void AdvanceAchievement(Session& session, Store& store);

}  // namespace dravik::sandbox
