#include "features/main_city/building/city_building.h"
#include "features/main_city/main_city_control.h"
#include "ui/common/effects/icon_fly_effect.h"
#include "ui/common/effects/icon_fly_interface.h"
#include "ui/common/money/money_bar_logic.h"

namespace dravik {

// TODO(main_city): resources flying from the buildings to the money bar and the head bar.
void MainCityControl::PlayAddBuildingResEffect(int pos_id, int building_base_id, int add, int now_value) {}
void MainCityControl::PlayAddBuildingResEffect(int pos_id, MoneyType money_type, int max_value, int add,
                                               int now_value) {}
int MainCityControl::GetFlyNum(int add, int max_value) { return 0; }

Routine MainCityControl::PlayIconFlyEffect(Weak<SceneObject> obj, Ref<MoneyBarLogic> money_bar, MoneyType money_type,
                                           int add, int now_value, int max_value, Weak<CityBuilding> building) {
  co_return;
}

Routine MainCityControl::PlayCommonIconFlyEffect(Weak<SceneObject> start_obj, Weak<SceneObject> target_obj,
                                                 std::string img, int add, int fly_num, int fly_time,
                                                 Weak<IIconFlyInterface> inter) {
  co_return;
}

Routine MainCityControl::PlayCommonIconFlyEffect(Ref<IconFlyEffectLogic> panel, Weak<SceneObject> start_obj,
                                                 Weak<SceneObject> target_obj, std::string img, int add, int fly_num,
                                                 int fly_time, Vector3 srcsize_scale, Weak<IIconFlyInterface> inter) {
  co_return;
}

Routine MainCityControl::PlayCommonIconFlyEffect_FromBuilding(int build_pos_id, Weak<SceneObject> target_obj,
                                                              std::string img, int add_value, int fly_num,
                                                              Weak<IIconFlyInterface> inter) {
  co_return;
}

}  // namespace dravik
