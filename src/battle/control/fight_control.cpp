#include "battle/control/fight_control.h"

#include "battle/control/fight_model.h"

namespace dravik {

FightControl::FightControl() : model(NewModel<FightModel>(this)) {}

// TODO(battle/control): start and end battles, and own the battle's panels.
void FightControl::OnAppInit() {}
bool FightControl::NeedServerVerify() const { return true; }

}  // namespace dravik
