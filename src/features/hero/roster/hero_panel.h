#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class CommonMenuLogic;
class KeptItems;
class List;
struct HeroInfoRow;
struct SimpleMenuItem;

/// The hero roster: owned heroes and those of which only fragments are held, in rows that fit the width, with colour
/// tabs, a camp filter, the fruit store and the roads to the line-up and the collection book.
class HeroPanel : public MyPanel2 {
 public:
  HeroPanel();

  /// The cards that fit across the row list, or `defaultcol` where none can be measured.
  static int32_t GetShowCol(const Weak<List>& rowlist, int32_t defaultcol);
  /// The fruit store's bar, the shared fruit bar: the fruit held against the capacity, its own look once full.
  static void UpdateFruitBar(const Weak<SceneObject>& bar);
  /// Redraws the whole view while it is shown.
  void packageupdate();
  /// Fills the hero operation box for a hero and pins it over `parentgo`.
  void updateSelectInfo(const Weak<SceneObject>& parentgo, const std::string& targetname, const Ref<HeroInfo>& info);

  /// The grid; the columns follow the list's width.
  static inline int32_t default_col = 6;
  static inline int32_t default_row = 5;

  // For the tutorial guide, which points at cards.
  Weak<List> RowListGo() const { return _rowlist; }
  const Array<Ref<HeroInfoRow>>& HeroRows() const { return m_herorows; }
  const Array<Ref<HeroInfo>>& HeroDataList() const { return m_heroDatalist; }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnTerm() override;
  void OnRefresh() override { updateview(); }
  void OnUpdate() override;
  /// Every tap on the window closes the operation box and the filter menu first, "btn_filter" toggling the menu
  /// instead, and lets the guide look again after.
  void OnClick(const std::string& id) override;
  void TapOn(std::string id, Action<> action);
  void BeginTap(const std::string& id);
  void EndTap();
  void OnChange(const std::string& id) override;

  void updateview();
  void updateHeroList();
  void updateGuoShi();
  void OnHeroUpdate(int32_t type, Ref<HeroInfo> oldinfo, Ref<HeroInfo> nowinfo);
  void selectMenu(Ref<SimpleMenuItem> item);
  void UpdateRow(Weak<SceneObject> go, Ref<HeroInfoRow> row);
  void UpdateCard(Weak<SceneObject> go, Ref<HeroInfo> info);
  void HideOperBox();
  void OpenLineup();

  Array<Ref<HeroInfo>> m_heroDatalist;
  Array<Ref<HeroInfoRow>> m_herorows;
  int32_t m_selecttype = 0;       ///< The colour tab, 0 for all.
  int32_t m_select_zhenying = 0;  ///< The camp filter, 0 for all.
  Node<List> _rowlist{this, "content/herobox/herocontent/herolist"};
  /// The operation box over a tapped card.
  Node<SceneObject> _oper_box{this, "content/herobox/hero_oper_root/hero_oper"};
  Node<SceneObject> _list_image{this, "content/herobox/listimage"};
  Node<SceneObject> _filter{this, "btn_filter"};
  Node<SceneObject> _book{this, "btn_reward"};
  Node<SceneObject> _lineup{this, "btn_edit"};
  Node<SceneObject> _fruit_bar{this, "guoshi_info/btn_guoshi_exp"};
  /// The rows with their cards, built once and kept between showings, so that an opening only draws them.
  const Ref<KeptItems> _kept_rows;
  Ref<CommonMenuLogic> _filter_menu;
};

}  // namespace dravik
