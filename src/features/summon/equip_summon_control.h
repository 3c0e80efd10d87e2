#pragma once

#include "core/module/module.h"
#include "features/summon/equip_summon_model.h"

namespace dravik {

class EquipSummmonFanpaiPanel;
class EquipSummonBgPanel;
class EquipSummonPanel;

/// The equipment summon screen and its rates, the pools kept fresh, and the draws handed to the card flip.
class EquipSummonControl : public Control {
 public:
  using EquipPool = PackGetEquip::EquipPool;

  void OnAppInit() override;

  /// The counts of the day first, then the pools.
  void RequestSummonPoolList();
  void ShowSummonPanel(int32_t pool_id);
  void ShowSummonRatioPanel(int32_t pool_id);
  /// Opens (true) or closes the five seconds in which the screen refuses another draw; nothing opens before the
  /// screen has first been shown.
  void SetWaitingResult(bool waiting);
  /// Server seconds until which the screen refuses another draw; 0 lets one through.
  int64_t NextSummonExpire() const { return _next_summon_expire; }
  void OnSummonOneHero(const Ref<PackGetEquip::M2C_GET_EQUIP_ONE_EQUIP>& result);
  void OnSummonTenHero(const Ref<PackGetEquip::M2C_GET_EQUIP_TEN_EQUIP>& result);
  void ShowBgPanel(bool show);
  void PlayBgEffect(int32_t effect_id);
  bool IsInSummon() const;
  bool IsShowFanpaiEffect() const;
  /// The background or the screen is visible.
  bool IsSummmonPanelVisable() const;
  /// Tickets held; 0 for a pool without.
  int64_t GetEquipNum(const Ref<EquipPool>& pool) const;
  /// A draw's worth of tickets.
  bool HasReddot(const Ref<EquipPool>& pool) const;

  const Ref<EquipSummonModel> model = NewModel<EquipSummonModel>(this);
  /// The screen and its background as `ShowOne` made them, kept in the control's own fields, through which the model
  /// ends a refused draw's wait and the card flip plays the background's effect; null until first shown.
  Ref<EquipSummonPanel> _summon_panel;
  /// As the heroes' control keeps its own.
  Ref<EquipSummonBgPanel> _summon_bg_panel;

 private:
  Ref<EquipSummmonFanpaiPanel> FanpaiPanel();

  int64_t _next_summon_expire = 0;

  /// Made at the first result and kept, not by `ShowOne`: it exists before it shows, since `ShowResult` fills it
  /// and then shows it, as the heroes' control keeps its own.
  Ref<EquipSummmonFanpaiPanel> _summon_fanpai_panel;
};

}  // namespace dravik
