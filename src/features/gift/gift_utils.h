#pragma once

#include "data/entity/store/gift.h"

/// Chooses the gift packs to offer.
namespace dravik::GiftUtils {

// TODO(gift): the choices of the main screen's offers, without the model's keeping.
inline Ref<entity::GiftBase> GetShowActivityGift() { return nullptr; }
inline Ref<entity::GiftBase> GetShowDayGift() { return nullptr; }
inline SharedArray<Ref<entity::GiftBase>> GetShowMultiGift() { return nullptr; }
/// The first advert offer whose packs can be bought.
inline Ref<entity::AdsConfig> GetShowGiftAds() { return nullptr; }
/// The gift exists and can be bought now.
inline bool IsGiftCanBuy(int gift_id) { return false; }

}  // namespace dravik::GiftUtils
