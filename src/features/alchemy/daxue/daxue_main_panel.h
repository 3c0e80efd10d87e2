#pragma once

#include "features/alchemy/lianjin_main_panel.h"

namespace dravik {

class ScrollRect;
namespace entity {
struct CollegeNoticeTips;
}

/// The panel of one daxue: its hero recipes, the next levels' previews, and a banner sliding through the college tips.
class DaxueMainPanel : public LianjinMainPanel {
 public:
  explicit DaxueMainPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info);

  static Ref<DaxueMainPanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info);

  /// The work that the rows show: -1 while drawing, 0 none, 1 researching, 2 research done, 3 crafting, 4 crafting
  /// done.
  int32_t main_status() const { return _main_status; }
  /// Server seconds after which the banner slides on.
  int64_t next_slide_time() const { return _next_slide_time; }
  int32_t banner_index() const { return _banner_index; }

 protected:
  void OnShow() override;
  void OnAddTapped() override;
  void Research();
  void Create();
  Array<Ref<entity::BuildingsLianJinHouse>> Rows() const override;
  /// The rows, then the row in work scrolled to the middle, with the tutorial's arrow on its add button.
  void UpdateUI() override;
  void UpdateItem(Weak<SceneObject> item, Ref<Row> data) override;
  /// The hero's head, name and quality; no count.
  void DrawHead(const Weak<SceneObject>& item, int32_t equip_id, const Ref<entity::EquipBase>& product) override;
  void ShowMaterialShort(const Ref<Row>& data, int32_t count, int32_t short_id) override;
  /// One unit's price: silver, iron and each material.
  void UpdateEquips(Weak<SceneObject> item, Ref<entity::EquipItem> data);
  void OnScrollStart(const std::string& id) override;
  void OnScrollStop(const std::string& id) override;
  /// Fills the banner with the college's tips, and starts its slide.
  void UpdateBanner();
  void UpdateBannerPage(Weak<SceneObject> item, Ref<entity::CollegeNoticeTips> page);
  /// Slides to the next page every few seconds, unless a drag holds it back.
  Routine _UpdateBanner();

  /// The row in work; 0 when none.
  int32_t _jump_id = 0;
  int32_t _main_status = 0;
  int64_t _next_slide_time = 0;
  int32_t _banner_index = 0;
  Node<List> _banner{this, "scroll_rect_banner/content_banner"};
  Node<ScrollRect> _banner_scroll{this, "scroll_rect_banner"};
};

}  // namespace dravik
