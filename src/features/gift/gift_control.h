#pragma once

#include <map>

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace entity {
struct DiyGiftDetail;
struct GiftBase;
}  // namespace entity
namespace PackDiyGift {
struct M2C_DIY_GIFT_INFO;
}
namespace PackGift {
struct M2C_GIFT_BUY;
struct M2C_GIFT_BUY_TOTAL_REWARD;
struct M2C_GIFT_GET_INFO;
struct M2C_GIFT_SAVE_CLIENT_DATA;
}  // namespace PackGift

/// What the client keeps on the server, saved as JSON.
struct LastServerData : Object {
  int lastEquipQauilty = 0;  ///< The highest equipment tier that the equipment pick has reached.
  int build_upgrade_expire = 0;
};

/// The gift packs: their counts, the offers of the main screen and the DIY gift.
class GiftModel : public Model {
 public:
  // TODO(gift): the left-bottom bar's offer entries.
  void ActiveityUpdateInfo() {}
  /// Arrived, empty, until the gift data is read.
  bool giftdataget = true;
  bool need_show_giftInfo = false;
  Ref<entity::DiyGiftDetail> cur_gift_info;  ///< The DIY gift to show, or null.
  Ref<LastServerData> serverdata = New<LastServerData>();

  // TODO(gift): the choices, kept while still buyable. Null when there is none.
  Ref<entity::GiftBase> showActivityGift;
  Ref<entity::GiftBase> showDayGift;
  SharedArray<Ref<entity::GiftBase>> ShowMultiGiftList;
  void clearShowGift();
  /// The gift tab's packs, unsorted.
  SharedArray<Ref<entity::GiftBase>> GetShowGift();
  Ref<entity::GiftBase> GetGiftInfo(int giftid) const;
  void SenGetInfo();
  void SenBuyItem(int giftid);
  void SendGetTotalReward(int giftid);
  void SaveConfig();
  MyEvent<> OnGiftUpdate;
  /// Shows a summon gift offer that is due.
  // TODO(gift): the waiting DIY gift of trigger sorts 2 and 3.
  void checkShowZhaoHuanGiftPanel() {}

  /// By "main_ui_show_type"; null until the table is sorted.
  SharedArray<Ref<entity::GiftBase>> DayGiftList;
  SharedArray<Ref<entity::GiftBase>> ActivityGiftList;
  /// By panel style, in the order the styles first occur.
  std::vector<std::pair<std::string, SharedArray<Ref<entity::GiftBase>>>> MultiGiftGroup;

 private:
  void RecvInfo(const Ref<PackGift::M2C_GIFT_GET_INFO>& msg);
  void RecvBuyItem(const Ref<PackGift::M2C_GIFT_BUY>& msg);
  void GetConfig(const Ref<PackGift::M2C_GIFT_SAVE_CLIENT_DATA>& msg);
  void RecvTotalReward(const Ref<PackGift::M2C_GIFT_BUY_TOTAL_REWARD>& msg);
  void GetDiyGiftInfo(const Ref<PackDiyGift::M2C_DIY_GIFT_INFO>& msg);
  void DayChange();

  Ref<entity::GiftBase> m_showActivityGift;
  Ref<entity::GiftBase> m_showDayGift;
  SharedArray<Ref<entity::GiftBase>> m_showMultiGift;
};

/// The offers' windows and their checks.
// TODO(gift): the checks and the first-show routine.
class GiftControl : public Control {
 public:
  bool CheckEquipSSCharge() const { return false; }
  bool CheckEquipSCharge() const { return false; }
  bool CheckMultiLevelFirstCharge() const { return false; }
  bool CheckFirstCharge() const { return false; }
  bool CheckSummonSSCharge() const { return false; }
  bool CheckSummonCharge() const { return false; }
  /// The first home visit's offer.
  void HandleUpdateFirstShow() {}
  /// Closes an open one and opens one for `detail`, unless it is null or has ended.
  void showDiyGiftPanel(const Ref<entity::DiyGiftDetail>& detail) {}

  const Ref<GiftModel> model = NewModel<GiftModel>(this);
};

}  // namespace dravik
