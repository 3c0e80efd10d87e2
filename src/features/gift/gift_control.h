#pragma once

#include <map>

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class LeftBottomLogic;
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

  /// {"lastEquipQauilty":n,"build_upgrade_expire":n}
  std::string ToJson() const;
  /// Null unless the text is a JSON object; a missing key leaves its field 0.
  static Ref<LastServerData> FromJson(std::string_view text);
};

/// The gift packs: their counts, the offers of the main screen and the DIY gift.
class GiftModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override;

  /// Turns on the left-bottom bar's offer entries that have an offer; the bar turns them off.
  void ActiveityUpdateInfo();
  /// The same on that bar, which calls it as it shows, since the offers may have come before it.
  void OpenOfferEntries(LeftBottomLogic& bar);
  /// The first gift info reply has arrived.
  bool giftdataget = false;
  bool need_show_giftInfo = false;
  Ref<entity::DiyGiftDetail> cur_gift_info;  ///< The DIY gift to show, or null.
  Ref<LastServerData> serverdata = New<LastServerData>();

  /// The choices, kept while still buyable. Null when there is none.
  Ref<entity::GiftBase> showActivityGift();
  Ref<entity::GiftBase> showDayGift();
  SharedArray<Ref<entity::GiftBase>> ShowMultiGiftList();
  void clearShowGift();
  /// The gift tab's packs, unsorted.
  SharedArray<Ref<entity::GiftBase>> GetShowGift();
  Ref<entity::GiftBase> GetGiftInfo(int giftid) const;
  void SenGetInfo();
  void SenBuyItem(int giftid);
  void SendGetTotalReward(int giftid);
  void SaveConfig();
  MyEvent<> OnGiftUpdate;
  /// Opens the waiting DIY gift of a summon's trigger.
  void checkShowZhaoHuanGiftPanel();

  /// Files the gift table by "main_ui_show_type", once a run.
  void ResolveGiftList();
  /// By "main_ui_show_type"; null until the table is sorted.
  SharedArray<Ref<entity::GiftBase>> DayGiftList;
  SharedArray<Ref<entity::GiftBase>> ActivityGiftList;
  /// By panel style, in the order the styles first occur.
  std::vector<std::pair<std::string, SharedArray<Ref<entity::GiftBase>>>> MultiGiftGroup;

  /// The stored pick of that setting's text, or null (see `AddShowGift`).
  static Ref<entity::GiftBase> GetAddGift(std::string_view stored);
  /// The breakthrough tier of the roster: 30, 40, 50 or 60.
  static int TupoTier();
  /// The equipment tier of the first line-up, never below the one stored: 3, 4 or 5.
  int EquipTier();

 private:
  void RecvInfo(const Ref<PackGift::M2C_GIFT_GET_INFO>& msg);
  void RecvBuyItem(const Ref<PackGift::M2C_GIFT_BUY>& msg);
  void GetConfig(const Ref<PackGift::M2C_GIFT_SAVE_CLIENT_DATA>& msg);
  void RecvTotalReward(const Ref<PackGift::M2C_GIFT_BUY_TOTAL_REWARD>& msg);
  void GetDiyGiftInfo(const Ref<PackDiyGift::M2C_DIY_GIFT_INFO>& msg);
  void DayChange();
  /// Appends the stored or a new pick of that gift type among the valid packs.
  void AddShowGift(SharedArray<Ref<entity::GiftBase>>& shown, const SharedArray<Ref<entity::GiftBase>>& valid,
                   int gift_type);
  void UpdateGiftFlag();

  Ref<entity::GiftBase> m_showActivityGift;
  Ref<entity::GiftBase> m_showDayGift;
  SharedArray<Ref<entity::GiftBase>> m_showMultiGift;
};

/// The offers' windows and their checks.
class GiftControl : public Control {
 public:
  bool CheckEquipSSCharge() const;
  bool CheckEquipSCharge() const;
  bool CheckMultiLevelFirstCharge() const;
  bool CheckFirstCharge() const;
  bool CheckSummonSSCharge() const;
  bool CheckSummonCharge() const { return false; }
  /// In chapter 10100, opens the first-charge window once, when the gift data has come and the offer applies.
  void HandleUpdateFirstShow();
  /// Closes an open one and opens one for `detail`, unless it is null or has ended.
  void showDiyGiftPanel(const Ref<entity::DiyGiftDetail>& detail);

  /// The first-show routine has opened the first-charge window; never cleared.
  bool hasshow = false;
  const Ref<GiftModel> model = NewModel<GiftModel>(this);

 private:
  Routine FirstShow();
};

}  // namespace dravik
