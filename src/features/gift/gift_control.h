#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace entity {
struct DiyGiftDetail;
struct GiftBase;
}  // namespace entity

// TODO(gift): the gift packs offered.
class GiftModel : public Model {
 public:
  void ActiveityUpdateInfo() {}
  /// Arrived, empty, until the gift data is read.
  bool giftdataget = true;
  bool need_show_giftInfo = false;
  Ref<entity::DiyGiftDetail> cur_gift_info;  ///< The DIY gift to show, or null.
  // Null when there is none.
  Ref<entity::GiftBase> showActivityGift;
  Ref<entity::GiftBase> showDayGift;
  SharedArray<Ref<entity::GiftBase>> ShowMultiGiftList;
  MyEvent<> OnGiftUpdate;
  /// Shows a summon gift offer that is due.
  void checkShowZhaoHuanGiftPanel() {}
};

// TODO(gift): the offers' windows.
class GiftControl : public Control {
 public:
  bool CheckEquipSSCharge() const { return false; }
  bool CheckEquipSCharge() const { return false; }
  bool CheckMultiLevelFirstCharge() const { return false; }
  bool CheckFirstCharge() const { return false; }
  bool CheckSummonSSCharge() const { return false; }
  /// The first home visit's offer.
  void HandleUpdateFirstShow() {}
  void showDiyGiftPanel(const Ref<entity::DiyGiftDetail>& detail) {}

  const Ref<GiftModel> model = NewModel<GiftModel>(this);
};

}  // namespace dravik
