/*
 * Chooses offers from what can be bought at the moment and keeps nothing itself. The model's
 * getters call in here when their kept pick is missing or used up. The main-screen choices first
 * have the model split the pack table, then search the resulting lists in table order.
 */
#include "features/gift/gift_utils.h"

#include "core/app/app.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/gift.h"
#include "features/gift/gift_control.h"

namespace dravik::GiftUtils {

// With A, B and C buyable and index 2, the count reaches 3 at C and B is returned. With only A and
// B, the loop ends and A is returned. Null means that nothing can be bought.
Ref<entity::GiftBase> PickBuyable(const SharedArray<Ref<entity::GiftBase>>& list, int index) {
  Ref<entity::GiftBase> first;
  Ref<entity::GiftBase> at_index;
  int count = 0;
  for (const Ref<entity::GiftBase>& gift : list) {
    if (!gift->is_CanBuy()) continue;
    ++count;
    if (count == 1) first = gift;
    if (count == index) at_index = gift;
    // One more than the index is enough to know that the index is taken.
    if (count > index) return at_index;
  }
  return first;
}

Ref<entity::GiftBase> GetShowActivityGift() {
  const Ref<GiftModel>& model = PluginMM::gift->model;
  model->ResolveGiftList();
  return PickBuyable(model->ActivityGiftList, App::config->activityGiftIndex);
}

Ref<entity::GiftBase> GetShowDayGift() {
  const Ref<GiftModel>& model = PluginMM::gift->model;
  model->ResolveGiftList();
  return PickBuyable(model->DayGiftList, App::config->DayGiftIndex);
}

SharedArray<Ref<entity::GiftBase>> GetShowMultiGift() {
  const Ref<GiftModel>& model = PluginMM::gift->model;
  model->ResolveGiftList();
  for (const auto& [style, group] : model->MultiGiftGroup) {
    if (group->Any([](const Ref<entity::GiftBase>& gift) { return gift->is_CanBuy(); })) return group;
  }
  return nullptr;
}

Ref<entity::AdsConfig> GetShowGiftAds() {
  return DB::AdsConfigList.Find([](const Ref<entity::AdsConfig>& row) {
    const Ref<entity::GiftBase> before = row->adsBeforeGiftbase();
    const Ref<entity::GiftBase> after = row->adsAfterGiftbase();
    // A row without packs is not an offer. With one pack, that one decides; with two, both must be
    // buyable.
    if (!before && !after) return false;
    return (!before || before->is_CanBuy()) && (!after || after->is_CanBuy());
  });
}

bool IsGiftCanBuy(int gift_id) {
  const Ref<entity::GiftBase> gift = DB::GiftBaseMap.Find(gift_id);
  return gift && gift->is_CanBuy();
}

}  // namespace dravik::GiftUtils
