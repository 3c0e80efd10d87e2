#pragma once

#include <string>

#include "base/objects/callback.h"
#include "base/objects/optional.h"

namespace dravik {

class ZhenRongDetail;

/// How a mode opens the line-up editor (`ZhenrongControl::ShowMain`): what it edits, shows and does. A mode names only
/// what differs from these; the view keeps them while it is shown.
struct ZhenrongHooks {
  int32_t SelectTeamId = 0;  ///< The line-up on screen.
  int32_t Wanfaid = 0;
  int32_t show_zhenrong_type = 0;
  std::string Btn1_text;
  std::string Btn1_pricetext;
  /// Receives the chosen line-up, once saved.
  Action<const Ref<ZhenRongDetail>&> Btn1_callback;
  /// The stage; an opening that leaves it unset keeps the one of the opening before.
  Optional<int32_t> tollgateid;
  Ref<Object> param;  ///< The mode's rules.
  Ref<ZhenRongDetail> EnemyZhenrong;
  bool InitChangeHero = false;
  bool Showvit = false;
  bool ShowJuanzhou = true;
  bool NotHide = false;
  bool Check_valid = true;
  bool Can_changeTeam = true;
  bool ShowTeamName = true;
  bool CanEditTeamName = true;
  bool ShowSimulate = false;
  bool ShowAutoTeam = false;
};

}  // namespace dravik
