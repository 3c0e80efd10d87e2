#pragma once

#include <string>

#include "base/objects/callback.h"
#include "base/objects/optional.h"

namespace dravik {

class ZhenRongDetail;

/// How a mode opens the line-up editor (`ZhenrongControl::ShowMain`): what it edits, shows and does. A mode names only
/// what differs from these; the editor keeps them until its next opening.
struct ZhenrongHooks {
  // The line-ups offered.
  int32_t SelectTeamId = 0;  ///< The line-up on screen.
  bool Can_changeTeam = true;
  bool ShowTeamName = true;
  bool CanEditTeamName = true;
  bool InitChangeHero = false;  ///< Opens on the hero picker.

  // The mode and its rules.
  int32_t Wanfaid = 0;
  int32_t show_zhenrong_type = 0;
  /// The stage; an opening that leaves it unset keeps the one of the opening before.
  Optional<int32_t> tollgateid;
  Ref<Object> param;
  Ref<ZhenRongDetail> EnemyZhenrong;
  bool ShowJuanzhou = true;
  bool ShowSimulate = false;
  bool ShowAutoTeam = false;

  // The fight button.
  std::string Btn1_text;
  std::string Btn1_pricetext;
  bool Showvit = false;
  /// Receives the chosen line-up, once saved.
  Action<const Ref<ZhenRongDetail>&> Btn1_callback;
  bool Check_valid = true;
  bool NotHide = false;  ///< Stays open after the fight button.
};

}  // namespace dravik
