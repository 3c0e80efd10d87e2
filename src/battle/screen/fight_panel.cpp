#include "battle/screen/fight_panel.h"

#include "battle/director/battle.h"

namespace dravik {

std::string FightPanel::GetAtlas() {
  return fight::Battle::PANEL_STYLE == 0 ? "a_fight" : Format("b{0}_fight", fight::Battle::PANEL_STYLE);
}

}  // namespace dravik
