#include "battle/director/battle.h"

namespace dravik::fight {

// TODO(battle/director): set the battle up and run it.
void Battle::OnUpdate() {}
void Battle::Clear() {}

}  // namespace dravik::fight
