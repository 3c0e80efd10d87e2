/*
 * Creates the battle's model on construction, handing it this control.
 */
#include "battle/screen/fight_control.h"

#include "battle/screen/fight_model.h"

namespace dravik {

FightControl::FightControl() : model(NewModel<FightModel>(this)) {}

}  // namespace dravik
