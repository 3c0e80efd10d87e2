#pragma once

#include "data/entity/store/shop.h"

/// Store products: their prices and their purchase.
namespace dravik::ChargeUtils {

// TODO(shop): the price of a voucher product, and its purchase.
inline std::string GetPriceStr(int Voucherid) { return {}; }
inline void DoPay(int Voucherid) {}
// TODO(shop): the store's own price text, or else the prefix and the amount.
inline std::string GetPriceStr(const Ref<entity::VoucherMallBase>& info) { return {}; }

}  // namespace dravik::ChargeUtils
