#pragma once

#include "features/shop/charge/charge_messages.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

namespace entity {
struct TalkTip;
}

/// The month-card page of the shop window: the plus card with its daily amounts, the countdown to the next daily
/// reward and its buy, renew or take button. Its click handler and card fills serve the plus-card window too.
class MonthCardLogic : public UILogic {
 public:
  using Card = Ref<PackMonthCard::month_card_info>;

  MonthCardLogic();

  /// The card's "btn_get", on the page and in the plus-card window: buys it, takes its one reward, or asks before
  /// taking several.
  static void TakeOrBuy(const Card& card);
  /// "icon_months": the plus card's levels.
  static void ShowLevels();
  /// Fill a card item; nothing without a card.
  static void updateMonthPlusItem(const Weak<SceneObject>& item, const Card& card);
  static void updateItem(const Weak<SceneObject>& item, const Card& card);
  /// With a card, `owner`'s task "daily" counts `label` down to each midnight of the server's day (`at_midnight` runs
  /// as a day ends); without one, the label is empty and its "icon_clock" hidden.
  static void RunDailyClock(UILogic& owner, const Weak<SceneObject>& label, const Card& card,
                            Action<> at_midnight = {});

  /// A renewed request after the countdown ran out was sent in this showing.
  bool m_timeout = false;
  Weak<SceneObject> m_yuekaGo;
  Weak<SceneObject> m_yuekaPlusGo;
  Weak<SceneObject> m_goldbagGo;
  Array<Ref<entity::TalkTip>> m_talklist;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnRefresh() override;
  void TapGet();
  /// Once the day's countdown runs out, the card info is asked again, once a showing.
  void AskAgainOnce();
};

}  // namespace dravik
