#pragma once

#include "core/module/module.h"

namespace dravik {

namespace entity {
struct Character;
}

/// Holds the player's own character.
class CharacterModel : public Model {
 public:
  // TODO(role): fill it from the character messages.
  Ref<entity::Character> Character;
};

}  // namespace dravik
