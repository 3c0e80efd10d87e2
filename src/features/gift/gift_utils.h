#pragma once

#include "data/entity/store/gift.h"

/// Chooses the gift packs to offer.
namespace dravik::GiftUtils {

inline constexpr int GIFT_SORT_ID_FOR_NORMAL = 0;
inline constexpr int GIFT_SORT_ID_FOR_TUPO = 1;
inline constexpr int GIFT_SORT_ID_FOR_EQUIP = 2;
inline constexpr int GIFT_SORT_ID_FOR_CREATEUSER = 3;
inline constexpr int GIFT_SORT_ID_FOR_OTHER = 4;
inline constexpr int GIFT_SORT_ID_FOR_ACTIVITY = 5;
inline constexpr int GIFT_SORT_ID_FOR_PEROID_ACTIVITY = 6;
inline constexpr int GIFT_SORT_ID_FOR_ROOKIE = 7;

/// The offers of the main screen, without the model's keeping; null when none can be bought.
Ref<entity::GiftBase> GetShowActivityGift();
Ref<entity::GiftBase> GetShowDayGift();
/// The first group with a pack that can be bought, all of its members.
SharedArray<Ref<entity::GiftBase>> GetShowMultiGift();
/// The first advert offer whose packs can be bought.
Ref<entity::AdsConfig> GetShowGiftAds();
/// The gift exists and can be bought now.
bool IsGiftCanBuy(int gift_id);
/// The `index`-th buyable pack of the list, counted from 1, when there are more than `index`; else the first.
Ref<entity::GiftBase> PickBuyable(const SharedArray<Ref<entity::GiftBase>>& list, int index);

}  // namespace dravik::GiftUtils
