#include "sandbox/server/game/price.h"

#include "data/defs/common_defs.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"

namespace dravik::sandbox {
namespace {

int64_t Ceil(int64_t amount, int64_t per) { return (amount + per - 1) / per; }

}  // namespace

bool Pay(AccountChange& change, const Price& price) {
  const Account& account = change.account();
  const auto& purse = *account.character;
  const int64_t short_silver = std::max<int64_t>(0, price.silver - purse.silver.value_or(0));
  const int64_t short_iron = std::max<int64_t>(0, price.iron - purse.iron.value_or(0));
  const int64_t covered = Ceil(short_silver, Statics::GOLD_TO_SILVER) + Ceil(short_iron, Statics::GOLD_TO_IRON);
  if (covered > price.cover || price.diamonds + covered > purse.gold.value_or(0)) return false;
  if (price.honour > purse.honor.value_or(0) || price.energy > purse.vit.value_or(0)) return false;
  std::map<int32_t, int64_t> items;  // An item may be named twice, as a scroll and as its coupon.
  for (const auto& [equip_id, count] : price.items) items[equip_id] += std::max<int64_t>(0, count);
  for (const auto& [equip_id, count] : items) {
    if (count > 0 && (equip_id <= 0 || CountOf(account, equip_id) < count)) return false;
  }
  for (const auto& [equip_id, count] : items) change.TakeItem(equip_id, count);
  // What diamonds covered is taken from the silver and iron that the account holds, and no more.
  if (price.silver > 0) change.AddMoney("silver", short_silver - price.silver);
  if (price.iron > 0) change.AddMoney("iron", short_iron - price.iron);
  if (price.diamonds + covered > 0) change.AddMoney("gold", -(price.diamonds + covered));
  if (price.honour > 0) change.AddMoney("honor", -price.honour);
  if (price.energy > 0) change.AddMoney("vit", -price.energy);
  return true;
}

}  // namespace dravik::sandbox
