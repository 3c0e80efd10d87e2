#pragma once

#include <optional>

#include "core/module/module.h"
#include "features/summon/hero_summon_model.h"
#include "features/summon/summon_messages.h"

namespace dravik::PackGetHero {
struct GetOneHero;
}  // namespace dravik::PackGetHero

namespace dravik {

class HeroSummmonFanpaiPanel;
class HeroSummonBgPanel;
class HeroSummonPanel;

/// The main pool's free draw and tickets, for the other screens.
struct MainSummonPoolInfo {
  int32_t free_time = 0;           ///< 1 while a free draw can be made.
  int32_t equip_num = 0;           ///< Tickets held.
  int32_t each_equip_num = 0;      ///< Tickets that one draw takes.
  int32_t free_summon_expire = 0;  ///< Without a free draw: server seconds of the next one, 0 for none.
};

/// The hero summon windows, the free draws kept fresh, the results marked and handed to the card flip, and what the
/// other screens ask of summoning.
class HeroSummonControl : public Control {
 public:
  using HeroPool = PackGetHero::HeroPool;
  using GetOneHero = PackGetHero::GetOneHero;

  void OnAppInit() override;

  /// The free draws first, then the pools.
  void RequestSummonPoolList();
  /// Asks for the hero and the equipment pools and shows the hall.
  void ShowSummonListPanel();
  void CloseListPanel();
  void ShowSummonPanel(int32_t pool_id);
  void ShowSummonRatioPanel(int32_t pool_id);
  /// A new triple offer window each time.
  void ShowSummon3xPanel();
  void ShowBgPanel(bool show);
  void PlayBgEffect(int32_t effect_id);
  bool IsInSummon() const;
  bool IsShowFanpaiEffect() const;
  /// The background, the hall or a pool's screen is visible.
  bool IsSummmonPanelVisable() const;
  /// A draw asked for and not answered yet, or its reveal under way before its results show: what the draw brings
  /// waits for the results, over which it then shows.
  bool IsRevealing() const;
  /// Opens (true) or closes the five seconds in which the screen refuses another draw; nothing opens before the
  /// screen has first been shown.
  void SetWaitingResult(bool waiting);
  /// Server seconds until which the screen refuses another draw; 0 lets one through.
  int64_t NextSummonExpire() const { return _next_summon_expire; }

  /// One hero obtained outside the summon screens.
  void PlayGetHeroEffect(const Ref<GetOneHero>& hero);
  void OnSummonOneHero(const Ref<PackGetHero::M2C_GET_HERO_ONE_HERO>& result);
  void OnSummonTenHero(const Ref<PackGetHero::M2C_GET_HERO_TEN_HERO>& result);
  /// Heroes from the college or from items, ignored while a card flip is on screen.
  void OnSummonSeveralHero(const SharedArray<Ref<GetOneHero>>& heros);
  /// Marks the first copy of a hero now owned once with `is_get_hero` 2; the roster must already hold it.
  static void CheckIsNewHero(const Ref<GetOneHero>& hero);
  static void CheckIsNewHeros(const SharedArray<Ref<GetOneHero>>& heros);

  /// Of the main pool, or none while the pool list or the free draws are missing.
  std::optional<MainSummonPoolInfo> GetSummonPoolInfo() const;
  bool HasFreeTime(const Ref<HeroPool>& pool, int32_t& refresh_expire) const;
  bool HasFreeTime(const Ref<HeroPool>& pool) const;
  /// A free draw, or a draw's worth of the first ticket.
  bool HasReddot(const Ref<HeroPool>& pool) const;
  bool CanFreeSummon(int32_t pool_id) const;
  /// The next free time of the first listed pool whose free draw is spent; -1 for none.
  int32_t GetFreeTimeExpire() const;
  void CheckFreeInfoRefresh();
  /// Whether the triple offer is on, and its end in server seconds (0 once its gift is bought).
  bool HasSummon3x(int32_t& end_time) const;
  /// The month's hero of the server's date, 0 for none.
  static int32_t GetMonthHeroId();

  const Ref<HeroSummonModel> model = NewModel<HeroSummonModel>(this);
  /// The triple offer may have changed.
  MyEvent<> EventHeroSumm3xUpdate;
  /// The screen and its background as `ShowOne` made them, kept in the control's own fields, through which the guides
  /// read the screen, the model ends a refused draw's wait and the card flip plays the background's effect; null until
  /// first shown.
  Ref<HeroSummonPanel> _summon_panel;
  /// Likewise.
  Ref<HeroSummonBgPanel> _summon_bg_panel;

 private:
  int64_t _next_summon_expire = 0;
  void OnPoolListUpdate();
  void OnSummon3xUpdate();
  /// The card flip, made at first use.
  Ref<HeroSummmonFanpaiPanel> FanpaiPanel();

  /// Kept, not by `ShowOne`: a draw that comes while it is shown does not show it again.
  Ref<HeroSummmonFanpaiPanel> _summon_fanpai_panel;
};

}  // namespace dravik
