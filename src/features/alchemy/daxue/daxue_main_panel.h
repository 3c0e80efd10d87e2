#pragma once

#include "features/alchemy/lianjin_main_panel.h"

namespace dravik {

/// The panel of one daxue: its hero recipes, the next levels' previews, and a banner sliding through the college tips.
class DaxueMainPanel : public LianjinMainPanel {
 public:
  DaxueMainPanel();

  static Ref<DaxueMainPanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info);
  /// The panel last opened.
  static inline Weak<DaxueMainPanel> p;

  /// The row in work; 0 when none.
  int32_t jump_id = 0;
  /// The work that the rows show: -1 while drawing, 0 none, else the building's work status.
  int32_t main_status = 0;
  /// Server seconds after which the banner slides on.
  int32_t next_slide_time = 0;
  int32_t banner_index = 0;

 protected:
  Array<Ref<entity::BuildingsLianJinHouse>> Rows() const override;
  void ShowMaterialShort(const Ref<Row>& data, int32_t count, int32_t short_id) override;
  void OnScrollStart(const std::string& id) override;
  void OnScrollStop(const std::string& id) override;
  Routine _UpdateBanner();
};

}  // namespace dravik
