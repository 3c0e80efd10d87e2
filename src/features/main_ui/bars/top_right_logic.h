#pragma once

#include "features/main_ui/bars/menu_bar_base.h"

namespace dravik {

class ShowHideAnimList;
struct MainSummonPoolInfo;

NAMED_ENUM(TopRightMenuType, Summon = 0, Sign = 1, Activity = 2, FirstCharge = 3, RiskWay = 4, Custom_gift = 5,
           ChargeHero = 6, Summon3x = 7, SummonSS = 8, EquipSS = 9, EquipS = 10, Exchange_Shop = 11, Question = 12,
           MultiLevel = 13, Addition_award = 14, Count = 15, None = 16);

/// The main screen's top-right bar: summons, sign-in, activities and the offers, with their countdowns. The campaign
/// map carries a second one, on which only a few icons open.
class TopRightLogic : public mainui::MenuBar_Base<TopRightMenuType> {
 public:
  TopRightLogic();

  /// Kept by class name, so the dot shows on every such bar.
  static void AddRedFlags(TopRightMenuType type, bool add);
  /// The summons that the pool allows, and the gauge's fill towards the next; a cost of 0 fills nothing.
  static int32_t AvailableSummons(const MainSummonPoolInfo& info);
  static float GaugeFill(int32_t equip_num, int32_t each_equip_num);
  /// An offer icon's rule: its pack is left to buy and its activity open; the hero pack needs a hero that the player
  /// does not own yet.
  static bool IsGiftOfferOpen(TopRightMenuType type, int32_t gift_id);

  /// Every icon's rule; also the listener of the bar's events.
  void HandleEventPoolListUpdate();
  void HandleRiskWay();
  void TestHideItem() { SetLogicOpen(TopRightMenuType::RiskWay, false); }

  int32_t summon_equip_num = 0;
  int32_t summon_each_num = 0;
  int32_t summon_equip_num_old = 0;
  int32_t summon_each_num_old = 0;
  bool riskreddot = false;

 private:
  /// The timers' texts, written again each turn into the same strings.
  std::string _time_text;
  std::string _sign_text;
  std::string _timer_text;
  /// The path of the timer that `CountDown` shows, kept so that a check of the rules allocates nothing.
  std::string _timer_path;

 protected:
  void InitInfos() override;
  void OnClick(TopRightMenuType type) override;
  void OnUpdateUI() override;
  /// The sign-in's bubble beside its icon: the next day's caption and the time until it can be claimed.
  void UpdateSignBubble();
  void OnShow() override;
  void OnRefresh() override;
  /// The icons keep their effects.
  void OnHide() override {}
  void OnUpdate() override;

 private:
  void HandleFirstCharge();
  void HandleMultiLevel();
  void HandleGiftOffer(TopRightMenuType type, int32_t gift_id, std::string_view icon, std::string_view task);
  void HandleSummon3x();
  void HandleAdditionAward();
  void SetMapShowIcons();
  void OnPoolListUpdate(bool is_show);
  void CountDown(std::string_view icon, int32_t end_time, std::string_view task);
  bool IsOnMap() const;
  /// The bar's own object is active.
  bool IsActive() const;
  Routine _LateShowSummon();
  Routine _CommonUpdateEndTime(std::string icon, int32_t end_time);
  /// The custom gift's clock while its icon shows, which closes the icon once the offer has ended or gone.
  Routine _CountDiyGift();
  Routine _UpdateRiskTime(int32_t end);
  Routine _UpdateFreeTime(int32_t expire);
  Routine _UpdateSummonRate(int32_t initcnt, float initrate, int32_t endcnt, float endrate);

  Weak<ShowHideAnimList> m_showlist;
};

}  // namespace dravik
