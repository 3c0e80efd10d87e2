#pragma once

#include "features/alchemy/lianjin_order_panel.h"

namespace dravik {

/// Starts the research of a hero recipe in a daxue.
class DaxueResearchPanel : public LianjinOrderPanel {
 public:
  DaxueResearchPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                     const Ref<entity::BuildingsLianJinHouse>& data);

  static Ref<DaxueResearchPanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                           const Ref<entity::BuildingsLianJinHouse>& data);

 private:
  void OnRefresh() override { DrawResearch(); }
  void DrawHead(int32_t equip_id) override;
  void ShowMaterialSource(int32_t material_id) override {}
};

/// Orders heroes of a researched recipe in a daxue; the town reopens it after a trip for a material.
class DaxueCreatePanel : public LianjinOrderPanel {
 public:
  DaxueCreatePanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                   const Ref<entity::BuildingsLianJinHouse>& data);

  static Ref<DaxueCreatePanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                         const Ref<entity::BuildingsLianJinHouse>& data);

 private:
  void OnRefresh() override { UpdateUI(); }
  void OnChange(const std::string& id) override;
  void DrawHead(int32_t equip_id) override;
  void UpdateUI() override;
  /// The order is answered: says so, and closes.
  void HandleRecvCreate();
  void ShowMaterialSource(int32_t material_id) override;
};

}  // namespace dravik
