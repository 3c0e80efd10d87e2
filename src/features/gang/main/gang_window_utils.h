#pragma once

#include "base/base.h"

namespace dravik {

class SceneObject;

/// A change of the guild that costs gold: the player confirms `text` first, and with too little gold is offered the
/// shop in place of `send`.
void ConfirmPaidChange(std::string text, int32_t price, Action<> send);
/// A button of the guild's windows that cannot be used is grey and takes no tap.
void SetUsable(const Weak<SceneObject>& button, bool usable);
/// The configured price of a paid guild change, such as "gang_change_badge"; 99999 when the server named none.
int32_t GangChangePrice(std::string_view function_name);

}  // namespace dravik
