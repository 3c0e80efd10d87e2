#pragma once

// The offer windows: first charge, new-player gift, summon, hero and equipment offers, the charge achievements, the
// gift offer and the advert gift, the multi-gift group, and the activity gift list and calendar. Each opening makes a
// new window.

#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroInfo;
class List;
class Text;
namespace entity {
struct AdsConfig;
struct GiftBase;
}  // namespace entity
namespace PackGetHero {
struct GetOneHero;
}

/// The reward of the first purchase, headed by a featured hero; its one button follows the first-purchase status.
class FirstChargePanel2 : public MyPanel2 {
 public:
  FirstChargePanel2();

 private:
  void OnRefresh() override;
  void ShowLeaderSkill();
  void ShowMainSkill();
  void TakeReward();
  void HandleFirstCharge();

  Ref<HeroInfo> _hero;
  Node<SceneObject> _hero_info{this, "hero_info"};
  Node<SceneObject> _tips{this, "tips"};
  Node<SceneObject> _reward{this, "btn_reward"};
};

/// Five packs of the new-player gift side by side, "level5" to "level1".
class MultiLevelFirstChargePanel : public MyPanel2 {
 public:
  MultiLevelFirstChargePanel();
  void UpdateLevel(const Weak<SceneObject>& item, int gift_id);

 private:
  void OnRefresh() override;
  void Buy();

  Node<SceneObject> _times{this, "times"};
  Node<SceneObject> _gift_info{this, "gift_info"};
};

/// The summon offer, gift 60, around its featured hero.
class SummonSSPanel : public MyPanel2 {
 public:
  SummonSSPanel();

 private:
  void OnRefresh() override;
  void ShowSkill(const Ref<HeroInfo>& hero);
  void Buy();
  void HandleSummonSS();

  Node<SceneObject> _hero_info{this, "hero_info"};
  Node<SceneObject> _tips{this, "tips"};
  Node<SceneObject> _recharge{this, "btn_recharge"};
  Node<SceneObject> _reward{this, "btn_reward"};
};

/// A group of packs as levels, its tree chosen by the first pack.
class MultiGiftPanel : public MyPanel2 {
 public:
  /// The tree is the first pack's.
  explicit MultiGiftPanel(SharedArray<Ref<entity::GiftBase>> giftlist);
  /// Null for no list.
  static Ref<MyPanel2> ShowPanel(const SharedArray<Ref<entity::GiftBase>>& giftlist);

  const SharedArray<Ref<entity::GiftBase>> showgiftlist;
  /// The countdown's end, in server seconds; past it, the text is empty, with "times" hidden.
  const int expire;

 private:
  void OnRefresh() override { updateview(); }
  void Buy();
  void updateview();
  /// The time left to `expire`; at or past it, empty, with the text's parent hidden.
  std::string UpdateTimeout(Weak<Text> text, Value data);

  Node<SceneObject> _levels{this, "gift_info"};
};

/// The charge achievements: tasks worth points towards an award hero.
class ChargeAchievePanel : public MyPanel2 {
 public:
  ChargeAchievePanel();

  bool isplay = false;  ///< The reward animation runs.

 private:
  void OnRefresh() override;
  void ShowAwardHero();
  void GoToTask();
  void ClaimTask();
  void ClaimHero();
  void Exit();
  void UpdateHero();
  void UpdateData();
  void UpdateProgress();
  void HandleUpdateAchieve();
  void UpdateReward(int id);
  void HandleGetHero(const Ref<PackGetHero::GetOneHero>& hero);
  Routine _UpdateReward();
  Routine _UpdateChargeAchieveTime(Weak<SceneObject> label, int end);

  Node<SceneObject> _bar{this, "hero_info/progress_bar"};
  Node<List> _tasks{this, "hero_info/scroll_rect_info/content"};
  Node<SceneObject> _times{this, "hero_info/times"};
};

/// The hero offer, gift 50: one hero of the offer's list, chosen by the player.
class ChargeHeroSPanel : public MyPanel2 {
 public:
  ChargeHeroSPanel();

 private:
  void OnRefresh() override;
  void ShowSkill();
  void ShowHero();
  void Buy();
  void OnChange(const std::string& id) override;
  void UpdateHero(bool from_change);
  void HandlePanelUpdate();
  bool SelectedOwned() const;
  Ref<HeroInfo> SelectedHero() const;

  Ref<entity::GiftBase> gift_info;
  /// The hero chosen of the offer's list, the first until the player chooses.
  int sel_heroid = 0;
  Node<SceneObject> _hero_info{this, "hero_info"};
  Node<List> _heroes{this, "hero_list/scroll_rect_info/content"};
  Node<SceneObject> _tips{this, "tips"};
  Node<SceneObject> _recharge{this, "btn_recharge"};
  Node<SceneObject> _reward{this, "btn_reward"};
};

/// The equipment offers: four pieces and the pack's items, the S pack (130) or the SS pack (68). The game keeps one
/// window of each (`ShowOne`), which also tells the main city that the offer was opened in this run.
class EquipChargePanel : public MyPanel2 {
 public:
  struct Kind {
    int gift_id;
    std::string_view background;
    std::string_view setting;
    std::string_view missing_error;
    std::string_view invalid_error;
  };

  explicit EquipChargePanel(const Kind& kind);

 private:
  void OnShow() override;
  void OnRefresh() override;
  void Buy();
  void HandleGiftUpdate();

  const Kind& _kind;
  Node<List> _items{this, "item_info/scroll_rect_item/item_group"};
  Node<SceneObject> _recharge{this, "btn_recharge"};
  Node<SceneObject> _reward{this, "btn_reward"};
};

class EquipSChargePanel : public EquipChargePanel {
 public:
  EquipSChargePanel();
};

class EquipSSChargePanel : public EquipChargePanel {
 public:
  EquipSSChargePanel();
};

/// One gift pack, styled by its row.
class CommonGiftChargePanel : public MyPanel2 {
 public:
  /// One pack by id, with its end in server seconds, from the tree of that name.
  CommonGiftChargePanel(int32_t gift_id, int32_t expire, std::string panelname);
  /// The pack of the row, until its next refresh, in its row's style.
  static Ref<MyPanel2> ShowPanel(const Ref<entity::GiftBase>& gift);

  int32_t gift_id = 0;
  int32_t expire = 0;
  std::string m_panelname;

 private:
  void OnRefresh() override;
  void Buy();

  Node<SceneObject> _icon{this, "icon"};
  Node<List> _items{this, "item_info/scroll_rect_item/item_group"};
  Node<SceneObject> _buy{this, "btn_get"};
  Node<SceneObject> _times{this, "times"};
};

/// A pack, and after a watched advert a second one at a discount.
class AdsGiftChargePanel : public MyPanel2 {
 public:
  explicit AdsGiftChargePanel(Ref<entity::AdsConfig> adsinfo);

  Ref<entity::AdsConfig> adsinfo;
  bool ads_watch_flag = false;

 private:
  void OnRefresh() override;
  void Buy();
  void PlayAdvert();
  bool OnPressBack() override;
  void adsWatchEvent(int type);
  /// Asks first when the advert's discount would be lost.
  void exitFun();
  Ref<entity::GiftBase> ShownGift();

  Node<SceneObject> _icon{this, "icon"};
  Node<List> _items{this, "item_info/scroll_rect_item/item_group"};
  Node<SceneObject> _buy{this, "btn_buy"};
  Node<SceneObject> _ads{this, "btn_ads"};
};

}  // namespace dravik
