/*
 * Fills the head bar from the character's record and fills it again at each character update. The
 * level and the experience bar go through updateHeadBox, which the refresh and the flying icons
 * share, so both compute the fill in the same way.
 */
#include "features/main_ui/bars/head_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/role.h"
#include "data/entity/character.h"
#include "data/entity/role.h"
#include "features/role/character_control.h"
#include "features/role/system_model.h"
#include "resource/managers/sound_manager.h"
#include "startup/loader/game_loader_model.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

// Each login makes a new record, so it is read afresh rather than held.
Ref<entity::Character> Role() { return PluginMM::character->model->Character; }

}  // namespace

HeadLogic::HeadLogic() {
  RefreshOn(PluginMM::character->model->EventCharacterUpdate);
  ClickOn("head", [] {
    BaseMM::sound->PlayUISound("click");
    PluginMM::character->ShowRoleInfo("menu_player");
    PluginMM::system->CheckShowBindTip();
  });
}

void HeadLogic::updateHeadBox(const Weak<SceneObject>& go, int rolelevel, int exp) {
  mygui_ext::SetText(go, "level", rolelevel);
  // The top level, and a next level that asks for nothing, show a full bar.
  const auto next = DB::LevelUpgradeMap.Find(rolelevel + 1);
  // The row of the next level holds the experience needed to reach it. At level 7 with 150
  // experience, and 600 asked by the row of level 8, the bar is filled to 0.25.
  const float fill = next && next->exp > 0 ? static_cast<float>(exp) / static_cast<float>(next->exp) : 1.0F;
  mygui_ext::FindChild<Image>(go, "slider")->set_fillAmount(fill);
}

void HeadLogic::OnRefresh() {
  const Ref<entity::Character> role = Role();
  if (!role) return;
  SetRawImage("icon", AtlasNameUtils::GetRoleHeadPic(role->head_id));
  SetSprite("head/border",
            AtlasNameUtils::GetRoleHeadFrame(role->gender, role->head_frame_id, role->head_frame_id_time));
  const std::string pin = AtlasNameUtils::GetRoleHeadPin(role->head_drawing_pin_id, role->head_drawing_pin_id_time);
  SetActive("head/icon_pin", !pin.empty());
  if (!pin.empty()) SetSprite("head/icon_pin", pin);
  const Ref<GameLoaderModel> loader = GameLoaderModel::Current();
  const bool test_platform = loader && loader->Platform && loader->Platform->IsTest();
  // Off the test platform the text is emptied, so that no id is shown.
  SetText("cid", test_platform ? ToText(role->id) : std::string());
  updateHeadBox(FindChild("head"), role->level, role->exp);
}

// Counts up from the value before the gain. With 1000 held, 100 of it new, and 3 icons, the steps
// show 934, 967 and 1000. The last icon takes the record's own value, so rounding can't leave the
// bar beside it. A total below 1 is refused, as it would be the divisor.
void HeadLogic::OnFlyToTarget(int index, int total, int add_value) {
  const Ref<entity::Character> role = Role();
  if (!role || total < 1) return;
  // The role already holds the gain.
  const int shown = index == total ? role->exp
                                   : role->exp - add_value +
                                         static_cast<int>(std::ceil(static_cast<double>(add_value) / total * index));
  updateHeadBox(FindChild("head"), role->level, shown);
}

}  // namespace dravik
