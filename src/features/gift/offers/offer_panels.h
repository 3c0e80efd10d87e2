#pragma once

// The offer windows: first charge, new-player gift, summon, hero and equipment offers, the charge achievements, the
// gift offer and the advert gift, the multi-gift group, and the activity gift list and calendar. Each opening makes a
// new window.

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroInfo;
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
};

/// Five packs of the new-player gift side by side, "level5" to "level1".
class MultiLevelFirstChargePanel : public MyPanel2 {
 public:
  MultiLevelFirstChargePanel();
  void UpdateLevel(const Weak<SceneObject>& item, int gift_id);

 private:
  void OnRefresh() override;
  void Buy();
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
  void UpdateHero();
  void UpdateData();
  void UpdateProgress();
  void HandleUpdateAchieve();
  void UpdateReward(int id);
  void HandleGetHero(const Ref<PackGetHero::GetOneHero>& hero);
  Routine _UpdateReward();
  Routine _UpdateChargeAchieveTime(Weak<SceneObject> label, int end);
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
};

}  // namespace dravik
