#pragma once

#include "features/alchemy/lianjin_order_panel.h"

namespace dravik {

/// Starts the research of a recipe in an alchemy house.
class AlchemyResearchPanel : public LianjinOrderPanel {
 public:
  AlchemyResearchPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                       const Ref<entity::BuildingsLianJinHouse>& data);

  static Ref<AlchemyResearchPanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                             const Ref<entity::BuildingsLianJinHouse>& data);

 private:
  /// Any research answer closes it, whichever building asked.
  void HandleRecvResearch() { Hide(); }
  void OnRefresh() override { DrawResearch(); }
  void ShowMaterialSource(int32_t material_id) override {}
};

/// Orders units of a researched recipe in an alchemy house.
class AlchemyCreatePanel : public LianjinOrderPanel {
 public:
  /// Whichever material is short, its sources are this item's.
  static constexpr int32_t kMaterialSourceItem = 90010022;

  AlchemyCreatePanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                     const Ref<entity::BuildingsLianJinHouse>& data);

  static Ref<AlchemyCreatePanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                           const Ref<entity::BuildingsLianJinHouse>& data);

 private:
  /// Any crafting answer closes it, whichever building asked.
  void HandleRecvCreate() { Hide(); }
  void OnRefresh() override { UpdateUI(); }
  void OnChange(const std::string& id) override;
  void UpdateUI() override;
  void ShowMaterialSource(int32_t material_id) override;
};

}  // namespace dravik
