#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class EventModel;
class List;
class MoneyBarLogic;
class RollComp;
class ScrollRect;
class Text;
struct EventDetail;
struct EventStarInfo;
struct ItemBoxInfo;
namespace entity {
struct EventBase;
struct EventTollgate;
struct TollgateBase;
}  // namespace entity

/// The event stages' slot machine: a reel for each of the offer's three slots, the roll that makes a new offer (free
/// once the offer has run out, for a roll coin before), and a card for each slot that leads to its event.
class EventPanel : public MyPanel2 {
 public:
  EventPanel();

  /// The reels, slot 1 first.
  const Array<Weak<RollComp>>& Reels() const { return m_rollitemlist; }
  bool IsRolling() const { return roll_ani_start; }

 private:
  void OnShow() override;
  void OnRefresh() override { updateview(); }
  void OnUpdate() override;
  void OnClick(const std::string& id) override;
  void ClickRoll();
  void GoToFight();
  /// The challenges left of the tapped event.
  void ShowChallenges();
  /// The tapped event's description.
  void ShowEventDesc();
  void InitRollView();
  void udpateEventItem(Weak<SceneObject> item, Ref<entity::EventBase> row);
  void updateview();
  void updateLottery();
  void udpateBtnGo();
  void updateReward();
  void NextTalkTip();
  void updateResPanel();
  /// The time left of the offer, and that it ran out once it has.
  Routine CountOfferTime();
  void ChangeResp();
  Routine RollEffect();
  Routine _sendCoin();
  /// The event of slot `n` (from 1), or null.
  Ref<EventDetail> SlotOf(int n) const;
  void GoToSlot(int n);

  bool showTipNomral = true;
  Ref<MoneyBarLogic> m_moneybar;
  Ref<EventModel> m_model;
  Array<Array<Ref<entity::EventBase>>> m_alllist;
  Array<Weak<RollComp>> m_rollitemlist;
  bool canRollFlag = false;
  bool m_timeout = false;
  bool roll_ani_start = false;
  int m_tipindex = 0;
  Node<SceneObject> m_resPanel{this, "result_tips"};  ///< The offer's cards, once the reels have stopped.
  Node<SceneObject> _lottery{this, "lottery"};
  Node<SceneObject> _roll{this, "btn_go"};
  Node<SceneObject> _talk{this, "reward_info"};
  Node<SceneObject> _talk_rewards{this, "scroll_rect_reward"};
  Node<SceneObject> _offer_time{this, "time_row/times"};
  Node<SceneObject> _clock{this, "time_row/icon_clock"};
};

/// One offered event: its rule, challenges and time left, and its chain of stages, each fought through the line-up
/// editor or, for an award stage, claimed. `EventControl::GoToFight` opens it.
class EventEnterPanel : public MyPanel2 {
 public:
  explicit EventEnterPanel(int eventid);

  const int eventid;

  /// A reward's box; a breakthrough item's also fills its bar with the count held of the count that a breakthrough
  /// takes. The star window's rewards are drawn alike.
  static void UpdateItemBox(const Weak<SceneObject>& item, const Ref<ItemBoxInfo>& info);

 private:
  /// The event's rule, challenges and time left, and its chain of stages, the next one in view.
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  void updateitem(Weak<SceneObject> item, Ref<entity::EventTollgate> stage);
  void DrawRule(const entity::EventBase& row);
  int getCanAddNum() const;
  void AddFightNum();
  void GotoFight(const Ref<entity::EventTollgate>& stage, const entity::TollgateBase& base);
  Ref<entity::EventTollgate> SenderStage() const;
  void Fight();
  void FetchReward();
  /// The power that the tapped stage asks beyond the line-up's.
  void ShowPowerShort();

  Ref<EventDetail> eventinfo;
  int m_curorder = 0;
  int m_zhenrongPower = 0;
  Weak<SceneObject> m_movetoitem;
  int m_maxusenum = 0;
  Node<SceneObject> _content{this, "info"};
  Node<List> _stages{this, "item_list"};
  Node<ScrollRect> _scroll{this, "scroll"};
  Node<SceneObject> _offer_time{this, "times/Text"};
  Node<SceneObject> _event{this, "event_item"};
};

/// The events of one star group with the chance of each star, and with `ShowChange` the star that it rises to.
class EventStarTipPanel : public MyPanel2 {
 public:
  EventStarTipPanel(Ref<entity::EventBase> baseinfo, bool showchange);

  const Ref<entity::EventBase> baseinfo;
  const bool ShowChange;

 private:
  void OnRefresh() override;
  void updateItemg(Weak<SceneObject> item, Ref<entity::EventBase> row);

  Ref<EventStarInfo> starinfo;
  Node<List> _rows{this, "content"};
};

/// Tells the star that an event's group can now reach. The control opens it on a star change, back home.
class EventUpgradePanelNew : public MyPanel2 {
 public:
  EventUpgradePanelNew(Ref<EventStarInfo> last_starinfo, Ref<entity::EventBase> baseinfo);

  const Ref<EventStarInfo> last_starinfo;  ///< Kept; the window draws the group as it stands now.
  const Ref<entity::EventBase> baseinfo;

 private:
  void OnRefresh() override;

  Node<SceneObject> _event{this, "event_item"};
};

/// The same change in full: the reward of the event at the new star and the chance before and after, leading to
/// the group's chances.
class EventUpgradePanel : public MyPanel2 {
 public:
  EventUpgradePanel(Ref<EventStarInfo> last_starinfo, Ref<entity::EventBase> baseinfo);

  const Ref<EventStarInfo> last_starinfo;
  const Ref<entity::EventBase> baseinfo;

 private:
  void OnRefresh() override;
  /// Leads on to the group's chances.
  void ShowStars();

  Node<List> _rewards{this, "reward_list/content"};
  Node<SceneObject> _stars{this, "star_group"};
  Ref<EventStarInfo> m_nowstarInfo;
};

/// Asks before an early roll spends a roll coin; OK runs the caller's action.
class EventUseCoinPanel : public MyPanel2 {
 public:
  explicit EventUseCoinPanel(Action<> okFun);
  static Ref<EventUseCoinPanel> showpanel(Action<> okFun);

 private:
  void OnRefresh() override;
  void Confirm();

  Action<> OnOkCallback;
  Node<SceneObject> _left_time{this, "info/Text"};
};

}  // namespace dravik
