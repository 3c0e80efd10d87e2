#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

/// One banner of the summon hall's strip.
struct SummonActiveBase : Object {
  /// 1 first charge, 3 an activity's gift pack, 4 the month's hero, 5 a gift activity, 6 the first ten-draw.
  int32_t sort_id = 0;
  int32_t active_id = 0;
  int32_t gift_id = 0;
  int32_t end_time = 0;  ///< Server seconds; no countdown once passed.
  bool hasget = false;
  std::string bgimg;
  int32_t hero_id = 0;
  int32_t star = 0;
  std::string desc;
  bool showtips = false;
  std::string tips;
  int32_t effect_id = 0;
};

/// The strip of offers at the top of the summon hall, which turns by itself every five seconds and opens the offer of
/// a tapped banner.
class HeroSummonActiveLogic : public UILogic {
 public:
  /// The advanced pool, whose first ten-draw a banner offers.
  static constexpr int32_t Advance_Pool_id = 2;

  HeroSummonActiveLogic();

  /// The banners as they stand now.
  static Array<Ref<SummonActiveBase>> Banners();

 private:
  void OnShow() override;
  /// What the tapped banner offers: the first charge, its gift, its hero, its activity's gifts or the pool.
  void OpenBanner(const Ref<SummonActiveBase>& banner);
  void OnScrollStop(const std::string& id) override;
  void UpdateUI();
  void OnInitBanner(Weak<SceneObject> item, Ref<SummonActiveBase> banner);
  Routine _StartLunbo();

  int index = 0;
};

}  // namespace dravik
