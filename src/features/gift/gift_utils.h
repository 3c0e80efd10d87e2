#pragma once

#include "data/entity/store/gift.h"

/// Chooses the gift packs to offer.
namespace dravik::GiftUtils {

// TODO(gift): the gift exists and can be bought now.
inline bool IsGiftCanBuy(int gift_id) { return false; }
// TODO(gift): the first advert offer whose packs can be bought.
inline Ref<entity::AdsConfig> GetShowGiftAds() { return nullptr; }

}  // namespace dravik::GiftUtils
