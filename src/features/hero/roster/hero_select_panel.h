#pragma once

#include "features/hero/roster/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
struct HeroInfoRow;

/// The shared hero picker: the owned heroes, filtered and sorted by the caller, with a warning on those it flags. The
/// caller decides what a tap means.
class HeroSelectPanel : public MyPanel2 {
 public:
  using SortFunc = std::function<bool(const Ref<HeroInfo>&, const Ref<HeroInfo>&)>;
  using WarnFunc = std::function<std::string(const Ref<HeroInfo>&)>;
  using IgnoreFunc = std::function<bool(const Ref<HeroInfo>&)>;
  /// Given the real heroes on screen and the tapped one.
  using SelectFunc = std::function<bool(const Array<Ref<HeroInfo>>&, const Ref<HeroInfo>&)>;

  /// Every function may be empty.
  HeroSelectPanel(SortFunc sort, WarnFunc warntexxt, IgnoreFunc ignore, SelectFunc select);

  /// Closes an open picker and shows a new one.
  static Ref<HeroSelectPanel> ShowPanel(SortFunc sort, WarnFunc warntexxt, IgnoreFunc ignore, SelectFunc select);
  /// For the tutorial: a real hero without a warning.
  bool ISHeroCanSelect(const Ref<HeroInfo>& info) const;

  /// This picker's own grid; the columns follow the list's width.
  static inline int32_t default_col = 6;
  static inline int32_t default_row = 5;

  // For the tutorial guide.
  Weak<List> RowListGo() const { return _rowlist; }
  const Array<Ref<HeroInfoRow>>& HeroRows() const { return m_herorows; }
  const Array<Ref<HeroInfo>>& HeroDataList() const { return m_heroDatalist; }

 private:
  void OnShow() override;
  void OnRefresh() override { updateview(); }
  void OnUpdate() override;
  void OnClick(const std::string& id) override;
  void OnHold(const std::string& id, bool is_start) override;
  void OnChange(const std::string& id) override;

  void updateview();
  void updateGuoShi();
  void UpdateRow(Weak<SceneObject> go, Ref<HeroInfoRow> row);
  void UpdateCard(Weak<SceneObject> go, Ref<HeroInfo> info);
  Array<Ref<HeroInfo>> RealHeroes() const;

  const SortFunc sortHeroFun;
  const WarnFunc GetWarnFunc;
  const IgnoreFunc IgnoreHero;
  const SelectFunc SelectCallback;
  Array<Ref<HeroInfo>> m_heroDatalist;
  Array<Ref<HeroInfoRow>> m_herorows;
  int32_t m_selecttype = 0;
  Node<List> _rowlist{this, "herolist"};
};

}  // namespace dravik
