#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

struct ActivityGiftInfo;
class List;
class Toggle;
namespace entity {
struct GiftBase;
}

/// A period activity's timed gift offers, bought through the gift-pack payment. The windows draw the offers that the
/// period activity gives at their showing.
class ActiveGiftPanelBase : public MyPanel2 {
 public:
  ActiveGiftPanelBase(std::string tree, int active_id);

  /// The first offer that runs now, strictly inside its times; null for none.
  static Ref<ActivityGiftInfo> CurrentOffer(const SharedArray<Ref<ActivityGiftInfo>>& offers, int now);

  int active_id = 0;

 protected:
  SharedArray<Ref<ActivityGiftInfo>> ReadOffers() const;
  /// The rewards, limit, bonus and buy button of one pack; `calendar` hides an empty bonus box.
  void DrawGift(const Ref<entity::GiftBase>& gift, bool calendar);
  void StartTime(int end_time);

 private:
  Node<List> _rewards{this, "reward_info/scroll_rect_item/item_group"};
  Node<SceneObject> _buy{this, "btn_get"};
  Node<SceneObject> _times{this, "times"};
};

/// The offers as a month calendar, "period_act_gift{0}_c".
class ActiveGiftCalenderPanel : public ActiveGiftPanelBase {
 public:
  explicit ActiveGiftCalenderPanel(int active_id);

  /// Whole weeks from Sunday to Saturday around the month of `today`: the days before the 1st back to the Sunday
  /// before it (a whole week when the 1st is a Sunday), the month, and the days after it up to the next Saturday.
  static Array<DateTime> CalendarDays(DateTime today);
  /// The drawing of the showing, for these offers.
  void Draw(const SharedArray<Ref<ActivityGiftInfo>>& offers);

 private:
  void OnRefresh() override { Draw(ReadOffers()); }
  void OnClick(const std::string& id) override;
  void Buy();
  void HandleGiftUpdate();

  SharedArray<Ref<ActivityGiftInfo>> _offers;
  Node<List> _calendar{this, "calendar_info"};
};

/// The offers as a row of tabs, "period_act_gift{0}".
class ActiveGiftListPanel : public ActiveGiftPanelBase {
 public:
  explicit ActiveGiftListPanel(int active_id);

  /// The drawing of the showing, for these offers of the run of the activity that started at `entry_start`.
  void Draw(const SharedArray<Ref<ActivityGiftInfo>>& offers, int entry_start);

 private:
  void OnRefresh() override;
  void Buy();
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;
  Weak<Toggle> TappedTab() const;
  void DrawOffer(const Ref<ActivityGiftInfo>& offer);
  void HandleGiftUpdate();
  Ref<ActivityGiftInfo> SelectedOffer() const;

  Node<List> _tabs{this, "tap_list"};
};

}  // namespace dravik
