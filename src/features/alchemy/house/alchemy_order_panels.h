#pragma once

#include "features/alchemy/lianjin_order_panel.h"

namespace dravik {

/// Starts the research of a recipe in an alchemy house.
class AlchemyResearchPanel : public LianjinOrderPanel {
 public:
  AlchemyResearchPanel();

  static Ref<AlchemyResearchPanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                             const Ref<entity::BuildingsLianJinHouse>& data);
};

/// Orders units of a researched recipe in an alchemy house.
class AlchemyCreatePanel : public LianjinOrderPanel {
 public:
  AlchemyCreatePanel();

  static Ref<AlchemyCreatePanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                           const Ref<entity::BuildingsLianJinHouse>& data);
  /// The panel last opened.
  static inline Weak<AlchemyCreatePanel> p;

  int32_t num = 1;
};

}  // namespace dravik
