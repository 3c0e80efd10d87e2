// The timed offers open to the player: the four summon and rookie packs and each pack of the period gifts for three
// days, the charge achievements, and the fifth rookie gift for a week. The days count from the first time the
// sandbox saw the player, so that every login shows the same close times.

#include "data/defs/activity_defs.h"
#include "data/entity/store/gift.h"
#include "features/activity/activity_open_messages.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackActivityOpen;
using namespace ActivityOpenDef;

namespace {

constexpr int32_t kGiftDays = 3;
constexpr int32_t kRookieDays = 7;
/// The summon offers and the multi-level rookie pack.
constexpr int32_t kTimedGifts[] = {50, 60, 68, 130};
/// Packs of this type wait for the list to open them.
constexpr int32_t kListedGiftType = 5;

Ref<activityOpenInfo> Entry(int32_t sort_id, int32_t subclass_id, Optional<int32_t> close_time) {
  return Make<activityOpenInfo>([&](auto& r) {
    r.sort_id = sort_id;
    r.subclass_id = subclass_id;
    r.open_status = OPEN_STATUS_OPEN;
    r.close_time = close_time;
  });
}

}  // namespace

HANDLE(C2M_GET_ACTIVITY_OPEN_LIST) {
  const int32_t created = StoreOf(session).created_at;
  const int32_t gifts_close = created + kGiftDays * kDay;
  Array<Ref<activityOpenInfo>> list;
  for (const int32_t gift : kTimedGifts) list.push_back(Entry(ACTIVITY_OPEN_SORT_GIFT, gift, gifts_close));
  for (const auto& gift : SampleRows<entity::GiftBase>("GiftBase")) {
    if (gift->gift_type == kListedGiftType) list.push_back(Entry(ACTIVITY_OPEN_SORT_GIFT, gift->id, gifts_close));
  }
  list.push_back(Entry(ACTIVITY_OPEN_SORT_VOUCHER_ACHIEVE, 0, std::nullopt));
  list.push_back(Entry(ACTIVITY_OPEN_SORT_ROOKIE_GIFT5, 0, created + kRookieDays * kDay));
  session.Send(Make<M2C_GET_ACTIVITY_OPEN_LIST>([&](auto& r) { r.info_list = list; }));
}

}  // namespace dravik::sandbox
