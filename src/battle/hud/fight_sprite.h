#pragma once

#include "battle/screen/fight_panel.h"

namespace dravik {

/// The id of a sprite of the battle's atlas.
std::string FightSprite(std::string_view name_format, const auto&... args) {
  return FightPanel::GetAtlas() + "/" + Format(name_format, args...);
}

}  // namespace dravik
