#pragma once

#include "features/lineup/zhenrong_info.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

/// The line-up editor's view. A mode sets these hooks, after the editor reset them, to describe itself.
class ZhenrongLogic : public UILogic {
 public:
  bool InitChangeHero = false;
  int32_t SelectTeamId = 0;
  std::string Btn1_text;
  std::string Btn1_pricetext;
  bool Showvit = false;
  bool ShowJuanzhou = true;
  bool NotHide = false;
  bool Check_valid = true;
  bool Can_changeTeam = true;
  /// Receives the chosen line-up.
  Action<const Ref<ZhenRongDetail>&> Btn1_callback;
  bool ShowTeamName = true;
  bool CanEditTeamName = true;
  int32_t Wanfaid = 0;
  int32_t show_zhenrong_type = 0;
  Ref<Object> param;  ///< The mode's rules.
  Ref<ZhenRongDetail> EnemyZhenrong;
  bool ShowSimulate = false;
  bool ShowAutoTeam = false;
  // Kept from one opening to the next unless the mode sets them.
  int32_t tollgateid = 0;
  Action<> OnClosePanel;
  /// Shows another player's line-ups, or the player's own for an empty key.
  void SetZhenrongData(std::string owner_key, Array<Ref<ZhenRongDetail>> lineups) {
    unique_key = std::move(owner_key);
    zhenrong_list = std::move(lineups);
  }

  // Kept from one opening to the next as well.
  std::string unique_key;
  Array<Ref<ZhenRongDetail>> zhenrong_list;
  // TODO(lineup): the drawing of the line-ups, the positions and the pickers.
};

}  // namespace dravik
