// The town's rewarded adverts: a watched one gives its reward and starts a minute's wait; ten open the chest.

#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "startup/ads/ad_messages.h"

namespace dravik::sandbox {

using namespace PackAd;

namespace {

constexpr int32_t kOneAdvert = 1;
constexpr int32_t kChest = 2;
// Both the number of adverts that opens the chest and the ceiling of the counter.
constexpr int32_t kChestTimes = 10;
constexpr int32_t kWaitSeconds = 60;
constexpr int64_t kAdvertSilver = 1000;
constexpr int32_t kSilverItem = 21011505;
/// The chest's items, as its preview in the advert tip lists them.
constexpr int32_t kChestItems[] = {21011702, 21010119, 21010322, 21010549};

// Kept per player. `cd_time` is the moment the wait ends, in server seconds, not its length, and
// stays 0 until the first advert.
struct TownAds : IPBData {
  RECORD(TownAds);
  FIELD(1, Required<int32_t>, times);
  FIELD(2, Required<int32_t>, cd_time);

  static void Seed(Session& /*session*/, TownAds& ads) {
    ads.times = 0;
    ads.cd_time = 0;
  }
};

void SendInfo(Session& session) {
  const TownAds& ads = SubjectOf<TownAds>(session);
  session.Send(Make<M2C_AD_GET_INFO>([&](auto& r) {
    r.is_has_ad = 1;
    r.cd_time = ads.cd_time;
    r.times = ads.times;
  }));
}

}  // namespace

HANDLE(C2M_AD_GET_INFO) { SendInfo(session); }

HANDLE(C2M_AD_GET_REWARD) {
  TownAds& ads = SubjectOf<TownAds>(session);
  // An advert's reward passes at any count, the chest's once the count is ten. Other types are
  // refused, so the branch below has just two kinds to tell apart.
  if (request->reward_type != kOneAdvert && (request->reward_type != kChest || ads.times < kChestTimes)) {
    return Refuse(session, Format("the advert reward {0} after {1} adverts", request->reward_type, ads.times));
  }
  const auto reply = Make<M2C_AD_GET_REWARD>([&](auto& r) { r.reward_type = request->reward_type; });
  AccountChange change(session, AccountOf(session));
  Array<Ref<reward_equip>> equips;
  if (request->reward_type == kOneAdvert) {
    change.AddMoney("silver", kAdvertSilver);
    // The silver is credited as money above; this row shows it to the client as an item, with the
    // amount as its count.
    equips.push_back(Make<reward_equip>([](auto& e) {
      e.equip_id = kSilverItem;
      e.equip_num = static_cast<int32_t>(kAdvertSilver);
    }));
    // The count rests at ten until the chest is opened: one more advert gives min(10 + 1, 10) =
    // 10.
    ads.times = std::min(ads.times + 1, kChestTimes);
    ads.cd_time = ServerTimeSec() + kWaitSeconds;
  } else {
    for (const int32_t equip_id : kChestItems) {
      change.AddItem(equip_id, 1);
      equips.push_back(Make<reward_equip>([&](auto& e) {
        e.equip_id = equip_id;
        e.equip_num = 1;
      }));
    }
    // Opening the chest uses up the count and leaves a running wait as it is.
    ads.times = 0;
  }
  reply->equips = equips;
  change.Send();
  session.Send(reply);
  SendInfo(session);
}

}  // namespace dravik::sandbox
