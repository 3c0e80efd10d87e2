#pragma once

#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"

namespace dravik {
class SceneObject;
}

/// Store products: their prices and their purchase. A purchase returns at once and never learns its outcome: the
/// server settles the order and sends the state messages that the models apply.
namespace dravik::ChargeUtils {

/// The store's own price text, or else the prefix and the amount.
std::string GetPriceStr(const Ref<entity::VoucherMallBase>& info);
/// The same for the product of that id.
std::string GetPriceStr(int Voucherid);
/// The currency part of the price.
std::string GetPricePreStr(const Ref<entity::VoucherMallBase>& info);
float GetPriceNum(const Ref<entity::VoucherMallBase>& info);
/// Store prices come from the world store's billing.
bool isSupportGooglePlayBill();
/// The order tag that names what is bought and for whom; an empty `param1` is the product's id.
std::string getMarkStr(const Ref<entity::VoucherMallBase>& info, std::string_view param1, std::string_view param2);

/// The one routine that starts a store purchase.
void DoPay(const Ref<entity::VoucherMallBase>& info, std::string_view markstr);
void DoPay0(const Ref<entity::VoucherMallBase>& info);
void DoPay1(const Ref<entity::VoucherMallBase>& info, std::string_view param1);
void DoPay2(const Ref<entity::VoucherMallBase>& info, std::string_view param2);
void DoPay(const Ref<entity::VoucherMallBase>& info, std::string_view param1, std::string_view param2);
void DoPay(int Voucherid);
/// The custom gift's product, with the gift id and each chosen item and count.
void DoPay(const Ref<entity::DiyGiftDetail>& info, std::string_view param);
/// A gift pack: through the store, for free, or for gold after the player confirms.
void DoPay(const Ref<entity::GiftBase>& info, std::string_view param2);

/// Shows "icon_monhts" and the level on the node; a level below 1 hides it.
void updateMonthIcon(const Ref<SceneObject>& iconmonth, int level);
/// The month card's reminder of that card sort counts as shown today.
bool TodayHaveShowMonthTip(int sortid);
void SetShowMonthTip(int sortid);

}  // namespace dravik::ChargeUtils
