/*
 * Looks up the price of a paid guild change, has the player confirm it, and greys out buttons.
 */
#include "features/gang/main/gang_window_utils.h"

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/bag/tips_utils.h"
#include "features/equip/equip_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"

namespace dravik {

namespace {

constexpr int32_t kUnpricedChange = 99999;

}  // namespace

int32_t GangChangePrice(std::string_view function_name) {
  return PluginMM::equip->model->GetEquipPrice(function_name, kUnpricedChange);
}

void SetUsable(const Weak<SceneObject>& button, bool usable) {
  rect_ext::SetGrayAll(button, !usable);
  mygui_ext::SetInteractable(button, "", usable);
}

void ConfirmPaidChange(std::string text, int32_t price, Action<> send) {
  CommonMessagePanel::ShowYesNo("", std::move(text), [price, send] {
    // The gold is read when the callback runs, not when the question opens, so gold spent in
    // between counts. A price of 100 passes with exactly 100 gold, and an unknown role goes to the
    // mall.
    const auto& role = PluginMM::character->model->Character;
    if (!role || role->gold < price) return TipsUtils::GoToMall();
    send();
  });
}

}  // namespace dravik
