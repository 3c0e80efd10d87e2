#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Describes what a drop on the battlefield does to either side. Any click closes it.
class FightBuffTipPanel : public MyPanel2 {
 public:
  /// A row of `BattleDropBase`.
  explicit FightBuffTipPanel(int32_t id);

 private:
  void OnRefresh() override;
  void OnClick(const std::string& /*id*/) override { PlayHide(); }

  int32_t _id;
};

}  // namespace dravik
