#include "features/alchemy/lianjin_main_panel.h"

#include "core/module/plugin_mm.h"
#include "features/alchemy/alchemy_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/main_city_model.h"
#include "ui/widgets/list/list.h"

namespace dravik {

LianjinMainPanel::LianjinMainPanel(LianjinSettings settings)
    : MyPanel2({.tree = settings.tree, .depth = 3000, .mode = ShowMode::Modal}),
      _lianjin(std::move(settings)),
      _model(PluginMM::alchemy->model) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(_lianjin.money_mask);
  RefreshOn(PluginMM::mainCity->model->EventBuildingInfoUpdate, &LianjinMainPanel::HandleAlchemyUpdate);
  RefreshOn(_model->OnRecvUpdate, &LianjinMainPanel::UpdateUI);
}

int32_t LianjinMainPanel::CalculateNumber(int64_t timems) {
  const float t = static_cast<float>(timems);
  const float count = timems <= 2000 ? 1.0F + 10.0F * t / 1000.0F : 11.0F + 30.0F * (t - 2000.0F) / 1000.0F;
  return TruncToInt(count);
}

void LianjinMainPanel::OnShow() {
  holdstarttime = 0;
  ishold = false;
  _model->SendC2M_LIAN_JIN_HOUSE_MAIN();
  UpdateUI();
}

// Only the shown building's record is taken: the town publishes every building's.
void LianjinMainPanel::HandleAlchemyUpdate(Ref<PackBuildings::BuildingsPositionDetail> data) {
  if (!data->data_lianjin || !alchemy_info || data->position_id != alchemy_info->position_id) return;
  alchemy_info = data;
  click_end_time = 0;
  click_now_num = 0;
  UpdateUI();
}

// TODO(alchemy): the rows, their actions, the clicks and the holds.
void LianjinMainPanel::UpdateUI() {}
void LianjinMainPanel::UpdateItem(Weak<SceneObject> item, Ref<entity::BuildingsLianJinHouse> data) {}
void LianjinMainPanel::OnClick(const std::string& id) {}
void LianjinMainPanel::OnHold(const std::string& id, bool is_start) {}

void LianjinMainPanel::UpdateDataToServer(int32_t equip_id, int32_t num) {
  if (num == 0) return;
  _model->SendC2M_LIAN_JIN_HOUSE_ZHIZAO(alchemy_info->position_id, alchemy_info->buildings_base_id.value_or(0),
                                        equip_id, num);
  click_now_num = 0;
}

}  // namespace dravik
