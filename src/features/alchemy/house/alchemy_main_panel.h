#pragma once

#include "features/alchemy/lianjin_main_panel.h"

namespace dravik {

/// The panel of one alchemy house: its recipes, the next two to unlock dimmed.
class AlchemyMainPanel : public LianjinMainPanel {
 public:
  explicit AlchemyMainPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info);

  static Ref<AlchemyMainPanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info);

 protected:
  Array<Ref<entity::BuildingsLianJinHouse>> Rows() const override;
  void ShowRecipe();
  void Research();
  void Create();
  void ShowMaterialShort(const Ref<Row>& data, int32_t count, int32_t short_id) override;
};

}  // namespace dravik
