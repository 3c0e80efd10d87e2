#pragma once

#include "features/role/character_model.h"

namespace dravik {

/// The player's own character and its login.
class CharacterControl : public Control {
 public:
  // TODO(role): the flows and panels.
  const Ref<CharacterModel> model = NewModel<CharacterModel>(this);
};

}  // namespace dravik
