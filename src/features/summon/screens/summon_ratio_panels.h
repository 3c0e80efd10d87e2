#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The chances of a hero pool by quality.
class HeroSummonRatioPanel : public MyPanel2 {
 public:
  HeroSummonRatioPanel();

  /// Set by the control before each showing.
  int32_t PoolID = 0;

  // TODO(summon): the rates.
};

/// The chances of an equipment pool by quality.
class EquipSummonRatioPanel : public MyPanel2 {
 public:
  EquipSummonRatioPanel();

  /// Set by the control before each showing.
  int32_t PoolID = 0;

  // TODO(summon): the rates.
};

}  // namespace dravik
