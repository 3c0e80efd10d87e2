#include "features/shop/charge/charge_utils.h"

namespace dravik::ChargeUtils {

// TODO(shop): the store's price, the order tag, the purchase through the desktop SDK and the month card's reminder.
std::string GetPriceStr(const Ref<entity::VoucherMallBase>& info) { return {}; }
std::string GetPriceStr(int Voucherid) { return {}; }
std::string GetPricePreStr(const Ref<entity::VoucherMallBase>& info) { return {}; }
float GetPriceNum(const Ref<entity::VoucherMallBase>& info) { return 0; }
bool isSupportGooglePlayBill() { return false; }
std::string getMarkStr(const Ref<entity::VoucherMallBase>& info, std::string_view param1, std::string_view param2) {
  return {};
}
void DoPay(const Ref<entity::VoucherMallBase>& info, std::string_view markstr) {}
void DoPay0(const Ref<entity::VoucherMallBase>& info) {}
void DoPay1(const Ref<entity::VoucherMallBase>& info, std::string_view param1) {}
void DoPay2(const Ref<entity::VoucherMallBase>& info, std::string_view param2) {}
void DoPay(const Ref<entity::VoucherMallBase>& info, std::string_view param1, std::string_view param2) {}
void DoPay(int Voucherid) {}
void DoPay(const Ref<entity::DiyGiftDetail>& info, std::string_view param) {}
void DoPay(const Ref<entity::GiftBase>& info, std::string_view param2) {}
void updateMonthIcon(const Ref<SceneObject>& iconmonth, int level) {}
bool TodayHaveShowMonthTip(int sortid) { return true; }
void SetShowMonthTip(int sortid) {}

}  // namespace dravik::ChargeUtils
