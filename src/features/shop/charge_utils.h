#pragma once

#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"

/// Store products: their prices and their purchase.
namespace dravik::ChargeUtils {

// TODO(shop): the price of a voucher product, and its purchase.
inline std::string GetPriceStr(int Voucherid) { return {}; }
inline void DoPay(int Voucherid) {}
// TODO(shop): the store's own price text, or else the prefix and the amount.
inline std::string GetPriceStr(const Ref<entity::VoucherMallBase>& info) { return {}; }
// TODO(shop): the purchase of a gift pack.
inline void DoPay(const Ref<entity::GiftBase>& info, std::string_view param2) {}

}  // namespace dravik::ChargeUtils
