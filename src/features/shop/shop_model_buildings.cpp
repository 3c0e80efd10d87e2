/*
 * Sends the purchase of a building resource, whose answer RecvBuyBuildingItem handles.
 */
#include "features/main_city/main_city_messages.h"
#include "features/shop/shop_control.h"
#include "net/dispatch/network.h"

namespace dravik {

void ShopModel::SendBuyBuildingItem(int32_t type, int32_t buy_num, int32_t total_price) {
  Network::SendProbuf(Make<PackBuildings::C2M_BUY_BUILDINGS_RESOURCES>([&](auto& r) {
    r.type = type;
    // Clamped before the cast, since -1 would become 4294967295.
    r.buy_num = static_cast<uint32_t>(std::max(0, buy_num));
    r.total_price = static_cast<uint32_t>(std::max(0, total_price));
  }));
}

}  // namespace dravik
